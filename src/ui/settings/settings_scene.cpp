/*
 * Builds the settings popup as a tree of objects and stores the parts that the scripts need in
 * their handles. BuildSettings makes the frame and the main panel, then three sub-panels that
 * start hidden in the same frame. Places are offsets from the parent, with y upwards.
 * SettingsScript::OnCreate connects most of the buttons through these handles, so they all have to
 * be filled before it runs; the sound toggles and the button that closes the credits are connected
 * here.
 */
#include "services/facebook/facebook_connect_script.h"
#include "services/gamehub/game_hub_connect_script.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/buttons/open_link_on_click.h"
#include "ui/look/look.h"
#include "ui/name_popup/player_name.h"
#include "ui/settings/credits.h"
#include "ui/settings/faq_script.h"
#include "ui/settings/language_popup_script.h"
#include "ui/settings/settings_script.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;
using look::Tone;

/// The width of everything on the panel.
constexpr float kInner = 452;

// Starts hidden, so that the main panel is what a first visit shows.
// SettingsScript::ShowInsteadOfMain brings a sub-panel up later.
Object& SubPanel(Object& panel, const std::string& name) {
  Object& group = look::Group(panel, name);
  group.Hide();
  look::PopIn(group);
  return group;
}

/// Text that hangs from its place and grows downwards.
engine::Label& Paragraph(Object& parent, const std::string& name, const std::string& text, float size, float width) {
  // With the pivot at 1 the position marks the top edge, so text of any length starts at the same
  // height. FAQItem::UpdateItem relies on this when it stacks an answer below its question.
  auto& label = look::Text(parent, name, text, {}, size, {width, 0});
  label.pivot.y = 1;
  return label;
}

/// A knob that is crossed out while the toggle is ticked.
engine::Toggle& Switch(Object& well, const std::string& name, const std::string& icon, const std::string& caption,
                       float x) {
  // The given x lies between the knob and its caption: for -114 the knob is at -166 and the
  // caption at -68.
  auto& knob = look::RoundButton(well, name, icon, {x - 52, 0}, 84);
  look::Text(well, caption, caption, {x + 46, 0}, 27, {100, 40});
  auto& toggle = knob.object().Add<engine::Toggle>(knob);
  toggle.on_mark = look::Icon(knob.object(), "Off", "Ui_CrossedOut", {0, 2}, 92).object();
  toggle.on_mark->Hide();
  return toggle;
}

void BuildChoices(SettingsScript& settings, Object& main) {
  Object& name = look::Slab(main, "NameRow", "Kit_Well", {0, 322}, {kInner, 100}).object();
  settings.m_PlayerName = look::Text(name, "PlayerNameLabel", "", {-78, 0}, 34, {260, 60});
  // The field covers nearly the same place as the name label, so just one of them may show at a
  // time. SettingsScript::ToggleChangeButton swaps them, and the field starts hidden to match.
  settings.m_PlayerInput = look::TextField(name, "PlayerInput", {-76, 0}, 276, "New name");
  settings.m_PlayerInput->max_characters = player_name::kLongest;
  settings.m_PlayerInput->Hide();
  settings.m_NameChangeButton = look::TextButton(name, "NameChangeButton", "Change", {144, -2}, Tone::Green, {148, 74});
  settings.m_NameChangeButtonLabel = settings.m_NameChangeButton->label;

  Object& language = look::Slab(main, "LanguageRow", "Kit_Well", {0, 212}, {kInner, 100}).object();
  look::Icon(language, "Icon", "Ui_Language", {-170, 0}, 72);
  look::Text(language, "Caption", "Language", {-54, 0}, 27, {150, 40});
  // The label stays empty here, because SettingsScript::ShowLanguage writes the language in use on
  // it.
  settings.m_LanguageButton = look::TextButton(language, "LanguageButton", "", {126, -2}, Tone::Orange, {184, 74});
  settings.m_Language = settings.m_LanguageButton->label;

  Object& sounds = look::Slab(main, "SoundRow", "Kit_Well", {0, 98}, {kInner, 108}).object();
  settings.m_BGMusicButton = Switch(sounds, "BGMusicButton", "Ui_Music", "Music", -114);
  // OnChange also fires when OnShow sets the saved value, which is why the handler compares the
  // two before it acts.
  settings.m_BGMusicButton->OnChange.Add(&settings, &SettingsScript::MusicButtonOnTap);
  settings.m_SoundFXButton = Switch(sounds, "SoundFXButton", "Ui_SoundOn", "Sound", 108);
  settings.m_SoundFXButton->OnChange.Add(&settings, &SettingsScript::SoundButtonOnTap);
}

