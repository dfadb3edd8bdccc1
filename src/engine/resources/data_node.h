#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

/// "clips/wave.json: keys[2].head: expected a number".
class DataError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in one of the JSON files that an artist tunes. Whatever is not as asked for throws a DataError with the
/// file's name and the offending key. Objects keep the order of their members, and // comments are allowed.
class DataNode {
 public:
  /// Load("effects/Snow.json") reads that file of the assets.
  static DataNode Load(std::string_view asset);
  static DataNode Parse(std::string_view text, std::string file_name);

  /// False for a member that is not there.
  explicit operator bool() const { return _value != nullptr; }
  bool IsNumber() const;
  bool IsText() const;
  bool IsFlag() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A missing member gives an absent node, which answers with its fallback or throws.
  DataNode operator[](std::string_view key) const;
  /// Both are empty for an absent node.
  std::vector<DataNode> Items() const;
  std::vector<std::pair<std::string, DataNode>> Members() const;
  /// Refuses any other member, so that a misspelt key does not pass unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  float Number() const;
  float Number(float fallback) const { return *this ? Number() : fallback; }
  int Integer() const;
  int Integer(int fallback) const { return *this ? Integer() : fallback; }
  bool Flag() const;
  bool Flag(bool fallback) const { return *this ? Flag() : fallback; }
  std::string Text() const;
  std::string Text(std::string fallback) const { return *this ? Text() : fallback; }
  /// [x, y], or one number for both.
  Vec2 Pair() const;
  Vec2 Pair(Vec2 fallback) const { return *this ? Pair() : fallback; }
  /// "#RRGGBB" or "#RRGGBBAA".
  Color Colour() const;

  [[noreturn]] void Fail(std::string_view why) const;

 private:
  DataNode(std::shared_ptr<const void> value, std::string where) : _value(std::move(value)), _where(std::move(where)) {}
  DataNode Below(const void* value, std::string_view step) const;

  std::shared_ptr<const void> _value;
  std::string _where;
};

}  // namespace engine
