/*
 * Turns the decorations that the trays publish into what hangs on the tree. A refresh message
 * carries an item, the item's kind picks one of six show methods, and the sparkle is replayed.
 * Ball, bell, character, light and topper hold one item apiece, so a new choice replaces the old,
 * while gifts go round three spots. The item fields and GiftsUsed remember what was chosen, and
 * the done message turns them into use counts, so the counting has to come before a reset empties
 * them.
 */
#include "activities/christmas_tree/christmas_tree.h"

#include <algorithm>

#include "content/decorations.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/trays/placing.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::Sprite;
using engine::Tween;

// ShowTopper and ResetTopper share the first place, so a topper that was reset waits where its
// next drop begins.
constexpr engine::Vec2 kAboveCrown{0, 160}, kOnCrown{0, 50};

/// Plays the sound and records the item, unless it is the one shown already.
bool Choose(std::shared_ptr<TreeItem>& shown, const std::shared_ptr<TreeItem>& item, const char* sound) {
  // Ids are compared and not pointers, so another object for the same decoration also counts as
  // shown.
  if (shown && shown->Id() == item->Id()) return false;
  SoundManager::instance->PlaySound(sound);
  shown = item;
  return true;
}

// Returns the running tween so that a caller can add to it, as GrowIn does with the scale.
Tween FadeIn(Sprite& sprite, const TreeItem& item, float seconds) {
  placing::TakeOff(sprite.object());
  sprite.SetPicture(item.MainImage());
  return Tween::To(sprite.object(), seconds).Alpha(1);
}

// Scale and alpha run in one tween over the same time. The last argument is the final scale: 1 for
// balls and bells, 0.45 for characters.
Tween GrowIn(Sprite& sprite, const TreeItem& item, float seconds, float scale) {
  sprite.object().SetScale(0.01f);
  return FadeIn(sprite, item, seconds).Scale(scale);
}

}  // namespace

void ChristmasTree::OnCreate() {
  // The key "item" must match the one that DecoTrayItem publishes under.
  MessageBroker::Subscribe(Messages::ChristmasTreeRefresh, this, [this](const JsonObject& parameters) {
    UpdateTree(parameters["item"].AsHost<TreeItem>());
    ShowFX();
  });
  MessageBroker::Subscribe(Messages::ChristmasDecoDone, this, &ChristmasTree::UpdateItemCounts);
}

void ChristmasTree::UpdateTree(const Item& item) {
  // This check covers the show methods too: they use the item without testing it for null.
  const std::string kind = item ? item->ItemType() : "";
  if (kind == TreeItemType::Ball) ShowBall(item);
  if (kind == TreeItemType::Bell) ShowBell(item);
  if (kind == TreeItemType::SplChar) ShowSpecialCharacter(item);
  if (kind == TreeItemType::Light) ShowLights(item);
  if (kind == TreeItemType::Gift) ShowGifts(item);
  if (kind == TreeItemType::Topper) ShowTopper(item);
}

void ChristmasTree::ShowBall(const Item& item) {
  if (!Choose(Ball, item, SoundClips::DecoBall)) return;
  for (const auto& sprite : BallSprites) GrowIn(*sprite, *item, 0.2f, 1).Eased(engine::Ease::BounceIn);
}

void ChristmasTree::ShowBell(const Item& item) {
  if (!Choose(Bell, item, SoundClips::DecoBell)) return;
  for (const auto& sprite : BellSprites) GrowIn(*sprite, *item, 0.2f, 1);
}

void ChristmasTree::ShowSpecialCharacter(const Item& item) {
  if (!Choose(SpecialChar, item, SoundClips::DecoSpl)) return;
  for (const auto& sprite : SpecialCharSprites) {
    GrowIn(*sprite, *item, 0.3f, 0.45f);
    // GrowIn sets the picture, so the sizing must follow it, or it would measure the previous one.
    sprite->SizeToPicture();
  }
}

void ChristmasTree::ShowLights(const Item& item) {
  if (!Choose(Light, item, SoundClips::DecoLight)) return;
  for (const auto& sprite : LightSprites) FadeIn(*sprite, *item, 0.5f);
}

void ChristmasTree::ShowTopper(const Item& item) {
  if (!Choose(Topper, item, SoundClips::DecoTopper)) return;
  TopperSprite->SetPicture(item->MainImage());
  placing::DropIn(TopperSprite->SizeToPicture().object(), kAboveCrown, kOnCrown);
}

void ChristmasTree::ShowGifts(const Item& item) {
  // An id is kept once, even when the same gift fills two spots.
  if (std::count(GiftsUsed.begin(), GiftsUsed.end(), item->Id()) == 0) GiftsUsed.push_back(item->Id());
  (giftindex == 1 ? Gift1 : giftindex == 2 ? Gift2 : Gift3) = item;
  SoundManager::instance->PlaySound(SoundClips::DecoGift);
  FadeIn(*GiftSprites.at(static_cast<std::size_t>(giftindex - 1)), *item, 0.5f);
  // Runs 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. It must stay within 1 to 3, because the sprite
  // is looked up at giftindex - 1.
  giftindex = giftindex % 3 + 1;
}

void ChristmasTree::UpdateItemCounts() {
  for (const Item& item : {Ball, Bell, SpecialChar, Topper, Light}) {
    if (item) PlayerProfile::UpdateItemUseCount(item->Id(), 1);
  }
  // After four different gifts the first spot holds the fourth, yet all four ids are here and are
  // counted.
  for (const std::string& id : GiftsUsed) PlayerProfile::UpdateItemUseCount(id, 1);
}

void ChristmasTree::ShowFX() {
  if (Deco_FX) placing::Replay(*Deco_FX);
}

void ChristmasTree::ResetTree() {
  if (Deco_FX) Deco_FX->Hide();
  CancelInvoke();
  ResetBall();
  ResetBell();
  ResetSpecialCharacter();
  ResetLights();
  ResetTopper();
  ResetGifts();
}

// Setting the field to null also lets Choose accept the same decoration again after a reset.
void ChristmasTree::Clear(Item& shown, const Sprites& sprites) {
  for (const auto& sprite : sprites) placing::TakeOff(sprite->object());
  shown = nullptr;
}

void ChristmasTree::ResetTopper() {
  placing::TakeOff(TopperSprite->object(), kAboveCrown);
  Topper = nullptr;
}

void ChristmasTree::ResetGifts() {
  // This takes off the sprites of all three spots, so just the other two fields are left to empty.
  Clear(Gift1, GiftSprites);
  Gift2 = Gift3 = nullptr;
  GiftsUsed.clear();
}

}  // namespace tollimo
