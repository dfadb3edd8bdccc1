#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/device.h"

/// The browser as the game's platform: what a page has in place of a lasting file system, a command line, a window
/// that is minimised and a back key. Only the web build has it.
namespace platform::web {

/// Where storage.js mounts the browser's lasting storage, which it has read in whole before main() runs.
inline constexpr char kDataFolder[] = "/data";

/// Hooks everything below to the page. Called once, before the game starts. (The sound, which a browser plays only
/// after a touch, is started by sound_library.js.)
void Start();

/// The game's files come in packs, the first before main() and the rest while it plays (web/loader.js): the game
/// asks for the files of a room before it opens it (engine::Arrivals).
void FetchFilesInPacks();
/// After every file that the game replaces, the data folder is written back to the browser's storage, so that a
/// closed tab loses nothing that was written.
void KeepDataFolder();
/// A second page of the game, opened while the first is, stores nothing, and tells the grown-up to play in the first;
/// once the first has gone, it starts again with the save.
void KeepToOneGame();
/// Reminders that fall due while the page is hidden show as the browser's notifications, where it allows them; a tap
/// on one brings the game back in the place that it leads to. The browser is asked to allow them when the parent has
/// said yes to the game's own question (LocalNotifications::RequestPermission), unless it has been asked before.
void ShowRemindersWhileHidden();
/// A hidden page pauses the game, and so does a phone held sideways (upright.js); it resumes once neither is so. One
/// that is being reloaded or closed pauses too, and so stores what a pause stores, as early as every browser keeps it.
void FollowVisibility();
/// The browser's back (a phone's back gesture) is the game's back key, and leaves the page only by LeavePage.
void TakeBackGesture();
/// Goes back to the page that the person came from, where there is one, and otherwise shows Tollimo waving goodbye
/// with a way back into the game. For when the player has chosen to quit.
void LeavePage();
/// Shows the phone's keyboard while one of the game's inputs has the focus, and types what is typed there.
void ShowKeyboardForTyping();

/// A program starts again as a page does: the data folder is stored, and the page is loaded again with ?args= holding
/// these arguments as a JSON list. Returns never.
[[noreturn]] void Relaunch(const std::vector<std::string>& arguments);

/// The device's share sheet is the browser's, with the picture, where it has one that takes files; elsewhere it is the
/// desktop's dialog.
void ShareThroughTheBrowser();

/// A parameter of the page's address, such as "settings" in "?settings=%7B%7D", decoded; empty when it is absent.
std::string AddressParameter(const std::string& name);
/// How many characters that parameter has, decoded, without copying it into the program: an address may hold
/// megabytes, which are better refused unread.
std::size_t AddressParameterLength(const std::string& name);

}  // namespace platform::web
