/*
 * Keeps a food's count in the preferences and mirrors it in a label. Each change goes through
 * Store, which writes first and then has Refrash read the value back.
 */
#include "rooms/counted_kitchen/item.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/storage/preferences.h"
#include "rooms/counted_kitchen/level_lock.h"

namespace tollimo {

void Item::OnStart() {
  Refrash();
  object().Get<engine::Button>()->OnClick.Add(this, &Item::HandleButtonTapped);
}

void Item::HandleButtonTapped(engine::Object& button) {
  // Taps are dropped until SetLockingUnlocking has supplied a callback and found the food
  // unlocked.
  if (isTouchEnable && _CallBack) _CallBack(button);
}

int Item::GetCount() const { return Preferences::GetInt(m_name); }

void Item::Store(int count) {
  Preferences::SetInt(m_name, count);
  Refrash();
}

void Item::Refrash() {
  constexpr engine::Color kGreen{0.1f, 1, 0.1f, 1}, kWhite{1, 1, 1, 1};
  m_count = GetCount();
  m_countlbl->SetText(m_count < 1 ? "+" : std::to_string(m_count));
  m_countlbl->SetColor(m_count < 1 ? kGreen : kWhite);
}

void Item::SetLockingUnlocking(Callback callBack) {
  _CallBack = std::move(callBack);
  isTouchEnable = ShowLevelLock(*m_LockImage, m_name);
  object().Get<engine::Button>()->SetEnabled(isTouchEnable);
  // Without isShowCountLabel the label's visibility is left as it is.
  if (isShowCountLabel) m_countlbl->SetActive(isTouchEnable);
  Refrash();
}

}  // namespace tollimo
