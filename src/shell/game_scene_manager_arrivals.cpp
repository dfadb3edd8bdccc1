#include <algorithm>
#include <utility>

#include "engine/render/texture.h"
#include "engine/resources/arrivals.h"
#include "engine/scene/frame_loop.h"
#include "framework/text/game_messages.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

using State = engine::Arrivals::State;

State StateOf(const std::vector<std::shared_ptr<engine::Texture>>& pictures) {
  return engine::Arrivals::Of(engine::Texture::FilesOf(pictures));
}

}  // namespace

bool GameSceneManager::HasArrived(RoomNames room) {
  const State state = StateOf(PicturesOfRoom(room));
  // Another room than the one waited for: what was to be done there is not.
  if (room != awaitedRoom) deedsOnceOpen.clear();
  if (state == State::kHere) {
    if (awaitedRoom != RoomNames::NoRoom) ShowLoadingScreen(!awaitedFiles.empty() || coveringPopups);
    awaitedRoom = RoomNames::NoRoom;
    return true;
  }
  if (state == State::kUnreachable) {
    awaitedRoom = room;
    ShowUnreachable();
    return false;
  }
  const bool waiting = awaitedRoom != RoomNames::NoRoom;
  awaitedRoom = room;
  ShowLoadingScreen(true);
  if (!waiting) StartRoutine("WaitForRoom", WaitForRoom());
  return false;
}

bool GameSceneManager::DoneOnceOpen(std::function<void()> deed) {
  if (awaitedRoom == RoomNames::NoRoom) return false;
  deedsOnceOpen.push_back(std::move(deed));
  return true;
}

void GameSceneManager::OnceHere(const std::vector<std::shared_ptr<engine::Texture>>& pictures,
                                std::function<void()> deed, std::function<void()> instead) {
  std::vector<std::string> files = engine::Texture::FilesOf(pictures);
  const State state = engine::Arrivals::Of(files);
  if (state == State::kHere) {
    if (deed) deed();
    return;
  }
  if (state == State::kUnreachable) {
    if (instead) instead();
    return ShowUnreachable();
  }
  // What was waited for before is let go, as a room asked for in another's place is.
  if (const auto before = std::exchange(insteadOnceHere, nullptr)) before();
  const bool waiting = !awaitedFiles.empty();
  awaitedFiles = std::move(files);
  deedOnceHere = std::move(deed);
  insteadOnceHere = std::move(instead);
  ShowLoadingScreen(true);
  if (!waiting) StartRoutine("WaitForPictures", WaitForPictures());
}

void GameSceneManager::ShowWhole(engine::Object& popup, const std::function<void()>& show,
                                 std::function<void()> cutOff) {
  if (show)
    show();
  else
    popup.Show();
  const ObjectRef shown(&popup);
  const bool watching = !watchedPopups.empty();
  const auto watched = std::find_if(watchedPopups.begin(), watchedPopups.end(),
                                    [&](const WatchedPopup& each) { return each.popup == shown; });
  if (watched == watchedPopups.end()) {
    watchedPopups.push_back({shown, std::move(cutOff)});
  } else {
    watched->cutOff = std::move(cutOff);
  }
  // Asked at once, so that its first frame is not drawn without them; then each frame while it is open.
  WatchPopups();
  if (!watching && !watchedPopups.empty()) StartRoutine("WatchPopups", WatchPopupsWhileOpen());
}

void GameSceneManager::WatchPopups() {
  // Most popups set their pictures as they open, and some fill themselves in a moment later, so what is to be drawn
  // is asked after as long as each is open: those pictures that have not come are covered by the loading picture.
  bool coming = false;
  bool unreachable = false;
  std::vector<std::function<void()>> cutOffs;
  std::erase_if(watchedPopups, [&](WatchedPopup& watched) {
    const ObjectRef& popup = watched.popup;
    if (!popup || !popup->ActiveInHierarchy()) return true;
    const State state = StateOf(PicturesShownBy(*popup));
    if (state == State::kComing) coming = true;
    if (state != State::kUnreachable) return false;
    popup->Hide();
    unreachable = true;
    if (watched.cutOff) cutOffs.push_back(std::move(watched.cutOff));
    return true;
  });
  if (coming != coveringPopups) {
    coveringPopups = coming;
    ShowLoadingScreen(coming || awaitedRoom != RoomNames::NoRoom || !awaitedFiles.empty());
  }
  if (!unreachable) return;
  ShowUnreachable();
  // What the popup's closing leads on to goes on, over the picture that says it could not be shown.
  for (const auto& each : cutOffs) each();
}

engine::Routine GameSceneManager::WatchPopupsWhileOpen() {
  while (!watchedPopups.empty()) {
    co_await engine::NextFrame();
    WatchPopups();
  }
  if (coveringPopups) {
    coveringPopups = false;
    ShowLoadingScreen(awaitedRoom != RoomNames::NoRoom || !awaitedFiles.empty());
  }
}

void GameSceneManager::ShowUnreachable() {
  // Where it was: the room that it is in stays, and a later tap asks again. The start waits for the room that it
  // opens behind the loading picture, in no room: the living room, which comes with the house, is where it goes on.
  const bool started = CurrentRoom != RoomNames::NoRoom || awaitedRoom == RoomNames::Default;
  awaitedRoom = RoomNames::NoRoom;
  deedsOnceOpen.clear();
  awaitedFiles.clear();
  deedOnceHere = nullptr;
  if (const auto instead = std::exchange(insteadOnceHere, nullptr)) instead();
  if (!started) HandleSceneChange(RoomNames::Default);
  ShowLoadingScreen(false);
  PopupManager::Instance->ShowDownloadPopup("Alert", "Check your internet connection", GameMessages::Ok(),
                                            "NoInternetIcon", "", {});
}

engine::Routine GameSceneManager::WaitForRoom() {
  // Asked again a few times a second: a room that has come opens, and one that can't come says so. Both happen
  // outside this routine, which they end.
  for (;;) {
    co_await engine::Seconds(0.25f);
    const RoomNames room = awaitedRoom;
    if (room == RoomNames::NoRoom) co_return;
    const State state = StateOf(PicturesOfRoom(room));
    if (state == State::kComing) continue;
    engine::FrameLoop::Post([this, room, state] {
      if (awaitedRoom != room) return;
      if (state == State::kUnreachable) return ShowUnreachable();
      auto deeds = std::move(deedsOnceOpen);
      deedsOnceOpen.clear();
      HandleSceneChange(room);
      if (CurrentRoom != room) return;
      for (auto& deed : deeds) deed();
    });
    co_return;
  }
}

engine::Routine GameSceneManager::WaitForPictures() {
  // As WaitForRoom: what is done once they have come, or the picture that says they cannot, is done outside this
  // routine, and asked again there, in case another deed took the place of the one waited for.
  for (;;) {
    co_await engine::Seconds(0.25f);
    if (awaitedFiles.empty()) co_return;
    if (engine::Arrivals::Of(awaitedFiles) == State::kComing) continue;
    engine::FrameLoop::Post([this] {
      if (awaitedFiles.empty()) return;
      const State state = engine::Arrivals::Of(awaitedFiles);
      if (state == State::kComing) return StartRoutine("WaitForPictures", WaitForPictures());
      if (state == State::kUnreachable) return ShowUnreachable();
      auto deed = std::exchange(deedOnceHere, nullptr);
      insteadOnceHere = nullptr;
      awaitedFiles.clear();
      ShowLoadingScreen(awaitedRoom != RoomNames::NoRoom || coveringPopups);
      if (deed) deed();
    });
    co_return;
  }
}

}  // namespace tollimo
