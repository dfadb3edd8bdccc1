/*
 * Dresses one shared keyboard for the room that asks for it and starts or ends its song. ShowPiano
 * shows the panel first, then either restores its own sound or gives it the animal's clip, tint
 * and picture and plays the birthday song. The panel does the playing and lighting; this class
 * decides when. Closing runs the other way: hide, silence, then report the song as over.
 */
#include "activities/piano/instrument_manager.h"

#include "activities/piano/birthday_gift.h"
#include "activities/piano/piano.h"
#include "content/item_ids.h"
#include "engine/ui/button.h"
#include "profile/player_profile.h"
#include "shell/back_key/back_key_button_handler.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

struct Voice {
  const char* clip = SoundClips::DogNote;
  engine::Color tint;
  void (*count)(int) = nullptr;
};

// Chick has a note but no counter. None and Football fall to the defaults: the dog's note and,
// again, no counter.
Voice VoiceOf(GiftType type) {
  constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  switch (type) {
    case GiftType::Dog:
      return {SoundClips::DogNote, {0, 1, 1, 1}, PlayerProfile::UpdateBirthdayDogCount};
    case GiftType::Cat:
      return {SoundClips::CatNote, {0.5f, 0.5f, 0.5f, 1}, PlayerProfile::UpdateBirthdayCatCount};
    case GiftType::Frog:
      return {SoundClips::FrogNote, {0, 1, 0, 1}, PlayerProfile::UpdateBirthdayFrogCount};
    case GiftType::Duck:
      return {SoundClips::DuckNote, kYellow, PlayerProfile::UpdateBirthdayDuckCount};
    case GiftType::Chick:
      return {SoundClips::ChickNote, kYellow};
    default:
      return {};
  }
}

}  // namespace

void InstrumentManager::OnCreate() {
  if (!Instance) Instance = this;
  // BuildInstrumentManager fills in PianoPanel only after adding this component, so this line
  // relies on OnCreate running later than that.
  PianoPanel->CloseButton->Get<engine::Button>()->OnClick.Add(this, &InstrumentManager::CloseButtonTapped);
}

void InstrumentManager::EnableBackKey(bool value) {
  PianoPanel->object().Get<BackKeyButtonHandler>()->SetEnabled(value);
}

void InstrumentManager::ShowPiano(RoomNames room, GiftType type) {
  EnableBackKey(false);
  // The first showing runs Piano::Initialize, which puts the panel's own clip on every key, so the
  // animal's clip must be set after this.
  PianoPanel->Show();
  PianoStand->SetActive(room == RoomNames::MusicRoom);
  if (room == RoomNames::MusicRoom) {
    clipName.clear();
    return PianoPanel->SetInstrumentClip();
  }

  // The music room has returned above with the back key still off, just as SetInstrumentClip
  // leaves it without a close button.
  EnableBackKey(true);
  const Voice voice = VoiceOf(type);
  clipName = voice.clip;
  if (voice.count) voice.count(1);
  PianoPanel->UpdateClip(SoundManager::instance->GetAudioClipName(clipName));
  PianoPanel->UpdatePianoBezel(Piano::kTintableBezel, voice.tint);
  PianoPanel->ShowCloseButton(true);

  const SpriteDetails picture = BirthdayGift::GetSpriteDetails(type);
  StopDecalAnimation();
  PianoPanel->UpdatePianoDecal(picture);
  PlaySongButtonTapped();
}

void InstrumentManager::HidePiano() {
  PianoStand->Hide();
  PianoPanel->Hide();
  PianoPanel->StopPlaying();
  EnableBackKey(false);
}

void InstrumentManager::CloseButtonTapped() {
  HidePiano();
  // StopPlaying has cancelled the scheduled end of the song, so the event is raised by hand;
  // otherwise listeners would wait for good.
  PianoPanel->OnSongFinished();
}

void InstrumentManager::PlaySongButtonTapped() {
  PianoPanel->StopPlaying();
  // The key that the last song had lit has lost its timer.
  PianoPanel->ResetKeyColors();
  PlaySong(DailyItemTypes::MusicBirthday);
}

void InstrumentManager::PlaySong(const std::string& itemId) { PianoPanel->PlaySong(itemId); }

void InstrumentManager::StopDecalAnimation() { PianoPanel->ShowDecalAnimation(false, ""); }

InstrumentManager& BuildInstrumentManager(engine::Object& parent) {
  auto& manager = parent.AddChild("InstrumentManager").Add<InstrumentManager>();
  manager.PianoPanel = BuildAnimalPiano(manager.object());
  manager.PianoStand = BuildPianoStand(manager.object());
  return manager;
}

}  // namespace tollimo
