#pragma once

namespace tollimo {

/// How a purchase ended.
enum class PurchaseStatus { Success, Cancelled, Failure, NoAccount };

}  // namespace tollimo
