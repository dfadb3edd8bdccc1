/*
 * Builds a hidden group, attaches the script that drives it, and fills in the button handles that
 * the chosen variant calls for. The group is shown last, because the script's OnCreate subscribes
 * only to the buttons that are set by then.
 */
#include "services/facebook/facebook_connect_script.h"
#include "ui/look/look.h"

namespace tollimo {

FacebookConnectScript& BuildFacebookConnect(engine::Object& parent, FacebookButtons buttons, engine::Vec2 at,
                                            engine::Vec2 size) {
  engine::Object& root = look::Group(parent, "FacebookConnectObject", 0, at);
  // It must not come to life before it has its buttons.
  root.Hide();
  auto& panel = root.Add<FacebookConnectScript>();
  // Each button gets the same empty offset, so connect and log out overlap; the script shows one
  // or the other by the login state.
  const auto button = [&](const char* name, const char* icon, const char* text, look::Tone tone) -> engine::Button& {
    return look::IconTextButton(root, name, icon, text, {}, tone, size);
  };
  if (buttons == FacebookButtons::Share) {
    panel.m_ShareButton = button("ShareButton", "Ui_Friends", "Share", look::Tone::Blue);
  } else {
    panel.m_ConnectButton = button("ConnectButton", "Ui_Friends", "Facebook Login", look::Tone::Blue);
  }
  if (buttons == FacebookButtons::ConnectAndLogOut) {
    panel.m_LogOutButton = button("LogOutButton", "Ui_Friends", "Facebook Logout", look::Tone::Purple);
  }
  root.Show();
  return panel;
}

}  // namespace tollimo
