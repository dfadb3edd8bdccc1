#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class TravelLocation;

/// A row of the travel popup: a place's picture, its name and the fare.
class TravelLocationItemScript final : public engine::Component {
 public:
  engine::Handle<engine::Sprite> LocationTexture;
  engine::Handle<engine::Label> LocationNameLabel;
  /// No place is locked, so these two stay hidden.
  engine::Handle<engine::Object> LockObject;
  engine::Handle<engine::Label> UnlockLevelLabel;
  engine::Handle<engine::Label> CostLabel;
  engine::Handle<engine::Sprite> CurrencySprite;

  const std::shared_ptr<TravelLocation>& Location() const { return _location; }
  void SetLocation(std::shared_ptr<TravelLocation> location);
  void UpdateUI();

 private:
  void OnCreate() override;

  std::shared_ptr<TravelLocation> _location;
};

}  // namespace tollimo
