/*
 * Builds the wardrobe room out of two carousels, one of outfits and one of themes, with tabs and a
 * home button beside them. BuildWardrobe makes the room and its panel, and the helpers create the
 * objects and store handles to them in the public fields of the components. What happens on a tap
 * is mostly left to those components, so a part that is built but not stored in its field is out
 * of their reach. Both carousels and the theme switcher start hidden.
 */
#include "rooms/room_look.h"
#include "rooms/wardrobe/me_store_panel_script.h"
#include "rooms/wardrobe/outfit_button.h"
#include "rooms/wardrobe/theme_button.h"
#include "rooms/wardrobe/theme_scroll_switcher.h"
#include "rooms/wardrobe/theme_switcher.h"
#include "rooms/wardrobe/wardrobe_switcher.h"
#include "shell/back_key/back_key_button_handler.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

using engine::Button;
using engine::Object;
using engine::Vec2;
using look::Tone;

constexpr Vec2 kRow{0, -378}, kCard{116, 116};
constexpr float kBottom = -475;
constexpr Vec2 kPill{236, 68};

engine::Label& CardName(Object& card) { return look::Title(card, "Name", "", {0, -42}, 18, {102, 22}); }

engine::Sprite& ChosenMark(Object& card) {
  engine::Sprite& mark = look::Icon(card, "IsSelectedSprite", "Kit_TickGreen", {40, 38}, 44);
  look::PopIn(mark.object());
  return mark;
}

// Serves as OutfitButtonTemplate, run once for each outfit. The name and portrait start empty
// because the outfit is set on the finished card.
Object& BuildOutfitCard(Object& parent) {
  Object& card = look::Card(parent, "OutfitButton", "", kCard).object();
  auto& button = card.Add<OutfitButton>();
  // The portrait is of the whole boy. The card shows him from the hat to the knees.
  Object& window = card.AddChild("Window");
  // Clips the portrait alone, as the name and the tick hang on the card itself. A picture that
  // fills its 124 square reaches down to -67, and the window cuts it off at -47.
  window.clip = engine::Rect{{-53, -47}, {53, 56}};
  button.outfitSprite = look::Icon(window, "Portrait", "", {0, -5}, 124);
  button.OutfitLabel = CardName(card);
  button.IsSelectedSprite = ChosenMark(card);
  return card;
}

Object& BuildThemeCard(Object& parent) {
  Button& face = look::Card(parent, "ThemeButton", "", kCard);
  Object& card = face.object();
  auto& button = card.Add<ThemeButton>();
  button.themeSprite = face.icon->FitInto(Vec2(100));
  button.ThemeLabel = CardName(card);
  button.Loader = look::Sunburst(card, "Loader", {}, 80).object();
  button.IsSelectedSprite = ChosenMark(card);
  return card;
}

/// A pill that shows a tick with its text, and a currency with its price.
struct SelectPill {
  // These refer to objects that belong to the scene, so the struct serves to hand the parts on and
  // should not be kept.
  Button& button;
  engine::Label &text, &price;
  engine::Sprite& currency;
};

SelectPill BuildSelectPill(Object& parent) {
  Button& button = look::TextButton(parent, "BuyButton", "Select", {0, kBottom}, Tone::Green, kPill);
  engine::Label& text = *button.label;
  // Makes room for the tick, which hangs on the label and moves and hides with it: its -98 comes
  // to -74 on the pill.
  text.object().position.x = 24;
  look::Icon(text.object(), "Tick", "Kit_Tick", {-98, 0}, 42);
  engine::Label& price = look::Title(button.object(), "BuyButtonIconLabel", "", {24, 5}, 34, {120, 46});
  price.Hide();
  return {button, text, price, look::Icon(price.object(), "CurrencyIconSprite", "Coin_icon", {-72, 0}, 48)};
}

