#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "rooms/trays/tray.h"

namespace engine {
class CenterOnChild;
class ScrollView;
}  // namespace engine

namespace tollimo {

/// The base of a strip of trays, which slides in from the right a moment after it is filled and shows one at a time.
class TrayStrip : public engine::Component {
 public:
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::Grid> Grid;
  engine::Handle<engine::CenterOnChild> CenterOn;
  /// Of the tray in the middle.
  int index = 0;

  virtual void ShowTrays();
  void TrayTweenFinished();
  /// A tray has come, or is coming, to the middle.
  virtual void DragFinished() = 0;

 protected:
  void OnCreate() override;
  void OnShow() override { trayTween.Destroy(); }
  void OnHide() override;

  Tray& MakeTray(const Tray::Items& items, const std::string& itemType, const std::string& header, TrayItemType tType);
  /// Rewinds the strip, and has it slide in after a moment.
  void ScheduleTrays();
  int LastIndex() const;
  void CenterOnIndex();
  /// Takes `index` from the tray in the middle, whose buttons then float.
  void NoteCenteredTray();

 private:
  void PutOffScreen();

  engine::Tween trayTween;
};

}  // namespace tollimo