void BuildLinks(SettingsScript& settings, Object& main) {
  float x = -171;
  const auto knob = [&](const std::string& name, const std::string& icon,
                        const std::string& caption) -> engine::Button& {
    // The caption has to be made before the knob, because std::exchange hands the knob the present
    // x and moves x on by 114 for the next pair. The four pairs land at -171, -57, 57 and 171,
    // evenly about the middle.
    look::Text(main, caption, caption, {x, -84}, 23, {110, 32});
    return look::RoundButton(main, name, icon, {std::exchange(x, x + 114), -18}, 88);
  };
  settings.m_FAQButton = knob("FAQButton", "Ui_Question", "FAQ");
  settings.m_ContactUsButton = knob("ContactUsButton", "Ui_Mail", "Contact");
  settings.m_RateUsButton = knob("RateUsButton", "Ui_Star", "Rate us");
  settings.m_CreditsButton = knob("CreditsButton", "Ui_Credits", "Credits");

  settings.FacebookConnectObject = BuildFacebookConnect(main, FacebookButtons::ConnectAndLogOut, {0, -166}, {400, 80});
  settings.GameHub = BuildGameHubButtons(main, {0, -260}, {400, 80}).object();

  // The tap area, 240 by 72, is much larger than the small text in it, which makes the link easier
  // to hit.
  auto& terms = look::Hotspot(main, "TermsLink", {-100, -360}, {240, 72});
  auto& link = look::Text(terms.object(), "Label", "Terms of Service", {}, 24);
  link.SetColor(engine::Color::Hex(0x2470B8));
  terms.object().AddChild("Underline", {0, -15}).Add<engine::Fill>(Vec2(196, 2), link.GetColor());
  // Has no address yet; SettingsScript::OnShow sets it on each visit.
  settings.TermsLink = terms.object().Add<OpenLinkOnClick>();
  settings.m_Version = look::Text(main, "Version", "", {140, -360}, 24, {150, 34});
  settings.m_Version->SetColor(look::kSoftInk);
}

Object& BuildLanguages(Object& panel) {
  Object& root = SubPanel(panel, "LanguagePopup");
  auto& popup = root.Add<LanguagePopupScript>();
  look::Icon(root, "Icon", "Ui_Language", {0, 290}, 130);
  look::Text(root, "Caption", "Choose a language", {0, 186}, 32, {kInner, 44});
  // Makes a wide button with a toggle on it. The toggle's mark is the tick inside the box on the
  // left, and the label moves 24 to the right to make room for that box.
  const auto choice = [&root](const std::string& language, float y) -> engine::Toggle& {
    auto& row = look::TextButton(root, language + "Button", language, {0, y}, Tone::Cream, {380, 100});
    auto& toggle = row.object().Add<engine::Toggle>(row);
    Object& box = look::Slab(row.object(), "Box", "Kit_Field", {-130, 4}, Vec2(56)).object();
    row.label->object().position.x = 24;
    toggle.on_mark = look::Icon(box, "Tick", "Kit_TickGreen", {}, 50).object();
    toggle.on_mark->Hide();
    look::PopIn(*toggle.on_mark);
    return toggle;
  };
  popup.EnglishButton = choice("English", 80);
  popup.HinglishButton = choice("Hinglish", -40);
  return root;
}

