#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The contents of files, by their names.
using ArchiveFiles = std::map<std::string, std::string, std::less<>>;

/// Unpacks a zip archive in memory. Throws a DataError if it is damaged, too large, or names a file outside itself.
ArchiveFiles Unzip(std::string_view archive);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
