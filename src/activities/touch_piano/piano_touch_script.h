#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/gui.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace tollimo {

/// A full-screen piano of 88 keys for several fingers, under a bar that scrolls it, zooms it, and chooses its sound and
/// its sustain. Keys 0 to 51 are the white ones from the lowest, and 52 to 87 the black. No room uses it.
class PianoTouchScript final : public engine::Gui {
 public:
  static constexpr int kWhiteKeys = 52, kBlackKeys = 36, kKeys = kWhiteKeys + kBlackKeys;
  using Clip = std::shared_ptr<engine::AudioClip>;
  template <class T>
  using PerKey = std::array<T, kKeys>;

  /// For each black key, the white key to its left.
  static const std::array<int, kBlackKeys> values1;
  /// For each white key, where the strip that no black key covers begins, in key widths; off screen if it has none.
  static const std::array<float, kWhiteKeys> values2;
  /// For each key, its semitone counted from the A two octaves above the lowest key.
  static const PerKey<int> pitches1;

  // Set in the scene. A button's first picture is the one for "on".
  int movedowntopbar = 0;
  bool hidesustain = false;
  Clip Instrument1, Instrument2, Instrument3;
  int Inst1Offset = -22, Inst2Offset = -12, Inst3Offset = -21;
  float Vol1 = 0.4f, Vol2 = 0.5f, Vol3 = 0.5f;
  std::string Header, WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown, SustainButton_1, SustainButton_2;
  std::string Inst1Button_1, Inst1Button_2, Inst2Button_1, Inst2Button_2, Inst3Button_1, Inst3Button_2;
  engine::GuiStyle style;

  /// The scroll in screen points, and the zoom as the number of white keys across the screen.
  float hSliderValue = 0, vSliderValue = 10;
  bool sustain = true, inst1 = true, inst2 = false, inst3 = false;
  int OctaveOffset = 0, TransposeOffset = 0;
  float CurrentVol = 0, NoteOffVol = 0;

  /// The two voices of each key, which take turns.
  PerKey<engine::Handle<engine::AudioSource>> Sounds1, Sounds2;
  /// The key is held.
  PerKey<bool> playedSound{};
  /// The voice, 1 or 2, of the key's next strike.
  PerKey<int> note{};

  engine::GuiRect RectHead;
  /// The faces of the white keys.
  std::array<engine::GuiRect, kWhiteKeys> Rects;
  /// A key is touched in either: a black key's face or a white key's lower half, and a white key's upper strip.
  PerKey<engine::GuiRect> playRects, topRects;

  /// Lets go of every key.
  void MouseUpMethod();

 private:
  void OnStart() override;

  // The screen, in piano_touch_script_gui.cpp.
  void OnGui() override;
  void HeaderGui();
  void KeysGui();

  void OnTouches(const std::vector<engine::GuiTouch>& touches) override;
  void AnswerTouch(const engine::GuiTouch& touch);
  void ChooseInstrument(int number);
  bool IsOnKey(int key, engine::Vec2 point) const;
  void Strike(int key);
  void Release(int key);

  /// The header's height.
  int yOffset = 0;
  /// The keyboard's height and width, and the white keys across it.
  float H = 0, W = 0, keys = 0;
  std::array<engine::Vec2, 10> fingerPos{};
};

/// Marks the place for a recording of what was played. It holds nothing and does nothing.
class Recording final : public engine::Component {};

/// Over the whole screen, as "TouchPiano".
PianoTouchScript& BuildTouchPiano(engine::Object& parent);

}  // namespace tollimo
