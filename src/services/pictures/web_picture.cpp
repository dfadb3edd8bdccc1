/*
 * Makes an image from a finished web request and gives each URL its own file in a cache folder.
 * The file name is the SHA-1 of the URL, so slashes and other characters of the address never
 * reach the path.
 */
#include "services/pictures/web_picture.h"

#include "engine/net/http_request.h"
#include "engine/resources/resources.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

engine::Image QuestionMark() {
  constexpr std::uint8_t kRows[] = {0x3C, 0x66, 0x06, 0x0C, 0x18, 0x18, 0x00, 0x18};
  auto image = engine::Image::Blank(8, 8);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* pixel = image.At(x, y);
      pixel[0] = pixel[3] = 255;
      // The mask runs from the highest bit down: x = 0 tests bit 7 and x = 7 tests bit 0. A set
      // bit clears channels 1 and 2, a clear bit leaves the pixel white.
      pixel[1] = pixel[2] = kRows[y] & (0x80 >> x) ? 0 : 255;
    }
  }
  return image;
}

}  // namespace

const std::string& PlaceholderPng() {
  static const std::string png = QuestionMark().EncodePng();
  return png;
}

std::optional<engine::Image> PictureOf(const engine::HttpRequest* request) {
  if (!request || !request->IsDone() || !request->Error().empty()) return std::nullopt;
  return request->DecodeImage().value_or(QuestionMark());
}

CachedPicture::CachedPicture(const std::filesystem::path& folder, const std::string& url)
    : _path(folder / Util::SHA1Encode(url)) {
  std::error_code not_cached;
  std::filesystem::create_directories(folder, not_cached);
  // With an error code these calls report a failure instead of throwing, and the picture then
  // counts as not cached.
  _isCached = std::filesystem::is_regular_file(_path, not_cached);
}

std::string CachedPicture::FileURL() const { return engine::FileUrl(_path.string()); }

void CachedPicture::Store(const std::string& bytes) const { engine::ReplaceFile(_path, bytes); }

void CachedPicture::Delete() const {
  std::error_code stays;
  std::filesystem::remove(_path, stays);
}

}  // namespace tollimo
