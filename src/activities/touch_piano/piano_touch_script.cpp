/*
 * Turns touches into notes. OnStart makes two voices for each key and sets the first scroll and
 * zoom. OnTouches strikes the keys that fingers reach and releases the others, testing them
 * against the rectangles that KeysGui last laid out. The static tables must stay in this order,
 * since the later two are computed from values1.
 */
#include "activities/touch_piano/piano_touch_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/resources/log.h"

namespace tollimo {

using engine::AudioSource;
using engine::GuiTouch;

// Black key 0 stands alone beside white key 0. The other 35 come in groups of five, so the inner
// loop stops exactly at the array's end. Keys 1 to 5 get 2, 3, 5, 6 and 7, and key 6 gets 9.
const std::array<int, PianoTouchScript::kBlackKeys> PianoTouchScript::values1 = [] {
  std::array<int, kBlackKeys> lefts{0};
  for (int key = 1, octave = 0; key < kBlackKeys; ++octave) {
    for (const int left : {2, 3, 5, 6, 7}) lefts[key++] = left + 7 * octave;
  }
  return lefts;
}();

// White key 3 has black keys on both sides and gets -10, key 1 has one on its left and gets 1.5,
// and key 2 has one on its right and gets 2.
const std::array<float, PianoTouchScript::kWhiteKeys> PianoTouchScript::values2 = [] {
  std::array<float, kWhiteKeys> edges{};
  for (int key = 0; key < kWhiteKeys; ++key) {
    const bool left = std::count(values1.begin(), values1.end(), key - 1) > 0,
               right = std::count(values1.begin(), values1.end(), key) > 0;
    edges[key] = left && right ? -10 : static_cast<float>(key) + (left ? 0.5f : 0);
  }
  return edges;
}();

// White key 23 is three octaves and two steps up: -24 + 36 + 3 = 15. A black key is one semitone
// above the white key to its left, so the white ones must be filled first.
const PianoTouchScript::PerKey<int> PianoTouchScript::pitches1 = [] {
  constexpr int kFromA[] = {0, 2, 3, 5, 7, 8, 10};
  PerKey<int> pitches{};
  for (int key = 0; key < kWhiteKeys; ++key) pitches[key] = -24 + 12 * (key / 7) + kFromA[key % 7];
  for (int black = 0; black < kBlackKeys; ++black) pitches[kWhiteKeys + black] = pitches[values1[black]] + 1;
  return pitches;
}();

void PianoTouchScript::OnStart() {
  engine::Object &first = object().AddChild("WhiteKeys"), &second = object().AddChild("BlackKeys");
  for (int key = 0; key < kKeys; ++key) {
    Sounds1[key] = first.AddChild("WhiteKey" + std::to_string(key)).Add<AudioSource>();
    Sounds2[key] = second.AddChild("BlackKey" + std::to_string(key)).Add<AudioSource>();
  }
  note.fill(1);
  ChooseInstrument(1);

  yOffset = static_cast<int>(engine::kScreenSize.y) / 5;
  H = engine::kScreenSize.y - static_cast<float>(yOffset);
  W = engine::kScreenSize.x;
  keys = vSliderValue;
  // White key 30 is the last in view.
  hSliderValue = W * 62 / vSliderValue * 0.5f - W;
}

void PianoTouchScript::ChooseInstrument(int number) {
  inst1 = number == 1;
  inst2 = number == 2;
  inst3 = number == 3;
  OctaveOffset = inst1 ? Inst1Offset : inst2 ? Inst2Offset : Inst3Offset;
  CurrentVol = inst1 ? Vol1 : inst2 ? Vol2 : Vol3;
  const Clip& clip = inst1 ? Instrument1 : inst2 ? Instrument2 : Instrument3;
  for (int key = 0; key < kKeys; ++key) Sounds1[key]->clip = Sounds2[key]->clip = clip;
}

void PianoTouchScript::OnTouches(const std::vector<GuiTouch>& touches) {
  if (touches.empty()) return MouseUpMethod();
  for (const GuiTouch& touch : touches) AnswerTouch(touch);

  // Spare slots repeat the first finger, so that old positions hold no key down.
  for (std::size_t index = 0; index < fingerPos.size(); ++index) {
    fingerPos[index] = touches[index < touches.size() ? index : 0].position;
  }
  for (int key = 0; key < kKeys; ++key) {
    if (std::none_of(fingerPos.begin(), fingerPos.end(), [&](engine::Vec2 finger) { return IsOnKey(key, finger); }))
      Release(key);
  }
}

void PianoTouchScript::AnswerTouch(const GuiTouch& touch) {
  const auto log = [&](std::string_view what) {
    engine::Log::Debug(fmt::format("Touch index {} {}", touch.finger, what));
  };
  const std::string place = fmt::format("({:.1f}, {:.1f})", touch.position.x, engine::kScreenSize.y - touch.position.y);
  if (touch.phase == GuiTouch::Phase::Stationary) return log("is stationary at position " + place);
  if (touch.phase == GuiTouch::Phase::Ended) return log("ended at position " + place);
  if (touch.phase == GuiTouch::Phase::Cancelled) return log("cancelled");

  // A finger that slides onto a key strikes it once, as playedSound then stays true until it
  // leaves. A new touch strikes even a held key.
  for (int key = 0; key < kKeys; ++key) {
    if (IsOnKey(key, touch.position) && (touch.phase == GuiTouch::Phase::Began || !playedSound[key])) Strike(key);
  }
}

bool PianoTouchScript::IsOnKey(int key, engine::Vec2 point) const {
  return playRects[key].Contains(point) || topRects[key].Contains(point);
}

void PianoTouchScript::Strike(int key) {
  const bool first = note[key] == 1;
  note[key] = first ? 2 : 1;
  AudioSource& voice = *(first ? Sounds1 : Sounds2)[key];
  (first ? Sounds2 : Sounds1)[key]->volume = NoteOffVol;
  voice.Stop();
  // Twelve semitones double the speed: with an offset of -15 and no transposition, white key 23
  // plays at 1 and key 30 at 2.
  voice.pitch = std::exp2(static_cast<float>(pitches1[key] + OctaveOffset + TransposeOffset) / 12);
  voice.volume = CurrentVol;
  voice.Play();
  playedSound[key] = true;
}

// Under sustain the note rings on. OnTouches calls this for every key that no finger is on, so
// notes left ringing are muted at the next call after sustain is switched off.
void PianoTouchScript::Release(int key) {
  playedSound[key] = false;
  if (!sustain) Sounds1[key]->volume = Sounds2[key]->volume = NoteOffVol;
}

void PianoTouchScript::MouseUpMethod() {
  for (int key = 0; key < kKeys; ++key) Release(key);
}

}  // namespace tollimo
