#pragma once

#include <memory>
#include <string>

#include "engine/tween/tweeners.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace tollimo {

class DailyItem;

/// One food or bath item on a shelf. It shows the item with its lock and its "new" badge, and decides whether a tap
/// may use it. What the use does is up to the room that listens.
class DailyUseItemScript final : public engine::Component {
 public:
  enum class ButtonType { ConsumeButtonType, PurchaseButtonType };

  engine::Handle<engine::Button> UseButton;
  ButtonType BtnType = ButtonType::ConsumeButtonType;
  // Any of these may be absent; but a lock needs its label, and the shrink needs the slide.
  engine::Handle<engine::Label> HeaderLabel, CostLabel, LockLevelLabel;
  engine::Handle<engine::Sprite> ItemSprite, CurrencySprite;
  engine::Handle<engine::Object> LockObject, NewBanner, Loader;
  engine::Handle<engine::TweenScale> tweenScale;
  engine::Handle<engine::TweenPosition> tweenPosition;
  /// The shelf that it stands on, from whose edge it slides back in.
  engine::Handle<engine::ScrollView> DragScrollView;

  engine::Event<const std::shared_ptr<DailyItem>&> OnUseItem;

  /// The download that holds an item's scene. The sandwich, the donut and the cake come with the chocolate.
  static std::string AssetFeature(const std::string& itemId);

  const std::shared_ptr<DailyItem>& Item() const { return _dItem; }
  void SetItem(std::shared_ptr<DailyItem> item);
  bool IsDownloaded() const;
  /// Downloaded, or within reach of a download.
  bool IsAvailable() const;

  /// Does nothing without an item.
  void UpdateUI();
  void UseButtonTapped();

  void ShrinkItem();
  void SlideInItem();
  void GrowItem() { object().SetScale(1); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override { Settle(); }

  void CheckIfLocked();
  void ShowDownloadState();
  engine::Routine CheckIfDownloaded();
  void ScaleFinished();
  void SlideInFinished();
  /// Ends the shrink and the slide, with the cell back in its place.
  void Settle();

  std::shared_ptr<DailyItem> _dItem;
};

/// A plate with its item's name, for a shelf with cells 140 wide. When it is used it shrinks, and a new one slides in.
engine::Object& BuildShelfCell(engine::Object& parent);
/// An item that stands by itself in the room, and stays where it is.
DailyUseItemScript& BuildStandingItem(engine::Object& parent, const std::string& name, engine::Vec2 at);

}  // namespace tollimo
