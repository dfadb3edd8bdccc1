// Where pixels cost more than calls, a popup's veil over a room that keeps still, or a room that keeps still with no
// veil: the room is read back from the display once, and then only what changes under the veil, or in the room, is
// drawn anew.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_internals.h"
#include "engine/render/texture.h"

namespace engine {
using namespace canvas_internals;

namespace {

// Frames in a row that what lies under a veil must stay nearly the same for before it is read back: while a popup
// opens, its veil darkens in each.
constexpr int kStillFrames = 4;
// A room with no veil is read back once it has stayed nearly the same for a quarter of a second: a reading costs its
// frame more, which one that changes all over, as a cut-scene's does, would pay again and again for nothing.
constexpr int kStillRoomFrames = 15;
// Where pixels cost more than calls, the see-through pictures of a room that keeps still, its scenery, its glows and
// the buttons over it, are most of a frame's cost: read back, they are one opaque picture drawn pixel for pixel.
// Elsewhere the room's drawing in pieces would cost more calls than the pixels that it saves.
constexpr bool kKeepStillRoom = kPixelsCostMore;
// Where pixels cost more than calls, the room under a veil is read whole, also where what lies in front of it hides
// it, which the frame that reads it draws once more there: from then on a cut-scene's figure that moves in front of
// its dusk uncovers only what was read, and the room is drawn anew only where it changes itself.
constexpr bool kReadUnderWhole = kPixelsCostMore;
// A browser draws the room under a veil whole in each frame: reading the canvas back waits on the process that draws,
// and the pixels then go back to it, which made the frame that read them about twice as long as one under the veil
// unkept, while each frame that drew from them was only a tenth to a quarter shorter; and a popup that moves now and
// then, as the games popup's strip does, was read again after each move.
constexpr bool kKeepUnderVeil = kPixelsCostMore;
// Only while what hides it is at most this share of the canvas, as a figure is: under a popup's panel, the pieces that
// it leaves seen hold less of the display's memory than the whole room would, beside the pictures of the popup.
constexpr float kMostHiddenReadWhole = 0.15f;
// What changes under a kept veil is drawn anew where it lies, while that is at most this share of the canvas.
constexpr float kMostChanged = 0.75f;
// What has changed is drawn anew in the cells of so many of the window's pixels a side that it touches, from the top
// left of the canvas: sparks all over a room's sky, or the parts of his figure as he breathes, leave the room around
// them as it was read, where the bounds of them all would draw it anew. Mesa's software drawing works in tiles of as
// many pixels, and copies the pixels read to a tile that they cover whole for little; in smaller cells they cost more
// than the room that they spare.
constexpr int kCellPixels = 64;
// What a call costs, as the share of the canvas that it would fill for as much: where pixels cost more, a filtered
// picture that lies under areas far apart is drawn in each on its own, rather than over the bounds of them all.
constexpr float kFilledForACall = kPixelsCostMore ? 0.005f : 1.f;
// Two frames' runs of alike quads are matched up to so many pairs of them, which a room's few hundred runs keep well
// within; beyond, the frames are taken as unlike.
constexpr std::size_t kMostRunPairs = 1 << 18;

/// A quad as it was queued, before anything was left out of it, to tell whether another frame queues the same.
struct Queued {
  DeviceTexture* texture;
  long pixels;
  bool solid, pixel_for_pixel;
  Rect clip;
  std::array<Vertex, 4> quad;
};

/// Under a veil, what the room queued, in the order that it queued it, and where what the popup queues over it hides
/// it. The quads are compared in that order, not in their batches: a quad that moves may keep another from joining an
/// earlier batch in one frame and not in the next, which draws the same.
struct Veiled {
  std::vector<Queued> under;
  std::vector<Rect> hiding;
};

bool Same(const Vertex* a, const Vertex* b) {
  for (int corner = 0; corner < 4; ++corner) {
    if (a[corner].screen != b[corner].screen || a[corner].uv != b[corner].uv || !(a[corner].color == b[corner].color)) {
      return false;
    }
  }
  return true;
}

Rect QuadBounds(const Vertex* quad) { return Bounds({quad[0].screen, quad[1].screen, quad[2].screen, quad[3].screen}); }

/// The cells of the canvas's whole pixels that areas of screen points touch, with a margin for the rounding of what is
/// drawn there.
class Areas {
 public:
  Areas() = default;
  /// For a canvas of so many whole pixels, at that many for a screen point.
  Areas(float scale, Vec2 pixels)
      : _scale(scale),
        _pixels(pixels),
        _columns(static_cast<int>(std::ceil(pixels.x / kCellPixels))),
        _rows(static_cast<int>(std::ceil(pixels.y / kCellPixels))),
        _cells(static_cast<std::size_t>(_columns * _rows), false) {}
  void Add(const Rect& screen) {
    if (screen.Empty() || _columns == 0) return;
    // The window's pixels, down from the top of the canvas.
    const Vec2 low = glm::floor(Vec2(screen.min.x, kScreenSize.y - screen.max.y) * _scale) - kMarginPixels;
    const Vec2 high = glm::ceil(Vec2(screen.max.x, kScreenSize.y - screen.min.y) * _scale) + kMarginPixels;
    const auto cell = [](float pixel, int count, auto round) {
      return std::clamp(static_cast<int>(round(pixel / kCellPixels)), 0, count);
    };
    const auto down = [](float x) { return std::floor(x); };
    const auto up = [](float x) { return std::ceil(x); };
    const int left = cell(low.x, _columns, down), right = cell(high.x, _columns, up);
    const int top = cell(low.y, _rows, down), bottom = cell(high.y, _rows, up);
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        const auto at = static_cast<std::size_t>(row * _columns + column);
        if (_cells[at]) continue;
        _cells[at] = true;
        ++_marked;
      }
    }
  }
  void Add(const Areas& other) {
    if (_columns != other._columns || _rows != other._rows || _scale != other._scale) {
      *this = other;
      return;
    }
    for (std::size_t at = 0; at < _cells.size(); ++at) {
      if (!other._cells[at] || _cells[at]) continue;
      _cells[at] = true;
      ++_marked;
    }
  }
  /// In square screen points.
  float Total() const {
    const float side = kCellPixels / _scale;
    return static_cast<float>(_marked) * side * side;
  }
  /// The cells taken, in rectangles of screen points that overlap none of the others.
  std::vector<Rect> All() const { return Rectangles(true); }
  /// The rest of the canvas, so.
  std::vector<Rect> Around() const { return Rectangles(false); }

