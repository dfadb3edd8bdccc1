/*
 * Unpacks a whole zip archive from memory into a map from entry name to contents. Unzip opens the
 * bytes, checks each name before it reads that entry, and lets all entries share one budget of
 * unpacked bytes. Whatever goes wrong ends in Refuse, so a caller gets the full map or a
 * DataError, never a part.
 */
#include "engine/bundles/zip_archive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/resources/data_node.h"

namespace engine {
namespace {

constexpr std::size_t kMostUnpackedBytes = 128 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Refuse(const std::string& why) { throw DataError("Bad archive: " + why); }

Archive Open(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so they must
  // outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
  // Copied first, because zip_error_fini may free the text.
  const std::string why = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (archive) return archive;
  // A failed open does not take over the source.
  zip_source_free(source);
  Refuse(why);
}

bool StaysInside(const std::string& name) {
  // Compared part by part: "a/../b" is refused, "a..b" is not.
  const std::filesystem::path path(name);
  return !path.is_absolute() && name.find('\\') == name.npos && std::count(path.begin(), path.end(), "..") == 0;
}

/// The sizes that an archive claims are not trusted. Reading to the end makes the library check the file's own CRC.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t most) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!file) Refuse(zip_strerror(archive));
  std::string contents;
  char block[1 << 14];
  // Only 0, the end, stops the loop; an error is negative and gets inside.
  while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
    if (count < 0) Refuse(zip_file_strerror(file.get()));
    contents.append(block, count);
    if (contents.size() > most) Refuse("too large");
  }
  return contents;
}

}  // namespace

ArchiveFiles Unzip(std::string_view archive) {
  // The library would take this for a new archive.
  if (archive.empty()) Refuse("no data");
  const Archive zip = Open(archive);
  ArchiveFiles files;
  std::size_t room = kMostUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
    const char* name = zip_get_name(zip.get(), index, 0);
    if (!name || !StaysInside(name)) Refuse("the name of an entry leads out of it");
    // ReadEntry returns at most room bytes, so the subtraction cannot wrap below zero.
    room -= (files[name] = ReadEntry(zip.get(), index, room)).size();
  }
  return files;
}

std::uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace engine
