/*
 * Lights a television at each showing: OnShow darkens the picture and starts a colour tween, and
 * the end of that tween decides whether the icon appears.
 */
#include "ui/buttons/video_button.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweeners.h"

namespace tollimo {

void VideoButton::OnCreate() { tvTween->OnFinished.Add(this, &VideoButton::TVTweenDone); }

void VideoButton::OnShow() {
  Icon->Hide();
  TVSprite->SetColor(engine::Color::Hex(0x000000, 0.5f));
  ShowTVStart();
}

void VideoButton::ShowTVStart() {
  engine::BeginTween<engine::TweenColor>(TVSprite->object(), 0.3f, engine::Color::Hex(0xFFFFFF)).delay = 0.4f;
}

// The fade starts at an alpha of 0.5, so the icon waits for a fully opaque picture.
void VideoButton::TVTweenDone() { Icon->SetActive(TVSprite->GetColor().a >= 1); }

}  // namespace tollimo