 private:
  /// Runs of cells along each row, each going on from a run as wide in the row above.
  std::vector<Rect> Rectangles(bool taken) const {
    std::vector<Rect> rectangles;
    std::vector<std::tuple<int, int, std::size_t>> above, runs;
    const auto x = [&](int column) { return std::min(static_cast<float>(column * kCellPixels), _pixels.x) / _scale; };
    const auto y = [&](int row) {
      return kScreenSize.y - std::min(static_cast<float>(row * kCellPixels), _pixels.y) / _scale;
    };
    for (int row = 0; row < _rows; ++row) {
      runs.clear();
      for (int column = 0; column < _columns;) {
        const auto at = [&](int c) { return _cells[static_cast<std::size_t>(row * _columns + c)] == taken; };
        if (!at(column)) {
          ++column;
          continue;
        }
        const int from = column;
        while (column < _columns && at(column)) ++column;
        const auto same = std::find_if(above.begin(), above.end(), [&](const auto& run) {
          return std::get<0>(run) == from && std::get<1>(run) == column;
        });
        if (same != above.end()) {
          rectangles[std::get<2>(*same)].min.y = y(row + 1);
          runs.push_back(*same);
        } else {
          runs.emplace_back(from, column, rectangles.size());
          rectangles.push_back({{x(from), y(row + 1)}, {x(column), y(row)}});
        }
      }
      std::swap(above, runs);
    }
    return rectangles;
  }

