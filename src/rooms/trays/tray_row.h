#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine

namespace tollimo {

/// The base of the trays: a titled row of buttons, which bob once each time the tray is shown. Its object is a widget.
class TrayRow : public engine::Component {
 public:
  engine::Handle<engine::Grid> Grid;
  engine::Handle<engine::Label> HeaderLabel;
  /// The type of piece that it holds, such as "cake" or "ball". Empty for a question.
  std::string trayItemType;
  bool hasFloated = false;

  /// The size and the turn, in degrees, of a piece's picture in a tray.
  static float GetScaleFactor(const std::string& itemType);
  static float GetItemRotation(const std::string& itemType);

 protected:
  void OnHide() override;

  /// Its plate, the label's parent, shows only with a text on it.
  void ShowHeader(const std::string& header);
  void FitCells(int capacity);
  /// False, with nothing done, if the buttons have bobbed already.
  bool FloatButtons(float secondsApart);
};

}  // namespace tollimo
