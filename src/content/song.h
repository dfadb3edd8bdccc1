#pragma once

#include "content/game_element.h"

namespace tollimo {

namespace SongJSONFields {
inline constexpr char JSONFileName[] = "jsons/SongNotes";
inline constexpr char RootKey[] = "songs";
inline constexpr char Id[] = "Id";
inline constexpr char Name[] = "Name";
inline constexpr char Tempo[] = "Tempo";
inline constexpr char Notes[] = "Notes";
inline constexpr char SortId[] = "ord";
inline constexpr char Key[] = "Key";
}  // namespace SongJSONFields

class SongNote : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// The name of a piano key from "C" to "F2", or "X" for a rest.
  std::string Key() const { return TextAt(SongJSONFields::Key); }
  /// The seconds before it, in a song that has no tempo of its own.
  float Tempo() const { return GetFloat(SongJSONFields::Tempo); }
};

/// A tune that the instruments play note by note. Its id is also that of its daily item.
class Song : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Id() const { return TextAt(SongJSONFields::Id); }
  std::string Name() const { return TextAt(SongJSONFields::Name); }
  /// The seconds between notes; 0 when each note carries its own.
  float Tempo() const { return GetFloat(SongJSONFields::Tempo); }
  int SortId() const { return GetInt(SongJSONFields::SortId); }
  const BaseCollection<SongNote>& SongNotes() const { return _SongNotes; }
  /// When each note sounds, in seconds from the start. The song ends with its last note.
  std::vector<float> NoteTimes() const;
  std::shared_ptr<GameElement> ItemGameElement() const { return GameElementManager::GetGameElementById(Id()); }

 private:
  BaseCollection<SongNote> _SongNotes{Get<JsonArray>(SongJSONFields::Notes)};
};

class SongManager : public Catalogue<SongManager, Song, SongJSONFields::JSONFileName, SongJSONFields::RootKey> {
 public:
  static Models<Song> AllSongs() { return All(); }
  static std::shared_ptr<Song> GetSong(std::string_view id) { return Find(&Song::Id, id); }
  static Models<Song> AllPurchasedSongs();

 private:
  void PostLoad() override { SortItemsBy(&Song::SortId); }
};

}  // namespace tollimo
