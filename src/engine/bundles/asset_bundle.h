#pragma once

#include <optional>

#include "engine/bundles/asset.h"
#include "engine/bundles/zip_archive.h"

namespace engine {

class DataNode;

/// The assets in one archive. What has been loaded from it stays usable after it has gone.
class AssetBundle {
 public:
  /// Throws a DataError for an archive that Unzip refuses.
  explicit AssetBundle(std::string_view archive) : _files(Unzip(archive)) {}

  /// Empty when there is no such asset, or it cannot be read.
  Asset Load(const std::string& name) const;

 private:
  const std::string* File(const std::string& name) const;
  std::optional<DataNode> Document(const std::string& name) const;
  /// Null when there is none.
  std::shared_ptr<Picture> ReadPicture(const std::string& name) const;
  std::shared_ptr<Model> ReadModel(const DataNode& file) const;
  Asset Read(const std::string& name) const;

  ArchiveFiles _files;
};

}  // namespace engine
