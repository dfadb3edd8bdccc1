/*
 * Animates the level bar through one tween that is restarted for each change. An ordinary gain
 * runs straight to its value. A level-up takes two runs: up to full, then, when the tween reports
 * its end, from empty to the latest value.
 */
#include "character/level/level_progress_bar_script.h"

#include "engine/tween/tweeners.h"
#include "engine/ui/slider.h"

namespace tollimo {

void LevelProgressBarScript::OnStart() { BarTween->OnFinished.Add(this, &LevelProgressBarScript::OnTweenFinished); }

void LevelProgressBarScript::SetProgressBar(float value, int max, int min) {
  ProgressSlider->SetValue(value);
  maxValue = max;
  minValue = min;
  ShowBounds();
}

void LevelProgressBarScript::ShowMinMaxLabels(bool value) {
  if (MinLabel) MinLabel->SetActive(value);
  if (MaxLabel) MaxLabel->SetActive(value);
}

void LevelProgressBarScript::AnimateProgressBar(float toValue, bool isLevelledUp) {
  // Stored even when no tween starts, so a gain during a level-up still sets where the second run
  // ends.
  newValue = toValue;
  if (!isLevelledUp) {
    // Gains come in bursts, and the fill of a level-up goes on to the newest value by itself.
    if (!isLevelUp) FillTo(toValue, 1);
    return;
  }
  isLevelUp = true;
  FillTo(1, 0.2f);
  // Listeners are called before the fill has run, inside the caller's own call.
  OnLevelledUpAnimationDone();
}

void LevelProgressBarScript::OnTweenFinished() {
  if (!isLevelUp) return;
  // Cleared before the second run, whose end would otherwise start it over again.
  isLevelUp = false;
  ShowBounds();
  ProgressSlider->SetValue(0);
  FillTo(newValue, 0.5f);
}

void LevelProgressBarScript::ShowBounds() {
  if (MinLabel) MinLabel->SetText(std::to_string(minValue));
  if (MaxLabel) MaxLabel->SetText(std::to_string(maxValue));
}

void LevelProgressBarScript::FillTo(float value, float seconds) {
  // Starting from the value on show keeps a restart in mid-run from jumping.
  BarTween->from = ProgressSlider->Value();
  BarTween->to = value;
  BarTween->duration = seconds;
  BarTween->Restart();
}

}  // namespace tollimo
