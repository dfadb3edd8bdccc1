/*
 * Declares to the scripting layer the offer classes that Lua code may use, with the names under
 * which it sees their members. SpecialOfferItem::Script calls the registration before it creates a
 * script, so an offer's code can read the global "offer" and walk from there to its sets, their
 * items and the schedule. The declarations run once per process and are split by the part of the
 * offer they describe.
 */
#include "content/special_offer.h"
#include "framework/scripting/game_script_manager.h"
#include "framework/scripting/script_class.h"

namespace tollimo {

namespace {

void DeclareOffer() {
  using Offer = SpecialOfferItem;
  // The quoted names are what scripts spell, so changing one breaks the scripts that use it, while
  // a C++ method can be renamed freely if its string stays. Reading some properties does work:
  // Script may create the script, IsVisible runs it, and CanPurchase looks at the purse as it is
  // now. A member pointer carries no default argument, so Purchase is bound as a function that
  // takes its callback. Overloading a bound method would make its plain pointer ambiguous.
  ScriptClass<Offer>("SpecialOfferItem")
      .Extends<BaseModel>()
      .Property("Id", &Offer::Id)
      .Property("Type", &Offer::Type)
      .Property("ScriptCode", &Offer::ScriptCode)
      .Property("IsActive", &Offer::IsActive)
      .Property("Title", &Offer::Title)
      .Property("Description", &Offer::Description)
      .Property("Priority", &Offer::Priority)
      .Property("IsConsumable", &Offer::IsConsumable)
      .Property("StartTimeStamp", &Offer::StartTimeStamp)
      .Property("EndTimeStamp", &Offer::EndTimeStamp)
      .Property("Cost", &Offer::Cost)
      .Property("CurrencyCode", &Offer::CurrencyCode)
      .Property("Quantity", &Offer::Quantity)
      .Property("DefaultImageURL", &Offer::DefaultImageURL)
      .Property("DefaultImageURLSHA1Hash", &Offer::DefaultImageURLSHA1Hash)
      .Property("PlayerIdsForOffer", &Offer::PlayerIdsForOffer)
      .Property("DeviceTypesForOffer", &Offer::DeviceTypesForOffer)
      .Property("UnlockedAfterOfferIds", &Offer::UnlockedAfterOfferIds)
      .Property("UnlockedAfterOffers", &Offer::UnlockedAfterOffers)
      .Property("Contents", &Offer::Contents)
      .Property("ScheduleFilter", &Offer::ScheduleFilter)
      .Property("ComposableOfferFields", &Offer::ComposableOfferFields)
      .Property("ComposableOfferTemplate", &Offer::ComposableOfferTemplate)
      .Property("Script", &Offer::Script)
      .Property("IsVisible", &Offer::IsVisible)
      .Property("TimeLeftInSeconds", &Offer::TimeLeftInSeconds)
      .Property("CurrencyImage", &Offer::CurrencyImage)
      .Property("ContentType", &Offer::ContentType)
      .Property("ContentImageName", &Offer::ContentImageName)
      .Property("GameElementToOpenStoreAt", &Offer::GameElementToOpenStoreAt)
      .Property("CanPurchase", &Offer::CanPurchase)
      .Method("ContentsContainItem", &Offer::ContentsContainItem)
      .Method("Purchase", &Offer::Purchase)
      .Method("AddToPlayerInventory", &Offer::AddToPlayerInventory);
}

void DeclareContents() {
  using Set = SpecialOfferContent;
  // Contents and ContentItems return collections, not single models, so each collection type gets
  // a declaration of its own beside that of its element.
  ScriptClass<BaseCollection<Set>>("SpecialOfferContents").Sequence();
  ScriptClass<Set>("SpecialOfferContent")
      .Extends<BaseModel>()
      .Property("Type", &Set::Type)
      .Property("Quantity", &Set::Quantity)
      .Property("Probability", &Set::Probability)
      .Property("FilterSpecs", &Set::FilterSpecs)
      .Property("ContentItems", &Set::ContentItems)
      .Property("GameElementToOpenStoreAt", &Set::GameElementToOpenStoreAt)
      .Method("ContentContainsId", &Set::ContentContainsId)
      .Method("AddItemsToPlayerInventory", &Set::AddItemsToPlayerInventory);

  using Item = SpecialOfferContentItem;
  ScriptClass<BaseCollection<Item>>("SpecialOfferContentItems").Sequence();
  ScriptClass<Item>("SpecialOfferContentItem")
      .Extends<BaseModel>()
      .Property("Id", &Item::Id)
      .Property("Type", &Item::Type)
      .Property("Quantity", &Item::Quantity)
      .Property("IsConsumable", &Item::IsConsumable)
      .Method("AddToPlayerInventory", &Item::AddToPlayerInventory);
}

void DeclareSchedule() {
  using Filter = SpecialOfferScheduleFilter;
  // The arrays are handed over as the record holds them; nothing here interprets a month or a day.
  ScriptClass<Filter>("SpecialOfferScheduleFilter")
      .Extends<BaseModel>()
      .Property("Months", &Filter::Months)
      .Property("DaysOfWeek", &Filter::DaysOfWeek)
      .Property("WeeksOfMonth", &Filter::WeeksOfMonth)
      .Property("DatesOfMonth", &Filter::DatesOfMonth);
}

}  // namespace

void SpecialOfferManager::RegisterScriptTypes() {
  static bool isRegistered = false;
  // The exchange sets the flag and returns its old value: false on the first call, which goes on,
  // and true afterwards. The flag is already set while the declarations run, so a nested call
  // returns at once.
  if (std::exchange(isRegistered, true)) return;
  GameScriptManager::Initialize();
  DeclareOffer();
  DeclareContents();
  DeclareSchedule();
}

}  // namespace tollimo
