#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/render/coverage.h"
#include "engine/render/image.h"

namespace engine {

class DeviceTexture;
class PictureReader;

/// A picture that can be drawn. Its pixels are read when it is first drawn, and let go when it has been out of view.
/// A baked sprite of an atlas is a part of a larger page, which is read, kept and let go for all its sprites at once.
/// Each of its concerns has a file of its own, texture_*.cpp beside this one: the catalogue of baked sprites, the
/// levels, reading ahead, the copies fitted to the window, the parts of pages and letting go (see README.md here).
class Texture {
 public:
  /// Its natural size in canvas units.
  Vec2 size{0};
  /// The point (0, 0) of its drawing, from 0 to 1 from the bottom left.
  Vec2 origin{0.5f};
  /// The left, top, right and bottom borders that keep their size when it is stretched.
  glm::vec4 slice{0};

  /// A baked sprite by its name, or null.
  static std::shared_ptr<Texture> Named(std::string_view name);
  /// From now on that name gives another picture.
  static void SetNamed(const std::string& name, std::shared_ptr<Texture> texture);
  /// How many times a name has been given another picture: what was found by name stands until this changes.
  static long NamesChanged();
  static std::vector<std::string> Names();
  /// The baked sprites that the build packed into that atlas.
  static std::vector<std::string> NamesInAtlas(std::string_view atlas);
  /// The atlas that holds the baked sprite of that name, or nothing for one that was not packed or has been replaced.
  static std::string_view AtlasOf(std::string_view name);
  /// One pixel to a canvas unit.
  static std::shared_ptr<Texture> FromImage(Image image);
  /// The files that these pictures are read from (a part of a page, its page's), by their paths under the program's
  /// folder, for engine::Arrivals; none for pixels that are not read from a file.
  static std::vector<std::string> FilesOf(const std::vector<std::shared_ptr<Texture>>& pictures);

