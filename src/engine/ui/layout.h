#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// The rectangle, in an object's own space, around the shown widgets on it and below it.
Rect WidgetBounds(const Object& object);

/// Places the children of its object in their order, and skips the hidden ones. It does so at its start and whenever
/// it is asked to.
class Layout : public Component {
 public:
  virtual void Reposition() = 0;
  /// What the cells take up, in its object's space.
  virtual Rect Bounds() const = 0;

  /// The children that are not hidden.
  std::vector<Handle<Object>> Cells() const;
  int CellCount() const { return static_cast<int>(Cells().size()); }
  /// Among the cells; -1 for anything else.
  int IndexOf(const Handle<Object>& cell) const;
  /// Orders the children by the number that their names start with, and places them.
  void SortByNumber();

 protected:
  void OnStart() override { Reposition(); }
};

/// Cells of one size, running right or down from the first, whose centre is at the origin.
class Grid : public Layout {
 public:
  Vec2 cell_size;
  Axis axis;
  /// So many cells along the axis, then a new line; 0 keeps them in one.
  int per_line;
  /// Puts the middle of all the cells at the origin instead.
  bool centred = false;
  /// The bounds are those of at least so many cells, for a long list that makes objects only for the cells in view
  /// and places them itself.
  int cells_in_all = 0;

  explicit Grid(Vec2 cell, Axis along = Axis::Horizontal, int cells_per_line = 0)
      : cell_size(cell), axis(along), per_line(cells_per_line) {}

  void Reposition() override;
  Rect Bounds() const override;
};

/// One row without ends, as the content of a scroll view: a cell that leaves on one side comes back on the other.
class WrapGrid final : public Grid {
 public:
  explicit WrapGrid(Vec2 cell) : Grid(cell) {}

 protected:
  void OnLateFrame() override;
};

/// Cells of their own sizes, edge to edge, running down or right from the origin. Across the axis they stay put.
class Table final : public Layout {
 public:
  float gap;
  Axis axis;

  explicit Table(float cell_gap = 0, Axis along = Axis::Vertical) : gap(cell_gap), axis(along) {}

  void Reposition() override;
  Rect Bounds() const override { return WidgetBounds(object()); }
};

}  // namespace engine
