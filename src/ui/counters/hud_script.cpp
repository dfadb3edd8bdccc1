/*
 * Keeps a label in step with the coin or the ladoo balance. The balance is written directly at
 * start, and after that a refresh message makes the counter on the same label run to the new
 * value. A coin message brings its own old and new amounts, while for ladoos the count goes from
 * the number on screen to the profile's balance.
 */
#include "ui/counters/hud_script.h"

#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"
#include "profile/player_profile.h"
#include "shell/sound/sound_manager.h"
#include "ui/counters/tween_label_counter.h"

namespace tollimo {

HUDScript& HUDScript::AddTo(engine::Label& label, HUDType type) {
  HUDScript* script = nullptr;
  // OnCreate reads the counter and the type to choose its subscription, so they are set within the
  // same Build.
  engine::Scene::Build([&] {
    script = &label.object().Add<HUDScript>();
    script->HUDLabel = label;
    script->hudType = type;
    script->tweenCounter = label.object().Add<TweenLabelCounter>();
  });
  return *script;
}

void HUDScript::OnCreate() {
  if (!tweenCounter) return;
  tweenCounter->duration = 1;
  tweenCounter->OnFinished.Add(this, &HUDScript::AnimationDone);
  if (hudType == HUDType::Coin) {
    MessageBroker::Subscribe(Messages::AppCoinsHudRefresh, this, &HUDScript::CoinsChanged);
  } else {
    MessageBroker::Subscribe(Messages::AppLadoosHudRefresh, this,
                             [this] { Count(tweenCounter->Value(), PlayerProfile::Ladoos()); });
  }
}

void HUDScript::UpdateHUD() {
  HUDLabel->SetText(std::to_string(hudType == HUDType::Coin ? PlayerProfile::Coins() : PlayerProfile::Ladoos()));
}

void HUDScript::AnimationDone() { tweenCounter->SetEnabled(false); }

void HUDScript::CoinsChanged(const JsonObject& parameters) {
  const int now = Util::ParseInt(parameters["amount"].ToString()).value_or(PlayerProfile::Coins());
  // An old amount that cannot be read counts as equal to the new one, so the label goes straight
  // to the balance and nothing is taken for spending.
  const int before = Util::ParseInt(parameters["oldamount"].ToString()).value_or(now);
  Count(before, now);
  // Only a drop, such as 120 to 90, goes on to the effect and the sound.
  if (now >= before) return;
  if (CoinSpentFX) CoinSpentFX->Show();
  SoundManager::instance->PlaySound(SoundClips::Coins);
}

void HUDScript::Count(int from, int to) {
  tweenCounter->from = from;
  tweenCounter->to = to;
  tweenCounter->Restart();
}

}  // namespace tollimo
