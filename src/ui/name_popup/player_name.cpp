/*
 * Checks the length of a name and words the alerts for one that is refused or could not be
 * updated.
 */
#include "ui/name_popup/player_name.h"

#include "engine/ui/text_input.h"
#include "framework/device/etcetera.h"

namespace tollimo::player_name {

bool CheckLength(const std::string& name) {
  // Counts characters and not bytes: "Zé" has three bytes in UTF-8, but is still too short.
  if (engine::CountCharacters(name) >= 3) return true;
  Etcetera::ShowAlert("Name Change", name.empty() ? "Please enter a name!" : "Name must be more than 3 characters!",
                      "Ok");
  return false;
}

bool IsConnectionError(const std::string& error) { return error.find("JSON") != std::string::npos; }

void ShowUpdateFailure(const std::string& error) {
  // The backend's own text is shown only when it says something about the name; an empty or
  // connection error gets the general advice.
  const bool hasReason = !error.empty() && !IsConnectionError(error);
  Etcetera::ShowAlert("Change Name",
                      hasReason ? error : "There was an error while updating. Please check internet connection", "Ok");
}

}  // namespace tollimo::player_name
