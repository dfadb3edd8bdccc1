/*
 * Starts picture downloads, or joins a request to one already running for the same key, and
 * manages the folder where the pictures are cached. Both public download methods go through
 * Download, which differs only in the job field that receives the key. Addresses and ids share one
 * static map of running jobs, and a job takes its own entry out when it finishes.
 */
#include "services/pictures/facebook_picture_downloader.h"

#include "engine/render/texture.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "services/pictures/web_picture.h"

namespace tollimo {

void FacebookPictureDownloader::DownloadPictureFromURL(Text avatarURL, Callback callback) {
  Download(avatarURL, &PictureDownloaderJob::m_AvatarURL, std::move(callback));
}

void FacebookPictureDownloader::DownloadPicture(Text facebookID, Callback callback) {
  Download(facebookID, &PictureDownloaderJob::m_FacebookID, std::move(callback));
}

void FacebookPictureDownloader::Download(Text key, std::string PictureDownloaderJob::*field, Callback callback) {
  if (key.empty()) return;
  if (!platform::Device::Current().IsOnline()) {
    if (callback) callback(nullptr);
    return RemoveDownloadForKey(key);
  }
  auto& job = m_DownloadsInProgress[key];
  // operator[] makes an empty slot for an unknown key, so null means that no download is running
  // for it. The field must be filled before StartDownload, as the job builds its address from it.
  if (!job) {
    job = std::make_shared<PictureDownloaderJob>();
    (*job).*field = key;
    job->StartDownload();
  }
  job->callback = std::move(callback);
}

void FacebookPictureDownloader::GetLocalPicture(Text picName, const Callback& callback) {
  if (!picName.empty() && callback) callback(engine::Texture::Named("UIFaces/" + picName));
}

bool FacebookPictureDownloader::IsPictureAlreadyDownloaded(Text pictureURL) {
  // The cache goes by address, also for pictures fetched by user id. For those, pass what
  // PictureDownloaderJob::GetFacebookPictureURLFromID returns.
  return CachedPicture(CacheFolder(), pictureURL).IsCached();
}

void FacebookPictureDownloader::RemoveCallbackForKey(Text downloadKey) {
  const auto found = m_DownloadsInProgress.find(downloadKey);
  if (found != m_DownloadsInProgress.end()) found->second->callback = nullptr;
}

std::filesystem::path FacebookPictureDownloader::CacheFolder(Text folderName) {
  return platform::Device::Current().CacheFolder() / folderName;
}

void FacebookPictureDownloader::ClearFBCache(Text folderName) {
  // Written before the deletion, so the time is noted even when the folder does not exist.
  LocalStorage::Instance().SetInt(LocalStorageKeys::FB_CACHE_CLEARED_TIMESTAMP,
                                  static_cast<int>(Util::CurrentUTCTimestamp()));
  try {
    // Subfolders are skipped. The first filesystem error ends the loop, so files not yet reached
    // stay.
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(folderName))) {
      if (entry.is_directory()) continue;
      Util::Log("deleting file " + entry.path().filename().string());
      std::filesystem::remove(entry.path());
    }
  } catch (const std::filesystem::filesystem_error&) {
    // There is no such folder, or what is left waits for tomorrow.
  }
}

}  // namespace tollimo
