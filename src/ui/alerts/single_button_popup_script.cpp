/*
 * Fills a popup that has one button, and on a tap calls the callback with true and hides the
 * popup. The longer ShowPopup runs the shorter one first, then sets the pictures if the panel has
 * them.
 */
#include "ui/alerts/single_button_popup_script.h"

#include "engine/render/label.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"

namespace tollimo {

void SingleButtonPopupScript::OnCreate() {
  PositiveButton->OnClick.Add(this, &SingleButtonPopupScript::OKButtonTapped);
}

void SingleButtonPopupScript::ShowPopup(Text header, Text text, Text btnText, Callback callback) {
  Show();
  m_Callback = std::move(callback);
  TextLabel->SetText(text);
  PositiveButtonLabel->SetText(btnText);
  if (HeaderLabel) HeaderLabel->SetText(header);
}

void SingleButtonPopupScript::ShowPopup(Text header, Text text, Text btnText, Text icon, Text item, Callback callback) {
  ShowPopup(header, text, btnText, std::move(callback));
  if (IconSprite && !icon.empty()) IconSprite->SetPicture(icon);
  if (!ItemSprite) return;

  // Hiding the sprite keeps an item from an earlier showing out of sight.
  ItemSprite->SetActive(!item.empty());
  if (!item.empty()) {
    ItemSprite->SetPicture(item);
    ItemSprite->SizeToPicture();
  }
  if (const auto anchor = IconSprite ? IconSprite->object().Get<engine::Anchor>() : nullptr) {
    // Alone, the icon spans -35 to 35; beside an item, it spans -135 to -60 and leaves the right
    // to the item.
    anchor->left = engine::Anchor::Edge{.offset = item.empty() ? -35.f : -135.f};
    anchor->right = engine::Anchor::Edge{.offset = item.empty() ? 35.f : -60.f};
    anchor->Apply();
  }
}

void SingleButtonPopupScript::OKButtonTapped() {
  // The copy keeps the running function alive if it calls ShowPopup, which replaces m_Callback.
  if (const Callback callback = m_Callback) callback(true);
  ClosePopup();
}

}  // namespace tollimo
