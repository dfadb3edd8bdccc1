/*
 * Builds the piano over the whole screen and gives it its sounds, tuning and pictures. These must
 * be set before OnStart runs, since it puts the first instrument's clip, offset and volume to use.
 */
#include "activities/touch_piano/piano_touch_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "ui/look/look.h"

namespace tollimo {

PianoTouchScript& BuildTouchPiano(engine::Object& parent) {
  engine::Object& screen = look::Group(parent, "TouchPiano", look::depth::kPanels);
  look::Blocker(screen, engine::kScreenSize);
  auto& piano = screen.Add<PianoTouchScript>();

  // One recording serves all 88 keys by playing faster or slower. With the offsets below, white
  // key 23, whose entry in pitches1 is 15, plays at speed 1.
  piano.Instrument1 = engine::AudioClip::Load("PianoNote");
  piano.Instrument2 = engine::AudioClip::Load("XylophoneNote");
  piano.Instrument3 = engine::AudioClip::Load("DuckNote");
  // The samples are tuned to C, and middle C plays them as they were recorded.
  piano.Inst1Offset = piano.Inst2Offset = piano.Inst3Offset = -15;

  piano.Header = "TouchPiano_Header";
  piano.WhiteKey = "TouchPiano_White";
  piano.WhiteKeyDown = "TouchPiano_WhiteDown";
  piano.BlackKey = "TouchPiano_Black";
  piano.BlackKeyDown = "TouchPiano_BlackDown";
  piano.SustainButton_1 = "TouchPiano_SustainOn";
  piano.SustainButton_2 = "TouchPiano_SustainOff";
  piano.Inst1Button_1 = "TouchPiano_PianoOn";
  piano.Inst1Button_2 = "TouchPiano_PianoOff";
  piano.Inst2Button_1 = "TouchPiano_XylophoneOn";
  piano.Inst2Button_2 = "TouchPiano_XylophoneOff";
  piano.Inst3Button_1 = "TouchPiano_DuckOn";
  piano.Inst3Button_2 = "TouchPiano_DuckOff";
  // Both sliders share this style.
  piano.style = {.track = "TouchPiano_Track", .thumb = "Kit_KnobYellow"};
  return piano;
}

}  // namespace tollimo
