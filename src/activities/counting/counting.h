#pragma once

#include <array>

#include "engine/render/font.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace tollimo {

/// The number card of the counting lessons. Each time it is shown it reads the next number, from one to five, as a
/// digit and as a word in the language of the lesson.
class Counting final : public engine::Component {
 public:
  using Words = std::array<const char*, 5>;
  static constexpr Words NumbersEnglish{"one", "two", "three", "four", "five"};
  static constexpr Words NumbersHindi{"एक", "दो", "तीन", "चार", "पाँच"};
  static constexpr Words NumbersFrench{"un", "deux", "trois", "quatre", "cinq"};
  static constexpr Words NumbersItalian{"uno", "due", "tre", "quattro", "cinque"};

  engine::Handle<engine::Label> NumberLabel, NumberTextLabel;
  /// The font of every lesson but the Hindi one.
  engine::Font EnglishAtlas = engine::Font::Latin;
  /// The number to show next.
  int Count = 1;

  void ResetCount() { Count = 1; }

 private:
  void OnShow() override;
};

/// The card, hidden. A cut-scene shows its next number with the call "ShowCount", and hides it with "HideCount" or by
/// ending.
Counting& BuildCounting(engine::Object& parent);

}  // namespace tollimo
