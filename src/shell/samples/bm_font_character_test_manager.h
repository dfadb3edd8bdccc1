#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/component.h"

namespace tollimo {

struct LanguageModel {
  std::string name, charcters;
  engine::Font dynamicFont = engine::Font::Latin, bitmapFont = engine::Font::Latin;
};

/// The data of a developer's page for comparing a language's letters in two fonts. No screen opens it.
class BMFontCharacterTestManager final : public engine::Component {
 public:
  std::vector<LanguageModel> AllLangugages;

  /// Null for an unknown language.
  const LanguageModel* GetDataList(const std::string& language) const {
    const auto found = std::find_if(AllLangugages.begin(), AllLangugages.end(),
                                    [&](const LanguageModel& languageModel) { return languageModel.name == language; });
    return found != AllLangugages.end() ? &*found : nullptr;
  }
};

}  // namespace tollimo
