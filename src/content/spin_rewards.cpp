/*
 * Draws spin prizes from weighted tables and keeps a stored spin count for each type. The count
 * selects a table, the table draws a bucket by weight, and the bucket picks evenly among the
 * prizes the player can still use. The draw travels as an id, which is then resolved to a prize of
 * the same table. Spins that return a prize also raise the count, after the table has been chosen,
 * and replace an empty draw with the fallback reward. For a box screen, the prizes of the unchosen
 * boxes are put together as well.
 */
#include "content/spin_rewards.h"

#include "engine/time/random.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"

namespace tollimo {

namespace {

using Prize = std::shared_ptr<SpinRewardItem>;

constexpr std::size_t kBoxes = 8;

std::string CountKey(std::string_view type) { return Util::Format(LocalStorageKeys::SPIN_TYPE_COUNT_FORMAT, type); }

// Compares pointers, not ids, so a different prize object with the same id stays in the list.
// Buckets cache their prizes, which keeps these pointers stable between calls.
bool RemoveOnce(Models<SpinRewardItem>& prizes, const Prize& prize) {
  const auto place = std::find(prizes.begin(), prizes.end(), prize);
  if (place == prizes.end()) return false;
  prizes.erase(place);
  return true;
}

Models<SpinRewardItem> FallbackPrizes() {
  auto prizes = SpinRewardsManager::GetSpinRewardItemsByIds(SpinRewardsManager::FALLBACK_SPIN_ITEMS);
  // An id that no table holds comes back as null and is dropped here, so the list can be shorter
  // than the list of ids.
  std::erase(prizes, nullptr);
  return prizes;
}

/// Draws from the table, which may be null, and counts the spin even if nothing is drawn.
Prize Spin(std::string_view type, const std::shared_ptr<SpinConfig>& table) {
  Util::Log(Util::Format("[SpinConfigManager] CalculateReward: {0}", type));
  Util::Log("[SpinConfigManager] CalculateReward Config: " + (table ? table->ToString() : "<null>"));
  const std::string id = table ? table->CalculateReward() : "";
  // The caller has already chosen the table, so this spin is drawn with the count before the
  // increment.
  SpinRewardsManager::IncrementSpinTypeCount(type);
  return table ? FirstWith(table->RewardItems(), &SpinRewardItem::Id, id) : nullptr;
}

/// What the boxes that were not chosen show: the table's other prizes shuffled, with two of the rarer ones in the
/// third and fifth place, where they are seen however few boxes the screen has.
Models<SpinRewardItem> OtherPrizes(Models<SpinRewardItem> others, const Prize& won) {
  Util::Sort(others, Util::GetComparisonAscending(&SpinRewardItem::Probability));
  RemoveOnce(others, won);

  Models<SpinRewardItem> rare = others;
  // After the ascending sort the front half holds the lower weights: of 10 prizes, the first 5
  // stay. Fewer than 4 are kept whole. The shuffle that follows makes entries 0 and 1 a random
  // pair from these.
  if (rare.size() >= 4) rare.resize(rare.size() / 2);
  rare = Util::Shuffle(rare);

  Models<SpinRewardItem> shown = Util::Shuffle(others);
  for (const Prize& filler : FallbackPrizes()) {
    // Fillers go behind the shuffled prizes and stop at eight; a table with more prizes than that
    // is not cut down.
    if (shown.size() < kBoxes) shown.push_back(filler);
  }

  // Both rare prizes are taken out before they are put back, so that neither shows twice. From 9
  // prizes, 7 remain; one goes in at index 2, giving 8, and the other at index 4, giving 9. The
  // second insertion lies behind the first and does not move it. The size checks keep both
  // positions inside the list.
  if (!rare.empty()) RemoveOnce(shown, rare[0]);
  if (rare.size() >= 2 && shown.size() >= 2) RemoveOnce(shown, rare[1]);
  if (!rare.empty() && shown.size() >= 3) shown.insert(shown.begin() + 2, rare[0]);
  if (rare.size() >= 2 && shown.size() >= 5) shown.insert(shown.begin() + 4, rare[1]);
  return shown;
}

}  // namespace

// Built on first use because weak_from_this is still empty while the bucket is being constructed.
// The prizes point back weakly, so bucket and prizes do not keep each other alive.
const Models<SpinRewardItem>& SpinRewardBucket::RewardItems() {
  if (!_RewardItems)
    _RewardItems = BaseCollection(Get<JsonArray>("it"), ChildOf<SpinRewardItem>(weak_from_this())).Items();
  return *_RewardItems;
}

Models<SpinRewardItem> SpinRewardBucket::AvailableRewardItems() {
  // Filtered anew on each call, since a purchase or a new level can change the result.
  return Util::FilterList(RewardItems(), &SpinRewardItem::IsAvailable);
}

Prize SpinRewardBucket::GetReward() {
  const auto available = AvailableRewardItems();
  if (available.empty()) return nullptr;
  // The upper bound is excluded, so the index stays below the size. The empty list has been ruled
  // out above.
  const int index = SpinConfig::GetRandomNumber(0, static_cast<int>(available.size()));
  Util::Log(Util::Format("[SpinConfig] GetReward Value:{0} - 0 to {1}", index, available.size()));
  return available[index];
}

std::string SpinRewardBucket::GetRewardId() {
  const Prize prize = GetReward();
  return prize ? prize->Id() : "";
}

std::string SpinRewardBucket::ToString() {
  return Util::Format(
      "[SpinRewardBucket: Description={0}, Probability={1}, IsValid={2}, RewardItems={3}, AvailableRewardItems={4}]",
      Description(), Probability(), IsValid(), RewardItems().size(), AvailableRewardItems().size());
}

float SpinConfig::GetRandomNumber(float minimum, float maximum) { return engine::Random::Range(minimum, maximum); }

int SpinConfig::GetRandomNumber(int minimum, int maximum) { return engine::Random::Range(minimum, maximum); }

Models<SpinRewardBucket> SpinConfig::ValidBuckets() const {
  return Util::FilterList(_buckets, &SpinRewardBucket::IsValid);
}

Models<SpinRewardItem> SpinConfig::RewardItems() const {
  return Util::SelectMany(_buckets, &SpinRewardBucket::RewardItems);
}

// Lays the valid buckets end to end and finds the one under the draw. With weights 10, 30 and 60,
// a draw of 35 lies from 10 up to 40 and takes the second. Buckets without available prizes do not
// add to the total, so the others share their chance in proportion.
std::string SpinConfig::CalculateReward() const {
  const auto valid = ValidBuckets();
  if (valid.empty()) return "";

  float total = 0;
  for (const auto& bucket : valid) total += bucket->Probability();
  const float draw = GetRandomNumber(0.f, total);

  float sum = 0;
  for (const auto& bucket : valid) {
    if (sum <= draw && draw < sum + bucket->Probability()) {
      const std::string id = bucket->GetRewardId();
      Util::Log("[SpinConfig] CalculateReward Found RewardId:" + id);
      if (!id.empty()) return id;
      break;
    }
    sum += bucket->Probability();
  }

  // Reached when the drawn prize has an empty id or when no bucket matched, as happens if the
  // weights are all 0 and every range is therefore empty.
  const float heaviest = Util::MaxBy(valid, &SpinRewardBucket::Probability)->Probability();
  const auto fallback =
      Util::FirstOrDefault(_buckets, [heaviest](const auto& bucket) { return bucket->Probability() == heaviest; });
  return fallback ? fallback->GetRewardId() : "";
}

std::string SpinConfig::ToString() const {
  return Util::Format("[SpinConfig: Id={0}, Type={1}, StartSpin={2}, EndSpin={3}, Buckets={4}, ValidBuckets={5}]", Id(),
                      Type(), StartSpin(), EndSpin(), _buckets.Count(), ValidBuckets().size());
}

int SpinRewardsManager::GetSpinTypeCount(std::string_view type) {
  return LocalStorage::Instance().GetIntOrDefault(CountKey(type));
}

void SpinRewardsManager::IncrementSpinTypeCount(std::string_view type) {
  LocalStorage::Instance().Increment(CountKey(type));
}

std::shared_ptr<SpinConfig> SpinRewardsManager::GetSpinConfigByType(std::string_view type, int spinCount) {
  const auto tables = Where(&SpinConfig::Type, type);
  for (const auto& table : tables) {
    // Both ends belong to the range, and the first match wins. With tables for 0 to 4 and 5 to 9,
    // a count of 5 takes the second, and a count of 12 falls through to the one that ends at 9.
    if (table->StartSpin() <= spinCount && spinCount <= table->EndSpin()) return table;
  }
  return tables.empty() ? nullptr : Util::MaxBy(tables, &SpinConfig::EndSpin);
}

std::shared_ptr<SpinConfig> SpinRewardsManager::GetSpinConfigByType(std::string_view type) {
  return GetSpinConfigByType(type, GetSpinTypeCount(type));
}

Models<SpinRewardItem> SpinRewardsManager::AllRewardItems() {
  return Util::SelectMany(Items(), &SpinConfig::RewardItems);
}

Prize SpinRewardsManager::GetSpinRewardItemById(std::string_view itemId) {
  // Searches the tables of all spin types, so the result may come from another type's table.
  return FirstWith(Instance().AllRewardItems(), &SpinRewardItem::Id, itemId);
}

Models<SpinRewardItem> SpinRewardsManager::GetSpinRewardItemsByIds(const std::vector<std::string>& itemIds) {
  return Util::Select(itemIds, &GetSpinRewardItemById);
}

std::string SpinRewardsManager::CalculateReward(std::string_view type) {
  const auto table = GetSpinConfigByType(type);
  return table ? table->CalculateReward() : "";
}

Prize SpinRewardsManager::CalculateRewardForSpinType(std::string_view type) {
  // The table is looked up while the argument is evaluated, before Spin raises the count.
  const Prize won = Spin(type, GetSpinConfigByType(type));
  return won ? won : GetSpinRewardItemById(FALLBACK_REWARD_ID);
}

Prize SpinRewardsManager::CalculateReward(std::string_view type, Models<SpinRewardItem>& items) {
  const auto table = GetSpinConfigByType(type);
  const Prize won = Spin(type, table);
  // A prize is won only from an existing table, so the pointer is not null in the first branch.
  // The previous content of the list is replaced.
  items = won ? OtherPrizes(table->RewardItems(), won) : FallbackPrizes();
  return won ? won : GetSpinRewardItemById(FALLBACK_REWARD_ID);
}

}  // namespace tollimo
