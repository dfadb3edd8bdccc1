#pragma once

#include <string>

#include "activities/piano/gift_type.h"
#include "engine/scene/object.h"
#include "shell/room_names.h"

namespace tollimo {

class Piano;

/// Opens and closes the party's keyboard, which plays in the voice of the animal that the child tapped.
class InstrumentManager final : public engine::Component {
 public:
  static inline engine::Handle<InstrumentManager> Instance;

  engine::Handle<Piano> PianoPanel;
  engine::Handle<engine::Object> PianoStand;
  /// The note last chosen; empty for the panel's own.
  std::string clipName;

  /// In the music room it is a plain piano on its stand. Anywhere else it is that animal's, and starts the song.
  void ShowPiano(RoomNames room, GiftType type);
  void HidePiano();
  /// Also tells whoever waits for the song that it is over.
  void CloseButtonTapped();
  /// The birthday song, from its beginning.
  void PlaySongButtonTapped();
  void PlaySong(const std::string& itemId);
  void StopDecalAnimation();

 private:
  void OnCreate() override;
  void EnableBackKey(bool value);
};

/// The manager with its keyboard, which is hidden. The parent is always shown.
InstrumentManager& BuildInstrumentManager(engine::Object& parent);

}  // namespace tollimo
