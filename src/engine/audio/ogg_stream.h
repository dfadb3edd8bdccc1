#pragma once

#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file that lies in memory, and mixes it down to mono. The bytes must outlive the stream.
class OggStream {
 public:
  explicit OggStream(std::string_view bytes);
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;
  ~OggStream();

  /// 0 when the bytes are not Ogg Vorbis.
  long SampleCount() const;
  int SampleRate() const;
  void Seek(long sample);
  /// What lies past the end, or is damaged, reads as silence.
  void Read(std::span<float> samples);

 private:
  std::string_view _bytes;
  size_t _at = 0;
  std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace engine
