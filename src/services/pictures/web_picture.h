#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace engine {
class HttpRequest;
}

namespace tollimo {

/// What stands in for data that is no picture: a question mark of 8 x 8 pixels, as a PNG file.
const std::string& PlaceholderPng();

/// The picture of a finished request: none when the request failed, the placeholder when its data cannot be decoded.
std::optional<engine::Image> PictureOf(const engine::HttpRequest* request);

/// The place of one address in a folder of downloaded pictures. A cache that cannot be written is only a slower one.
class CachedPicture {
 public:
  /// Creates the folder when it is missing.
  CachedPicture(const std::filesystem::path& folder, const std::string& url);

  const std::filesystem::path& Path() const { return _path; }
  /// As it was when this was made.
  bool IsCached() const { return _isCached; }
  std::string FileURL() const;
  void Store(const std::string& bytes) const;
  void Delete() const;

 private:
  std::filesystem::path _path;
  bool _isCached;
};

}  // namespace tollimo
