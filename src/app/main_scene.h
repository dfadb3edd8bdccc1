#pragma once

namespace tollimo {

/// The house: Tollimo, the rooms, the heads-up display and the popups. It runs inside Scene::Build.
void BuildMainScene();

}  // namespace tollimo
