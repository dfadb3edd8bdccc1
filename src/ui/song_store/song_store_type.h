#pragma once

namespace tollimo {

/// What the song picker lists: the tunes of the music room, or the dances of the living room.
enum class SongStoreType { SongNote, DanceMusic };

}  // namespace tollimo
