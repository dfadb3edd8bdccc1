#pragma once

#include <filesystem>
#include <map>

#include "services/pictures/picture_downloader_job.h"

namespace tollimo {

/// Fetches profile pictures and keeps them in a cache folder. One download runs for each address or user id, and only
/// its latest caller is called back. Offline, it answers null at once, even for a picture that is cached.
class FacebookPictureDownloader {
 public:
  using Text = const std::string&;
  using Callback = PictureDownloaderJob::Callback;

  static constexpr char CACHE_FOLDER_NAME[] = "fbcache";

  // An empty address, id or name does nothing.
  static void DownloadPictureFromURL(Text avatarURL, Callback callback);
  static void DownloadPicture(Text facebookID, Callback callback);
  /// A built-in face, at once.
  static void GetLocalPicture(Text picName, const Callback& callback);

  static bool IsPictureAlreadyDownloaded(Text pictureURL);
  static void RemoveDownloadForKey(Text downloadKey) { m_DownloadsInProgress.erase(downloadKey); }
  /// The download goes on, and is still cached.
  static void RemoveCallbackForKey(Text downloadKey);

  static std::filesystem::path CacheFolder(Text folderName = CACHE_FOLDER_NAME);
  /// Notes the time, and deletes what files it can directly in that folder of the cache.
  static void ClearFBCache(Text folderName);

 private:
  static void Download(Text key, std::string PictureDownloaderJob::*field, Callback callback);

  static inline std::map<std::string, std::shared_ptr<PictureDownloaderJob>> m_DownloadsInProgress;
};

}  // namespace tollimo
