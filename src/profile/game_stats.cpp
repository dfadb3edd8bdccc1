/*
 * Keeps the tallies of one run in a Player document that starts empty, and answers questions from
 * them. The constructor makes the subscriptions; from then on broker messages drive the counting,
 * through handlers that raise a named counter in the game data, add earnings to the wallet or
 * append a bought id to the unlocked content. The queries further down read those same places, so
 * they depend on the handlers having run. Item ids and places reach their counters through two
 * constant tables, in which an entry that is not found gives a null counter.
 */
#include "profile/game_stats.h"

#include "content/game_theme.h"
#include "content/outfit.h"
#include "content/travel_location.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "framework/util/util.h"
#include "profile/player_profile.h"
#include "profile/saved_values.h"

namespace tollimo {
namespace {

namespace Counter = Schema::Player::GameDataFields;
using Path = EventSubscribeMessages;

// clang-format off
constexpr std::pair<std::string_view, const char*> kItemCounters[] = {
    {"IGF-001", Counter::MilkUsed},       {"IGF-002", Counter::BiscuitUsed},   {"IGF-003", Counter::SandwichUsed},
    {"IGF-004", Counter::DonutUsed},      {"IGF-005", Counter::CakeUsed},      {"IGF-006", Counter::ChocUsed},
    {"IGF-007", Counter::ToothpasteUsed}, {"IGF-008", Counter::SoapUsed},      {"IGF-009", Counter::ShampooUsed},
    {"IGF-011", Counter::ChocobarUsed},   {"IGF-012", Counter::ConeUsed},
    {"IEP-101", Counter::Bubbles},        {"IEP-102", Counter::Whistle},       {"IEP-103", Counter::Football},
    {"IEP-104", Counter::Cricket},        {"IEP-105", Counter::Pichkari},      {"IEP-106", Counter::Balloon},
    {"IEP-107", Counter::TNT},            {"IEP-108", Counter::PunchBox},      {"IEP-109", Counter::WhistleBomb},
    {"IEP-110", Counter::Rain},           {"IEP-111", Counter::BdayCount},     {"IEP-112", Counter::BallGame},
    {"IEP-201", Counter::PianoSong},      {"IEP-202", Counter::XyloSong},
    {"IEP-301", Counter::RhymeMusicBox},  {"IEP-302", Counter::RhymeOther},    {"IEP-303", Counter::RhymeOther},
    {"IEP-304", Counter::EngLearn},       {"IEP-305", Counter::HindiLearn},    {"IEP-306", Counter::FrLearn},
    {"IEP-307", Counter::ItLearn},
    {"IET-101", Counter::TajVisit},       {"IET-102", Counter::EiffelVisit},   {"IET-103", Counter::PisaVisit},
    {"IET-104", Counter::EgyptVisit},
};
// clang-format on

/// A travel location, and the language that its learning blocks teach.
struct Place {
  // Compared with the ShortName() of the location that a message names, not with the message's
  // text itself.
  std::string_view shortName;
  // Must equal the LANG of a nursery message letter for letter, as it is compared as plain text.
  std::string_view language;
  const char* visits;
  const char* lessons;
};

// Both the travel blocks and the nursery blocks count lessons through these rows, so French learnt
// at either raises the one FrLearn.
constexpr Place kPlaces[] = {
    {TravelLocationManager::EiffelCode, "French", Counter::EiffelVisit, Counter::FrLearn},
    {TravelLocationManager::EgyptCode, "English", Counter::EgyptVisit, Counter::EngLearn},
    {TravelLocationManager::TajMahalCode, "Hindi", Counter::TajVisit, Counter::HindiLearn},
    {TravelLocationManager::PisaCode, "Italian", Counter::PisaVisit, Counter::ItLearn},
};

/// The place that the message names; its counters are null if there is none.
Place PlaceOf(const JsonObject& parameters) {
  // The message gives a name, and the table is keyed by short name, so the location is looked up
  // first. If the lookup gives null, the predicate fails for each row and the default Place comes
  // back.
  const auto location = TravelLocationManager::GetTravelLocationByName(parameters["LOC"].ToString());
  return Util::FirstOrDefault(kPlaces,
                              [&](const Place& place) { return location && location->ShortName() == place.shortName; });
}

/// `total` and whatever the balance in the message has risen by.
int WithEarnings(int total, const JsonObject& parameters) {
  // Worked out in 64 bits, so that the difference of two large balances does not overflow an int.
  // From 100 to 130 the rise is 30; from 100 to 80 it is -20, which the next line counts as 0, so
  // spending never lowers the total.
  const std::int64_t rise = parameters["amount"].AsLong() - parameters["oldamount"].AsLong();
  return saved::Narrow(total + std::max<std::int64_t>(rise, 0));
}

}  // namespace

// The last video's time starts as the start time, so until a video is watched the time since the
// last one runs from the start of the run. This needs _startTimestamp declared before
// _lastVideoTimestamp in the class, as members are initialised in that order. The subscriptions
// come last because their handlers use _player and the counts.
GameStats::GameStats(std::string sessionId)
    : _sessionId(std::move(sessionId)),
      _startTimestamp(Util::CurrentUTCTimestamp()),
      _lastVideoTimestamp(_startTimestamp) {
  SubscribeToUses();
  SubscribeToLessonsAndPlaces();
  SubscribeToEconomy();
}

// Subscribes with this object as the owner and drops the handler's first argument, which none of
// the handlers here need. Handlers hold a pointer to this object or a share of its wallet.
void GameStats::On(const char* path, std::function<void(const JsonObject&)> handler) {
  MessageBroker::Subscribe(path, this,
                           [handler](const std::string&, const JsonObject& parameters) { handler(parameters); });
}

// A null counter is let through and counts nothing. That is how a message about an unknown place
// or language ends, so callers pass on what PlaceOf or a table lookup gives without checking it.
void GameStats::Raise(const char* counter) {
  if (counter) _player.GameData()->Set(counter, _player.GameData()->GetInt(counter) + 1);
}

// One row of the table makes one subscription, so a new use that follows the common pattern needs
// a row and no handler of its own.
void GameStats::SubscribeToUses() {
  enum Announce { Quietly, Announced };
  struct Use {
    const char* path;
    const char* counter;
    // Announced also publishes AppSessionDataUpdated once the use has been counted.
    Announce announce;
    // Points at one of this object's own counts, shared by several rows: a milk and a cake make
    // _foodCount 2. Null for a use that belongs to none of them.
    int* afterTutorial = nullptr;
  };
  // Several paths may raise one counter: a tap on the sheep and one on the spider make RhymeOther
  // 2. The two video successes here are subscribed to again in SubscribeToEconomy, which notes
  // their time.
  const Use uses[] = {
      {Path::Balloon_Tap, Counter::Balloon, Announced},
      {Path::Pichkari_Tap, Counter::Pichkari, Announced},
      {Path::Bubble_Tap, Counter::Bubbles, Announced},
      {Path::Whistle_Tap, Counter::Whistle, Announced},
      {Path::WhistleBomb_Tap, Counter::WhistleBomb, Quietly},
      {Path::TNT_Tap, Counter::TNT, Quietly},
      {Path::Punchbox_Tap, Counter::PunchBox, Quietly},
      {Path::Football_Tap, Counter::Football, Announced},
      {Path::Bat_Tap, Counter::Cricket, Quietly},
      {Path::Ipod_Tap, Counter::Dance, Announced, &_danceCount},
      {Path::Milk_Used, Counter::MilkUsed, Announced, &_foodCount},
      {Path::Biscuit_Used, Counter::BiscuitUsed, Announced, &_foodCount},
      {Path::Sandwich_Used, Counter::SandwichUsed, Announced, &_foodCount},
      {Path::Donut_Used, Counter::DonutUsed, Announced, &_foodCount},
      {Path::Cake_Used, Counter::CakeUsed, Announced, &_foodCount},
      {Path::Chocolate_Used, Counter::ChocUsed, Announced, &_foodCount},
      {Path::Dolly_Used, Counter::DollyUsed, Quietly},
      {Path::Chocobar_Used, Counter::ChocobarUsed, Announced, &_foodCount},
      {Path::Cone_Used, Counter::ConeUsed, Announced, &_foodCount},
      {Path::Toothpaste_Used, Counter::ToothpasteUsed, Announced, &_cleanCount},
      {Path::Soap_Used, Counter::SoapUsed, Announced, &_cleanCount},
      {Path::Shampoo_Used, Counter::ShampooUsed, Announced, &_cleanCount},
      {Path::Bulb_Button_Tap, Counter::Sleep, Quietly},
      {Path::Sleep_Started, Counter::Sleep, Quietly},
      {Path::Nursery_MusicBox_Tap, Counter::RhymeMusicBox, Quietly},
      {Path::Sheep_Tap, Counter::RhymeOther, Quietly},
      {Path::Spider_Tap, Counter::RhymeOther, Quietly},
      {Path::MysteryBox_Open_Video_Success, Counter::MysteryBoxOpenViaVideo, Quietly},
      {Path::LowEnergy_Fill_Success, Counter::Video_Refill, Quietly},
      {Path::LowEnergyShown, Counter::LowEnergyShownCount, Quietly},
  };
  for (const Use& use : uses) {
    // The row is captured by value, as the table is gone when this method returns and the handler
    // runs later.
    On(use.path, [this, use](const JsonObject&) {
      Raise(use.counter);
      // Uses during the tutorial still raise the counter above; it is the food, clean and dance
      // counts that wait until the tutorial is over.
      if (use.afterTutorial && !PlayerProfile::ShouldShowTutorial()) ++*use.afterTutorial;
      // Published last, so that whoever listens reads counts that include this use.
      if (use.announce == Announced) MessageBroker::Publish(Messages::AppSessionDataUpdated);
    });
  }
}

void GameStats::SubscribeToLessonsAndPlaces() {
  On(Path::TravelLocation_Tap, [this](const JsonObject& parameters) { Raise(PlaceOf(parameters).visits); });
  On(Path::Travel_Blocks_Tap, [this](const JsonObject& parameters) { Raise(PlaceOf(parameters).lessons); });
  On(Path::Nursery_Blocks_Tap, [this](const JsonObject& parameters) {
    const std::string language = parameters["LANG"].ToString();
    // Here the row is found by language rather than by place. A language that no row teaches gives
    // null lessons, which Raise ignores.
    Raise(Util::FirstOrDefault(kPlaces, [&](const Place& place) { return place.language == language; }).lessons);
  });
  On(Path::Play_Music_Tap, [this](const JsonObject& parameters) {
    const std::string instrument = parameters["INSTR"].ToString();
    if (instrument.empty()) return;
    // The name need only contain "Piano", with that capital. Any other name that is not empty
    // counts as a xylophone song.
    Raise(instrument.find("Piano") != std::string::npos ? Counter::PianoSong : Counter::XyloSong);
  });
}

void GameStats::SubscribeToEconomy() {
  // The handler keeps the wallet itself, which is the one that Counters() shows, since the player
  // hands out the same object each time. It sums up earnings and is no balance: 50 to 80 and then
  // 80 to 60 leaves 30 more coins in it.
  On(Messages::AppCoinsHudRefresh, [wallet = _player.Wallet()](const JsonObject& parameters) {
    wallet->SetCoins(WithEarnings(wallet->Coins(), parameters));
  });
  On(Messages::AppLadoosHudRefresh, [wallet = _player.Wallet()](const JsonObject& parameters) {
    wallet->SetLadoos(WithEarnings(wallet->Ladoos(), parameters));
  });
  for (const char* path : std::initializer_list<const char*>{
           Path::MysteryBox_Open_Video_Success, Path::LessCoin_Fill_Success, Path::LowEnergy_Fill_Success}) {
    On(path, [this](const JsonObject&) { _lastVideoTimestamp = Util::CurrentUTCTimestamp(); });
  }

  // Purchase messages carry a name, while the unlocked list holds ids, so the finder turns one
  // into the other. An empty name or one that is not found adds nothing, and an id bought before
  // is not added again.
  const auto onPurchase = [this](const char* path, const char* nameParameter, auto findByName) {
    // Copies the parameter name and the finder into the handler, as they are this lambda's own
    // arguments and do not outlive the call.
    On(path, [=, this](const JsonObject& parameters) {
      const std::string name = parameters[nameParameter].ToString();
      if (const auto entry = name.empty() ? nullptr : findByName(name)) _player.AddUnlockedContent(entry->Id());
    });
  };
  // Themes and outfits go into the one list of ids, so HasPurchased can be asked about either.
  onPurchase(Path::Theme_Purchased, "TP", GameThemeManager::GetGameThemeByName);
  onPurchase(Path::Character_Purchased, "AP", WardRobeManager::GetOutfitByName);
}

// The end counts as inside: with a start at 1000 and an interval of 60 it is true up to 1060 and
// false from 1061. The interval is in the unit of CurrentUTCTimestamp.
bool GameStats::HasTimePassed(int timeInterval) const {
  return Util::CurrentUTCTimestamp() - _startTimestamp <= timeInterval;
}

bool GameStats::HasTimePassedSinceLastVideo(int timeInterval) const {
  return Util::CurrentUTCTimestamp() - _lastVideoTimestamp <= timeInterval;
}

// With nothing bought the answer is false even for an empty list, which the second test alone
// would accept. After buying A and B, the list {A} gives true and {A, C} false.
bool GameStats::HasPurchased(const Ids& itemList) const {
  const Ids& bought = _player.UnlockedContent();
  return !bought.empty() && Util::All(itemList, [&](const std::string& id) { return Util::Contains(bought, id); });
}

// The theme manager decides this; the purchases counted in this run are not read.
std::optional<std::string> GameStats::GetUnPurchasedTheme(const Ids& themeList) const {
  return GameThemeManager::GetUnPurchasedGameTheme(themeList);
}

std::optional<std::string> GameStats::GetUnPurchasedCostume(const Ids& itemIdList) const {
  return WardRobeManager::GetUnPurchasedOutfit(itemIdList);
}

// An id outside the table finds a pair with a null counter and gives 0. IEP-302 and IEP-303 share
// a counter, so they give the same number.
int GameStats::GetItemValue(const std::string& key) const {
  const char* counter = Util::FirstOrDefault(kItemCounters, [&](const auto& row) { return row.first == key; }).second;
  return counter ? _player.GameData()->GetInt(counter) : 0;
}

// A key that is in the list twice is added twice.
int GameStats::GetTotalCount(const Ids& keys) const {
  int total = 0;
  for (const std::string& key : keys) total += GetItemValue(key);
  return total;
}

std::string GameStats::GetMinUsedKey(const Ids& keys) const {
  if (keys.empty()) return "";
  // min_element keeps the first of equal values, so walking the list backwards gives the last one.
  // With A used twice and B and C once each, it meets C first and returns C. The list must not be
  // empty here, as there would be nothing to dereference below. An id that is not counted has the
  // value 0 and so can win.
  const auto least = std::min_element(keys.rbegin(), keys.rend(), [this](const std::string& a, const std::string& b) {
    return GetItemValue(a) < GetItemValue(b);
  });
  // An empty string among the keys can come out as the least used; the first key is given in its
  // place.
  return least->empty() ? keys.front() : *least;
}

}  // namespace tollimo
