/*
 * Passes typed reads and writes to the LocalStorage singleton, where the template argument or the
 * value's type picks the storage call. Nothing is cached here. Add and the IdList methods fetch
 * the stored value, work on a copy and write it back, so a value read earlier does not follow
 * later writes.
 */
#include "profile/saved_values.h"

#include <limits>

#include "framework/storage/local_storage.h"
#include "framework/util/collections.h"

namespace tollimo::saved {

template <>
int Read<int>(std::string_view key) {
  return LocalStorage::Instance().GetIntOrDefault(key);
}
template <>
float Read<float>(std::string_view key) {
  return LocalStorage::Instance().GetFloatOrDefault(key);
}
template <>
bool Read<bool>(std::string_view key) {
  return LocalStorage::Instance().GetBoolOrDefault(key);
}
template <>
std::string Read<std::string>(std::string_view key) {
  return LocalStorage::Instance().GetStringOrDefault(key);
}

void Write(std::string_view key, int value) { LocalStorage::Instance().SetInt(key, value); }
void Write(std::string_view key, float value) { LocalStorage::Instance().SetFloat(key, value); }
void Write(std::string_view key, bool value) { LocalStorage::Instance().SetBool(key, value); }
void Write(std::string_view key, const std::string& value) { LocalStorage::Instance().SetString(key, value); }

int Narrow(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int Add(std::string_view key, std::int64_t delta) {
  // The 64-bit delta widens the sum before it is narrowed: 2147483647 plus 1 makes 2147483648,
  // which is stored as 2147483647.
  const int sum = Narrow(Read<int>(key) + delta);
  Write(key, sum);
  return sum;
}

std::vector<std::string> IdList::Items() const {
  // A missing array reads as an empty list, so Contains, Add and Remove need no check of their
  // own.
  return LocalStorage::Instance().GetStringArray(key).value_or(std::vector<std::string>());
}

bool IdList::Contains(const std::string& id) const { return Util::Contains(Items(), id); }

bool IdList::Add(const std::string& id) const {
  std::vector<std::string> ids = Items();
  if (Util::Contains(ids, id)) return false;
  ids.push_back(id);
  LocalStorage::Instance().SetStringArray(key, ids);
  return true;
}

void IdList::Remove(const std::string& id) const {
  std::vector<std::string> ids = Items();
  if (std::erase(ids, id) > 0) LocalStorage::Instance().SetStringArray(key, ids);
}

}  // namespace tollimo::saved
