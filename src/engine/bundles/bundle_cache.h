#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AssetBundle;
class HttpRequest;

/// The bundles that have been downloaded, by address and version.
class BundleCache {
 public:
  static bool IsVersionCached(const std::string& url, int version);
  static void Clear();
  static std::filesystem::path PathOf(const std::string& url, int version);
};

/// Takes a bundle from the cache, or else downloads it, checks it and keeps it there. Destroying it cancels it.
class BundleRequest {
 public:
  /// A CRC of 0 is not checked.
  BundleRequest(std::string url, int version, std::uint32_t crc);
  ~BundleRequest();

  /// Asking is what moves it on.
  bool IsDone();
  /// Empty after a success. Among the others are "CRC Mismatch" and "403 Forbidden".
  const std::string& Error() const { return _error; }
  /// Null after a failure.
  const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }

 private:
  bool Open(const std::string& archive);

  std::filesystem::path _file;
  std::uint32_t _crc;
  std::unique_ptr<HttpRequest> _download;
  std::shared_ptr<AssetBundle> _bundle;
  std::string _error;
};

}  // namespace engine
