#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace tollimo {

class Job;

/// Loads the picture at a web address into a sprite, and keeps a copy in the cache folder for good. Hiding it abandons
/// the latest load, which then calls nobody.
class ImageDownloader final : public engine::Component {
 public:
  using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

  /// It takes the picture's size in pixels, but never outgrows its `fit`.
  engine::Handle<engine::Sprite> ImageTexture;

  /// Calls back with whether the picture now shows.
  void LoadImage(const std::string& imageUrl, std::function<void(bool)> callback);
  /// The routine calls back with null when there is no picture. None when there is nothing to do.
  static std::optional<engine::Routine> DownloadOrGetCachedImage(const std::string& imageUrl, TextureCallback callback);

 private:
  void OnHide() override;
  bool Apply(std::shared_ptr<engine::Texture> texture);

  std::shared_ptr<Job> job;
};

}  // namespace tollimo
