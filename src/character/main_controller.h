#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/ball_anim.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class LipSync;
class Rig;
class Texture;
class VoiceRepeater;
}  // namespace engine

namespace tollimo {

class AnimTrigger;
class DailyItem;
class WardRobeOutfit;
enum class SongStoreType;

/// What MainController::ShowAnimation can show.
namespace AnimType {
inline constexpr char Hungry[] = "Hungry";
inline constexpr char Sleepy[] = "Sleepy";
inline constexpr char Dirty[] = "FeelingDirty";
inline constexpr char NeedsBrushing[] = "NeedsBrushing";
inline constexpr char Pointing[] = "Pointing";
}  // namespace AnimType

/// Tollimo himself. He reacts to touches, repeats what the child says, shows what he needs, sleeps, dances, dresses
/// and poses for the rooms, all by setting his animator's parameters. Each heading below is one source file.
class MainController final : public engine::Component {
 public:
  static inline engine::Handle<MainController> instance;
  /// Where his soles rest.
  static constexpr engine::Vec3 kHome{0, -0.69f, 5.12f};

  // Set in the scene.
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Object> CharacterMesh;
  engine::Handle<engine::LipSync> m_lipSync;
  engine::Handle<engine::VoiceRepeater> m_voiceRepeat;
  /// DanceTrigger is the zone whose hits knock him over.
  engine::Handle<AnimTrigger> DanceTrigger, StickTrigger, LeftLegTrigger, RightLegTrigger;
  engine::Handle<engine::Object> CricketBatParent, Pichkari, Umbrella, PartyHat, LeftXyloStick, RightXyloStick;
  std::string DEFAULT_TOLLIMO_HAIR_MESH = "Tufty", DEFAULT_TOLLIMO_MATERIAL;

  /// What the room allows.
  bool CanListen = true, CanTouch = true, m_CanOnlyHitFace = false, IsPlayingInstrument = false;
  /// Whether touches are looked for now.
  bool m_trigger = true;
  bool IsListenerOn = false, m_mute = false, isTalking = false;
  bool isDancing = false, IsJumping = false, isWashing = false, IsDirty = false;
  /// Going to sleep or asleep; and asleep.
  bool IsSleeping = false, IsAsleep = false;
  /// Whether he may show a need.
  bool canAnimate = false;
  bool isPlayingPiano = false, isPlayingXylo = false;
  /// The next dance of the playlist.
  int playlistIndex = 0;
  /// The food and the bath item that he asks for next.
  int foodItemIndex = 0, bathItemIndex = 0;

  // Rooms, greeting and the look of his skin.

  void SceneChanged(bool ShouldListen, bool CanOnlyHitFace, bool allowTouch, bool goToIdleState);
  /// In the tutorial the wave is his entrance, and lasts while `value` is true.
  void ShowWaving(bool value, bool isTutorial);
  void EntryStart();
  void EntryDone();
  void MoveToCenter();
  /// Does nothing during the tutorial.
  void ShowTollimoDirty(bool value);
  /// A skin of the rig, "clean" or "dirty". IsDirty stays as it is.
  void ChangeBodyTexture(const std::string& texture);
  /// Runs the operation that a clip names. Other names, such as a cut-scene's own, are not for him.
  void HandleClipEvent(const std::string& name);

  // Touch.

  void AllowTouch(bool value) { m_trigger = value; }
  void EnableTriggers(bool value) { m_trigger = value; }
  void PunchDone();
  void PlayPunched();
  void RainJump();
  void JumpInRain();
  void ResetJump();
  void JumpedInRain();
  void PunchBoxShake();
  void PlayShowTeeth();

  // Voice.

  /// Does nothing while he is muted or busy, or where he may not listen.
  void StartListeningTalking();
  void StopListeningAndTalking();
  void Mute(bool value);
  void ListenStarted();
  void TalkStarted();
  void TalkingEnded();
  void HandleClipStarted(const std::string& clipName);
  void HandleClipFinished(const std::string& clipName);

  // Needs and sleep.

