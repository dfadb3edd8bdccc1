#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace tollimo {

/// One food of the counted kitchen, on an object with a button. It shows how many portions are left, or a "+" when
/// more must be bought, and is locked until the player reaches the food's level.
class Item final : public engine::Component {
 public:
  using Callback = std::function<void(engine::Object& button)>;

  /// The food's element id, which is also the preference key of its count.
  std::string m_name;
  engine::Handle<engine::Label> m_countlbl;
  /// Has a label for the level.
  engine::Handle<engine::Object> m_LockImage;
  int m_count = 0;
  bool isTouchEnable = false;
  /// Whether the lock hides the count.
  bool isShowCountLabel = true;

  void HandleButtonTapped(engine::Object& button);
  int GetCount() const;
  void Reduce() { Store(GetCount() - 1); }
  void Add() { Store(m_count + 1); }
  /// Reads the count again, and shows it.
  void Refrash();
  /// The callback gets the taps, unless the food is locked.
  void SetLockingUnlocking(Callback callBack);

 private:
  void OnStart() override;
  void Store(int count);

  Callback _CallBack;
};

}  // namespace tollimo
