#pragma once

namespace tollimo {

/// Tells the parents, once for each kind of trouble in a run, when the child's progress is not being kept and why.
/// The game goes on. Call it once, when the device's dialogs can be shown.
void WatchTheSave();

}  // namespace tollimo
