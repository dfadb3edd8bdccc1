#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "rooms/trays/tray_strip.h"

namespace engine {
class Button;
}

namespace tollimo {

/// What a strip decorates: a cake or a tree. It says which pieces fill the trays, in their order, and what Done says.
struct Decorating {
  TrayItemType type;
  std::vector<const char*> pieces;
  Tray::Items (*catalogue)(std::string_view piece);
  const char* donePath;

  static const Decorating kCake, kTree;
};

/// The base of the strips that a cake or a tree is decorated from. The first pick brings out the arrows, which step
/// from tray to tray, and on the last tray Done ends the decorating.
class DecoratingStrip : public TrayStrip {
 public:
  /// Without a left arrow it has none of the three.
  engine::Handle<engine::Button> LeftArrow, RightArrow, DoneButton;
  /// By type of piece. They are made once, and refilled at later visits.
  std::map<std::string, std::vector<engine::Handle<Tray>>> dictTrays;
  /// What it was last filled for.
  const Decorating* kind = &Decorating::kCake;
  bool isTraysShown = false;
  /// A piece of the cake has been picked since the trays were filled.
  bool isCakeSelected = false;

  /// The first tray takes the odd remainder, and each later one a full row.
  void PopulateTray(const std::string& itemType, const Tray::Items& items, int maxOnTray);
  void AddTray(const std::string& itemType, const Tray::Items& items, TrayItemType tType);
  static std::string GetTrayHeader(const std::string& itemType);

  void ShowTrays() override;
  void DragFinished() override;
  void LeftArrowTapped() { Step(-1); }
  void RightArrowTapped() { Step(1); }
  void DoneButtonTapped();
  void UpdateScrollButtons();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  /// Builds or refills the trays from the catalogue of what it decorates, and slides them in.
  void FillTrays(const Decorating& decorating);
  /// Has it answer, while it is shown, a pick and a tap on what is being decorated.
  void ListenToCake();
  void ListenToTree();

 private:
  void Step(int by);
  void HandlePick();
  void MoveOn();
  void HideButtons();

  engine::Tween rightArrowTween;
};

}  // namespace tollimo
