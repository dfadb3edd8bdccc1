#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

namespace tollimo {
class SpinRewardItem;
}

/// The rules that every screen with a mystery box follows.
namespace tollimo::mystery_box {

/// Below 1 when the living room's free box is due.
std::int64_t SecondsUntilFree();
/// "free" in the living room; elsewhere the type of the current travel location, or "silver".
std::string TypeForRoom();
/// Counts a box screen as opened at home or on a trip.
void CountShowing();

void Grant(const SpinRewardItem& prize);
void Report(const SpinRewardItem& prize, const std::string& boxType);
/// Shows the prize's picture, in its large drawing if it has one.
void Depict(const SpinRewardItem& prize, engine::Sprite& sprite);

}  // namespace tollimo::mystery_box
