#pragma once

#include "engine/scene/object.h"

namespace engine {
template <class T>
class ValueTweener;
}

namespace tollimo {

/// The hand that shows a child what to tap inside an activity, long after the first-run tutorial is over.
class InGameTutorialManager final : public engine::Component {
 public:
  static inline engine::Handle<InGameTutorialManager> Instance;

  /// It points down at an angle of 0.
  engine::Handle<engine::Object> InGamePointer;
  engine::Handle<engine::ValueTweener<engine::Vec3>> PointerTween;

  /// The position is in the interface's world space. The flags say along which axes it bobs.
  void ShowTutorialPointer(engine::Vec3 position, bool ShouldDisplaceX, bool ShouldDisplaceY, float angle);
  void HidePointer() { InGamePointer->Hide(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void CakeTapped();
};

InGameTutorialManager& BuildInGameTutorial(engine::Object& ui);

}  // namespace tollimo
