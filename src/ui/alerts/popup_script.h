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

/// The alert with a header, a text and up to two buttons. A button whose text is empty is left out.
class PopupScript final : public engine::Component {
 public:
  using Callback = std::function<void(bool positive)>;
  using Text = const std::string&;

  engine::Handle<engine::Label> m_HeaderText, m_BodyText, m_PositiveButtonText, m_NegativeButtonText;
  engine::Handle<engine::Button> m_PositiveButton, m_NegativeButton;
  float LeftX = -120, RightX = 120;

  /// `changeYesNo` swaps the buttons' sides; `isShortCircuit` gives the positive answer at once. No icon is shown.
  void Show(Text headerText, Text popupIcon, Text bodyText, Text positiveButtonText, Text negativeButtonText,
            Callback callback, bool changeYesNo, bool isShortCircuit);
  void Show(Text headerText, Text popupIcon, Text bodyText, Text positiveButtonText, Text negativeButtonText,
            Callback callback, bool closeOnTap);
  /// Leaves the negative button and the layout as they were.
  void Show(Text headerText, Text bodyText, Text positiveButtonText, Callback callback);

  void OnPositiveButtonTap() { Answer(true); }
  void OnNegativeButtonTap() { Answer(false); }
  void ClosePopup() { Hide(); }
  /// The callback may still change its mind about the tap that it is being told of.
  void SetCloseOnTap(bool closeOnTap) { m_CloseOnTap = closeOnTap; }

 protected:
  void OnCreate() override;

 private:
  void LayOutButtons(bool swapped);
  void Answer(bool positive);

  Callback m_Callback;
  bool m_CloseOnTap = true;
};

/// The alert, hidden, as "AlertPopup". Its buttons are "PositiveButton" and "NegativeButton".
PopupScript& BuildAlertPopup(engine::Object& parent);

}  // namespace tollimo
