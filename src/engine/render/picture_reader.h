#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// Decodes a picture's file a slice at a time, so that a large one can be read over several frames. A WebP file is
/// decoded as its bytes are fed, in slices of about the time asked; any other is decoded whole in the first slice.
class PictureReader {
 public:
  explicit PictureReader(std::string bytes);
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;
  ~PictureReader();

  /// Decodes for about so many seconds. True once it is done, whether the file could be read or not.
  bool Step(double seconds);
  /// Decodes what is left.
  void Finish();
  /// The pixels, once done, as Image::Decode would give them; nothing for a file that could not be read.
  std::optional<Image> Take();
  /// What the pixels take.
  std::size_t Bytes() const;

 private:
  struct Decoder;
  /// Feeds the decoder so many more bytes, or decodes a file that is not WebP. True once it is done.
  bool Feed(std::size_t slice);
  std::string _bytes;
  std::size_t _fed = 0, _last_slice = 0;
  /// The least bytes that a call feeds, and the first call's after the header, from the picture's bytes per row.
  std::size_t _least = 0, _first = 0;
  /// Bytes fed per second of decoding, as measured so far.
  double _pace = 0;
  std::unique_ptr<Decoder> _decoder;
  std::optional<Image> _image;
  bool _done = false;
};

}  // namespace engine
