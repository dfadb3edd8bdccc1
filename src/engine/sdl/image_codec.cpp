#include <SDL_image.h>
#include <webp/decode.h>
#ifndef __EMSCRIPTEN__
#include <png.h>
#endif

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "engine/sdl/surface.h"

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
    number = number << 8 | static_cast<unsigned char>(*byte);
  return number;
}

// A few bytes from the network can claim to be gigabytes of pixels. A file that tells no size counts as oversized.

bool IsOversizedPng(std::string_view bytes) {
  return bytes.size() < 24 || BigEndian(bytes.substr(16, 4)) > kLongestSide ||
         BigEndian(bytes.substr(20, 4)) > kLongestSide;
}

bool IsOversizedJpeg(std::string_view bytes) {
  // Each segment is 0xFF, its kind and its length. The one that starts the frame holds the height and the width.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const auto kind = static_cast<unsigned char>(bytes[at + 1]);
    const bool starts_frame = (kind & 0xF0) == 0xC0 && kind != 0xC4 && kind != 0xCC;
    if (starts_frame)
      return std::max(BigEndian(bytes.substr(at + 5, 2)), BigEndian(bytes.substr(at + 7, 2))) > kLongestSide;
    // The decoder reads no length after these, so one here could lead past the size that it will use.
    if (kind <= 0x01 || (kind >= 0xD0 && kind <= 0xD9)) break;
    at += kind == 0xFF ? 1 : 2 + BigEndian(bytes.substr(at + 2, 2));
  }
  return true;
}

bool IsWebp(std::string_view bytes) {
  return bytes.size() >= 16 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

bool IsOversizedWebp(std::string_view bytes) {
  // The first chunk tells the size: in the frame of a lossy picture, in the bit stream of a lossless one, or in the
  // header of an extended one, which may hold either.
  const std::string_view chunk = bytes.substr(12, 4);
  std::uint32_t width = 0, height = 0;
  if (chunk == "VP8 " && bytes.size() >= 30 && bytes.substr(23, 3) == "\x9D\x01\x2A") {
    width = LittleEndian(bytes.substr(26, 2)) & 0x3FFF;
    height = LittleEndian(bytes.substr(28, 2)) & 0x3FFF;
  } else if (chunk == "VP8L" && bytes.size() >= 25 && bytes[20] == '\x2F') {
    const std::uint32_t bits = LittleEndian(bytes.substr(21, 4));
    width = (bits & 0x3FFF) + 1;
    height = (bits >> 14 & 0x3FFF) + 1;
  } else if (chunk == "VP8X" && bytes.size() >= 30) {
    width = LittleEndian(bytes.substr(24, 3)) + 1;
    height = LittleEndian(bytes.substr(27, 3)) + 1;
  } else {
    return true;
  }
  return width > kLongestSide || height > kLongestSide;
}

// Straight into the image's own pixels: through a surface the picture would be cleared, written and copied once more,
// which costs a browser as much as the decoding itself. The colour under a clear pixel is kept, as it is stored.
std::optional<Image> DecodeWebp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0, height = 0;
  if (!WebPGetInfo(data, bytes.size(), &width, &height)) return std::nullopt;
  // Every pixel is written, or the picture is not read at all.
  Image image = Image::Unfilled(width, height);
  if (!WebPDecodeRGBAInto(data, bytes.size(), image.rgba.data(), image.rgba.size(), 4 * width)) return std::nullopt;
  return image;
}

#ifndef __EMSCRIPTEN__
// Rows as libpng's simple reader gives them, for the files that it reads with no conversion of colour: eight bits a
// channel, with or without alpha, not interlaced, and nothing that would change the colours' gamma.
struct RowReader {
  std::string_view bytes;
  std::size_t at = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~RowReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
  auto& reader = *static_cast<RowReader*>(png_get_io_ptr(png));
  if (reader.bytes.size() - reader.at < count) png_error(png, "the file ends early");
  std::copy_n(reader.bytes.data() + reader.at, count, into);
  reader.at += count;
}

// Kept apart from what owns memory: an error in the file returns here, past libpng's own frames alone.
bool ReadRows(RowReader& reader, int width, int height, std::uint8_t* into, std::size_t stride,
              const std::function<void(const std::uint8_t*)>& take) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reader, ReadBytes);
  // The sum over the decompressed pixels took a tenth of the decoding. Each chunk's own check, over the bytes as they
  // are stored, still refuses a damaged file.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  const int type = png_get_color_type(png, info);
  constexpr png_uint_32 kColourChanges = PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM | PNG_INFO_tRNS;
  if (static_cast<int>(png_get_image_width(png, info)) != width ||
      static_cast<int>(png_get_image_height(png, info)) != height || png_get_bit_depth(png, info) != 8 ||
      (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA) ||
      png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, kColourChanges) != 0) {
    return false;
  }
  if (type == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = into + y * stride;
    png_read_row(png, row, nullptr);
    if (take) take(row);
  }
  return true;
}

