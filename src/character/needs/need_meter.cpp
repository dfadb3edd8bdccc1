/*
 * Runs the life of a need meter: a stored value is loaded into the slider, fill messages tween it
 * upwards, and elapsed clock time is turned into decay steps for the subclasses to apply. The
 * slider holds the live value, while _lastValue follows its changes so that a save does not need
 * the slider. SetUp has to run first, since SaveValues does nothing before it.
 */
#include "character/needs/need_meter.h"

#include <algorithm>

#include "content/rules/actions.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"
#include "framework/messaging/message_broker.h"
#include "framework/storage/local_storage.h"
#include "framework/util/date_time.h"

namespace tollimo {

namespace {

constexpr float kLabelSeconds = 2;
/// Far more than empty any meter, and few enough that a tiny period cannot hang the launch.
constexpr float kMostDecaySteps = 1e6f;

}  // namespace

void NeedMeter::HandleMessage(GameMessage message) {
  if (message.Type != _type) return;
  engine::TweenSlider& tween = FillTween();
  tween.from = Value();
  // At 0.5, an IntValue of 30 gives a target of 0.8.
  tween.to = Value() + static_cast<float>(message.IntValue) / 100;
  tween.Restart();

  // Reward runs even for a full meter, so its side effects still happen; only the experience and
  // the clock restart need a value below 1.
  const int experience = Reward(message);
  if (Value() < 1) {
    MessageBroker::Publish(Messages::AppXPRefresh, "amt", experience);
    RestartClock();
  }
  ShowPercent();
}

void NeedMeter::SaveValues() {
  // One that was never set up knows nothing, and must not write over what is stored.
  if (!_lastValue) return;
  // A value without its clock would decay twice.
  const LocalStorage::Batch batch;
  SaveValue();
  SaveClocks();
}

void NeedMeter::SliderTweenFinished() { FillTween().SetEnabled(false); }

void NeedMeter::PercentAlpha() {
  CancelInvoke("PercentAlpha");
  engine::BeginTween<engine::TweenAlpha>(m_lbl_Percent->object(), kLabelSeconds, 0.f).ease = engine::Ease::Out;
}

float NeedMeter::Value() const { return Bar().Value(); }

void NeedMeter::SetUp() {
  FlashPercent();
  LoadValue();
  Bar().OnChange.Add(this, [this](float value) { _lastValue = value; });
  FillTween().OnFinished.Add(this, &NeedMeter::myOnFinish);
}

void NeedMeter::LoadValue() {
  SetValue(LocalStorage::Instance().GetFloat(_key));
  _lastValue = Value();
}

void NeedMeter::SaveValue() const {
  if (_lastValue) LocalStorage::Instance().SetFloat(_key, *_lastValue);
}

void NeedMeter::SetValue(float value) { Bar().SetValue(value); }

void NeedMeter::FlashPercent() {
  ShowPercent();
  // Without this, the pending fade of an earlier flash would cut the new two seconds short.
  CancelInvoke("PercentAlpha");
  Invoke("PercentAlpha", kLabelSeconds, &NeedMeter::PercentAlpha);
}

void NeedMeter::ShowPercent() { engine::BeginTween<engine::TweenAlpha>(m_lbl_Percent->object(), 0, 1.f); }

engine::Slider& NeedMeter::Bar() const { return *m_slider->Get<engine::Slider>(); }

engine::TweenSlider& NeedMeter::FillTween() const { return *m_slider->Get<engine::TweenSlider>(); }

int NeedMeter::Now() { return static_cast<int>(Util::CurrentUTCTimestamp()); }

int NeedMeter::StartedClock(int stored, void (*store)(const int&)) {
  if (stored != 0) return stored;
  const int now = Now();
  store(now);
  return now;
}

int NeedMeter::TakeDecaySteps(const ActionInfo* action, int& clock) {
  const float period = action ? action->MeterDecreaseTime() : 0;
  const int now = Now();
  const auto elapsed = static_cast<float>(std::int64_t{now} - clock);
  // A null action has period 0 and stops here, before the division; so does a clock that lies in
  // the future.
  if (period <= 0 || elapsed < period) return 0;
  // With a period of 3600 and 9000 seconds gone, 2.5 is cut to 2 steps and the clock moves to now,
  // so the odd 1800 seconds are not carried over.
  clock = now;
  return static_cast<int>(std::min(elapsed / period, kMostDecaySteps));
}

float NeedMeter::Decayed(float value, const ActionInfo& action) {
  // The loss is a share of what is left: with an amount of 10, 0.5 falls to 0.45 and then to
  // 0.405.
  return value + value * action.MeterDecreaseAmt() / -100;
}

std::shared_ptr<ActionItem> NeedMeter::ItemOf(const ActionInfo* action, const GameMessage& message) {
  const std::string id = message.GameElementId.value_or("");
  return action && !id.empty() ? action->GetActionItemById(id) : nullptr;
}

}  // namespace tollimo
