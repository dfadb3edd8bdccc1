#include <algorithm>

#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/song_store/song_store_item_script.h"
#include "ui/song_store/song_store_script.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

/// Of the row below the last whole one, enough shows to say that the list goes on: its edge, above its name.
constexpr float kRow = 120, kGap = 4, kPeek = 24;

/// Four whole rows high and the top of a fifth: a row cut across the middle cuts its name too.
constexpr Vec2 kWindow{440, 4 * (kRow + kGap) + kPeek}, kListPlace{0, -20}, kWellRim{12, 20};

/// Closes the popup up around a list too short to fill the well: the panel loses from its foot what the well would
/// leave bare. Its top, with the ribbon and the close button on it, stays where the longer list has it, over the room's
/// own close button.
class ShortListFit {
 public:
  ShortListFit(engine::Sprite& panel, engine::Sprite& well, engine::ScrollView& view, Object& ribbon, Object& close)
      : _panel(panel),
        _well(well),
        _view(view),
        _ribbon(ribbon),
        _close(close),
        _height(panel.size.y),
        _ribbon_y(ribbon.position.y),
        _close_y(close.position.y) {}

  void operator()(std::size_t rows) const {
    const float whole = static_cast<float>(rows) * (kRow + kGap) - kGap;
    const float window = std::clamp(whole, kRow, kWindow.y), spare = kWindow.y - window;
    _view->SetWindowSize({kWindow.x, window});
    _well->size.y = window + kWellRim.y;
    _panel->size.y = _height - spare;
    _panel->object().position.y = spare / 2;
    _ribbon->position.y = _ribbon_y - spare / 2;
    _close->position.y = _close_y - spare / 2;
  }

 private:
  engine::Handle<engine::Sprite> _panel, _well;
  engine::Handle<engine::ScrollView> _view;
  engine::Handle<Object> _ribbon, _close;
  float _height, _ribbon_y, _close_y;
};

Object& BuildRow(Object& parent) {
  engine::Button& card = look::Card(parent, "Row", "", {424, kRow});
  Object& face = card.object();
  auto& row = face.Add<SongStoreItemScript>();
  row.ItemSprite = card.icon;
  row.ItemSprite->object().position.x = -146;
  row.ItemNameLabel = look::Text(face, "ItemNameLabel", "", {6, 4}, 32, {196, 90});

  row.SelectButton = look::Icon(face, "SelectButton", "Kit_KnobYellow", {154, 3}, 84).object();
  look::Icon(*row.SelectButton, "Sign", "Ui_Play", {2, 2}, 50);
  row.Lock = look::Icon(face, "Lock", "Ui_Lock", {154, 4}, 76).object();
  row.LockLevelLabel = look::Title(*row.Lock, "LockLevelLabel", "", {26, -22}, 30);
  return face;
}

}  // namespace

SongStoreScript& BuildSongStore(Object& parent) {
  const look::Popup frame = look::PopupFrame(parent, "MusicStorePopup", {510, kWindow.y + 130});
  auto& store = frame.root.Add<SongStoreScript>();
  store.HeaderLabel = frame.header;
  store.RowTemplate = BuildRow;

  auto& well = look::Slab(frame.panel, "Well", "Kit_Well", kListPlace, kWindow + kWellRim);
  store.scrollView =
      frame.panel.AddChild("scrollView", kListPlace).Add<engine::ScrollView>(kWindow, engine::Axis::Vertical);
  store.table = store.scrollView->object().AddChild("table").Add<engine::Table>(kGap);
  store.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(store.CloseButton);

  store.FitToRows = ShortListFit{*frame.panel.Get<engine::Sprite>(), well, *store.scrollView,
                                 *frame.header.object().Parent(), store.CloseButton->object()};
  return store;
}

}  // namespace tollimo
