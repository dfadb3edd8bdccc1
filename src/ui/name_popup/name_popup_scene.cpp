/*
 * Builds the popup that asks for the name, with a single text field and a button to finish.
 */
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/name_popup/name_popup_script.h"
#include "ui/name_popup/player_name.h"

namespace tollimo {

NamePopupScript& BuildNamePopup(engine::Object& parent) {
  const auto frame = look::PopupFrame(parent, "NamePopup", {480, 520}, "Hello!");
  auto& popup = frame.root.Add<NamePopupScript>();
  look::Icon(frame.panel, "Face", "tollimo_2d", {-124, 96}, 180);
  auto& bubble = look::Slab(frame.panel, "Bubble", "Kit_Bubble", {88, 104}, {230, 130});
  look::Text(bubble.object(), "Question", "What is your name?", {0, 2}, 34, {190, 96});

  popup.NameInput = look::TextField(frame.panel, "NameInput", {0, -56}, 390, "Your name");
  popup.NameInput->max_characters = player_name::kLongest;
  auto& done = look::DoneButton(frame.panel, "NameDoneButton", {0, -170});
  // The button submits the field instead of calling the script, so a name takes the same way
  // through OnSubmit however it is sent.
  done.OnClick.Add(&*popup.NameInput, &engine::TextInput::Submit);
  // The back key is tied to the same button, as this popup has no close button.
  frame.root.Add<BackKeyButtonHandler>(done);
  return popup;
}

}  // namespace tollimo
