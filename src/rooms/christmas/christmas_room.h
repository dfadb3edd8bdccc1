#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

class ChristmasTree;

/// The child decorates a tree from the trays, and when that is done it snows. Tollimo is not here.
class ChristmasRoomScene final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton, TreeButton;
  /// Carries a Decoration.
  engine::Handle<engine::Object> DecoTrayObj;
  engine::Handle<engine::Object> SnowFX;
  /// May be absent.
  engine::Handle<ChristmasTree> Tree;

  void CloseButtonTapped();
  /// The same, if the room is shown.
  void HandleClose();
  /// The scene says which button this is for.
  void TreeTapped();
  void DecoDone();
  void ShowDecoTrays(bool value);
  void ShowTree(bool value);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
};

ChristmasRoomScene& BuildChristmasRoom(engine::Object& parent);

}  // namespace tollimo
