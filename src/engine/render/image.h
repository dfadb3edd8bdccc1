#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An image's bytes, made, copied and let go in one piece. A vector of bytes does that a byte at a time, with a call
/// for each, where the standard library is built for size, as the browser's is: there, letting a room's background go
/// took longer than drawing a frame.
class Pixels {
 public:
  using value_type = std::uint8_t;
  using iterator = std::uint8_t*;
  using const_iterator = const std::uint8_t*;

  Pixels() = default;
  /// So many bytes of zero.
  explicit Pixels(std::size_t size);
  /// So many bytes as they were left in memory, for what writes every one before it is read, as a decoder does.
  static Pixels Unfilled(std::size_t size);
  Pixels(std::initializer_list<std::uint8_t> bytes);
  Pixels(const Pixels& other);
  Pixels& operator=(const Pixels& other);
  Pixels(Pixels&& other) noexcept;
  Pixels& operator=(Pixels&& other) noexcept;
  ~Pixels() = default;

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  std::uint8_t* data() { return _bytes.get(); }
  const std::uint8_t* data() const { return _bytes.get(); }
  std::uint8_t& operator[](std::size_t at) { return _bytes[at]; }
  const std::uint8_t& operator[](std::size_t at) const { return _bytes[at]; }
  std::uint8_t* begin() { return data(); }
  std::uint8_t* end() { return data() + _size; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + _size; }
  bool operator==(const Pixels& other) const;

 private:
  std::unique_ptr<std::uint8_t[]> _bytes;
  std::size_t _size = 0;
};

/// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) each.
struct Image {
  int width = 0, height = 0;
  Pixels rgba;

  static Image Blank(int width, int height);
  /// Pixels that are all written before they are read: clearing them first would cost a slow phone as much again as a
  /// decoder takes to fill them.
  static Image Unfilled(int width, int height);
  /// Reads PNG, JPEG or WebP; nothing for anything else.
  static std::optional<Image> Decode(std::string_view bytes);
  /// Reads a picture of that size a row at a time, top first, handing each row's pixels over as Decode would give
  /// them, so that a large one need never be held whole. False for one that it cannot read so, whose rows may have
  /// been handed over in part: such a file is left to Decode.
  static bool DecodeRows(std::string_view bytes, int width, int height,
                         const std::function<void(const std::uint8_t* row)>& take);
  /// The size of a picture that DecodeRows can read, or false.
  static bool RowsSize(std::string_view bytes, int* width, int* height);
  std::string EncodePng() const;

  std::uint8_t* At(int x, int y) { return &rgba[4 * (static_cast<std::size_t>(y) * width + x)]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[4 * (static_cast<std::size_t>(y) * width + x)]; }
  bool IsOpaque() const;
  Image Halved() const;
  /// The rows from `top` to before `bottom` of what Halved gives, into an image of its size, so that a large one can
  /// be halved a part at a time.
  void HalveRows(Image& half, int top, int bottom) const;
  /// Pixels sampled as a display's linear filter samples them, at `first` and then every `step`, in this image's pixels
  /// from its top left corner. A display that draws this image over such a grid of pixels shows the result.
  Image Sampled(int new_width, int new_height, glm::vec2 first, glm::vec2 step) const;
  /// The rows from `top` to before `bottom` of what Sampled gives, into an image of its size, so that a large one can
  /// be made a part at a time.
  void SampleRows(Image& sampled, int top, int bottom, glm::vec2 first, glm::vec2 step) const;
  /// Copies another image over this one, with its top left corner at that pixel.
  void Paste(const Image& other, int left, int top);
  /// Gives clear pixels their neighbours' colour, so that filtering draws no dark fringe.
  void BleedEdges();
};

/// Makes the pixels that Halved so many times over, then BleedEdges if asked, and then Sampled, would give of a
/// picture, from its rows as they come, top first: only a few rows of each size are held at once, and never the whole
/// picture, which is four times as large as its halved copy.
class RowsInto {
 public:
  /// How the last halved copy is sampled.
  struct Sampling {
    int width = 0, height = 0;
    glm::vec2 first{0}, step{1};
  };
  RowsInto(int width, int height, int halvings, bool bleed, std::optional<Sampling> sampling = std::nullopt);
  /// The next row of the picture.
  void Take(const std::uint8_t* row);
  /// What is made, once every row has been taken.
  Image Made() { return std::move(_made); }
  /// A band of so many rows of what is made, and the row that it starts at, and the height of the whole.
  using Band = std::function<void(const Image& band, int top, int height)>;
  /// Gives what is made, unsampled, in bands of so many rows as they are made, and holds no more than one.
  void InBands(int rows, Band band);

  /// Where a pixel's centre falls between two of the source's, and how near the second, in 256ths.
  struct Tap {
    int first, second, weight;
  };

 private:
  void TakeAt(std::size_t stage, const std::uint8_t* row);
  /// The last halved copy's next row, bled where asked.
  void TakeHalved(const std::uint8_t* row);
  void Bleed(int y);
  /// Each halving holds the two rows that make its next one.
  struct Halving {
    Image pair, half;
    int rows = 0, height = 0;
  };
  std::vector<Halving> _halvings;
  std::optional<Sampling> _sampling;
  std::vector<Tap> _columns, _rows;
  /// The last three rows of the halved copy, by their row's remainder of three, while it is bled, and the row bled.
  Image _unbled, _bled;
  int _halved_rows = 0, _halved_height = 0;
  /// The last two rows of the copy that is sampled, the latest second.
  Image _last;
  std::vector<int> _blend;
  int _taken = 0, _made_rows = 0;
  Image _made;
  Band _band;
};

}  // namespace engine