void BuildCredits(SettingsScript& settings, Object& panel) {
  constexpr Vec2 kWindow{kInner, 520};
  Object& root = SubPanel(panel, "CreditsPanel");
  settings.m_CreditsPanel = root;
  // The well is 16 taller than the window that scrolls inside it, which leaves a rim of 8 above
  // and below the text.
  Object& well = look::Slab(root, "Well", "Kit_Well", {0, 104}, kWindow + Vec2(0, 16)).object();
  settings.m_CreditsScroll = well.AddChild("CreditsScroll").Add<engine::ScrollView>(kWindow, engine::Axis::Vertical);
  auto& text =
      Paragraph(settings.m_CreditsScroll->object().AddChild("Roll"), "CreditsLabel", kCredits, 26, kInner - 20);
  // Puts the top edge of the text at the top edge of the window, 520 / 2 = 260 above its middle.
  text.object().position.y = kWindow.y / 2;
  // A fixed height that goes with the window and with kCreditsEnd in settings_script.cpp: the last
  // windowful starts at 2340 - 520 = 1820, and the roll ends at 1821. The heart, centred 2110
  // down, is then in view. If the credits change in length, adjust the three together.
  text.size.y = 2340;
  look::Breathe(look::Icon(text.object(), "Heart", "heart-icon", {0, -2110}, 150).object());
  // Starts at the size of the window. SettingsScript::CreditsButtonOnTap looks up the collider on
  // this object and stretches it over the whole text, so the two must stay on the same object.
  look::Blocker(text.object(), kWindow);
  settings.m_CreditsLabel = text;
  look::DoneButton(root, "CreditsCloseButton", {170, -340})
      .OnClick.Add(&settings, &SettingsScript::CreditsCloseButtonOnTap);
}

FAQItem& BuildQuestion(Object& table) {
  auto& card = look::Slab(table, "FAQItem", "Kit_Well", {}, {kInner, 100});
  // The card hangs from its top edge, so the negative offsets in FAQItem::UpdateItem count down
  // from there. The height of 100 is provisional, as UpdateItem replaces it.
  card.pivot.y = 1;
  auto& row = card.object().Add<FAQItem>();
  row.Card = card;
  // The text is 452 - 40 = 412 wide, which leaves 20 free on either side of the card.
  row.Question = Paragraph(card.object(), "Question", "", 26, kInner - 40);
  row.Question->SetColor(engine::Color::Hex(0x14776D));
  row.Answer = Paragraph(card.object(), "Answer", "", 22, kInner - 40);
  row.Question->align = row.Answer->align = engine::Align::Left;
  return row;
}

Object& BuildQuestions(Object& panel) {
  Object& root = SubPanel(panel, "FAQPanel");
  auto& view = root.AddChild("FAQScroll", {0, -18}).Add<engine::ScrollView>(Vec2(kInner, 780), engine::Axis::Vertical);
  auto& faq = root.Add<FAQScript>();
  faq.table = view.object().AddChild("Table").Add<engine::Table>(12.f);
  // No rows are built here. FAQScript::OnShow calls this for as many as the list turns out to
  // need.
  faq.RowTemplate = BuildQuestion;
  return root;
}

}  // namespace

SettingsScript& BuildSettings(Object& parent) {
  const auto frame = look::PopupFrame(parent, "GameSettingsPanel", {520, 880}, "SETTINGS", look::depth::kPanels + 500);
  auto& settings = frame.root.Add<SettingsScript>();
  settings.HeaderLabel = frame.header;
  settings.m_MainSettingsPanel = look::Group(frame.panel, "MainSettingsPanel");
  BuildChoices(settings, *settings.m_MainSettingsPanel);
  BuildLinks(settings, *settings.m_MainSettingsPanel);

  settings.m_LanguagePopup = BuildLanguages(frame.panel);
  BuildCredits(settings, frame.panel);
  settings.m_FAQPanel = BuildQuestions(frame.panel);
  // Belongs to the frame and not to a sub-panel, because the language popup and the credits share
  // it.
  settings.DuziDecal = look::Icon(frame.panel, "DuziDecal", "tollimo_2d", {0, -286}, 230).object();
  settings.DuziDecal->Hide();

  settings.m_CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // Is given the same close button, whose handler leaves an open sub-panel before it closes the
  // screen.
  frame.root.Add<BackKeyButtonHandler>(settings.m_CloseButton);
  return settings;
}

}  // namespace tollimo