  Texture(Vec2 natural_size, std::function<std::optional<Image>()> source);
  /// From a picture's file, which it can read ahead.
  Texture(Vec2 natural_size, std::filesystem::path file);
  /// A part of a baked page (whose size is in canvas units at the baked resolution), given in the page's pixels.
  Texture(Vec2 natural_size, std::shared_ptr<Texture> page, Rect pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();
  std::optional<Image> Pixels() const { return _source(); }
  /// Takes other pixels, for all who hold it, and keeps its measures. A part of a page leaves it.
  void Repaint(std::function<std::optional<Image>()> source);
  /// Where it lies in what ForDrawing last gave, from 0 to 1 from the top left.
  const Rect& Window() const { return _window; }
  /// The page that it is a part of, or null.
  const std::shared_ptr<Texture>& Page() const { return _page; }
  /// The page's texture is in the display's memory (for a picture of its own, its own texture).
  bool IsUploaded() const;
  /// Its file, or its page's, can be read (Arrivals): until then it is asked for, and not drawn, rather than read
  /// as a picture that is missing.
  bool HasArrived();
  /// The same, asking for nothing: what reads it ahead of its drawing leaves it to come in the order that the files
  /// are fetched in, which a question would change.
  bool HasArrivedUnasked();
  /// What its own uploaded forms take of the display's memory (for a part of a page, nothing).
  std::size_t UploadedBytes() const;

  /// For the canvas: the uploaded form that suits being drawn at so many window pixels to a canvas unit. For a picture
  /// that lies upright, `pixels` gives its edges in the window's pixels from the top left; `window` is set to where it
  /// lies in what is given. Null for a picture that is all white, since plain colour is quicker to draw.
  DeviceTexture* ForDrawing(float pixels_per_unit, const Rect& pixels = {}, Rect* window = nullptr);
  /// How many times what ForDrawing last gave was halved: the level, or the level that its copy was made from.
  int DrawnLevel() const { return _drawn_level; }
  /// Reads its pixels ahead of its first drawing, for about so many seconds, so that the frame that draws it need not.
  /// True once nothing is left to do: they have been read, or it is drawn already, or they are not in a file. A part
  /// of a page reads its page.
  bool ReadAhead(double seconds);
  /// What its pixels read ahead take until it is drawn, with what has been decoded of them so far.
  std::size_t BytesAhead() const;
  /// Lets go of the pixels read ahead, for a picture that is no longer expected.
  void ForgetAhead();
  /// Known once it has been asked for drawing.
  const std::vector<Patch>& Patches() const { return _patches; }
  /// Goes on making, for about so many seconds, the levels that pictures drawn at another size than before have
  /// waited for while they were drawn from the levels that they had. True once none is left to make.
  static bool MakeLevelsAhead(double seconds);
  /// For the renderer, after each frame.
  static void ReleaseUnused();
  /// Pictures out of view for longer than they are kept are let go at once unless this says otherwise: they may then
  /// stay while they take at most so many bytes of the display's memory, the least lately drawn going first.
  static void KeepIdleWithin(std::size_t bytes);
  /// What the display keeps besides the pictures, such as the room under a still popup's veil: the pictures kept idle
  /// make room for it, within the same bytes.
  static void SetAside(std::size_t bytes);
  /// Lets go at once of the large pictures and pages of a room being left that the next does not show, before that
  /// room's first frame reads its own beside them: they would stay until long out of view otherwise, and the room's
  /// first frame held both rooms at once, the game's peak. A page stays while another part of it was drawn lately,
  /// such as a button that all rooms show. Where pictures are kept idle, as in a browser, they stay.
  static void LetGoOfLeft(const std::vector<std::shared_ptr<Texture>>& left,
                          const std::vector<std::shared_ptr<Texture>>& entered);
  /// What the uploaded pictures take of the display's memory.
  static std::size_t BytesUploaded();
  static void ReleaseAll();

 private:
  /// HasArrived, asking for its file or not.
  bool Arrived(bool ask);
  /// Finds what can be left undrawn of it, or of each of its parts.
  void Survey(const Image& image);
  /// Surveys a rectangle of an image's pixels, from its top left, as a picture of its own.
  void SurveyArea(const Image& image, int left, int top, int width, int height);
  /// Its pixels, or one clear pixel when they cannot be read; surveyed on the first reading.
  Image Read();
  /// The uploaded copy halved `level` times, uploaded first if need be, from `image` when it has been read already;
  /// `drawn` is set to the level given. Where levels are made after frames, or for a picture `resizing`, another level
  /// that is there may be given, and the one asked for made later.
  DeviceTexture* Level(int level, std::optional<Image> image = std::nullopt, int* drawn = nullptr,
                       bool resizing = false);
  /// Notes that a level was asked for in this frame and drawn from another; one asked for a while is made after
  /// frames.
  void Want(int level);
  /// Goes on making the level that it waits for, for about so many seconds. True once it is made, or cannot be.
  bool MakeLevelAhead(double seconds);
  void StopLevelAhead();
  /// Uploads that level, from `image` when it has been read already.
  void MakeLevel(int level, std::optional<Image> image);
  /// The pixels of that level, from `image` when it has been read already.
  Image LevelPixels(int level, std::optional<Image> image);
  /// How a picture falls on the window: its edges, less the first pixel whose centre it covers, and how many pixels
  /// it covers.
  struct Fit {
    Rect edges;
    glm::ivec2 pixels{0};
    static Fit Of(const Rect& pixels);
    bool Near(const Fit& other) const;
  };
  /// Those pixels, or the copy of them that a window shows, made from the rows of its file as they are decoded, for a
  /// picture of its own, which is surveyed so if it has not been: nothing where it cannot be made so, and then
  /// `whole` is the picture, if it could be read whole.
  std::optional<Image> RowsOf(int level, const Fit* fit, std::optional<Image>& whole,
                              const RowsInto::Band& band = nullptr);
  /// That level uploaded a band of rows at a time as its file is decoded, as RowsOf reads it, or null.
  std::unique_ptr<DeviceTexture> UploadRows(int level, std::optional<Image>& whole);
  /// For a picture of its own that has not been surveyed, its size in pixels, if its rows can be read as they are
  /// decoded, which its first drawing then does: its file is kept until then.
  bool RowsSize(glm::ivec2& size);
  /// The copy of that level that the window shows, as Fitted makes it, from `image` when it has been read already.
  Image CopyPixels(int level, const Fit& fit, std::optional<Image> image);
  /// A copy of that level that holds the pixels that the window shows of it, or null while the level itself should
  /// be drawn. `copy` makes the copy's pixels. A picture `resizing` is drawn from what it has until it rests.
  DeviceTexture* Fitted(int level, const Fit& fit, const std::function<Image()>& copy, Rect* window, bool resizing);
  /// A copy as Fitted makes it, made ahead of its drawing a slice at a time.
  struct CopyAhead {
    int level = 0;
    Fit fit;
    /// Until the copy is made, what makes it from the rows of the pixels read ahead, halved, bled and sampled a few
    /// rows at a time, and how many of those it has taken.
    std::unique_ptr<RowsInto> rows;
    int rows_taken = 0;
    /// The copy, once made.
    Image pixels;
    /// Takes so many more rows of the pixels read ahead; the copy is made once it has taken them all.
    void Take(const Image& from, int count);
  };
  /// How the last copy of a picture so many pixels wide and high was made, as the backgrounds of rooms are all drawn.
  static std::map<std::pair<int, int>, std::pair<int, Fit>>& CopiesMade();
  /// Goes on making the copy ahead, for about so many seconds. True once it is made.
  bool MakeCopyAhead(double seconds);
  void LetGo();
  /// Where levels are made after frames, lets go of those that it has long been drawn without while it is in view,
  /// but for the sharpest that it was drawn at its size from, while it is drawn from a softer one.
  void LetGoUndrawnLevels();
  /// A page halved once more, from its copy at the level before.
  Image HalvedPage(const Image& page, int level) const;
  /// One part of that, into `half`.
  void HalvePart(const Image& page, int level, const Texture& part, Image& half) const;

  std::function<std::optional<Image>()> _source;
  /// The file that the pixels come from, if they come from one; what is being read of it ahead, and what has been.
  std::filesystem::path _file;
  std::unique_ptr<PictureReader> _reader;
  /// Its file's bytes, from when its size was read until its first drawing reads its rows, within one frame.
  std::optional<std::string> _rows_file;
  std::optional<Image> _ahead;
  std::unique_ptr<CopyAhead> _copy_ahead;
  std::shared_ptr<Texture> _page;
  Rect _pixels, _window{Vec2(0), Vec2(1)};
  /// The parts of a page.
  std::vector<Texture*> _parts;
  std::vector<std::unique_ptr<DeviceTexture>> _levels;
  /// For each level, when it was last drawn, and since when and until which frame it has been asked for without being
  /// there; and whether it has been drawn at a size that asks for it since it was uploaded.
  struct LevelUse {
    double drawn = 0, asked_since = 0;
    long asked_frame = -2;
    bool suited = false;
  };
  std::vector<LevelUse> _uses;
  struct LevelAhead;
  std::unique_ptr<LevelAhead> _level_ahead;
  /// A large picture of its own that is drawn upright and smaller than a level is kept as the pixels that the window
  /// shows of it: that takes less memory, and draws the same.
  std::unique_ptr<DeviceTexture> _fitted;
  int _fitted_level = 0, _drawn_level = 0, _asked_level = -1;
  Fit _fitted_for;
  /// The frames that last drew it, and whose first drawing could have used the copy.
  long _drawn_frame = -1, _fitted_frame = -1;
  /// How it has been drawn, and since when.
  Fit _steady;
  double _steady_since = 0;
  std::vector<Patch> _patches;
  int _width = 0, _height = 0;
  bool _plain = false;
  /// Its file was there once, and stays; or when it was last asked after.
  bool _arrived = false;
  double _arrival_asked = -1;
  double _arrival_looked = -1;
  double _last_drawn = 0;
};

}  // namespace engine
