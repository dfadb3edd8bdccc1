#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace engine {
class Texture;
}

namespace tollimo {

class Job;

/// One download of the FacebookPictureDownloader, from the network or from its cache. It keeps itself alive.
class PictureDownloaderJob : public std::enable_shared_from_this<PictureDownloaderJob> {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::Texture>)>;

  std::string m_AvatarURL;
  /// Used only while there is no address.
  std::string m_FacebookID;
  /// Gets null when nothing was received within 100 s, and is not called for data that is no picture.
  Callback callback;

  PictureDownloaderJob();

  void StartDownload();
  /// Empty for an empty id.
  static std::string GetFacebookPictureURLFromID(const std::string& facebookID);
  /// Whether that PNG file is the placeholder.
  bool IsBogus(const std::string& imageBytes) const { return imageBytes == QuestionMarkPNG; }

 private:
  engine::Routine LoadImage();
  void OnDownloadComplete(bool status);
  /// Frees its key, and hands out the callback for its one call.
  Callback Finish();

  /// The job holds this download, not the other way round.
  std::weak_ptr<Job> m_Job;
  const std::string QuestionMarkPNG;
  bool _finished = false;
};

}  // namespace tollimo
