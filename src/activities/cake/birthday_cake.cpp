/*
 * Dresses the cake with what the child picks and plays the candles when it is cut. A refresh
 * message brings an item, which UpdateCake remembers by kind and hands to the method that shows
 * it; a cut message drops the candles in, puts their flames out one by one and counts the
 * remembered items as used. Icing runs through a chain of a tween and a delayed call, guarded by
 * isPlayingIcingAnim. ResetCake breaks off these chains and prepares the cake for the next round.
 */
#include "activities/cake/birthday_cake.h"

#include <utility>

#include "content/decorations.h"
#include "engine/particles/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_animation.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/display.h"
#include "profile/player_profile.h"
#include "rooms/trays/placing.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kBagAway{600, 240}, kBagPiping{105, 240}, kAboveSpot{0, 30};
constexpr float kCandleAbove = 160, kCandleStanding = 115;

void Sprinkle(Sprite& sprite, const std::string& spriteName) {
  Util::SetSpriteWithScale(sprite, spriteName, 0.7f);
  placing::DropIn(sprite.object(), kAboveSpot, {});
}

/// "center_star" is put on to the sound "Topstar".
std::string SoundOfCenterPiece(const std::string& spriteName) {
  // Only the word after the first underscore counts: "center_star_big" also gives "Topstar", while
  // a name without an underscore gets the general sound.
  const auto underscore = spriteName.find('_');
  if (underscore == std::string::npos) return SoundClips::DecoAdded;
  const std::string rest = spriteName.substr(underscore + 1);
  return "Top" + rest.substr(0, rest.find('_'));
}

}  // namespace

void BirthdayCake::OnCreate() {
  // Flames are stored in the order of Candles, and candleIndex walks through them in that order.
  for (const SpriteRef& candle : Candles) CandleFlames.push_back(candle->object().Child(0));
  MessageBroker::Subscribe(Messages::BirthdayCakeRefresh, this, [this](const JsonObject& parameters) {
    const auto item = parameters["item"].AsHost<CakeItem>();
    if (!item) return;
    UpdateCake(item);
    // Icing has its own show with the piping bag, so the effect is left to the other kinds.
    if (item->ItemType() != CakeItemTypes::Icing) ShowFX();
  });
  MessageBroker::Subscribe(Messages::BirthdayCakeCut, this, [this] {
    ShowCandles();
    UpdateItemCounts();
  });
}

void BirthdayCake::UpdateCake(const std::shared_ptr<CakeItem>& item) {
  const std::string type = item ? item->ItemType() : "";
  if (type == CakeItemTypes::Icing) {
    icing = item;
    ShowIcing(item->IcingColor());
  } else if (type == CakeItemTypes::Cake) {
    cake = item;
    ChangeCakeBase(item->MainImage());
  } else if (type == CakeItemTypes::Center) {
    center = item;
    UpdateCenterPiece(item->MainImage());
  } else if (type == CakeItemTypes::Topping) {
    topping = item;
    ReplaceSprinkle(item->MainImage());
  }
}

// Only the last choice of each kind is counted: a child who tries three toppings uses one. Kinds
// that were not chosen are null and skipped.
void BirthdayCake::UpdateItemCounts() {
  for (const auto& piece : {icing, cake, topping, center}) {
    if (piece) PlayerProfile::UpdateItemUseCount(piece->Id(), 1);
  }
}

void BirthdayCake::ShowFX() {
  if (Deco_FX) placing::Replay(*Deco_FX);
}

void BirthdayCake::ChangeCakeBase(const std::string& spriteName) {
  SoundManager::instance->PlaySound(SoundClips::BaseAdded);
  CakeSprite->SetPicture(spriteName);
  // The button holds a normal picture of its own, so it is changed together with the sprite.
  CakeSprite->object().Get<engine::Button>()->SetNormalPicture(spriteName);
}

void BirthdayCake::ShowIcing(engine::Color color) {
  // While the bag is at work, further calls are dropped and the first colour stays. ShowFinalIcing
  // or ResetCake opens the way again.
  if (std::exchange(isPlayingIcingAnim, true)) return;
  IcingColor = color;
  pipingTween.Destroy();
  PipingBag->object().MoveTo(kBagAway).Show();
  // The bag slides in for a second, the icing animation runs for half a second, and then the
  // finished icing takes its place.
  pipingTween = engine::Tween::To(PipingBag->object(), 1).Position({kBagPiping, 0}).Eased(engine::Ease::BackOut);
  pipingTween.OnComplete(this, [this, color] { ShowIcingAnimation(color); });
}

void BirthdayCake::ShowIcingAnimation(engine::Color color) {
  // The bag slides on after the child has left the room, and must not be heard from the next one.
  if (ActiveInHierarchy()) SoundManager::instance->PlaySound(SoundClips::Splash);
  Icing->Show();
  Icing->SetColor(color);
  // The animation may have run for an earlier icing, so it is wound back to its first frame.
  IcingAnimation->ResetToBeginning();
  Invoke("ShowFinalIcing", 0.5f, &BirthdayCake::ShowFinalIcing);
}

