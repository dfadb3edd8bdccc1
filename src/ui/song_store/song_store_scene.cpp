#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/song_store/song_store_item_script.h"
#include "ui/song_store/song_store_script.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

Object& BuildRow(Object& parent) {
  engine::Button& card = look::Card(parent, "Row", "", {424, 120});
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
  // Three and a half rows high, so that a longer list shows that it goes on.
  constexpr Vec2 kWindow{440, 440}, kListPlace{0, -20};
  const look::Popup frame = look::PopupFrame(parent, "MusicStorePopup", {510, 570});
  auto& store = frame.root.Add<SongStoreScript>();
  store.HeaderLabel = frame.header;
  store.RowTemplate = BuildRow;

  look::Slab(frame.panel, "Well", "Kit_Well", kListPlace, kWindow + Vec2(12, 20));
  store.scrollView =
      frame.panel.AddChild("scrollView", kListPlace).Add<engine::ScrollView>(kWindow, engine::Axis::Vertical);
  store.table = store.scrollView->object().AddChild("table").Add<engine::Table>(4.f);
  store.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(store.CloseButton);
  return store;
}

}  // namespace tollimo
