#include "devconsole/http_util.h"

namespace tollimo::HttpUtil {

std::string EscapeHtml(std::string_view text) {
  constexpr std::string_view kSpecial = "&<>\"'";
  constexpr const char* kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
  std::string escaped;
  for (char c : text) {
    const std::size_t special = kSpecial.find(c);
    escaped += special == kSpecial.npos ? std::string(1, c) : kEntities[special];
  }
  return escaped;
}

std::string FormatDictionaryToTable(const JsonObject& document) {
  std::string builder;
  return FormatDictionaryToTable(document, builder);
}

std::string FormatDictionaryToTable(const JsonObject& document, std::string& builder) {
  if (document && builder.empty()) {
    builder += "<style>\ntr:nth-of-type(odd) {\nbackground-color:#ddd;\n}\n</style>";
    builder += "<table><tr><td><b>Key</b></td><td><b>Value</b></td>";
  }
  for (const auto& [key, value] : document) {
    builder += "<tr><td>" + EscapeHtml(key) + "</td><td>" + RenderDictionaryValue(value) + "</td></tr>";
  }
  return builder += "</table>";
}

std::string RenderDictionaryValue(const Json& value) {
  if (value.Is<JsonObject>()) return FormatDictionaryToTable(value.AsObject());
  if (!value.Is<JsonArray>()) return EscapeHtml(value.ToString());
  std::string table = "<table>";
  for (const Json& item : value.AsArray()) table += "<tr><td>" + RenderDictionaryValue(item) + "</td></tr>";
  return table + "</table>";
}

}  // namespace tollimo::HttpUtil
