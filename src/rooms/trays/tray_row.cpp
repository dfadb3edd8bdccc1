/*
 * Holds what the trays have in common: the scale and turn of each type of piece, the header, the
 * width of the cells and the bob of the buttons. FloatButtons sets hasFloated and OnHide clears
 * it, which limits the bob to one for each showing.
 */
#include "rooms/trays/tray_row.h"

#include <algorithm>
#include <utility>

#include "content/decorations.h"
#include "engine/render/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"

namespace tollimo {

float TrayRow::GetScaleFactor(const std::string& itemType) {
  static constexpr std::pair<const char*, float> kScales[] = {
      {CakeItemTypes::Cake, 0.4f},  {CakeItemTypes::Icing, 0.6f}, {CakeItemTypes::Center, 0.6f},
      {TreeItemType::Topper, 0.8f}, {TreeItemType::Ball, 0.8f},   {TreeItemType::Bell, 0.8f},
      {TreeItemType::Light, 0.55f}, {TreeItemType::Gift, 0.6f},   {TreeItemType::SplChar, 0.3f},
  };
  for (const auto& [type, scale] : kScales) {
    if (itemType == type) return scale;
  }
  // A type outside the table, such as the empty one of a question, keeps its natural size.
  return 1;
}

float TrayRow::GetItemRotation(const std::string& itemType) { return itemType == TreeItemType::Light ? -170 : 0; }

void TrayRow::OnHide() {
  hasFloated = false;
  // A bob still waiting for its timer must not begin on a hidden tray.
  CancelInvoke("ShowFloatingItems");
}

void TrayRow::ShowHeader(const std::string& header) {
  HeaderLabel->SetText(header);
  HeaderLabel->object().Parent()->SetActive(!header.empty());
}

void TrayRow::FitCells(int capacity) {
  constexpr float kMargins = 80;
  // With a width of 560 and 4 pieces, each cell gets (560 - 80) / 4 = 120. A capacity below 1
  // counts as 1, which avoids dividing by zero.
  Grid->cell_size.x = (object().Get<engine::Widget>()->size.x - kMargins) / static_cast<float>(std::max(capacity, 1));
}

bool TrayRow::FloatButtons(float secondsApart) {
  if (std::exchange(hasFloated, true)) return false;
  const bool isSlow = trayItemType == CakeItemTypes::Cake;
  // A bob left over from the last showing would leave its button too high.
  Grid->Reposition();
  float delay = 0;
  for (engine::Object* button : Grid->object().Children()) {
    engine::Tween::DestroyAllOn(*button);
    engine::Tween::To(*button, isSlow ? 0.8f : 0.3f).PositionBy({0, 10, 0}).PingPong(2).Delay(delay);
    // At 0.1 seconds apart, the third button starts after 0.2.
    delay += secondsApart;
  }
  return true;
}

}  // namespace tollimo
