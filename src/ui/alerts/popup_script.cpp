/*
 * Fills the alert, places its one or two buttons and passes the tap on to the caller's callback.
 * The longer Show overloads build on the shorter ones and then change what those have set. Both
 * buttons end in Answer, which calls the callback first and decides about closing afterwards.
 */
#include "ui/alerts/popup_script.h"

#include "engine/render/label.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"

namespace tollimo {
namespace {

constexpr float kSlideDistance = 26;

/// Puts a button in its place, and lets it slide up into it; or takes it away.
void Present(engine::Button& button, bool shown, engine::Vec3 place) {
  const auto slide = button.object().Get<engine::TweenPosition>();
  slide->to = place;
  // For a row of -120 the slide starts at -146.
  slide->from = place - engine::Vec3(0, kSlideDistance, 0);
  shown ? slide->Restart() : slide->PlayReverse();
  button.SetActive(shown);
}

}  // namespace

void PopupScript::OnCreate() {
  m_PositiveButton->OnClick.Add(this, &PopupScript::OnPositiveButtonTap);
  m_NegativeButton->OnClick.Add(this, &PopupScript::OnNegativeButtonTap);
}

void PopupScript::Show(Text headerText, Text bodyText, Text positiveButtonText, Callback callback) {
  SetActive(true);
  m_HeaderText->Show();
  // The callback may be empty: Answer then skips it and goes on to the closing.
  m_Callback = std::move(callback);
  // Undoes what an earlier showing or SetCloseOnTap left behind.
  m_CloseOnTap = true;
  m_HeaderText->SetText(headerText);
  m_BodyText->SetText(bodyText);
  m_PositiveButtonText->SetText(positiveButtonText);
}

void PopupScript::Show(Text headerText, Text, Text bodyText, Text positiveButtonText, Text negativeButtonText,
                       Callback callback, bool changeYesNo, bool isShortCircuit) {
  Show(headerText, bodyText, positiveButtonText, std::move(callback));
  m_NegativeButtonText->SetText(negativeButtonText);
  LayOutButtons(changeYesNo);
  // This must come last, since the answer uses the callback stored above. The alert is closed
  // again before Show returns, unless the callback turns closing off.
  if (isShortCircuit) OnPositiveButtonTap();
}

void PopupScript::Show(Text headerText, Text popupIcon, Text bodyText, Text positiveButtonText, Text negativeButtonText,
                       Callback callback, bool closeOnTap) {
  Show(headerText, popupIcon, bodyText, positiveButtonText, negativeButtonText, std::move(callback), false, false);
  // Set after the call, which has just put it back to true.
  m_CloseOnTap = closeOnTap;
}

void PopupScript::LayOutButtons(bool swapped) {
  const bool has_positive = !m_PositiveButtonText->Text().empty(), has_negative = !m_NegativeButtonText->Text().empty();
  const float positive_x = swapped ? LeftX : RightX, negative_x = swapped ? RightX : LeftX;
  // The row is read from the slide, since the button itself may be half-way there.
  const float row = m_PositiveButton->object().Get<engine::TweenPosition>()->to.y;
  // A button without a partner goes to the middle. With both texts and no swap, the positive one
  // stands at 120 and the negative one at -120; if the negative text is empty, the positive one
  // stands at 0.
  Present(*m_PositiveButton, has_positive, {has_negative ? positive_x : 0, row, 0});
  Present(*m_NegativeButton, has_negative, {has_positive ? negative_x : 0, row, 0});
}

void PopupScript::Answer(bool positive) {
  // A copy, since it may show the alert again with another.
  if (const Callback callback = m_Callback) callback(positive);
  // Read after the callback, so that a SetCloseOnTap made inside it counts for this very tap.
  if (m_CloseOnTap) ClosePopup();
}

}  // namespace tollimo
