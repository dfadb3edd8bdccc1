#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class OggStream;

/// One reader's way into a clip's samples, whether the clip is decoded or streamed. Reading onwards is cheap.
class ClipReader {
 public:
  explicit ClipReader(std::shared_ptr<const AudioClip> clip);
  ~ClipReader();

  const AudioClip& Clip() const { return *_clip; }
  /// Silence outside the clip.
  float At(long sample);

 private:
  static constexpr long kBlock = 1024;

  std::shared_ptr<const AudioClip> _clip;
  std::unique_ptr<OggStream> _stream;
  std::array<float, kBlock> _block{};
  long _block_number = -1;
};

}  // namespace engine
