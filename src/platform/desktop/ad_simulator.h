#pragma once

#include <functional>
#include <string_view>

/// What the desktop's ad networks share. They contact nobody, and every ad is the same picture of our own.
///
/// The setting "simulated_ad_outcome" scripts them. Empty, an ad goes on the screen and the player decides; "watched",
/// "skipped" and "failed" end every show that way on the next frame; with "no_fill" nothing loads.
namespace platform::ad_simulator {

enum class Kind { RewardedVideo, Interstitial };
enum class Outcome { Watched, Skipped, Failed };

/// Draws an ad over the game, and keeps touches and keys from it meanwhile.
class Screen {
 public:
  virtual ~Screen() = default;
  /// Calls back once, after the ad has gone, and never inside this call.
  virtual void Play(Kind kind, std::function<void(bool to_the_end)> done) = 0;
};

/// The screen must uninstall itself, with null, before it goes. Without one, an ad counts as watched.
void Install(Screen* screen);

/// Whether a network would find an ad now. None does offline.
bool HasFill();
/// Tells on the next frame whether an ad was found.
void Load(std::function<void(bool found)> done);
/// Always ends with an outcome, on a later frame. It fails if nothing was `loaded`, or while another ad is showing.
void Show(Kind kind, bool loaded, std::function<void(Outcome)> done);
bool IsShowing();

/// Writes what a network was asked to the debug log.
void Note(std::string_view network, std::string_view call);

}  // namespace platform::ad_simulator