template <class Carousel>
Carousel& BuildCarousel(Object& room, const std::string& name) {
  Object& screen = look::Group(room, name);
  // Hidden before the component is added, because OnCreate of WardRobeSwitcher uses handles such
  // as scrollView and FreeButton that are filled in later, here and in BuildOutfits.
  screen.Hide();
  auto& carousel = screen.Add<Carousel>();
  const look::Strip row = look::Carousel(screen, "Carousel", kRow, {576, 140}, 128);
  // It stays in the middle, behind whichever card is being tried.
  look::Slab(row.view.object(), "Spotlight", "Kit_CardGold", {0, -1}, kCard + 18.f).object().depth = -1;
  carousel.scrollView = row.view;
  carousel.grid = row.grid;
  carousel.CenterOn = row.center;

  const SelectPill pill = BuildSelectPill(screen);
  carousel.BuyButton = pill.button;
  carousel.BuyButtonLabel = pill.text;
  carousel.BuyButtonIconLabel = pill.price;
  carousel.CloseButton = look::RoomCloseButton(screen);
  return carousel;
}

ThemeSwitcher& BuildThemeSwitcher(Object& parent) {
  Object& root = look::Group(parent, "ThemeStore");
  root.Hide();
  auto& switcher = root.Add<ThemeSwitcher>();
  // The ribbon and the arrow stand at the height of the card row, whose place they take while the
  // switcher is open.
  switcher.ThemeLabel = look::Ribbon(root, "ThemeLabel", "", {-10, kRow.y}, 360, Tone::Purple);
  switcher.ThemeChangeButton = look::ArrowButton(root, "ThemeChangeButton", look::Side::Right, {226, kRow.y});
  switcher.CloseButton = look::WayOut(root);

  const SelectPill pill = BuildSelectPill(root);
  switcher.BuyButton = pill.button;
  switcher.BuyButtonLabel = pill.text;
  switcher.BuyButtonIconLabel = pill.price;
  switcher.CurrencyIconSprite = pill.currency;
  return switcher;
}

WardRobeSwitcher& BuildOutfits(Object& room) {
  auto& outfits = BuildCarousel<WardRobeSwitcher>(room, "CharactersScreen");
  Object& screen = outfits.object();
  outfits.OutfitButtonTemplate = BuildOutfitCard;
  // Same place and size as the select pill, as ShowFreeButton puts one in place of the other.
  outfits.FreeButton = look::IconTextButton(screen, "FreeButton", "Ui_Gift", "Free", {0, kBottom}, Tone::Blue, kPill);
  outfits.ThemeSwitcherButton = look::RoundButton(screen, "ThemeSwitcherButton", "Ui_Switch", {238, kBottom + 1}, 72);
  // A child of the outfit screen, so it cannot be seen while that screen is hidden.
  outfits.ThemeStore = BuildThemeSwitcher(screen);
  return outfits;
}

}  // namespace

MeStorePanelScript& BuildWardrobe(Object& parent) {
  Object& room = look::Room(parent, "WardRobeScene");
  auto& panel = room.Add<MeStorePanelScript>();
  panel.wRobeSwitcher = BuildOutfits(room);
  panel.CharactersScreen = panel.wRobeSwitcher->object();
  panel.tSwitcher = BuildCarousel<ThemeScrollSwitcher>(room, "ThemesScreen");
  panel.tSwitcher->ThemeButtonTemplate = BuildThemeCard;
  panel.ThemesScreen = panel.tSwitcher->object();

  // At the side, clear of the tallest hat.
  look::Slab(room, "Tabs", "Kit_Tray", {-230, 298}, {108, 200});
  // The tabs are 84 tall and 86 apart, which leaves a gap of 2; together they span 215 to 385,
  // inside the tray's 198 to 398.
  panel.CharactersButton = look::Card(room, "CharactersButton", "Ui_Outfits", {82, 84}, {-230, 343});
  panel.ThemesButton = look::Card(room, "ThemesButton", "Ui_Themes", {82, 84}, {-230, 257});
  panel.SelectedColor = look::kYellow;
  panel.UnSelectedColor = look::kWhite;

  // The row of room buttons is hidden here, so hiding the panel alone would leave the child with no way out.
  panel.HomeButton = look::RoundButton(room, "HomeButton", "Ui_Home", {-238, kBottom + 1}, 72);
  panel.HomeButton->OnClick.Add([] { GameSceneManager::Instance->GoToLivingRoom(); });
  room.Add<BackKeyButtonHandler>(panel.HomeButton);
  return panel;
}

}  // namespace tollimo
