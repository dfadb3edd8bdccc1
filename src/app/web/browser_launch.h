#pragma once

#include "app/application.h"

namespace tollimo {

/// A page has no command line: its address gives the options, and the data folder is the browser's storage. Hooks the
/// page's storage, visibility, back, keyboard and sound to the game, and leaves the page when the game quits. Throws
/// for settings that are refused.
///   ?notification=Kitchen||      as --notification
///   ?settings=<JSON>             laid over assets/settings.json, as --settings is, but only for "online": the others
///                                are left out, the first ten each with a line in the log; longer than a parent's
///                                choice could be, they are left out whole, unread, with one line
void LaunchInTheBrowser(LaunchOptions& options);

}  // namespace tollimo
