#pragma once

namespace tollimo {

/// What a tray holds, and so what a tap on one of its buttons publishes.
enum class TrayItemType { Birthday, Christmas, Republic };

}  // namespace tollimo
