/*
 * Computes when a song's notes sound and filters the songs by what the player has purchased.
 */
#include "content/song.h"

#include "profile/player_profile.h"

namespace tollimo {

std::vector<float> Song::NoteTimes() const {
  const float interval = Tempo();
  std::vector<float> times;
  float elapsed = 0;
  for (const auto& note : _SongNotes) {
    elapsed += note->Tempo();
    // The size is read before the push, so an interval of 0.5 gives 0, 0.5, 1. Without one, note
    // tempos of 0.5 and 0.25 give 0.5 and 0.75.
    times.push_back(interval != 0 ? static_cast<float>(times.size()) * interval : elapsed);
  }
  return times;
}

Models<Song> SongManager::AllPurchasedSongs() {
  return Util::FilterList(All(), [](const auto& song) { return PlayerProfile::IsPurchased(song->Id()); });
}

}  // namespace tollimo
