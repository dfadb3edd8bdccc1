/*
 * Passes on trouble with the saved game as a dialog of the device. WatchTheSave tells what has
 * already gone wrong, then has LocalStorage call Tell for whatever follows.
 */
#include "shell/launch/save_alert.h"

#include <utility>

#include "framework/storage/local_storage.h"
#include "framework/util/text.h"
#include "platform/device.h"

namespace tollimo {
namespace {

constexpr char kTitle[] = "For parents";

void Tell(const LocalStorage::Trouble& trouble) {
  const std::string text =
      trouble.unreadable
          ? Util::Format(
                "Tollimo's saved game cannot be opened just now ({0}). He can play, but nothing new is kept "
                "until it opens again. The saved game is left as it was.",
                trouble.reason)
          : Util::Format("Tollimo cannot save just now ({0}). He can play, but what he does now may be lost.",
                         trouble.reason);
  // Not through the game's own alerts, whose one callback belongs to whoever asked last.
  platform::Device::Current().ShowAlert(kTitle, text, {"OK"}, nullptr);
}

}  // namespace

void WatchTheSave() {
  static bool watching = false;
  // A second call would repeat the old troubles and add a second listener, so it returns at once.
  if (std::exchange(watching, true)) return;
  LocalStorage& storage = LocalStorage::Instance();
  // What happened before the listener was added is told only here.
  for (const LocalStorage::Trouble& trouble : storage.Troubles()) Tell(trouble);
  storage.OnTrouble.Add(Tell);
}

}  // namespace tollimo
