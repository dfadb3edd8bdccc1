#include "engine/audio/clip_reader.h"

#include "engine/audio/ogg_stream.h"

namespace engine {

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

ClipReader::~ClipReader() = default;

float ClipReader::At(long sample) {
  if (sample < 0 || sample >= _clip->_sample_count) return 0;
  if (_clip->_ogg.empty()) return static_cast<float>(_clip->_samples[sample]) / AudioClip::kFullScale;

  if (sample / kBlock != _block_number) {
    // Opened by the first read, which for a song is on the mixer's thread and not in a frame.
    if (!_stream) _stream = std::make_unique<OggStream>(_clip->_ogg);
    _block_number = sample / kBlock;
    _stream->Seek(_block_number * kBlock);
    _stream->Read(_block);
  }
  return _block[sample % kBlock];
}

}  // namespace engine
