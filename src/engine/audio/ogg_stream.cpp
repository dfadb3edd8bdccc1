/*
 * Lets vorbisfile decode straight from bytes in memory, through callbacks that move a cursor, _at,
 * over them. The constructor opens the file and leaves _file null if that fails. The other methods
 * test for this, so that a broken file has no samples and reads as silence.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace engine {

OggStream::OggStream(std::string_view bytes) : _bytes(bytes), _file(std::make_unique<OggVorbis_File>()) {
  ov_callbacks memory{};
  memory.read_func = [](void* out, size_t size, size_t count, void* self) {
    auto& stream = *static_cast<OggStream*>(self);
    const size_t copied = stream._bytes.copy(static_cast<char*>(out), size * count, stream._at);
    stream._at += copied;
    return copied / size;
  };
  memory.seek_func = [](void* self, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<OggStream*>(self);
    const size_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream._at : stream._bytes.size();
    const ogg_int64_t to = static_cast<ogg_int64_t>(from) + offset;
    if (to < 0 || to > std::ssize(stream._bytes)) return -1;
    stream._at = static_cast<size_t>(to);
    return 0;
  };
  memory.tell_func = [](void* self) { return static_cast<long>(static_cast<OggStream*>(self)->_at); };
  // The library keeps this pointer for its later callbacks, so the stream must stay at one
  // address.
  if (ov_open_callbacks(this, _file.get(), nullptr, 0, memory) != 0) _file.reset();
}

OggStream::~OggStream() {
  if (_file) ov_clear(_file.get());
}

long OggStream::SampleCount() const { return _file ? std::max<long>(ov_pcm_total(_file.get(), -1), 0) : 0; }

int OggStream::SampleRate() const { return _file ? static_cast<int>(ov_info(_file.get(), 0)->rate) : 1; }

void OggStream::Seek(long sample) {
  // A seek makes the decoder find its place anew, so none is made when reading simply goes on.
  if (_file && ov_pcm_tell(_file.get()) != sample) ov_pcm_seek(_file.get(), sample);
}

void OggStream::Read(std::span<float> samples) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  while (_file && !samples.empty()) {
    float** channels = nullptr;
    // One call may deliver fewer samples than asked for, so the loop goes on with the rest.
    const long count = ov_read_float(_file.get(), &channels, static_cast<int>(samples.size()), nullptr);
    if (count <= 0) return;
    const int channel_count = ov_info(_file.get(), -1)->channels;
    for (int channel = 0; channel < channel_count; ++channel) {
      // Adds up each channel's share over the zeros filled in above: 0.5 and 0.3 in stereo become
      // 0.25 + 0.15 = 0.4.
      for (long i = 0; i < count; ++i) samples[i] += channels[channel][i] / static_cast<float>(channel_count);
    }
    samples = samples.subspan(static_cast<size_t>(count));
  }
}

}  // namespace engine
