/*
 * Makes scrolling windows, each with one child, Cells, that carries the grid and moves inside the
 * view. Shelf is a Carousel with one flag changed.
 */
#include "ui/look/look.h"

namespace look {

using engine::Axis;

Strip Carousel(Object& parent, Name name, Vec2 at, Vec2 window, float cell_width) {
  auto& view = parent.AddChild(name, at).Add<engine::ScrollView>(window, Axis::Horizontal);
  Object& cells = view.object().AddChild("Cells");
  return {view, cells.Add<engine::Grid>(Vec2(cell_width, window.y)), cells.Add<engine::CenterOnChild>(view), cells};
}

Strip Shelf(Object& parent, Name name, Vec2 at, Vec2 window, float cell_width) {
  const Strip strip = Carousel(parent, name, at, window, cell_width);
  strip.center.keep_window_filled = true;
  return strip;
}

Column List(Object& parent, Name name, Vec2 at, Vec2 window, Vec2 cell, int columns) {
  auto& view = parent.AddChild(name, at).Add<engine::ScrollView>(window, Axis::Vertical);
  // Centres the columns and puts the first row against the window's top: three columns of 100
  // start at x = -100, and cells 120 high in a window of 500 start at y = 190.
  const Vec2 first_cell(-cell.x * static_cast<float>(columns - 1) / 2, (window.y - cell.y) / 2);
  Object& cells = view.object().AddChild("Cells", first_cell);
  return {view, cells.Add<engine::Grid>(cell, Axis::Horizontal, columns), cells};
}

}  // namespace look