void BirthdayCake::ShowFinalIcing() {
  FinalIcing->SetColor(IcingColor);
  isPlayingIcingAnim = false;
  FinalIcing->Show();
  PipingBag->object().MoveTo(kBagAway).Hide();
  Icing->Hide();
}

void BirthdayCake::UpdateCenterPiece(const std::string& spriteName) {
  SoundManager::instance->PlaySound(SoundOfCenterPiece(spriteName));
  Util::SetSpriteWithScale(*CenterPiece, spriteName, 0.75f);
  placing::DropIn(CenterPiece->object(), {0, 160}, {});
}

// The first topping creates the sprites and later ones only change their pictures. The map key
// therefore stays the first name: after "a" and then "b" the sprites are still filed under "a",
// and LastSprinkle is "b".
void BirthdayCake::ReplaceSprinkle(const std::string& spriteName) {
  if (dictSprinkles.empty()) return AddSprinkle(spriteName);
  SoundManager::instance->PlaySound(SoundClips::ToppingAdded);
  LastSprinkle = spriteName;
  for (const auto& [first, sprites] : dictSprinkles) {
    for (const SpriteRef& sprite : sprites) Sprinkle(*sprite, spriteName);
  }
}

void BirthdayCake::AddSprinkle(const std::string& spriteName) {
  if (dictSprinkles.contains(spriteName)) return;
  SoundManager::instance->PlaySound(SoundClips::ToppingAdded);
  LastSprinkle = spriteName;
  auto& sprites = dictSprinkles[spriteName];
  // One sprinkle is made for each spot and hung under it, so its place is relative to that spot.
  for (const ObjectRef& spot : PositionList) {
    Object& sprinkle = spot->AddChild("Sprinkle");
    sprinkle.depth = 1;
    Sprinkle(*sprites.emplace_back(sprinkle.Add<Sprite>()), spriteName);
  }
}

void BirthdayCake::RemoveSprinkle(const std::string& spriteName) {
  // The entry leaves the map before its objects are destroyed, so the map holds no sprites that
  // are gone. An unknown name changes nothing.
  const auto removed = dictSprinkles.extract(spriteName);
  if (!removed) return;
  for (const SpriteRef& sprite : removed.mapped()) sprite->object().Destroy();
}

void BirthdayCake::ShowCandles() {
  for (const SpriteRef& candle : Candles) {
    const float x = candle->object().position.x;
    candle->Show();
    placing::DropIn(candle->object(), {x, kCandleAbove}, {x, kCandleStanding});
  }
  // A second cut cancels the blowing that is still pending, so that two chains never run side by
  // side.
  CancelInvoke("HideNextFlame");
  CancelInvoke("BlowCandles");
  Invoke("BlowCandles", 1, &BirthdayCake::BlowCandles);
}

void BirthdayCake::BlowCandles() {
  // The pauses grow by a tenth of a second: counted from ShowCandles, the first three flames go
  // out after about 1.1, 1.3 and 1.6 seconds.
  Invoke("HideNextFlame", static_cast<float>(candleIndex) * 0.1f + 0.1f, &BirthdayCake::HideNextFlame);
}

void BirthdayCake::HideNextFlame() {
  if (candleIndex >= CandleFlames.size()) return;
  // The index moves on with each flame and stays at the end until ResetCake sets it back to 0.
  CandleFlames[candleIndex++]->Hide();
  if (candleIndex < CandleFlames.size()) BlowCandles();
}

void BirthdayCake::ShowCandleFlame(bool value) {
  for (const ObjectRef& flame : CandleFlames) flame->SetActive(value);
}

void BirthdayCake::ResetCake() {
  // The tween and the delayed calls are stopped before anything is hidden, or a late step could
  // bring icing back onto the reset cake.
  pipingTween.Destroy();
  if (Deco_FX) Deco_FX->Hide();
  CancelInvoke();
  FinalIcing->Hide();
  Icing->Hide();
  ChangeCakeBase("vanilla_cake");
  ResetSprinkles();
  ResetCandles();
  ResetCenterPiece();
  PipingBag->Hide();
  // The cancelled ShowFinalIcing would have cleared this; left set, it would make ShowIcing refuse
  // every later colour.
  isPlayingIcingAnim = false;
  candleIndex = 0;
  ResetItems();
}

// The sprites are taken off but stay in the map, so the next topping reuses them through
// ReplaceSprinkle.
void BirthdayCake::ResetSprinkles() {
  for (const auto& [first, sprites] : dictSprinkles) {
    for (const SpriteRef& sprite : sprites) placing::TakeOff(sprite->object(), kAboveSpot);
  }
}

void BirthdayCake::ResetCandles() {
  // Flames are lit again while the candles are put away, so the next cut begins with all of them
  // burning.
  ShowCandleFlame(true);
  for (const SpriteRef& candle : Candles) {
    placing::TakeOff(candle->object(), {candle->object().position.x, kCandleAbove});
    candle->Hide();
  }
}

void BirthdayCake::ResetCenterPiece() { placing::TakeOff(CenterPiece->object(), {0, 200}); }

}  // namespace tollimo
