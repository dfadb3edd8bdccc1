#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

/// A message with one button, and on some panels a header or pictures.
class SingleButtonPopupScript final : public engine::Component {
 public:
  using Callback = std::function<void(bool)>;
  using Text = const std::string&;

  engine::Handle<engine::Button> PositiveButton;
  engine::Handle<engine::Label> TextLabel, PositiveButtonLabel;
  // A panel may lack these.
  engine::Handle<engine::Label> HeaderLabel;
  engine::Handle<engine::Sprite> IconSprite, ItemSprite;

  void ShowPopup(Text header, Text text, Text btnText, Callback callback);
  /// An empty icon keeps the panel's own; an empty item leaves the icon alone in the middle.
  void ShowPopup(Text header, Text text, Text btnText, Text icon, Text item, Callback callback);
  void OKButtonTapped();
  void ClosePopup() { Hide(); }

 protected:
  void OnCreate() override;

 private:
  Callback m_Callback;
};

// Each is made hidden, under the name that follows "Build". The button is "PositiveButton".
/// Without a header.
SingleButtonPopupScript& BuildSingleButtonPopup(engine::Object& parent);
/// With a header.
SingleButtonPopupScript& BuildStartupPopup(engine::Object& parent);
/// With a header, an icon and an item's picture.
SingleButtonPopupScript& BuildDownloadPopup(engine::Object& parent);

}  // namespace tollimo
