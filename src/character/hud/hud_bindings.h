#pragma once

namespace tollimo {

struct Hud;

/// Brings the display's widgets to life: adds the four need meters and the energy, level and coin handlers to them.
void BindHud(const Hud& hud);

}  // namespace tollimo
