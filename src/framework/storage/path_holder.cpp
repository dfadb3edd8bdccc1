/*
 * Chooses the folder anew at each call, by the permission of that moment, and remembers the
 * folders that the device has named.
 */
#include "framework/storage/path_holder.h"

#include "framework/device/native_chain.h"
#include "framework/device/permissions.h"

namespace tollimo {

std::filesystem::path PathHolder::SavePath() {
  const bool mayWrite = Etcetera::CheckIfPermissionGranted(Etcetera::Permissions::WRITE_EXTERNAL_STORAGE);
  return mayWrite ? androidExternalDirPath() : androidLocalDirPath();
}

std::filesystem::path PathHolder::androidLocalDirPath() {
  static std::filesystem::path folder;
  // An empty answer is not kept for good: the next call asks again.
  if (folder.empty()) folder = Etcetera::AskDevice(&platform::Device::FilesFolder);
  return folder;
}

std::filesystem::path PathHolder::androidExternalDirPath() {
  static std::optional<std::filesystem::path> folder;
  // Without an external folder this stays unset and the private one is returned.
  if (!folder) folder = Etcetera::AskDevice(&platform::Device::ExternalFilesFolder);
  return folder ? *folder : androidLocalDirPath();
}

}  // namespace tollimo
