#include "framework/util/files.h"

#include <iconv.h>

#include <cerrno>
#include <system_error>

#include "engine/resources/resources.h"

namespace tollimo::Util {
namespace {

using namespace std::string_view_literals;

std::system_error LastError(const std::filesystem::path& path) {
  const int code = errno;
  return {code, std::generic_category(), path.string()};
}

// Text that breaks off is returned as far as it goes, for the parser to refuse.
std::string ToUtf8(std::string bytes, const char* encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding);
  if (converter == reinterpret_cast<iconv_t>(-1)) return bytes;
  std::string text(bytes.size() * 2, '\0');
  char* in = bytes.data();
  char* out = text.data();
  std::size_t unread = bytes.size();
  std::size_t room = text.size();
  iconv(converter, &in, &unread, &out, &room);
  iconv_close(converter);
  text.resize(text.size() - room);
  return text;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw LastError(path);
  }
  if (bytes->starts_with("\xEF\xBB\xBF")) return bytes->substr(3);
  if (bytes->starts_with("\xFF\xFE\0\0"sv) || bytes->starts_with("\0\0\xFE\xFF"sv)) return ToUtf8(*bytes, "UTF-32");
  if (bytes->starts_with("\xFF\xFE") || bytes->starts_with("\xFE\xFF")) return ToUtf8(*bytes, "UTF-16");
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (!engine::ReplaceFile(path, bytes)) throw LastError(path);
}

}  // namespace tollimo::Util
