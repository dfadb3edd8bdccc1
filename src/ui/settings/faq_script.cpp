/*
 * Fills the question list whenever the panel is shown, keeping the rows of earlier visits, adding
 * more when the list has grown and hiding the surplus.
 */
#include "ui/settings/faq_script.h"

#include "content/rules/faq.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace tollimo {

void FAQItem::UpdateItem(const std::string& q, const std::string& ans) {
  constexpr float kMargin = 18, kGap = 8;
  Question->SetText(q);
  Answer->SetText(ans);
  // Everything hangs from the top of the row.
  Question->object().position.y = -kMargin;
  // Offsets are negative because y grows upwards. A question 30 high puts the answer at -18 - 30 -
  // 8 = -56, and an answer 40 high then makes the card 56 + 40 + 18 = 114.
  Answer->object().position.y = -kMargin - Question->TextSize().y - kGap;
  Card->size.y = -Answer->object().position.y + Answer->TextSize().y + kMargin;
}

void FAQScript::OnShow() {
  const auto entries = FAQItemManager::AllFAQItems();
  while (FAQItems.size() < entries.size()) FAQItems.emplace_back(RowTemplate(table->object()));
  for (std::size_t row = 0; row < FAQItems.size(); ++row) {
    FAQItems[row]->SetActive(row < entries.size());
    if (row < entries.size()) FAQItems[row]->UpdateItem(entries[row]->Question(), entries[row]->Answer());
  }
  // Comes after the rows are filled, because UpdateItem changes the card heights.
  table->Reposition();
  if (const auto view = table->object().GetInParent<engine::ScrollView>()) view->ResetPosition();
}

}  // namespace tollimo
