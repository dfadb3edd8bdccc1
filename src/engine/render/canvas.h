#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/render/display.h"

namespace engine {

class Camera;
class Texture;

/// What a widget draws on, in its own object's space. The canvas applies the object's place, alpha and clip, and
/// gathers the quads of a frame into batches of one texture, blending and clip. A quad may join an earlier batch than
/// the last, when nothing queued after that batch lies under it: drawn earlier, it changes no pixel, and the display
/// is sent fewer batches. They go to it in their order when the canvas is flushed, less what opaque quads drawn after
/// them would cover: without a graphics card, every pixel drawn costs, and a popup's panel hides most of a room.
class Canvas {
 public:
  /// Takes the storage of the batches that earlier frames' canvases kept, and keeps it again when it goes.
  explicit Canvas(Display& display);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  /// Draws a part of a texture (from 0 to 1, y up); with no texture, plain colour.
  void Quad(Texture* texture, const Rect& area, Color color, const Rect& part = {{0, 0}, {1, 1}});
  /// The corners go anticlockwise from the bottom left.
  void Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part = {{0, 0}, {1, 1}});
  /// The whole of a picture, as detailed as it would be drawn at `stretch` times its natural size: pictures of one page
  /// drawn at many sizes up to that then come from one copy of it in the display's memory, and go to it in one batch.
  void Quad(Texture* texture, const std::array<Vec2, 4>& corners, Color color, float stretch);
  /// A part of a texture that is in the display's memory already, as `window` says (from 0 to 1 from the top left).
  void Quad(DeviceTexture* uploaded, const Rect& window, const Rect& area, Color color);
  /// The wider picture that continues `base`, drawn over `area` of the object's space, past the canvas's edges: where
  /// the window leaves room beside the canvas, it shows there. Only a picture that reaches across the canvas, upright,
  /// from side to side or from top to bottom, goes on past it; each picture's point (0, 0) lies on the other's.
  void Around(Texture& wide, const Texture& base, const Rect& area, Color color);
  /// A picture drawn over `area`, upright, as it goes on past the canvas's edges where the window leaves room beside
  /// it: such as a glow that the canvas's edge would cut.
  void Spill(Texture& texture, const Rect& area, Color color);
  /// A plain colour drawn over the whole canvas, such as a popup's veil, laid over what goes on past the canvas too.
  void ShadeAround(const Rect& area, Color color);
  /// Whether any of an area of the object's own space is left by the clip, so that what would not show can be
  /// skipped before it is made.
  bool Shows(const Rect& area) const;
  /// Window pixels for one unit of the object's own space.
  float PixelsPerUnit() const { return _pixels_per_unit; }
  /// Window pixels for one screen point.
  float WindowScale() const { return _display.Scale(); }

  // For the renderer.
  void Place(const Camera& camera, const Matrix& world, float alpha, const Rect& clip);
  /// Sends what is queued, before anything changes what it would draw, such as a texture's pixels.
  void Flush();
  /// Sends the rest of the frame. What lies under a popup's veil over the whole canvas is read back once it has stayed
  /// the same for a few frames, and from then on sent as those pixels, but for where it changes, until it is veiled
  /// no more.
  void Finish();
  /// Lets go of the pixels kept of a room that keeps still, or of the room under a still veil, as when the room is
  /// left: they would stay until the next room's first frame, which reads its pictures beside them, had drawn.
  static void ForgetKept();
  /// How many batches have been sent.
  int Batches() const { return _batches; }
  /// How many times the canvas's area the quads sent cover, counted once for each quad that covers a point.
  float ScreensFilled() const { return _filled; }

