#pragma once

#include "backend/bundles/vesk_asset_manager.h"
#include "engine/bundles/zip_archive.h"
#include "support/loopback_server.h"

/// A loopback server that the game takes for its asset server.
class AssetServer : public LoopbackServer {
 public:
  AssetServer();

  static std::string Zip(const engine::ArchiveFiles& files);
  /// A small PNG of one colour.
  static std::string Png(std::uint32_t rgb);
  static std::string PathOf(const std::string& bundle) { return "/Android/" + bundle + ".zip"; }

  /// Serves an archive, and adds its entry to the catalogue, with the right CRC.
  tollimo::AssetEntry Publish(const std::string& bundle, const std::vector<std::string>& assets,
                              const std::string& archive, const std::string& type = "img");
  int TimesAsked(const std::string& bundle) const { return static_cast<int>(Requests(PathOf(bundle)).size()); }
};
