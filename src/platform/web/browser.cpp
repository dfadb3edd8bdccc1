#include "platform/web/browser.h"

#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"

namespace platform::web {
namespace {

// A page decodes every picture in its own code, without the processor's wide instructions, and a room's background
// and pages take it several frames' time: the pictures of the rooms left last stay in the display's memory while they
// fit in this, so that coming back to one, as a child does to the living room all the time, costs no frame.
constexpr std::size_t kKeptPictureBytes = 64 << 20;
// The pictures of the rooms next to this one in the row are read ahead, a slice after each frame, while they take
// less than this: a room's background and pages, about. What is read ahead stays in the page's memory, which never
// shrinks, until it is drawn.
constexpr std::size_t kAheadPictureBytes = 16 << 20;

}  // namespace

void Start() {
  // First, as it installs the device, which nothing may have taken before.
  ShareThroughTheBrowser();
  FetchFilesInPacks();
  engine::Texture::KeepIdleWithin(kKeptPictureBytes);
  engine::PicturesAhead::Within(kAheadPictureBytes);
  KeepDataFolder();
  KeepToOneGame();
  FollowVisibility();
  ShowRemindersWhileHidden();
  TakeBackGesture();
  ShowKeyboardForTyping();
}

}  // namespace platform::web