 private:
  /// With no `stretch`, as detailed as the corners ask.
  void QuadAt(Texture* texture, const std::array<Vec2, 4>& corners, Color color, const Rect& part,
              std::optional<float> stretch);
  Vec2 ToScreen(Vec2 local) const;
  /// An area of the object's space in screen points, where it lies upright.
  std::optional<Rect> UprightOnScreen(const Rect& area) const;
  /// An upright area of screen points in the window's pixels, from the top left of the canvas.
  Rect WindowPixels(const Rect& screen) const;
  /// These two take screen points.
  void AddPatches(const Texture& texture, DeviceTexture* uploaded, const Rect& window, const Rect& area, Color color,
                  const Rect& part, bool hides);
  /// What a quad's opaque pixels let be left out under it.
  struct Cover {
    bool hides = false;
    /// The sides of its screen area (as Side gives them) along which the picture goes on opaque.
    std::uint8_t joined = 0;
    /// The quads of one picture's drawing have one number, and where they are joined, the screen area of all.
    int drawing = 0;
    Rect drawn{};
    /// The order in which the quads were queued, whatever batch each went to.
    int queued = 0;
    /// A turned quad's upright areas inside its solid patches, in `_inside_turned`, from the first.
    int inside_from = 0, inside = 0;
  };
  /// The screen area where the quad of `area` hides what lies under it; and in `reach`, where it hides what shares its
  /// clip: on past the clip's edges that it covers up to, which scissor both alike.
  Rect Hidden(const Rect& area, const Rect& clip, Cover cover, Rect* reach = nullptr) const;
  /// An area where a queued quad hides what lies under it; one inside a turned quad's solid patch says so. `reach` is
  /// the area that it hides of what shares its clip.
  struct Hiding {
    Rect area;
    bool turned;
    Rect reach;
  };
  /// Those large enough to be worth leaving out.
  std::vector<Hiding> HiddenBy(const Vertex* quad, const Rect& clip, Cover cover) const;
  /// Notes in `cover` the upright areas inside the solid patches of a turned quad, which hide what lies under them.
  void AddInsideTurned(const Texture& texture, const std::array<Vec2, 4>& screen, const Rect& part, Cover& cover);
  /// `window` is where the picture lies in the uploaded texture, from 0 to 1 from the top left. `solid` says that
  /// every pixel of the part is opaque.
  void Add(DeviceTexture* uploaded, const std::array<Vec2, 4>& corners, Color color, const Rect& window,
           const Rect& part, bool solid, Cover cover, bool veil = false);
  /// Leaves out of the batches what opaque quads drawn after it cover, in whole quads or in upright pieces.
  void Cull();

  /// Quads of one texture, blending, clip and filtering, in the order they came.
  struct Batch {
    DeviceTexture* texture;
    bool solid, pixel_for_pixel;
    Rect clip;
    /// The screen areas that its quads cover, within the clip; merged into one once there are many.
    std::vector<Rect> areas;
    std::vector<Vertex> vertices;
    /// For each quad.
    std::vector<Cover> covers;
    /// A plain colour over the whole canvas, which nothing drawn after it joins.
    bool veil = false;
    /// Every quad of it hides what lies under it, so that it draws the same unblended.
    bool opaque = false;
    /// Some quad of it hides what lies under it, or lies outside the clip: its quads are culled one by one. Otherwise
    /// the batch is sent as it was queued wherever nothing drawn after it hides any of its areas.
    bool culled_each = false;
  };
  /// The batch that a quad covering `area` goes to: the latest of the last few that take its texture, blending, clip
  /// and filtering, if nothing queued after it lies under the quad; or else a new one.
  Batch& BatchFor(DeviceTexture* texture, bool solid, const Rect& area, bool veil);
  /// A new batch at the end of the queue, in the storage of one sent before: a frame's few dozen batches were each
  /// made and freed anew, their quads' vectors grown a step at a time.
  Batch& NewBatch(DeviceTexture* texture, bool solid, bool pixel_for_pixel, bool veil);
  /// Empties the queue, keeping its batches' storage for those of later frames.
  void Recycle();
  /// What canvases keep between frames: the queue's own, and its batches' once sent.
  struct Kept;
  static Kept& KeptBetweenFrames();
  /// Sends one batch, clipped to `within` too.
  void Send(Batch& batch, const Rect& within);
  /// An area of screen points grown out to the window's whole pixels, with a margin, within the canvas.
  Rect OnWholePixels(const Rect& screen) const;
  /// The window's pixels that the canvas covers whole, in screen points.
  Rect WholeCanvas() const;
  /// Draws anew what is queued under a kept veil where it lies in those areas of screen points, which overlap none of
  /// the others: each batch once where that draws little beyond them, or else once in each area that it meets.
  void DrawAnew(const std::vector<Rect>& redrawn, std::size_t under);

  Display& _display;
  const Camera* _camera = nullptr;
  Matrix _world{1};
  float _alpha = 1, _pixels_per_unit = 1;
  Rect _clip;
  int _batches = 0, _drawings = 0, _quads = 0;
  float _filled = 0;
  std::vector<Batch> _queued;
  std::vector<Rect> _inside_turned;
};

}  // namespace engine
