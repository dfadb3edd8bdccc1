#pragma once

#include "engine/scene/object.h"

namespace tollimo {

class QuizLoader;

/// A child who cannot read the question is helped by Tollimo: after a moment he thinks of the right picture, in a
/// bubble, "Clue", at that place of the room. It stays until the question is answered.
void AddQuizClue(QuizLoader& quiz, engine::Vec2 at);

}  // namespace tollimo
