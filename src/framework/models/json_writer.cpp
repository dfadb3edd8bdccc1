/*
 * Turns a Json value into text in two ways: Serialize gives JSON, ToString a plain form. Serialize
 * starts Write at depth 0, and Write calls itself for members and elements, appending to one
 * shared string. The two lean on each other: Write takes int, 64-bit and float numbers from
 * ToString, and ToString passes lists and objects to Serialize, so neither may hand the other's
 * cases back.
 */
#include <fmt/format.h>

#include <cmath>

#include "framework/models/json.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int ROUND_TRIP_DIGITS = 17;

std::string GeneralForm(double number, int digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Catches -0.0 as well, which compares equal to 0 and would otherwise print as "-0".
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

std::string RoundTripForm(double number) {
  std::string text = GeneralForm(number, DOUBLE_DIGITS);
  // Fifteen digits keep 0.1 as "0.1", but 0.1 + 0.2 would come out as "0.3" and read back as
  // another number, so it gets 17 digits: "0.30000000000000004".
  return Util::ParseDouble(text) == number ? text : GeneralForm(number, ROUND_TRIP_DIGITS);
}

// The letter that follows the backslash, or 0 for a character that is written as it is.
char EscapeOf(char c) {
  switch (c) {
    case '"':
    case '\\':
      return c;
    case '\b':
      return 'b';
    case '\t':
      return 't';
    case '\n':
      return 'n';
    case '\f':
      return 'f';
    case '\r':
      return 'r';
    default:
      return 0;
  }
}

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    const char escape = EscapeOf(c);
    if (escape) out += '\\';
    out += escape ? escape : c;
  }
  out += '"';
}

void Write(const Json& value, int depth, std::string& out) {
  if (const auto* text = value.GetIf<std::string>()) return WriteString(*text, out);
  // Strings have returned by now, so the limit holds for all other values. An object that holds
  // itself ends here and not in a stack overflow.
  if (depth > Json::MAX_DEPTH) throw JsonError("The value is nested too deeply, or holds itself");

  if (const auto* object = value.GetIf<JsonObject>()) {
    out += '{';
    for (const JsonMember& member : *object) {
      if (&member != object->begin()) out += ',';
      WriteString(member.first, out);
      out += ':';
      Write(member.second, depth + 1, out);
    }
    out += '}';
  } else if (const auto* array = value.GetIf<JsonArray>()) {
    out += '[';
    for (const Json& element : *array) {
      if (&element != array->begin()) out += ',';
      Write(element, depth + 1, out);
    }
    out += ']';
  } else if (value.Is<bool>()) {
    out += value.AsBool() ? "true" : "false";
  } else if (const auto number = value.Number(); number && std::isfinite(*number)) {
    out += value.Is<double>() ? RoundTripForm(*number) : value.ToString();
  } else {
    // Also for what JSON cannot say, such as infinity: anything else would make the whole file unreadable.
    out += "null";
  }
}

}  // namespace

std::string Json::Serialize() const {
  std::string out;
  Write(*this, 0, out);
  return out;
}

std::string Json::ToString() const {
  if (const auto* text = GetIf<std::string>()) return *text;
  if (const auto* number = GetIf<int>()) return std::to_string(*number);
  if (const auto* number = GetIf<std::int64_t>()) return std::to_string(*number);
  if (const auto* number = GetIf<float>()) return GeneralForm(*number, FLOAT_DIGITS);
  // Without the round trip: 0.1 + 0.2 reads "0.3" here, but keeps its 17 digits in Serialize.
  if (const auto* number = GetIf<double>()) return GeneralForm(*number, DOUBLE_DIGITS);
  if (Is<bool>()) return AsBool() ? "True" : "False";
  if (Is<HostObject>()) return "object";
  return IsNull() ? "" : Serialize();
}

}  // namespace tollimo
