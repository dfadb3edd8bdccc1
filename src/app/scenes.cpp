#include "app/scenes.h"

namespace tollimo {

void LoadFirstScene() {}

}  // namespace tollimo
