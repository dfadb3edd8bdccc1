#pragma once

#include <optional>
#include <string>

#include "engine/math.h"

namespace pilot {

/// Where a finger would hit the object of that name. Throws, saying why, if it nowhere would.
engine::Vec2 PointToTap(const std::string& name);

}  // namespace pilot
