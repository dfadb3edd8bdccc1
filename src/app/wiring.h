#pragma once

namespace tollimo {

/// Fills the hooks through which a lower layer calls a higher one. Calling it again does nothing.
void ConnectLayers();

}  // namespace tollimo