  float _scale = 1;
  Vec2 _pixels{0};
  int _columns = 0, _rows = 0, _marked = 0;
  std::vector<bool> _cells;
};

/// What has changed in the room, and also where the popup hides it otherwise than it did.
Areas ChangedUnderPopup(const Veiled& then, const Veiled& now, Areas changed) {
  // Where the popup hides the room, its pixels were not drawn: what hides otherwise than it did uncovers some.
  if (then.hiding.size() == now.hiding.size()) {
    for (std::size_t at = 0; at < now.hiding.size(); ++at) {
      if (then.hiding[at] == now.hiding[at]) continue;
      changed.Add(then.hiding[at]);
      changed.Add(now.hiding[at]);
    }
  } else {
    for (const Rect& area : then.hiding) changed.Add(area);
    for (const Rect& area : now.hiding) changed.Add(area);
  }
  return changed;
}

bool Alike(const Queued& a, const Queued& b) {
  return a.texture == b.texture && a.pixels == b.pixels && a.solid == b.solid &&
         a.pixel_for_pixel == b.pixel_for_pixel && a.clip == b.clip;
}

/// Where the quads queued one after the other are alike, as a run: from, and to.
std::vector<std::pair<std::size_t, std::size_t>> Runs(const std::vector<Queued>& quads) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t at = 0; at < quads.size(); ++at) {
    if (runs.empty() || !Alike(quads[runs.back().first], quads[at])) runs.emplace_back(at, at);
    runs.back().second = at + 1;
  }
  return runs;
}

/// Where what is queued now under a veil would draw otherwise than what was then; nothing where the room does not
/// draw the same pictures in the same order.
/// `blank` is what the areas are marked on.
std::optional<Areas> Changed(const Veiled& then, const Veiled& now, const Areas& blank, bool uncovered = true) {
  Areas changed = blank;
  const auto add = [&](const Queued& queued) { changed.Add(QuadBounds(queued.quad.data()).Intersection(queued.clip)); };
  if (then.under.size() == now.under.size()) {
    // Each quad is compared with the one queued where it is: one that shows another picture, such as his mouth as he
    // speaks, has changed where either lay.
    for (std::size_t at = 0; at < now.under.size(); ++at) {
      const Queued &was = then.under[at], &is = now.under[at];
      if (Alike(was, is) && Same(was.quad.data(), is.quad.data())) continue;
      add(was);
      add(is);
    }
    return uncovered ? ChangedUnderPopup(then, now, std::move(changed)) : changed;
  }
  const auto was_runs = Runs(then.under), is_runs = Runs(now.under);
  const std::size_t was_count = was_runs.size(), is_count = is_runs.size();
  if (was_count * is_count > kMostRunPairs) return std::nullopt;
  const auto alike = [&](std::size_t was, std::size_t is) {
    return Alike(then.under[was_runs[was].first], now.under[is_runs[is].first]);
  };
  // Of more quads or fewer, the runs that both frames queue in the same order are compared, the most of them that can
  // be: a picture that shows or hides has changed where it lies, and the room around it stays as it was read. What no
  // quad that changed covers is drawn by the same quads in the same order.
  // `longest[was * (is_count + 1) + is]` is how many runs the frames have in common from those two on.
  std::vector<std::uint32_t> longest((was_count + 1) * (is_count + 1), 0);
  const auto common = [&](std::size_t was, std::size_t is) -> std::uint32_t& {
    return longest[was * (is_count + 1) + is];
  };
  for (std::size_t was = was_count; was-- > 0;) {
    for (std::size_t is = is_count; is-- > 0;) {
      common(was, is) =
          alike(was, is) ? common(was + 1, is + 1) + 1 : std::max(common(was + 1, is), common(was, is + 1));
    }
  }
  const auto add_run = [&](const Veiled& frame, std::pair<std::size_t, std::size_t> run) {
    for (std::size_t at = run.first; at < run.second; ++at) add(frame.under[at]);
  };
  std::size_t was = 0, is = 0;
  while (was < was_count && is < is_count) {
    if (!alike(was, is)) {
      // The run that leaves the more in common behind is the one that is not in the other frame.
      if (common(was + 1, is) >= common(was, is + 1)) {
        add_run(then, was_runs[was++]);
      } else {
        add_run(now, is_runs[is++]);
      }
      continue;
    }
    const auto [was_from, was_to] = was_runs[was++];
    const auto [is_from, is_to] = is_runs[is++];
    // One that is not as long as it was, such as sparks, has changed where either lay.
    if (was_to - was_from == is_to - is_from) {
      for (std::size_t at = 0; at < is_to - is_from; ++at) {
        const Queued &before = then.under[was_from + at], &after = now.under[is_from + at];
        if (Same(before.quad.data(), after.quad.data())) continue;
        add(before);
        add(after);
      }
      continue;
    }
    add_run(then, {was_from, was_to});
    add_run(now, {is_from, is_to});
  }
  while (was < was_count) add_run(then, was_runs[was++]);
  while (is < is_count) add_run(now, is_runs[is++]);
  return uncovered ? ChangedUnderPopup(then, now, std::move(changed)) : changed;
}

