#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/center_on_child.h"

namespace tollimo {

/// One dot of a page control.
class PageIndicatorScript final : public engine::Component {
 public:
  engine::Handle<engine::Object> m_Glow;

  void ShowGlow() { m_Glow->Show(); }
  void HideGlow() { m_Glow->Hide(); }
};

/// A row of dots under a paged scroll view. The dot of the page nearest the middle glows.
class PageControlScript final : public engine::Component {
 public:
  engine::Handle<engine::ScrollView> PageScrollView;
  engine::Handle<engine::Grid> PageControlObjectGrid;
  std::vector<engine::Handle<engine::Object>> PageControlObjectList;
  /// The page whose dot glows.
  int controlIndex = 0;
  /// What it makes carries a PageIndicatorScript.
  engine::Template DotTemplate;
  engine::Handle<engine::CenterOnChild> Center;
  /// Whether it follows the scroll view by itself. Read once, when it is created.
  bool isHandlingEvents = true;

  /// Adds that many dots to those it has, and lights the first.
  void GeneratePageControl(int pages);
  void RepositionGrid() { PageControlObjectGrid->Reposition(); }
  /// Clamps.
  void ChangeControlIndex(int index);
  void ResetPageControlObjects();
  void UpdateIndex();
  void PageDragFinished() { UpdateIndex(); }

 private:
  void OnCreate() override;
};

/// Calls the owner's PageDragFinished as a paged view moves on and settles. Of the end of a centring, it alone is told.
template <class Owner>
void FollowPages(Owner* owner, engine::ScrollView& view, engine::CenterOnChild& center) {
  view.OnDragFinished.Add(owner, &Owner::PageDragFinished);
  view.OnMomentumMove.Add(owner, &Owner::PageDragFinished);
  view.OnStoppedMoving.Add(owner, &Owner::PageDragFinished);
  center.OnFinished.Set(owner, &Owner::PageDragFinished);
}

}  // namespace tollimo
