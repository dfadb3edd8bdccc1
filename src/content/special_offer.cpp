/*
 * Turns offer records into bundles that can be shown, bought and granted. The manager filters the
 * catalogue by asking each offer's Lua script whether it is visible, and takes the first visible
 * offer not marked as seen as the current one. A purchase checks currency and funds, pays, then
 * records the offer as owned and draws one content set by weight. The script object is kept in the
 * offer, but its answer is not, so a visibility check runs it again.
 */
#include "content/special_offer.h"

#include <cmath>

#include "content/priced_item.h"
#include "engine/time/random.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/storage/local_storage.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"

namespace tollimo {

Models<SpecialOfferItem> SpecialOfferItem::UnlockedAfterOffers() const {
  return Util::Select(UnlockedAfterOfferIds(), &SpecialOfferManager::SpecialOfferItemWithId);
}

std::shared_ptr<IScript> SpecialOfferItem::Script() {
  // The member is set only once creation succeeds, so code that throws is tried again on the next
  // call. The types are registered first because the global below hands Lua an object of one of
  // them.
  if (!_script) {
    SpecialOfferManager::RegisterScriptTypes();
    _script = GameScriptManager::CreateScript(Id(), ScriptCode());
  }
  // A plain pointer, because the offer owns the script.
  _script->SetGlobal("offer", scripting::ToScript(this));
  return _script;
}

bool SpecialOfferItem::IsVisible() {
  try {
    const auto script = Script();
    return script->IsMethodPresent("isVisible") && script->Execute("isVisible").AsBool();
  } catch (const ScriptError&) {
    // The script has logged why. One broken offer must not hide the others.
    return false;
  }
}

std::string SpecialOfferItem::CurrencyImage() const { return purse::Icon(CurrencyCode()); }

std::string SpecialOfferItem::ContentType() const {
  if (_contents.Count() == 0) return "";
  const auto& items = _contents[0]->ContentItems();
  return items.Count() > 0 ? items[0]->Type() : "";
}

std::string SpecialOfferItem::ContentImageName() const {
  if (ContentType() == GameElementType::DailyUseItem) return _fields->Item1SpriteName();
  return ContentType() == GameElementType::Outfit ? _fields->CharacterSpriteName() : "";
}

std::shared_ptr<GameElement> SpecialOfferItem::GameElementToOpenStoreAt() const {
  const auto set = Util::FirstOrDefault(_contents, &SpecialOfferContent::IsOutfitOrTheme);
  return set ? set->GameElementToOpenStoreAt() : nullptr;
}

bool SpecialOfferItem::ContentsContainItem(const std::string& id) const {
  return Util::Any(_contents, [&id](const auto& set) { return set->ContentContainsId(id); });
}

bool SpecialOfferItem::CanPurchase() const { return purse::Covers(CurrencyCode(), Cost()); }

void SpecialOfferItem::Purchase(const PurchaseCallback& callback) {
  const std::string currency = CurrencyCode();
  // Any other currency fails the purchase, even if the purse would cover it.
  const bool isPayable = currency == GameElementCurrencyType::Coin || currency == GameElementCurrencyType::Ladoo;
  const bool isBought = isPayable && CanPurchase();
  if (isBought) {
    // Lives through both the payment and the grant, and ends before the callback runs. A cost of
    // 99.9 is paid as 99.
    const LocalStorage::Batch batch;
    purse::Pay(currency, Util::RoundToInt(std::trunc(Cost())));
    AddToPlayerInventory();
  }
  if (callback) callback(isBought ? PurchaseStatus::Success : PurchaseStatus::Failure, "");
}

void SpecialOfferItem::AddToPlayerInventory() const {
  PlayerProfile::AddFeatureToInventory(Id());
  if (const auto set = ContentForDraw(engine::Random::Range(1, 101))) set->AddItemsToPlayerInventory();
}

// Adds up the weights until the sum passes the draw. With sets of 30 and 70, a draw of 50 is not
// below 30 but is below 100, so it gives the second set. Without sets the result is null, which
// the caller tests for.
std::shared_ptr<SpecialOfferContent> SpecialOfferItem::ContentForDraw(int draw) const {
  std::shared_ptr<SpecialOfferContent> chosen;
  float sum = 0;
  for (const auto& set : _contents) {
    chosen = set;
    sum += set->Probability();
    if (static_cast<float>(draw) < sum) break;
  }
  return chosen;
}

Models<SpecialOfferItem> SpecialOfferManager::VisibleSpecialOfferItems() {
  return Util::FilterList(All(), &SpecialOfferItem::IsVisible);
}

std::shared_ptr<SpecialOfferItem> SpecialOfferManager::CurrentOffer() {
  // The whole list is filtered before the loop starts, so an early match saves no script runs.
  for (const auto& offer : VisibleSpecialOfferItems()) {
    if (!PlayerProfile::IsOfferSeen(offer->Id())) return offer;
  }
  Util::Log("SpecialOfferManager -> CurrentOffer -> == NULL");
  return nullptr;
}

bool SpecialOfferManager::CurrentOfferContainsId(const std::string& id) {
  const auto offer = CurrentOffer();
  return offer && offer->ContentsContainItem(id);
}

}  // namespace tollimo
