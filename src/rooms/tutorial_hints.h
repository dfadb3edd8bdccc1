#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

/// A room's part in the first-run tutorial. Outside the tutorial all of these do nothing, or give null.
namespace tollimo {

class FTUEStep;
class FTUESubStep;

/// The current step, provided it has that action and that room. An empty one matches any.
std::shared_ptr<FTUEStep> TutorialStep(std::string_view action = {}, std::string_view room = {});
/// The current sub-step of such a step.
std::shared_ptr<FTUESubStep> TutorialSubStep(std::string_view action = {}, std::string_view room = {});

/// Puts the pointer above something to tap, bobbing sideways.
void PointAbove(const engine::Object& target);

/// The child has done what a step may be waiting for.
void ReportTutorialAction(const std::string& action, const std::string& room);

}  // namespace tollimo
