#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tollimo {

namespace CakeFlavor {
inline constexpr char Chocolate[] = "Chocolate";
inline constexpr char Vanilla[] = "Vanilla";
}  // namespace CakeFlavor

/// A cake, by the names of its parts.
struct Cake {
  std::string Flavor, Icing, Sprinkles, CenterPiece;
};

/// Names the flavour that a button stands for.
class CakeButton final : public engine::Component {
 public:
  std::string CakeFlavor;
};

}  // namespace tollimo
