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
  // Four whole rows high and the top of a fifth: a row cut across the middle cuts its name too.
  constexpr Vec2 kWindow{440, 4 * (kRow + kGap) + kPeek}, kListPlace{0, -20};
  const look::Popup frame = look::PopupFrame(parent, "MusicStorePopup", {510, kWindow.y + 130});
  auto& store = frame.root.Add<SongStoreScript>();
  store.HeaderLabel = frame.header;
  store.RowTemplate = BuildRow;

  look::Slab(frame.panel, "Well", "Kit_Well", kListPlace, kWindow + Vec2(12, 20));
  store.scrollView =
      frame.panel.AddChild("scrollView", kListPlace).Add<engine::ScrollView>(kWindow, engine::Axis::Vertical);
  store.table = store.scrollView->object().AddChild("table").Add<engine::Table>(kGap);
  store.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(store.CloseButton);
  return store;
}

}  // namespace tollimo
