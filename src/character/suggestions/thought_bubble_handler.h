#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace tollimo {

class BubbleCategory;

/// Decides what Tollimo's thought bubble suggests next, and when. It walks the bubble's categories in order, and
/// remembers its place across runs. Whoever needs the child's attention stops it, and restarts it afterwards.
class ThoughtBubbleHandler final : public engine::Component {
 public:
  static inline engine::Handle<ThoughtBubbleHandler> instance;

  /// Whether a walk may run.
  bool canAnimate = false;
  /// The seconds until the next one.
  float SuggestionTimeInterval = 15;
  /// The suggestions that the present category has made in a row.
  int numShown = 0;

  /// Also hides the bubble and stops the sound that plays.
  void StopSuggestions();
  /// Allows a walk one interval from now.
  void ReStartSuggestions();
  void ResetCanAnimate() { canAnimate = true; }

 private:
  enum class Outcome { Shown, Skip, Next };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Walk();
  Outcome Apply(const BubbleCategory& category);
  Outcome SuggestCare(const BubbleCategory& category, float meter);
  Outcome SuggestSleep(const BubbleCategory& category);
  Outcome SuggestPastime(const BubbleCategory& category);
  Outcome Fallback();
  bool IsCountReached(const BubbleCategory& category) const;

  std::vector<std::shared_ptr<BubbleCategory>> AllCategories;
  int lastCategory = 0;
};

}  // namespace tollimo
