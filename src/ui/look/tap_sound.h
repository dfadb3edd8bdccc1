#pragma once

namespace look {

/// From now on the sounds of buttons are played, while sound effects are on. A second call does nothing.
/// They have a source of their own, so that a tap neither cuts off nor counts as one of Tollimo's sounds.
void InstallTapSound();

}  // namespace look
