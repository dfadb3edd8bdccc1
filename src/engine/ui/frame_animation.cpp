/*
 * Gathers the texture names that consist of the prefix and a number, and moves a fractional
 * position through them by real time. The whole part of the position picks the picture for the
 * sprite.
 */
#include "engine/ui/frame_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"

namespace engine {

FrameAnimation::FrameAnimation(const std::string& prefix, float rate) : frames_per_second(rate) { SetPrefix(prefix); }

void FrameAnimation::SetPrefix(const std::string& prefix) {
  _prefix = prefix;
  _position = 0;
  _frames = prefix.empty() ? std::vector<std::string>() : Texture::Names();
  // Keeps a name only if one or more digits, and nothing else, follow the prefix: for "dog",
  // "dog2" stays while "dog" and "dog2b" go.
  std::erase_if(_frames, [&](const std::string& name) {
    return name.size() <= prefix.size() || !name.starts_with(prefix) ||
           name.find_first_not_of("0123456789", prefix.size()) != std::string::npos;
  });
  // Shorter first, so that "dog2" comes before "dog10".
  std::sort(_frames.begin(), _frames.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
}

void FrameAnimation::ResetToBeginning() {
  _position = 0;
  _playing = true;
  if (!_frames.empty()) ShowFrame(0);
}

void FrameAnimation::OnFrame() {
  if (!_playing || _frames.empty()) return;
  const auto count = static_cast<float>(FrameCount());
  _position += frames_per_second * Clock::RealDeltaTime();
  if (_position >= count) {
    _playing = loop;
    // With 4 frames, 4.5 wraps to 0.5 and shows frame 0. Without looping the position stays at 3,
    // the last frame.
    _position = loop ? std::fmod(_position, count) : count - 1;
  }
  ShowFrame(static_cast<int>(_position));
}

void FrameAnimation::ShowFrame(int frame) {
  const auto sprite = object().Get<Sprite>();
  if (sprite->Picture() != _frames[frame]) sprite->SetPicture(_frames[frame]);
}

}  // namespace engine
