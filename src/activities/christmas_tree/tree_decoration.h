#pragma once

#include "activities/christmas_tree/christmas_tree.h"
#include "rooms/trays/decorating_strip.h"

namespace tollimo {

/// A strip of trays for one tree, which needs no room: each time it is shown it strips the tree and fills itself.
class TreeDecoration final : public DecoratingStrip {
 public:
  engine::Handle<ChristmasTree> Tree;

 private:
  void OnStart() override { ListenToTree(); }
  void OnShow() override {
    DecoratingStrip::OnShow();
    Tree->ResetTree();
    FillTrays(Decorating::kTree);
  }
};

}  // namespace tollimo
