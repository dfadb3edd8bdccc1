/*
 * Opens a bundle from its copy on disk, or else downloads it and keeps it for the next time. The
 * constructor tries the disk, and a download is then finished by whichever call to IsDone first
 * finds it complete. Both ways lead through Open, which checks the archive before it is used or
 * stored.
 */
#include "engine/bundles/bundle_cache.h"

#include <fmt/format.h>

#include "engine/bundles/asset_bundle.h"
#include "engine/net/http_request.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// A bundle takes far longer than the usual request, and its caller sets the real limit.
constexpr double kLongestDownloadSeconds = 600;
constexpr int kForbidden = 403;

std::filesystem::path Folder() { return Resources::DataFolder() / "bundles"; }

/// FNV-1a, which unlike std::hash is the same in every build.
std::uint64_t Fingerprint(const std::string& text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

}  // namespace

std::filesystem::path BundleCache::PathOf(const std::string& url, int version) {
  // The version is part of the name, so a new version misses the old file and is downloaded.
  return Folder() / fmt::format("{:016x}_{}.zip", Fingerprint(url), version);
}

bool BundleCache::IsVersionCached(const std::string& url, int version) {
  std::error_code unreadable;
  // With an error code given, a path that cannot be examined counts as not cached instead of
  // throwing.
  return std::filesystem::is_regular_file(PathOf(url, version), unreadable);
}

void BundleCache::Clear() {
  std::error_code error;
  std::filesystem::remove_all(Folder(), error);
  if (error) Log::Warning("[BundleCache] cannot be emptied: " + error.message());
}

BundleRequest::BundleRequest(std::string url, int version, std::uint32_t crc)
    : _file(BundleCache::PathOf(url, version)), _crc(crc) {
  // A copy that has gone bad is fetched again.
  if (const auto kept = ReadFile(_file); kept && Open(*kept)) return;
  // Open may have left the bad copy's error here, which must not be taken for the download's.
  _error.clear();
  _download = std::make_unique<HttpRequest>(HttpOptions{.url = std::move(url), .timeout = kLongestDownloadSeconds});
}

BundleRequest::~BundleRequest() = default;

bool BundleRequest::IsDone() {
  if (!_download) return true;
  if (!_download->IsDone()) return false;
  // Moving the request out leaves _download null, so the reply is handled once and later calls
  // return true at once.
  const auto reply = std::move(_download);
  _error = reply->Status() == kForbidden ? "403 Forbidden" : reply->Error();
  // The file is replaced only after the archive has opened. If writing fails, the bundle in memory
  // still serves this request.
  if (_error.empty() && Open(reply->Body()) && !ReplaceFile(_file, reply->Body())) {
    Log::Warning("[BundleCache] cannot write " + _file.string());
  }
  return true;
}

bool BundleRequest::Open(const std::string& archive) {
  // A _crc of 0 turns the check off.
  if (_crc != 0 && Crc32(archive) != _crc) {
    _error = "CRC Mismatch";
    return false;
  }
  try {
    _bundle = std::make_shared<AssetBundle>(archive);
  } catch (const DataError& error) {
    _error = error.what();
  }
  return _bundle != nullptr;
}

}  // namespace engine
