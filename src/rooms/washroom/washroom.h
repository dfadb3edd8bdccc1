#pragma once

#include "rooms/shelf/shelf_room.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace tollimo {

class TweenLoopSequence;

/// The room where Tollimo is cleaned. The bath items stand about the room and on a shelf, and each plays the scene
/// that fills his clean meter. The shower runs for as long as a finger is held on it.
class WashroomScene final : public ShelfRoom {
 public:
  /// As the catalogue stood at the first show.
  std::vector<ItemRef> AllBathItems;
  engine::Handle<engine::Object> BathroomRug;
  Cell ToothpasteButton, SoapButton, ShampooButton;
  /// Put away while an item is in use or the shower runs.
  engine::Handle<engine::Object> BathroomItems;
  engine::Handle<engine::Button> Shower;
  engine::Handle<engine::Object> ShowerFX, SplashFX;
  /// A gush that every press lets fall, so that even the quickest tap is seen to wet him.
  engine::Handle<engine::ParticleEffect> ShowerBurst;
  /// Draws the eye to each item in turn.
  engine::Handle<TweenLoopSequence> tweenSeq;
  /// Of the three that stand about the room, the one whose twin is on the shelf is put away.
  std::string twinOnShelf;

  WashroomScene() : ShelfRoom(1) {}

  const std::vector<Cell>& BathObjects() const { return Cells(); }
  void HandleUsedItem(const ItemRef& item) override;
  void HandleCutScenFinished(CutSceneType type, GameMessageType messageType, const std::string& id);
  void OnShowerPressed(engine::Object& shower, bool pressed);
  /// What a store calls after a sale. Bath items never run out, so there is nothing to count again.
  void Refresh(bool /*isRefresh*/) {}

 private:
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;
  void OnLateFrame() override;

  void PopulateDailyItems();
  void ShowTutorialPointer();
  /// Brings out the items, and lets the shower be pressed.
  void MakeReady();
  void OfferItems(bool value);
  /// As the water comes and goes.
  void OfferItemsSlowly(bool value);
  /// The item of the shelf's cell that is nearest the middle of its window; empty with none.
  std::string ItemOnShelf() const;
  void AllowShower(bool value);
  void ShowWater(bool value);
};

/// Sits on the shower's water: when that stops, the dirt has been rinsed off.
class ShowerHandler final : public engine::Component {
  void OnHide() override;
};

WashroomScene& BuildWashroom(engine::Object& parent);

}  // namespace tollimo
