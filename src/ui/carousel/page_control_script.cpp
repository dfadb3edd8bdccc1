/*
 * Makes a row of dots and lights the one that belongs to the current page. UpdateIndex looks for
 * the page nearest the middle of the view and passes its number to ChangeControlIndex, which
 * darkens the whole row before lighting one dot, so two never glow together.
 */
#include "ui/carousel/page_control_script.h"

#include <algorithm>
#include <cmath>

namespace tollimo {

void PageControlScript::OnCreate() {
  // With the flag off nothing is subscribed, and the index changes only when other code calls in.
  if (isHandlingEvents) FollowPages(this, *PageScrollView, *Center);
}

void PageControlScript::GeneratePageControl(int pages) {
  for (int i = 0; i < pages; ++i) {
    engine::Object& dot = engine::Scene::Instantiate(DotTemplate, PageControlObjectGrid->object());
    dot.name = "circle" + std::to_string(i);
    PageControlObjectList.emplace_back(dot);
  }
  RepositionGrid();
  ChangeControlIndex(0);
}

void PageControlScript::ChangeControlIndex(int index) {
  // With five dots, 7 becomes 4 and -2 becomes 0. With none the upper bound is -1 and the result
  // is still 0, so the list must be checked before it is indexed.
  controlIndex = std::max(0, std::min(index, static_cast<int>(PageControlObjectList.size()) - 1));
  ResetPageControlObjects();
  if (!PageControlObjectList.empty()) PageControlObjectList[controlIndex]->Get<PageIndicatorScript>()->ShowGlow();
}

void PageControlScript::ResetPageControlObjects() {
  for (const auto& dot : PageControlObjectList) dot->Get<PageIndicatorScript>()->HideGlow();
}

void PageControlScript::UpdateIndex() {
  if (!ActiveInHierarchy() || PageControlObjectList.empty()) return;
  const engine::ScrollView& view = *PageScrollView;
  const engine::Object& content = *view.Content();
  // A view that is still coasting counts as where it will come to rest.
  engine::Vec2 picked = view.Window().Centre() - engine::Vec2(content.position);
  // Only the scrolling axis is corrected. If the offset has -200 still to go, the point looked at
  // moves 200 further along the pages.
  picked[view.GetAxis() == engine::Axis::Horizontal ? 0 : 1] -= view.RestingOffset() - view.Offset();

  int nearest = 0;
  float least = INFINITY;
  for (int i = 0; i < std::ssize(content.Children()); ++i) {
    const engine::Object& page = *content.Children()[i];
    const float distance = glm::distance(engine::Vec2(page.position), picked);
    // Hidden pages don't count, and of two equally near pages the earlier one wins. If no page is
    // active, the index becomes 0.
    if (!page.ActiveSelf() || distance >= least) continue;
    least = distance;
    nearest = i;
  }
  ChangeControlIndex(nearest);
}

}  // namespace tollimo
