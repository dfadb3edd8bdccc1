#include "engine/render/line_pages.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/display.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kSide = 512, kMostPages = 6, kRowStep = 4;
// As long as a large picture is kept undrawn: such a line is as large as one.
constexpr double kKeepOwnSeconds = 1;

/// How many frames have been drawn, as ReleaseUnused counts them.
long frames_drawn = 0;
long lines_rasterised = 0;

struct Shelf {
  int top, height, used;
};

struct Page {
  std::unique_ptr<DeviceTexture> texture;
  std::vector<Shelf> shelves;
  int bottom = 0;
  long last_frame = 0;
};

struct Entry {
  LinePages::Line line;
  int page = -1;
  /// A line too large for a page, or one for which no page can be cleared, has a texture of its own.
  std::unique_ptr<DeviceTexture> own;
  double last_drawn = 0;
};

using Key = std::tuple<Font, int, int, std::string>;

struct Pages {
  std::vector<Page> pages;
  std::map<Key, Entry> lines;

  Pages() {
    Display::Closing().push_back([this] {
      lines.clear();
      pages.clear();
    });
  }

  /// A place for so many pixels: the page, and the top left corner; nothing while every page holds a line that this
  /// frame has drawn.
  std::optional<std::tuple<int, int, int>> Place(int width, int height, Canvas& canvas) {
    const int row = (height + kRowStep - 1) / kRowStep * kRowStep;
    for (int number = 0; number < static_cast<int>(pages.size()); ++number) {
      Page& page = pages[number];
      for (Shelf& shelf : page.shelves) {
        if (shelf.height == row && shelf.used + width <= kSide) {
          return std::tuple(number, std::exchange(shelf.used, shelf.used + width), shelf.top);
        }
      }
      if (page.bottom + row <= kSide) {
        page.shelves.push_back({page.bottom, row, width});
        return std::tuple(number, 0, std::exchange(page.bottom, page.bottom + row));
      }
    }
    if (pages.size() < kMostPages) {
      pages.push_back({Display::Current().Upload(Image::Blank(kSide, kSide)), {}, 0, 0});
    } else {
      // The page that has gone longest undrawn is cleared, once whatever is waiting to be drawn from it is drawn. One
      // that this frame has drawn from is not: its lines would be drawn again in the next frame, and clear another
      // in their turn, frame after frame.
      const auto oldest = std::min_element(pages.begin(), pages.end(),
                                           [](const Page& a, const Page& b) { return a.last_frame < b.last_frame; }) -
                          pages.begin();
      if (pages[oldest].last_frame == frames_drawn) return std::nullopt;
      canvas.Flush();
      std::erase_if(lines, [&](const auto& entry) { return entry.second.page == oldest; });
      std::swap(pages[oldest], pages.back());
      for (auto& [key, entry] : lines) {
        if (entry.page == static_cast<int>(pages.size()) - 1) entry.page = static_cast<int>(oldest);
      }
      pages.back().shelves.clear();
      pages.back().bottom = 0;
    }
    return Place(width, height, canvas);
  }
};

Pages& All() {
  static auto& all = *new Pages;
  return all;
}

}  // namespace

LinePages::Line LinePages::Find(Font font, const std::string& text, int pixel_size, int outline, Canvas& canvas) {
  Pages& all = All();
  auto [found, added] = all.lines.try_emplace({font, pixel_size, outline, text});
  Entry& entry = found->second;
  if (added) {
    const Image line = RasteriseText(font, text, pixel_size, outline);
    ++lines_rasterised;
    // A clear pixel all round, of the text's colour, so that filtering at the edge reads nothing of a neighbour.
    Image framed = Image::Blank(line.width + 2, line.height + 2);
    framed.Paste(line, 1, 1);
    framed.BleedEdges();
    entry.line.pixels = Vec2(line.width, line.height);
    // Placing may clear a page, and with it this entry's neighbours, but never this entry, which has none yet.
    const auto place = framed.width > kSide || framed.height > kSide / 4
                           ? std::nullopt
                           : all.Place(framed.width, framed.height, canvas);
    if (!place) {
      entry.own = Display::Current().Upload(framed);
      entry.line.texture = entry.own.get();
      entry.line.window = {Vec2(1) / Vec2(framed.width, framed.height),
                           Vec2(1) - Vec2(1) / Vec2(framed.width, framed.height)};
    } else {
      const auto [page, left, top] = *place;
      entry.page = page;
      Display::Current().Update(all.pages[page].texture.get(), framed, left, top);
      entry.line.texture = all.pages[page].texture.get();
      entry.line.window = {Vec2(left + 1, top + 1) / float(kSide),
                           Vec2(left + 1 + line.width, top + 1 + line.height) / float(kSide)};
    }
  }
  if (entry.page >= 0) all.pages[entry.page].last_frame = frames_drawn;
  entry.last_drawn = Clock::RealTime();
  return entry.line;
}

void LinePages::ReleaseUnused() {
  ++frames_drawn;
  // Those on pages go as new lines need their place; one of its own would otherwise stay for as long as the game runs.
  std::erase_if(All().lines, [](const auto& entry) {
    return entry.second.own != nullptr && Clock::RealTime() - entry.second.last_drawn > kKeepOwnSeconds;
  });
}

long LinePages::LinesRasterised() { return lines_rasterised; }

int LinePages::LinesOfTheirOwn() {
  return static_cast<int>(std::count_if(All().lines.begin(), All().lines.end(),
                                        [](const auto& entry) { return entry.second.own != nullptr; }));
}

}  // namespace engine