/// What lay under the last frames' veil, and its pixels once it had stayed nearly the same for a few frames.
struct UnderVeil {
  Veiled last;
  /// The frames in a row, and where they changed in all.
  int still = 0;
  Areas moved;
  /// What was queued when the pixels were read; and those pixels, in the upright pieces of the canvas that the popup
  /// did not hide.
  Veiled read;
  struct Piece {
    std::unique_ptr<DeviceTexture> texture;
    Rect screen;
  };
  std::vector<Piece> pieces;
  /// The display's pixels for a screen point when they were read.
  float scale = 0;
  /// Whether what the popup hid of it was read too.
  bool whole = false;

  void LetGo() {
    pieces.clear();
    read = {};
    whole = false;
    Texture::SetAside(0);
  }
  void Forget() {
    LetGo();
    last = {};
    still = 0;
    moved = {};
  }
};

UnderVeil& KeptUnderVeil() {
  static auto& veiled = *new UnderVeil;
  // Its pixels go with the display that holds them.
  static const bool hooked = (Display::Closing().emplace_back([] { veiled.Forget(); }), true);
  (void)hooked;
  return veiled;
}

}  // namespace

void Canvas::ForgetKept() { KeptUnderVeil().Forget(); }

Rect Canvas::OnWholePixels(const Rect& screen) const {
  // Out to the window's pixels that it touches, and a margin more for the rounding of what is drawn there.
  const Rect pixels = WindowPixels(screen);
  const Vec2 low = glm::floor(pixels.min) - kMarginPixels, high = glm::ceil(pixels.max) + kMarginPixels;
  const float scale = _display.Scale();
  return Rect{{low.x / scale, kScreenSize.y - high.y / scale}, {high.x / scale, kScreenSize.y - low.y / scale}}
      .Intersection(WholeCanvas());
}

Rect Canvas::WholeCanvas() const {
  // The whole pixels of the window that the canvas covers.
  const float scale = _display.Scale();
  const Vec2 pixels = glm::floor(kScreenSize * scale + 1e-3f);
  return {{0, kScreenSize.y - pixels.y / scale}, {pixels.x / scale, kScreenSize.y}};
}

