/*
 * Arranges the active children of an object as cells: Grid in lines of equal cells, WrapGrid by
 * shifting cells whole laps along x, and Table end to end by their measured size. The measuring
 * walks down an object's tree and encloses its enabled widgets in that object's own space, before
 * its own scale.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/label.h"

namespace engine {
namespace {

Rect ShownArea(Widget& widget) {
  auto* label = dynamic_cast<Label*>(&widget);
  if (!label || (label->size.x > 0 && label->size.y > 0)) return widget.Bounds();
  const Vec2 size = glm::max(label->size, label->TextSize());
  // The pivot is the origin of the area: a pivot of 0.25 and a width of 100 give -25 to 75.
  return {-label->pivot * size, (1.f - label->pivot) * size};
}

void Enclose(const Object& object, const Matrix& to_space, std::optional<Rect>& bounds) {
  for (const auto& component : object.Components()) {
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget || !widget->Enabled()) continue;
    const Rect area = ShownArea(*widget);
    // All four corners are needed, since under a rotation any of them may reach furthest.
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const Vec2 point(to_space * glm::vec4(corner, 0, 1));
      bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
    }
  }
  for (const Object* child : object.Children()) {
    if (child->ActiveSelf()) Enclose(*child, to_space * child->LocalMatrix(), bounds);
  }
}

}  // namespace

Rect WidgetBounds(const Object& object) {
  std::optional<Rect> bounds;
  Enclose(object, Matrix(1), bounds);
  return bounds.value_or(Rect());
}

std::vector<Handle<Object>> Layout::Cells() const {
  std::vector<Handle<Object>> cells;
  for (Object* child : object().Children()) {
    if (child->ActiveSelf()) cells.emplace_back(child);
  }
  return cells;
}

int Layout::IndexOf(const Handle<Object>& cell) const {
  const auto cells = Cells();
  const auto found = std::find(cells.begin(), cells.end(), cell);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

void Layout::SortByNumber() {
  auto children = object().Children();
  const auto number = [](Object* child) { return std::strtol(child->name.c_str(), nullptr, 10); };
  // A name that does not start with a number counts as 0, and cells with equal numbers keep their
  // order.
  std::stable_sort(children.begin(), children.end(), [&](Object* a, Object* b) { return number(a) < number(b); });
  for (int index = 0; Object * child : children) child->SetSiblingIndex(index++);
  Reposition();
}

void Grid::Reposition() {
  const Vec2 first = Vec2(Bounds().min.x, Bounds().max.y) + cell_size * Vec2(0.5f, -0.5f);
  for (int index = 0; const auto& cell : Cells()) {
    // With 3 per line, index 5 gives (2, 1): the third cell of the second line. A horizontal axis
    // makes lines into rows, the other makes them into columns.
    const Vec2 place = per_line > 0 ? Vec2(index % per_line, index / per_line) : Vec2(index, 0);
    cell->MoveTo(first + cell_size * (axis == Axis::Horizontal ? Vec2(place.x, -place.y) : Vec2(place.y, -place.x)));
    ++index;
  }
}

Rect Grid::Bounds() const {
  const int count = std::max({CellCount(), cells_in_all, 1});
  // Rounds up, so that a part-filled line counts: 7 cells with 3 per line give (7 + 3 - 1) / 3 = 3
  // lines.
  const int along = per_line > 0 ? std::min(count, per_line) : count, lines = (count + along - 1) / along;
  const Vec2 size = cell_size * (axis == Axis::Horizontal ? Vec2(along, lines) : Vec2(lines, along));
  // When not centred, the box is shifted so that the middle of the first cell falls on the
  // object's origin.
  return Rect::Around(centred ? Vec2(0) : (size - cell_size) * Vec2(0.5f, -0.5f), size);
}

void WrapGrid::OnLateFrame() {
  const auto cells = Cells();
  const float lap = cell_size.x * static_cast<float>(cells.size());
  if (lap <= 0) return;
  // Moves the cell to its place nearest to zero, the grid's own position included: with a lap of
  // 500, a sum of 600 becomes 100.
  for (const auto& cell : cells) cell->position.x -= lap * std::round((cell->position.x + object().position.x) / lap);
}

void Table::Reposition() {
  float edge = 0;
  for (const auto& cell : Cells()) {
    const Rect own = WidgetBounds(*cell);
    if (axis == Axis::Horizontal) {
      // Puts the cell's left side, not its origin, on the running edge: with an edge of 100, a
      // minimum of -30 and a scale of 2, the cell goes to 160.
      cell->position.x = edge - own.min.x * cell->scale.x;
      edge += own.Size().x * cell->scale.x + gap;
    } else {
      cell->position.y = edge - own.max.y * cell->scale.y;
      edge -= own.Size().y * cell->scale.y + gap;
    }
  }
}

}  // namespace engine