/// Reads a picture of that size into rows so far apart, or all into the one row where `stride` is 0, handing each to
/// `take` where given. False for a file that it cannot read so.
bool ReadPngRows(std::string_view bytes, int width, int height, std::uint8_t* into, std::size_t stride,
                 const std::function<void(const std::uint8_t*)>& take) {
  if (!bytes.starts_with("\x89PNG") || IsOversizedPng(bytes) || width <= 0 || height <= 0) return false;
  RowReader reader{bytes};
  // Quietly: what cannot be read so is read whole, and Decode's caller says what is wrong with it.
  reader.png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
      [](png_structp, png_const_charp) {});
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  if (!reader.info) return false;
  return ReadRows(reader, width, height, into, stride, take);
}

// Straight into the image's own pixels: SDL's loader holds the decoded picture in a surface of its own, beside the
// image that it is then copied into, which raised the game's peak by a page of the atlas whenever one was read. What
// the row reader can read, it reads; the simple reader converts the rest.
std::optional<Image> DecodePng(std::string_view bytes) {
  int width = 0, height = 0;
  if (Image::RowsSize(bytes, &width, &height)) {
    Image image = Image::Unfilled(width, height);
    if (ReadPngRows(bytes, width, height, image.rgba.data(), 4 * static_cast<std::size_t>(width), nullptr)) {
      return image;
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  // Every pixel is written, or the picture is not read at all.
  Image image = Image::Unfilled(static_cast<int>(png.width), static_cast<int>(png.height));
  const bool read = png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr);
  png_image_free(&png);
  if (!read) return std::nullopt;
  return image;
}
#endif

}  // namespace

bool Image::DecodeRows([[maybe_unused]] std::string_view bytes, [[maybe_unused]] int width, [[maybe_unused]] int height,
                       [[maybe_unused]] const std::function<void(const std::uint8_t* row)>& take) {
#ifdef __EMSCRIPTEN__
  return false;
#else
  std::vector<std::uint8_t> row(4 * static_cast<std::size_t>(std::max(width, 0)));
  return ReadPngRows(bytes, width, height, row.data(), 0, take);
#endif
}

bool Image::RowsSize([[maybe_unused]] std::string_view bytes, [[maybe_unused]] int* width,
                     [[maybe_unused]] int* height) {
#ifdef __EMSCRIPTEN__
  return false;
#else
  // The header's first chunk holds the size, the depth of a channel and the kind of colour.
  if (!bytes.starts_with("\x89PNG") || IsOversizedPng(bytes) || bytes.size() < 26 || bytes[24] != 8 ||
      (bytes[25] != PNG_COLOR_TYPE_RGB && bytes[25] != PNG_COLOR_TYPE_RGBA)) {
    return false;
  }
  *width = static_cast<int>(BigEndian(bytes.substr(16, 4)));
  *height = static_cast<int>(BigEndian(bytes.substr(20, 4)));
  return *width > 0 && *height > 0;
#endif
}

Image TakeSurface(SDL_Surface* taken) {
  Surface surface(taken, &SDL_FreeSurface);
  if (surface && (surface->format->palette || SDL_HasColorKey(taken))) {
    surface.reset(SDL_ConvertSurfaceFormat(taken, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Image image = Image::Blank(surface->w, surface->h);
  SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.rgba.data(), 4 * image.width);
  return image;
}

std::optional<Image> Image::Decode(std::string_view bytes) {
  const bool png = bytes.starts_with("\x89PNG"), jpeg = bytes.starts_with("\xFF\xD8"), webp = IsWebp(bytes);
  if (png ? IsOversizedPng(bytes) : webp ? IsOversizedWebp(bytes) : !jpeg || IsOversizedJpeg(bytes)) {
    return std::nullopt;
  }
  if (webp) return DecodeWebp(bytes);
#ifndef __EMSCRIPTEN__
  if (png) return DecodePng(bytes);
#endif
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Image image = TakeSurface(png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  if (image.rgba.empty()) return std::nullopt;
  return image;
}

std::string Image::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string png(rgba.size() + rgba.size() / 8 + height + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  png.resize(saved ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return png;
}

}  // namespace engine
