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
    if (awaitedRoom != RoomNames::NoRoom) ShowLoadingScreen(false);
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

void GameSceneManager::ShowUnreachable() {
  // Where it was: the room that it is in stays, and a later tap asks again. The start waits for the room that it
  // opens behind the loading picture, in no room: the living room, which comes with the house, is where it goes on.
  const bool started = CurrentRoom != RoomNames::NoRoom || awaitedRoom == RoomNames::Default;
  awaitedRoom = RoomNames::NoRoom;
  deedsOnceOpen.clear();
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

}  // namespace tollimo
