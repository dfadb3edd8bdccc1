/*
 * Supplies bundle tests with archives and pictures made on the spot, serves them on the loopback
 * address and enters them in the game's catalogue. The constructor overlays the deployment
 * settings with its own URL.
 */
#include "support/asset_server.h"

#include <zip.h>

#include "engine/render/image.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"

using namespace tollimo;

AssetServer::AssetServer() { engine::Deployment::Overlay(R"({"asset_server_url": " )" + Url() + R"( "})"); }

std::string AssetServer::Zip(const engine::ArchiveFiles& files) {
  const auto path = engine::Resources::DataFolder() / "packed.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : files) {
    // libzip does not copy the buffer and reads it only in zip_close, so `files` must stay alive
    // until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  return engine::ReadFile(path).value();
}

std::string AssetServer::Png(std::uint32_t rgb) {
  engine::Image image = engine::Image::Blank(4, 4);
  // Takes one byte per channel, highest first, with alpha 255: 0x112233 becomes 0x112233FF, and
  // shifts of 24, 16, 8 and 0 give 11, 22, 33 and FF.
  for (std::size_t at = 0; at < image.rgba.size(); ++at) image.rgba[at] = (rgb << 8 | 255) >> (24 - at % 4 * 8);
  return image.EncodePng();
}

AssetEntry AssetServer::Publish(const std::string& bundle, const std::vector<std::string>& assets,
                                const std::string& archive, const std::string& type) {
  // The archive is served before the catalogue lists it, so a listed bundle can be fetched at
  // once.
  Answer(PathOf(bundle), archive);
  JsonArray names = JsonArray::New();
  for (const std::string& name : assets) names.Add(name);
  VeskAssetManager::Instance().Add({{"id", bundle},
                                    {"bn", bundle},
                                    {"an", names},
                                    {"v", 1},
                                    {"f", "extras"},
                                    {"ap", "/" + bundle + ".zip"},
                                    {"cs", std::to_string(engine::Crc32(archive))},
                                    {"tp", type}});
  return VeskAssetManager::Assets().back();
}
