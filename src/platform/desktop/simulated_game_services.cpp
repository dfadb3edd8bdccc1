// Stands in for the game services with one test player on this machine, whose sign-in and achievements last across
// runs. It contacts nobody.

#include <algorithm>

#include "engine/resources/deployment.h"
#include "engine/scene/frame_loop.h"
#include "platform/desktop/service_records.h"
#include "platform/device.h"
#include "platform/dialog_host.h"
#include "platform/game_services.h"

namespace platform {
namespace {

using engine::FrameLoop;

constexpr char kSignedIn[] = "signed_in";
// The two states that an achievement's record can hold. No record means that it is still hidden.
constexpr char kUnlocked[] = "unlocked", kRevealed[] = "revealed";
constexpr char kTrophy[] = "Ui_Trophy";

// Holds the name of a setting and not the id itself, since the id is looked up in the deployment
// whenever it is needed.
struct Achievement {
  /// The deployment setting that holds its id.
  const char* setting;
  const char* icon;
  const char* title;
  const char* task;
};

// The order here is the order of the rows in the achievements dialog.
constexpr Achievement kAchievements[] = {
    {"achievement_rookie_id", "Ui_Star", "Rookie", "Reach level 2"},
    {"achievement_all_fall_down_id", "tollimo_2d", "All Fall Down", "Make Tollimo tumble"},
    {"achievement_dance_master_id", "Ui_Dance", "Dance Master", "Dance every dance"},
    {"achievement_piano_master_id", "Ui_MusicRoom", "Piano Master", "Play every song"},
    {"achievement_energy_refill_id", "Laddoo", "Full of Energy", "Refill energy with ladoos"},
    {"achievement_chef_unlock_id", "Ui_Birthday", "Little Chef", "Hold ten birthday parties"},
};

// Compares the id with each entry's setting. Null means that the id is not in the table, which
// callers treat as an achievement named by the game's settings. The pointer leads into the
// constant table and stays valid.
const Achievement* Known(const std::string& id) {
  const auto found = std::find_if(std::begin(kAchievements), std::end(kAchievements), [&id](const Achievement& known) {
    return engine::Deployment::Text(known.setting) == id;
  });
  return found == std::end(kAchievements) ? nullptr : found;
}

// Keeps the sign-in, the states and the step counts in three separate records, so signing out
// leaves the achievements as they were. Unlock, Reveal and Increment do nothing while signed out.
// The overrides are private here and are reached through GameServices.
class SimulatedGameServices final : public GameServices {
  // A missing record reads as 0, so the first run starts signed out.
  bool IsSignedIn() override { return _account.Number(kSignedIn) == 1; }
  PlayerInfo LocalPlayer() override { return IsSignedIn() ? PlayerInfo{"g0000000001", "Test Player"} : PlayerInfo{}; }

  void Authenticate() override {
    if (!Device::Current().IsOnline()) return FrameLoop::Post([this] { OnAuthFailed(kServiceUnreachable); });
    const auto answer = [this](int button) {
      if (button != 0) return OnAuthFailed("Cancelled");
      // Must come before the event: LocalPlayer gives an empty player until this record is set.
      _account.Set(kSignedIn, "1");
      OnAuthSucceeded(LocalPlayer().id);
    };
    DialogHost::Current().Show({
        .title = "Game services (simulated)",
        .text =
            "Sign in as Test Player to collect achievements.\nThis is a test account. Nothing leaves this computer.",
        .buttons = {"Sign in", "Cancel"},
        .on_answer = answer,
        .icon = "gp_icon",
    });
  }

  void SignOut() override {
    _account.Set(kSignedIn, "0");
    // The record has already changed when this is raised, so IsSignedIn is false for listeners and
    // for the caller right after SignOut.
    FrameLoop::Post([this] { OnSignedOut(); });
  }

  void ShowAchievements() override {
    Dialog list{.title = "Achievements (simulated)", .buttons = {"Close"}};
    for (const Achievement& known : kAchievements) list.rows.push_back(Row(engine::Deployment::Text(known.setting)));
    // The game's settings may name achievements of their own, which show once the game has mentioned them.
    for (const auto& [id, state] : _states.All()) {
      // Ids from the table already have their row above and would appear twice.
      if (!Known(id)) list.rows.push_back(Row(id));
    }
    DialogHost::Current().Show(std::move(list));
  }

  void Unlock(const std::string& id, bool notify) override {
    // An achievement that is already unlocked stops here, so its toast is not shown again.
    if (!IsSignedIn() || _states.Text(id) == kUnlocked) return;
    _states.Set(id, kUnlocked);
    if (!notify) return;
    // Built after the state is stored, so the row is marked done. Its task text then gives way to
    // the announcement.
    DialogRow toast = Row(id);
    toast.text = "Achievement unlocked (simulated)";
    DialogHost::Current().ShowToast(toast);
  }

  void Reveal(const std::string& id) override {
    // Writes just where there is no state yet, so an unlocked achievement never falls back to
    // revealed.
    if (IsSignedIn() && _states.Text(id).empty()) _states.Set(id, kRevealed);
  }

  void Increment(const std::string& id, int steps) override {
    if (!IsSignedIn() || steps <= 0) return;
    // The first step makes a hidden achievement visible; for one with a state this changes
    // nothing.
    Reveal(id);
    // Added in 64 bits, because the sum of two ints may not fit an int. With 3 recorded, 2 more
    // steps store "5". No goal is compared here, so steps alone do not unlock anything.
    _steps.Set(id, std::to_string(std::int64_t{_steps.Number(id)} + steps));
  }

  DialogRow Row(const std::string& id) const {
    const Achievement* known = Known(id);
    // An id outside the table gets the trophy, with the id itself as its title and no task.
    DialogRow row = known ? DialogRow{known->icon, known->title, known->task} : DialogRow{kTrophy, id};
    // Five steps toward "Rookie" show as "Rookie (5)"; without steps the title stays bare.
    if (_steps.Number(id) > 0) row.title += " (" + _steps.Text(id) + ")";
    row.done = _states.Text(id) == kUnlocked;
    return row;
  }

  ServiceRecords _account{"game_services"}, _states{"achievements"}, _steps{"achievement_steps"};
};

}  // namespace

GameServices& GameServices::Current() {
  static SimulatedGameServices service;
  return service;
}

}  // namespace platform
