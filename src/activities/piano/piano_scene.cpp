/*
 * Builds the keyboards and the stand out of pictures, sounds and buttons. BuildPiano makes the
 * hidden panel, and AddKeys fills it with piano keys or xylophone bars according to the type, so
 * the type must be set first. BuildAnimalPiano starts from the same panel and adds what the
 * instrument manager later changes or listens to. The order in which keys are added is a contract
 * with NotePlayer's semitone tables.
 */
#include "activities/piano/piano.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/frame_animation.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Button;
using engine::Color;
using engine::Object;
using engine::Vec2;

/// At the height of Tollimo's hands.
constexpr Vec2 kPlace{0, -232};
constexpr float kKeyWidth = 44;
constexpr const char* kWhiteKeyNames[] = {"C", "D", "E", "F", "G", "A", "B", "C2", "D2", "E2", "F2", "G2"};
/// The white key to the left of each black one.
constexpr int kBlackKeyPlaces[] = {0, 1, 3, 4, 5, 7, 8, 10};
/// One for each note of the scale.
constexpr std::uint32_t kBarColors[] = {0xFF6B5B, 0xFF9F3A, 0xFFD23F, 0x7BD462, 0x3FD0C0, 0x5AA9F0, 0xB298F7};

// Centres the twelve keys on the panel: index 0 lands at -242 and index 11 at 242.
float WhiteKeyX(int index) { return kKeyWidth * (static_cast<float>(index) - 5.5f); }

/// Its `reach` is what a finger can hit, with no gap to the next key.
Button& Key(Object& parent, look::Name name, look::Name picture, Vec2 at, Vec2 reach) {
  Object& key = look::Picture(parent, name, picture, at).object();
  // A source for each key lets notes ring over one another; Piano::SoundNote looks for it on the
  // key itself.
  key.Add<engine::AudioSource>();
  key.Add<engine::BoxCollider>(reach);
  Button& button = key.Add<Button>();
  button.pressed_scale = {1, 0.93f};
  // A sliding finger presses nothing, so the keys that it passes dip by themselves.
  button.OnDragOver.Add([](Object& passed) {
    passed.scale.y = 0.93f;
    engine::Tween::To(passed, 0.25f).Scale(1);
  });
  return button;
}

Object& PianoKey(Object& parent, look::Name name, look::Name picture, Vec2 at, Vec2 reach) {
  Button& button = Key(parent, name, picture, at, reach);
  button.disabled.picture = picture;
  // The lit picture is found by name, so every key picture needs a partner, such as
  // Piano_WhiteKey_lit.
  button.hover.picture = picture + "_lit";
  return button.object();
}

Object& Bar(Object& parent, look::Name name, look::Name picture, Vec2 at, Vec2 reach, int note) {
  Button& button = Key(parent, name, picture, at, reach);
  // The seven colours repeat by octave: C2, at index 7, is coloured like C. A sharp bar is given
  // the index of the white key to its left and so shares its colour.
  button.disabled.color = Color::Hex(kBarColors[note % std::size(kBarColors)]);
  button.hover.color = look::kWhite;
  // The higher the note, the shorter the bar.
  button.sprite->size.y *= 1 - 0.02f * static_cast<float>(note);
  return button.object();
}

void AddKeys(Piano& piano) {
  Object& panel = piano.object();
  const bool bars = piano.CurrentType == InstrumentType::Xylophone;
  for (int index = 0; const std::string note : kWhiteKeyNames) {
    const std::string name = "Key" + note;
    const float x = WhiteKeyX(index);
    // Piano finds a key's semitone by its position in this list, so the keys must go in from left
    // to right.
    piano.Sounds1.emplace_back(bars ? Bar(panel, name, "Xylophone_Bar", {x, -41}, {kKeyWidth, 124}, index)
                                    : PianoKey(panel, name, "Piano_WhiteKey", {x, -23}, {kKeyWidth, 160}));
    ++index;
  }
  for (const int left : kBlackKeyPlaces) {
    // The S goes in after the letter, so the sharp beside C2 becomes KeyCS2.
    const std::string name = "Key" + std::string(kWhiteKeyNames[left]).insert(1, "S");
    // Half a key to the right puts it over the seam between two white keys: the first sharp sits
    // at -220.
    const float x = WhiteKeyX(left) + kKeyWidth / 2;
    piano.Sounds2.emplace_back(bars ? Bar(panel, name, "Xylophone_SharpBar", {x, 57}, {kKeyWidth, 76}, left)
                                    : PianoKey(panel, name, "Piano_BlackKey", {x, 7}, {32, 90}));
  }
}

}  // namespace

Piano& BuildPiano(Object& parent, const std::string& name, InstrumentType type) {
  // Taking off the parent's depth puts the panel at the same total depth under whatever parent it
  // is given.
  Object& panel = look::Group(parent, name, look::depth::kFrontProps - parent.TotalDepth(), kPlace);
  // Hidden before Piano is added, so that its first showing, which sets it up, comes once the keys
  // and samples are in place.
  panel.Hide();
  panel.Add<engine::AudioSource>();
  Piano& piano = panel.Add<Piano>();
  piano.CurrentType = type;
  piano.Instrument1 = engine::AudioClip::Load("PianoNote");
  piano.Instrument2 = engine::AudioClip::Load("XylophoneNote");

  const bool bars = type == InstrumentType::Xylophone;
  engine::Sprite& casing = look::Picture(panel, "PianoBezel", bars ? "Xylophone_Frame" : Piano::kBezel);
  look::Blocker(casing.object(), casing.size);
  // Left empty for the xylophone, whose frame is therefore never swapped or tinted by
  // UpdatePianoBezel.
  if (!bars) piano.PianoBezel = casing;
  AddKeys(piano);

  // The notes rise on both sides, clear of his face.
  piano.PianoFX = look::Group(panel, "PianoFX", -1, {0, 110});
  piano.PianoFX->Hide();
  for (const float x : {-215.f, 215.f}) look::Effect(*piano.PianoFX, "Notes", "MusicNotes", {x, 0}).Show();
  return piano;
}

Piano& BuildAnimalPiano(Object& parent) {
  Piano& piano = BuildPiano(parent, "AnimalPiano", InstrumentType::Piano);
  Object& panel = piano.object();
  piano.UpdatePianoBezel(Piano::kTintableBezel, look::kWhite);
  piano.PianoDecal = look::Picture(panel, "PianoDecal", "", {-205, 100});
  piano.PianoDecal->object().Add<engine::FrameAnimation>("", 6.f);
  // It has no picture of its own yet; UpdatePianoDecal supplies one and shows it.
  piano.PianoDecal->Hide();
  Button& close = look::CloseButton(panel, "CloseButton", {240, 118});
  piano.CloseButton = close.object();
  // InstrumentManager fetches this handler from the panel to switch the back key on and off.
  panel.Add<BackKeyButtonHandler>(close);
  return piano;
}

Object& BuildPianoStand(Object& parent) {
  Object& stand = look::Picture(parent, "PianoStand", "Piano_Stand", kPlace - Vec2(0, 160)).object();
  // One step below the depth that BuildPiano gives a panel under the same parent.
  stand.depth = look::depth::kFrontProps - 1 - parent.TotalDepth();
  stand.Hide();
  return stand;
}

}  // namespace tollimo
