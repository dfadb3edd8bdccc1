/*
 * Adds the behaviour to widgets that already exist. Each slider bound here gets a fill tween and a
 * script on its own object, and the script is then handed the widgets it drives. The scripts use
 * these handles from OnStart on, so they must all be set before that runs. Meters and coins are
 * also attached to the message bus, while energy and level listen to the broker.
 */
#include "character/hud/hud_bindings.h"

#include "character/hud/coin_handlers.h"
#include "character/hud/energy_bar_script.h"
#include "character/level/level_progress_bar_script.h"
#include "character/level/level_xp_handler.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/play_handler.h"
#include "character/needs/sleep_handler.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"
#include "shell/hud/hud.h"

namespace tollimo {

namespace {

engine::TweenSlider& AddFillTween(engine::Slider& slider) {
  // Both ends can be zero here, since the energy and level bars write their own from and to before
  // each Restart.
  return slider.object().Add<engine::TweenSlider>(0.f, 0.f, 0.8f, engine::Ease::Out);
}

template <class Meter>
void BindMeter(const Hud::Meter& widgets, GameMessageType type) {
  // The tween goes on the slider's own object, beside the meter.
  AddFillTween(*widgets.slider);
  widgets.slider->percent_label = widgets.percent;
  auto& meter = widgets.slider->object().Add<Meter>();
  meter.m_slider = widgets.slider->object();
  meter.m_lbl_Percent = widgets.percent;
  MessageSubscriberController::Attach(meter, {type});
}

void BindEnergy(const Hud& hud) {
  auto& bar = hud.energy->object().Add<EnergyBarScript>();
  bar.energySlider = AddFillTween(*hud.energy);
  bar.EnergyFXObject = hud.energyEffect;
  bar.BarSprite = hud.energy->bar();
  bar.IconSprite = hud.energyIcon;
}

void BindLevel(const Hud& hud) {
  engine::Object& holder = hud.level->object();
  // MinLabel and MaxLabel are left unset, which the bar allows for by checking them before use.
  auto& bar = holder.Add<LevelProgressBarScript>();
  bar.ProgressSlider = hud.level;
  bar.BarTween = AddFillTween(*hud.level);

  auto& experience = holder.Add<LevelXPHandler>();
  experience.m_slider = holder;
  // The bar is made first because the experience handler starts its animation and listens to its
  // event.
  experience.LevelProgressBar = bar;
  experience.m_levellbl = hud.levelLabel;
  experience.m_rewardlbl = hud.levelReward;
  experience.PlayerName = hud.playerName;
  experience.PlayerFBAvatar = hud.avatar->object();
}

}  // namespace

void BindHud(const Hud& hud) {
  BindMeter<FeedHandler>(hud.feed, GameMessageType::FEED);
  BindMeter<CleanHandler>(hud.clean, GameMessageType::CLEAN);
  BindMeter<SleepHandler>(hud.sleep, GameMessageType::SLEEP);
  BindMeter<PlayHandler>(hud.play, GameMessageType::PLAY);
  BindEnergy(hud);
  BindLevel(hud);

  // Beside the level, because the coin label is hidden in some rooms and its handler must start in any.
  auto& coins = hud.level->object().Add<CoinLabelHandler>();
  coins.m_label = hud.coinLabel;
  MessageSubscriberController::Attach(coins, {GameMessageType::UPDATE_COINS});
}

}  // namespace tollimo
