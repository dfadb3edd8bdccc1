#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and replaced safely.
namespace tollimo::Util {

/// The file as UTF-8, whatever its byte-order mark says; none when there is no such file. Throws std::system_error
/// when it exists but cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Replaces the file in one step, readable by its owner only, and makes its folder if need be. A kill, a failure or a
/// power cut leaves the old file or the new one. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tollimo::Util