// Where something under the veil has changed since the pixels were read, what lies there is drawn anew, each batch
// once where it can be: a batch that draws the same in pieces, plain colour or a picture drawn pixel for pixel, as
// the pieces of its quads that lie in the areas; any other, as its quads that meet them, clipped to the bounds of
// what they meet, unless what that would draw beyond the areas costs more than a call for each. The pixels read are
// drawn after, around the areas, over what was drawn beyond them.
void Canvas::DrawAnew(const std::vector<Rect>& redrawn, std::size_t under) {
  if (redrawn.empty()) return;
  const Rect whole{Vec2(0), kScreenSize};
  const Rect reach = std::accumulate(redrawn.begin(), redrawn.end(), redrawn[0], Union);
  const float call = kFilledForACall * Area(whole);
  std::vector<Rect> shown_whole;
  std::vector<bool> met_areas(redrawn.size());
  for (std::size_t at = 0; at < under; ++at) {
    const Batch& batch = _queued[at];
    const auto meets = [&](const Rect& drawn) { return !drawn.Intersection(reach).Empty(); };
    if (std::none_of(batch.areas.begin(), batch.areas.end(), meets)) continue;
    const bool alike_in_pieces = !batch.texture || batch.pixel_for_pixel;
    Batch again{batch.texture, batch.solid, batch.pixel_for_pixel, batch.clip, {}, {}, {}};
    std::optional<Rect> met;
    std::fill(met_areas.begin(), met_areas.end(), false);
    shown_whole.clear();
    float inside = 0;
    for (std::size_t quad = 0; 4 * quad < batch.vertices.size(); ++quad) {
      const Vertex* corners = &batch.vertices[4 * quad];
      const Rect bounds = QuadBounds(corners), shown = bounds.Intersection(batch.clip);
      if (shown.Intersection(reach).Empty()) continue;
      const bool in_pieces = alike_in_pieces && Upright(corners);
      bool met_whole = false;
      for (std::size_t area = 0; area < redrawn.size(); ++area) {
        const Rect common = shown.Intersection(redrawn[area]);
        if (common.Empty()) continue;
        const Rect clip = redrawn[area].Intersection(batch.clip);
        met = met ? Union(*met, clip) : clip;
        met_areas[area] = true;
        if (in_pieces) {
          const std::array<Vertex, 4> piece = PieceOf(corners, bounds.Intersection(redrawn[area]));
          again.vertices.insert(again.vertices.end(), piece.begin(), piece.end());
        } else {
          met_whole = true;
          inside += Area(common);
        }
      }
      if (!met_whole) continue;
      again.vertices.insert(again.vertices.end(), corners, corners + 4);
      shown_whole.push_back(shown);
    }
    if (!met) continue;
    float beyond = -inside;
    for (const Rect& shown : shown_whole) beyond += Area(shown.Intersection(*met));
    const auto calls = static_cast<float>(std::count(met_areas.begin(), met_areas.end(), true));
    if (beyond <= (calls - 1) * call) {
      Send(again, *met);
      continue;
    }
    for (std::size_t area = 0; area < redrawn.size(); ++area) {
      if (met_areas[area]) Send(again, redrawn[area]);
    }
  }
}

