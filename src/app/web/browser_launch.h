#pragma once

#include "app/application.h"

namespace tollimo {

/// A page has no command line: its address gives the options, and the data folder is the browser's storage. Hooks the
/// page's storage, visibility, back and sound to the game. Throws for settings that are not good JSON.
///   ?notification=Kitchen||      as --notification
///   ?settings=<JSON>             laid over assets/settings.json, as --settings is
void LaunchInTheBrowser(LaunchOptions& options);

}  // namespace tollimo
