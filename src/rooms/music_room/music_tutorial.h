#pragma once

/// The last step of the first-run tutorial: the child plays a song, and then closes the music room. Outside the
/// tutorial these do nothing.
namespace tollimo::music_tutorial {

void SongFinished();
/// Ends the step if closing is all that was left of it.
void InstrumentClosed();

}  // namespace tollimo::music_tutorial