void Canvas::Finish() {
  UnderVeil& kept = KeptUnderVeil();
  const auto veil = std::find_if(_queued.rbegin(), _queued.rend(), [](const Batch& batch) { return batch.veil; });
  // The batches up to the last veil, and the veil; where there is no veil, all of them as a room that may be kept; or
  // none, where neither is kept. A frame whose pixels changed on the way has sent a part of what lies under the veil
  // already.
  const bool veiled = veil != _queued.rend();
  const std::size_t keepable = veiled ? static_cast<std::size_t>(_queued.rend() - veil) : _queued.size();
  const std::size_t under = (veiled ? kKeepUnderVeil : kKeepStillRoom) ? keepable : 0;
  if (under == 0 || _batches > 0) {
    kept.Forget();
    return Flush();
  }
  Veiled now;
  std::vector<int> order;
  for (std::size_t at = 0; at < _queued.size(); ++at) {
    const Batch& batch = _queued[at];
    if (at < under) {
      for (std::size_t quad = 0; quad < batch.covers.size(); ++quad) {
        const Vertex* corners = &batch.vertices[4 * quad];
        now.under.push_back({batch.texture,
                             batch.texture ? batch.texture->pixels : 0,
                             batch.solid,
                             batch.pixel_for_pixel,
                             batch.clip,
                             {corners[0], corners[1], corners[2], corners[3]}});
        order.push_back(batch.covers[quad].queued);
      }
      continue;
    }
    for (std::size_t quad = 0; quad < batch.covers.size(); ++quad) {
      if (batch.covers[quad].hides) now.hiding.push_back(QuadBounds(&batch.vertices[4 * quad]));
    }
  }
  {
    // In the order queued.
    std::vector<std::size_t> by(order.size());
    std::iota(by.begin(), by.end(), 0);
    std::sort(by.begin(), by.end(), [&](std::size_t a, std::size_t b) { return order[a] < order[b]; });
    std::vector<Queued> queued;
    queued.reserve(by.size());
    for (const std::size_t at : by) queued.push_back(now.under[at]);
    now.under = std::move(queued);
  }
  const float most = kMostChanged * Area({Vec2(0), kScreenSize});
  const Areas blank(_display.Scale(), glm::floor(kScreenSize * _display.Scale() + 1e-3f));
  // What was read at another size of the window's pixels would be stretched.
  if (!kept.pieces.empty() && kept.scale != _display.Scale()) kept.LetGo();
  if (const std::optional<Areas> since_last = Changed(kept.last, now, blank)) {
    kept.moved.Add(*since_last);
    ++kept.still;
  } else {
    kept.moved = {};
    kept.still = 0;
  }
  if (kept.moved.Total() > most) {
    kept.moved = {};
    kept.still = 0;
  }
  // A room read whole is uncovered by a popup that moves only where it was read.
  std::optional<Areas> since_read = kept.pieces.empty() ? std::nullopt : Changed(kept.read, now, blank, !kept.whole);
  if (since_read && since_read->Total() > most) since_read.reset();
  if (!since_read && !kept.pieces.empty()) {
    kept.LetGo();
    // A room that has moved on from what was read is read again only once it has kept still again, and not in each
    // frame while he walks across it.
    if (!veiled) {
      kept.moved = {};
      kept.still = 0;
    }
  }
  const bool reading = !since_read && kept.still >= (veiled ? kStillFrames : kStillRoomFrames);
  // To be read whole, the room under the veil is drawn as always, and then drawn again where what the popup hides of it
  // was left out, from the last opaque batch that covers each such area: as queued, before anything was left out.
  bool read_whole = reading && veiled && kReadUnderWhole;
  std::vector<Batch> whole_under;
  std::vector<std::pair<Rect, std::size_t>> refilled;
  float hidden_in_all = 0;
  for (std::size_t at = under; at < _queued.size() && read_whole; ++at) {
    const Batch& batch = _queued[at];
    for (std::size_t quad = 0; quad < batch.covers.size() && read_whole; ++quad) {
      for (const Hiding& hiding : HiddenBy(&batch.vertices[4 * quad], batch.clip, batch.covers[quad])) {
        const Rect& hidden = hiding.area;
        const auto base = std::find_if(_queued.rend() - static_cast<long>(under), _queued.rend(), [&](const Batch& b) {
          if (!b.solid || !(b.clip.Intersection(hidden) == hidden)) return false;
          std::vector<Rect> left{hidden};
          for (std::size_t q = 0; q < b.covers.size() && !left.empty(); ++q) {
            CutOut(left, QuadBounds(&b.vertices[4 * q]));
          }
          return left.empty();
        });
        hidden_in_all += Area(hidden);
        // An area that no opaque picture of the room covers whole is read as the popup leaves it.
        read_whole =
            read_whole && base != _queued.rend() && hidden_in_all <= kMostHiddenReadWhole * Area(WholeCanvas());
        if (read_whole) refilled.emplace_back(hidden, static_cast<std::size_t>(_queued.rend() - base) - 1);
      }
    }
  }
  if (!read_whole) refilled.clear();
  if (read_whole) whole_under.assign(_queued.begin(), _queued.begin() + static_cast<long>(under));
  Cull();
  // A veil that the popup hides whole, as a stage over all the room, leaves nothing to keep.
  if (veiled && _queued[under - 1].vertices.empty()) {
    kept.Forget();
    for (Batch& batch : _queued) Send(batch, batch.clip);
    _queued.clear();
    return;
  }

  const Rect whole{Vec2(0), kScreenSize};
  if (since_read) {
    // What has changed under the veil since the pixels were read is drawn anew; the pixels read go around it.
    const std::vector<Rect> redrawn = since_read->All(), around = since_read->Around();
    DrawAnew(redrawn, under);
    for (const UnderVeil::Piece& piece : kept.pieces) {
      const std::array<Vec2, 4> corners = Corners(piece.screen);
      const std::array<Vertex, 4> quad{Vertex{corners[0], {0, 1}, {}}, Vertex{corners[1], {1, 1}, {}},
                                       Vertex{corners[2], {1, 0}, {}}, Vertex{corners[3], {0, 0}, {}}};
      std::vector<Vertex> vertices;
      for (const Rect& part : around) {
        const Rect common = part.Intersection(piece.screen);
        if (common.Empty()) continue;
        const std::array<Vertex, 4> cut = PieceOf(quad.data(), common);
        vertices.insert(vertices.end(), cut.begin(), cut.end());
      }
      if (vertices.empty()) continue;
      _filled += Filled(vertices, whole) / Area(whole);
      _display.DrawQuads(piece.texture.get(), vertices, whole, true);
      ++_batches;
    }
  } else {
    for (std::size_t at = 0; at < under; ++at) Send(_queued[at], _queued[at].clip);
    for (const auto& [hidden, base] : refilled) {
      const Rect area = hidden;
      // Each call of the frame holds the display's memory until it is shown: only what lies in the area is sent.
      const auto meets = [&](const Rect& drawn) { return Overlap(drawn, area); };
      for (std::size_t at = base; at < under; ++at) {
        const Batch& batch = whole_under[at];
        if (std::any_of(batch.areas.begin(), batch.areas.end(), meets)) Send(whole_under[at], area);
      }
    }
    if (reading) {
      // What the veil's pieces leave of the canvas, which the popup does not hide, as drawn so far; or all of it, as
      // drawn so far and again where the popup hides it.
      std::size_t bytes = 0;
      const std::vector<Rect> areas = veiled && !read_whole ? [&] {
        std::vector<Rect> pieces;
        const std::vector<Vertex>& quads = _queued[under - 1].vertices;
        for (std::size_t quad = 0; quad < quads.size(); quad += 4) pieces.push_back(QuadBounds(&quads[quad]));
        return pieces;
      }() : std::vector<Rect>{WholeCanvas()};
      for (const Rect& area : areas) {
        const Rect screen = OnWholePixels(area);
        if (screen.Empty()) continue;
        std::unique_ptr<DeviceTexture> texture = _display.Keep(screen);
        if (!texture) continue;
        texture->pixel_for_pixel = true;
        const Vec2 pixels = glm::round(screen.Size() * _display.Scale());
        bytes += static_cast<std::size_t>(pixels.x * pixels.y) * 4;
        kept.pieces.push_back({std::move(texture), screen});
      }
      kept.read = now;
      kept.scale = _display.Scale();
      kept.whole = read_whole;
      Texture::SetAside(bytes);
    }
  }
  for (std::size_t at = under; at < _queued.size(); ++at) Send(_queued[at], _queued[at].clip);
  kept.last = std::move(now);
  _queued.clear();
}

}  // namespace engine
