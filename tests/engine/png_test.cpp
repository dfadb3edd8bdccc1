/*
 * Checks the image decoder against libpng's own simple reader, on PNG files written in memory. A
 * description of a file goes through the writer, and the bytes are then decoded by the reference,
 * as a whole image and row by row, and the pixels compared. Damaged and shortened files must be
 * refused by both ways of decoding.
 */
#include <png.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

using engine::Image;

namespace {

// Describes one file to write: the type is libpng's colour type and the depth is in bits per
// channel, or per index for a palette. The flags default to off, so most cases name only the first
// five values.
struct Kind {
  const char* what;
  int width, height, type, depth;
  bool interlaced = false, gamma = false;
  /// Stored as it is, uncompressed.
  bool stored = false;
};

/// A file of that kind, with samples that change from pixel to pixel in every channel, clear ones among them.
std::string Write(const Kind& kind) {
  // The write callback appends to this string through the pointer given to libpng, so the string
  // has to outlive the writer.
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp png, png_bytep bytes, png_size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
      },
      nullptr);
  png_set_IHDR(png, info, kind.width, kind.height, kind.depth, kind.type,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (kind.type == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> colours(16);
    std::vector<png_byte> alphas(16);
    for (int i = 0; i < 16; ++i) {
      colours[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9), static_cast<png_byte>(i * 7)};
      // Entry 3 is fully clear and the others fade from 255 down to 180 at entry 15, so a decoder
      // that ignores the palette's alphas gives different pixels.
      alphas[i] = static_cast<png_byte>(i == 3 ? 0 : 255 - i * 5);
    }
    png_set_PLTE(png, info, colours.data(), 16);
    png_set_tRNS(png, info, alphas.data(), 16, nullptr);
  }
  if (kind.gamma) png_set_gAMA(png, info, 1 / 2.2);
  if (kind.stored) png_set_compression_level(png, 0);
  png_write_info(png, info);
  // A depth below 8 still counts as one byte per sample, which makes the row roomier than needed:
  // 21 indices of 4 bits take 11 of its 21 bytes.
  const int channels = png_get_channels(png, info), bytes = kind.depth / 8 > 0 ? kind.depth / 8 : 1;
  std::vector<png_byte> row(static_cast<std::size_t>(kind.width) * channels * bytes);
  const int passes = png_set_interlace_handling(png);
  // An interlaced file takes seven passes, any other a single one. Every pass is given all the
  // full rows and libpng picks out the pixels it needs, so a row must come out the same each time;
  // its samples depend on the position alone.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < kind.height; ++y) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        const auto sample = static_cast<png_byte>((i * 2654435761u + y * 40503u) >> 11);
        row[i] = kind.type == PNG_COLOR_TYPE_PALETTE ? sample % 16 : sample;
      }
      // Every seventh pixel of a picture with alpha is clear.
      if (kind.type & PNG_COLOR_MASK_ALPHA) {
        // The index is that of a pixel's last byte: with four channels of one byte, x 2 gives 3 *
        // 4 - 1 = 11, the alpha of the third pixel. The start shifts by one with each row, so the
        // clear pixels run diagonally.
        for (int x = (y % 7); x < kind.width; x += 7) row[(x + 1) * channels * bytes - 1] = 0;
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

/// The pixels as libpng's own simple reader converts them.
std::optional<std::vector<std::uint8_t>> SimplyRead(const std::string& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return std::nullopt;
  // Opening the file fills in the file's own format, so the wanted one is set after that, and
  // before the buffer's size is worked out from it.
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  const bool read = png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
  png_image_free(&png);
  if (!read) return std::nullopt;
  return pixels;
}

}  // namespace

TEST(PngTest, EveryKindOfFileIsReadAsTheSimpleReaderConvertsItWholeOrRowByRow) {
  const Kind kinds[] = {
      {"colour", 37, 23, PNG_COLOR_TYPE_RGB, 8},
      {"colour with alpha", 1, 9, PNG_COLOR_TYPE_RGBA, 8},
      {"colour with alpha, a single row", 61, 1, PNG_COLOR_TYPE_RGBA, 8},
      {"colour with alpha and a gamma", 13, 11, PNG_COLOR_TYPE_RGBA, 8, false, true},
      {"interlaced", 19, 17, PNG_COLOR_TYPE_RGBA, 8, true},
      {"sixteen bits a channel", 15, 7, PNG_COLOR_TYPE_RGBA, 16},
      {"palette with see-through entries", 21, 5, PNG_COLOR_TYPE_PALETTE, 4},
      {"grey", 9, 8, PNG_COLOR_TYPE_GRAY, 8},
      {"grey with alpha", 10, 3, PNG_COLOR_TYPE_GRAY_ALPHA, 8},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    const std::string file = Write(kind);
    const auto expected = SimplyRead(file);
    // The later checks dereference this, so a file that the reference cannot read ends the test
    // here.
    ASSERT_TRUE(expected);
    const auto image = Image::Decode(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, kind.width);
    EXPECT_EQ(image->height, kind.height);
    EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.end()), *expected);
    // Rows are read so only where no colour needs converting, and then as the whole.
    const bool plain = kind.depth == 8 && !kind.interlaced && !kind.gamma &&
                       (kind.type == PNG_COLOR_TYPE_RGB || kind.type == PNG_COLOR_TYPE_RGBA);
    std::vector<std::uint8_t> rows;
    const bool read = Image::DecodeRows(file, kind.width, kind.height, [&](const std::uint8_t* row) {
      // Each row arrives as four bytes a pixel, even from a file without alpha.
      rows.insert(rows.end(), row, row + 4 * kind.width);
    });
    // The refusal is checked too: a kind that needs converting must return false, so that a caller
    // knows to decode it whole.
    EXPECT_EQ(read, plain);
    if (plain) {
      EXPECT_EQ(rows, *expected);
    }
  }
}

TEST(PngTest, AFileDamagedOrCutShortIsRefusedWholeAndRowByRow) {
  const Kind kind{"colour with alpha, stored", 40, 30, PNG_COLOR_TYPE_RGBA, 8, false, false, true};
  const std::string file = Write(kind);
  // A byte of the pixels changed, where they are stored as they are: the decompressor finds nothing wrong, and only
  // the chunk's check tells them from the real ones.
  std::string damaged = file;
  const std::size_t data = damaged.find("IDAT") + 4;
  // Halfway through what follows the chunk's name lies well inside the roughly 4800 bytes of
  // pixels, away from the headers and the closing chunk.
  damaged[data + (damaged.size() - data) / 2] ^= 0x10;
  const auto ignore = [](const std::uint8_t*) {};
  // Two thirds of the file end amid the pixels. Forty bytes hold the signature and the header
  // chunk, 33 together, and end before any pixel.
  for (const std::string& bad : {damaged, file.substr(0, file.size() * 2 / 3), file.substr(0, 40)}) {
    EXPECT_FALSE(Image::Decode(bad));
    EXPECT_FALSE(Image::DecodeRows(bad, kind.width, kind.height, ignore));
  }
  // The file itself, beside them, is read.
  EXPECT_TRUE(Image::Decode(file));
}