  /// Shows the first of hunger, dirt and sleepiness that he feels, at most once in 20 seconds.
  void ShowHungryOrSleepy();
  bool IsShowingNeed() const;
  void StopSleepyHungryAnimation();
  void ReStartSleepAnimationCheck();
  void CancelShowHungryOrSleepy();
  void ResetCanAnimate() { canAnimate = true; }
  void PlayFeedMe();
  void PlayStinksSound();
  /// One of AnimType.
  void ShowAnimation(std::string_view type);
  void ShowFeelingFull();
  void ShowNoMoreAnimation();
  void StartSleepAnimation();
  void StartSleepWithoutSoundAnimation();
  void StartAsleepAnimation();
  void DidFallAsleep();
  void StopSleepAnimation();
  void ShowAwakeAnimation(bool value);
  void SetEnterBedroomAnimation();
  void SetExitBedroomAnimation();
  void ShowWashing(bool value);

  // Dances.

  /// The next of the unlocked dances, for its energy.
  void Dance();
  /// The one at that place among them.
  void Dance(int animIndex);
  /// A row of the song picker was chosen.
  void HandleAction(SongStoreType type, int index);
  /// The next dance of the playlist, which has been paid for.
  void PlayDanceList();
  void StopDance();
  void CheckPlaylistEnd();
  bool IsPlaylistEnd() const { return playlistIndex >= static_cast<int>(danceSongItems.size()); }
  bool IsPlaylistStart() const { return playlistIndex == 0; }
  void ResetSongIndex();

  // Outfits, props and poses.

  /// Both do nothing without an outfit. The second also shows it off.
  void SetOutfit(engine::Handle<WardRobeOutfit> outfit);
  void ChangeOutfit(engine::Handle<WardRobeOutfit> outfit);
  /// What an outfit would have him draw that he does not now, to be read before he tries it on.
  std::vector<std::shared_ptr<engine::Texture>> PicturesWearing(const WardRobeOutfit& outfit) const;
  /// Lets him stay in the show-off move until the next outfit or room.
  void StopOutfitWait() { StopRoutine("resetOutfitAnimation"); }
  void ShowPartyHat(bool value);
  void ShowUmbrella(bool value);
  void ShowXyloSticks(bool value);
  void StartPlayingPiano(bool value);
  /// A key was pressed or released.
  void PlayPiano(bool value);
  void StopPiano();
  void StartPlayingXylo(bool value);
  void PlayXylo(bool value);
  void StopXylo();
  void PlaySong(bool value);
  void RandomRainIdleAnim();
  void RandomLookAtSky();
  void ChangeScene();
  void Travel();
  void PlayBall();
  void ShowGameOver();
  void KickBall(BallAnim anim);
  void ShowExcited(int variant);
  void SingBirthdaySong();
  void ShowAskQuestion();
  void ShowIncorrectAnswer();
  /// Where his mouth is on the screen, for what is brought to it.
  engine::Vec2 MouthOnScreen() const;
  /// The hand on that side goes to the key or bar whose top edge is at that screen point, and the other one back to
  /// rest: the instruments' clips reach for these places.
  void ReachForKey(engine::Vec2 top, bool withStick);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause() override;
  void OnResume() override;

  engine::Rig& Body() const;
  /// His own and the umbrella's, which follows him in the rain.
  std::vector<engine::Animator*> RainAnimators() const;
  void TestTouch();
  void RestartNeedsCoolDown();
  /// False if he is dancing already.
  bool BeginDancing(bool endsTutorialStep);
  /// The dance at danceIndex, paid for. Null, with the dancing stopped, when there is none or too little energy.
  std::shared_ptr<DailyItem> TakeNextDance(bool freeInPlaylist);
  /// Whether the song started at once: one on its way starts later, with the moves.
  bool PlayDanceSong(const DailyItem& dance);
  engine::Routine TriggerDance(int index, bool withTheSong);
  void StorePlaylistIndex() const;
  void Wear(const WardRobeOutfit& outfit);
  void HideHandProps();
  void PressKey(bool& playing, bool value, std::string_view flag, int poses);
  void StopInstrument(bool playing, std::string_view trigger, std::string_view flag);
  engine::Routine WaitOutClips();
  engine::Routine ResetOutfitAnimation();
  engine::Routine ResetRainAnimation();
  void StopRainWait() { StopRoutine("resetRainAnimation"); }

  int danceIndex = 0;
  std::vector<std::shared_ptr<DailyItem>> danceSongItems;
  int pose = 1;
};

/// Tollimo at his home in the room, as "Tollimo", with his touch zones, props and voice.
MainController& BuildTollimo(engine::Object& world);

}  // namespace tollimo
