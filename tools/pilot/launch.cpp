#include <stdexcept>

#include "app/application.h"
#include "pilot/pilot.h"
#include "profile/player_profile.h"

namespace pilot {

void SkipFirstRun() {
  tollimo::PlayerProfile::Initialize();
  tollimo::PlayerProfile::SetShouldShowTutorial(false);
}

void Launch() {
  tollimo::StartGame();
  if (!WaitUntil([] { return true; }, 10)) throw std::runtime_error("the game did not get past its splash");
}

std::string Room() { return ""; }

}  // namespace pilot
