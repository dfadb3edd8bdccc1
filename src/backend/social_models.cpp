/*
 * Turns reply arrays into lists of models and adds what the replies leave out: a fallback picture
 * and each leaderboard place. Nested models are built on first use and then kept.
 */
#include "backend/social_models.h"

#include "framework/util/text.h"

namespace tollimo {

std::optional<Models<PlayerInfo>> PlayerInfo::GetPlayerItemsFromArray(const JsonArray& array) {
  return GetListFromArray<PlayerInfo>(array);
}

std::optional<std::string> PlayerInfo::AvatarURL() const {
  const auto own = GetString(Schema::PlayerInfo::AvatarURL);
  const std::string facebookId = FacebookId().value_or("");
  // A missing picture and an empty one count alike. Without a Facebook id the own value is
  // returned as it is, so the result may be absent or empty.
  return own.value_or("").empty() && !facebookId.empty() ? FacebookPictureURL(facebookId) : own;
}

std::optional<Models<Friend>> Friend::GetFriendsFromArray(const JsonArray& array) {
  return GetListFromArray<Friend>(array);
}

std::shared_ptr<PushMessage> Request::PushMessage() const {
  if (!_pushMessage) _pushMessage = GetModel<tollimo::PushMessage>(Schema::Request::PushMessage);
  return _pushMessage;
}

std::string LeaderboardItem::ToString() const {
  return Util::Format("[LeaderboardItem: Name={0}, GameDataDoc={1}, ItemsEquipped={2}]", PlayerName(), GameDataDoc(),
                      ItemsEquipped());
}

LeaderboardItemCollection::LeaderboardItemCollection(const JsonArray& entries) : BaseCollection(entries) {
  for (int i = 0; i < entries.Count(); ++i) {
    // The entry at index 0 gets rank 1. An element that is no object is skipped but still uses up
    // its place: if the second is skipped, the third gets rank 3.
    if (JsonObject entry = entries[i].AsObject()) entry.Set(Schema::Leaderboard::Rank, i + 1);
  }
}

const LeaderboardItemCollection& Leaderboard::Items() const {
  // Building the collection also writes the ranks, so they are missing from the document until the
  // first call.
  if (!_items) _items.emplace(Get<JsonArray>(Schema::Leaderboard::Items));
  return *_items;
}

}  // namespace tollimo
