/*
 * Plays through the seasonal rooms, the quiz, the candle scene and the instrument in a launched
 * game, and checks what a child would see or hear. The fixture launches at home, and its helpers
 * then change the room directly instead of finding a way there by taps. Much of what is tested is
 * timing: a scene left early must not act later in another room, so the waits between steps are
 * part of each check.
 */
#include "activities/piano/instrument_manager.h"
#include "activities/piano/piano.h"
#include "activities/quiz/quiz_loader.h"
#include "character/main_controller.h"
#include "content/question.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "profile/settings.h"
#include "rooms/birthday/birthday_room.h"
#include "rooms/diwali/diwali_room.h"
#include "rooms/new_year/new_year_room.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/shell_test.h"
#include "shell/sound/sound_manager.h"
#include "support/synced_document.h"

namespace tollimo {
namespace {

class FestivalRoomsTest : public ShellTest {
 protected:
  FestivalRoomsTest() { LaunchAtHome(); }

  // The short wait lets the room begin to run, so that a test doesn't look at it in the very frame
  // of the change.
  static void Enter(RoomNames room) {
    House().HandleSceneChange(room);
    pilot::Wait(0.2);
  }
  // The setting is written before the message goes out, so that a listener which reads the setting
  // on hearing the message finds the new value.
  static void SwitchSound(bool on) {
    Settings::SetIsSoundFxOn(on);
    MessageBroker::Publish(Messages::SettingsSoundTap);
  }
  // A muted source may still be playing, so both are asked: stopping it and muting it count alike
  // as silence.
  static bool IsHeard(const engine::AudioSource& source) { return source.IsPlaying() && !source.mute; }
  // The loader is looked up among the Republic room's children after the tap and the wait, and the
  // result is dereferenced unchecked, so the room must hold one.
  static QuizLoader& OpenQuiz() {
    Enter(RoomNames::Republic);
    pilot::Tap("QuizButton");
    pilot::Wait(1.6);
    return *House().RepublicRoom->GetInChildren<QuizLoader>();
  }
};

TEST_F(FestivalRoomsTest, TheRainIsHeardAfterItsSongButNotAfterTheChildHasLeft) {
  const engine::AudioSource& loop = *SoundManager::instance->BackgroundMusicSource;
  Enter(RoomNames::Rain);
  EXPECT_FALSE(loop.IsPlaying());
  // The song runs as a cut scene, and the loop must hold back until that scene is over.
  ASSERT_TRUE(pilot::WaitUntil([] { return !CutSceneManager::instance->IsPlaying(); }, 60));
  EXPECT_TRUE(loop.IsPlaying());

  Enter(RoomNames::Default);
  Enter(RoomNames::Rain);
  // This visit is broken off after three seconds. The second that follows the return gives a late
  // loop or umbrella time to turn up where it doesn't belong.
  pilot::Wait(3);
  pilot::Back();
  pilot::Wait(1);
  EXPECT_FALSE(loop.IsPlaying() || MainController::instance->Umbrella->ActiveSelf());
}

TEST_F(FestivalRoomsTest, FireworksObeyTheSoundSwitch) {
  Enter(RoomNames::Festival);
  const engine::AudioSource& diwali = *House().DiwaliRoom->Get<FestivalRoomScene>()->BGAudio;
  EXPECT_TRUE(IsHeard(diwali));
  SwitchSound(false);
  EXPECT_FALSE(IsHeard(diwali));

  // The sound is still off from the Diwali half, so the fireworks must appear here without being
  // heard.
  Enter(RoomNames::NewYear);
  const engine::AudioSource& newYear = *House().NewYearRoom->Get<NewYearRoomScene>()->audioSource;
  pilot::Tap("CountdownButton");
  ASSERT_TRUE(pilot::WaitUntil([] { return pilot::Visible("FXFireworks"); }, 30));
  EXPECT_FALSE(IsHeard(newYear));
  SwitchSound(true);
  // Switching the sound on must bring back only the room on show; the Diwali source, left behind,
  // has to stay unheard.
  EXPECT_TRUE(IsHeard(newYear) && !IsHeard(diwali));
}

TEST_F(FestivalRoomsTest, DiwaliLooksUpOnEntryThenWaitsLongerBeforeTheNextLook) {
  const engine::Animator& body = *MainController::instance->animator;
  int looks = 0;
  bool wasLooking = false;
  // Counts the starts of a look, not the frames it lasts: idle, look, look, idle, look makes two.
  // The wasLooking flag lives outside the lambda, so a look that spans two calls is counted once.
  const auto countLooks = [&](double seconds) {
    // Never true: it only watches every frame.
    (void)pilot::WaitUntil(
        [&] {
          const bool looking = body.State() == "LookAtSky";
          looks += looking && !wasLooking;
          wasLooking = looking;
          return false;
        },
        seconds);
  };
  Enter(RoomNames::Festival);
  // The windows follow on from each other: one look within 14 seconds, the second between 14 and
  // 16, the third by 21.5. The first pause is thus the longer one.
  countLooks(14);
  EXPECT_EQ(looks, 1);
  countLooks(2);
  EXPECT_EQ(looks, 2);
  countLooks(5.5);
  EXPECT_EQ(looks, 3);
}

TEST_F(FestivalRoomsTest, AChildWhoDragsBackToAnAnsweredQuestionCanAnswerItAgain) {
  const QuizLoader& quiz = OpenQuiz();
  pilot::Tap("Quiz_Peacock");
  pilot::Wait(2);
  // A drag of 280 is too short to turn back and leaves the quiz on question 1, while the 360
  // further down returns it to question 0.
  pilot::Drag("Quiz_Elephant", {280, 0});
  pilot::Wait(1);
  EXPECT_EQ(quiz.index, 1);

  // The drag follows the answer at once, and the index must still be 0 after 1.5 seconds: moving
  // on from an answer must not override going back.
  pilot::Tap("Quiz_Elephant");
  pilot::Drag("Quiz_Tiger", {360, 0});
  pilot::Wait(1.5);
  EXPECT_EQ(quiz.index, 0);
  pilot::Tap("Quiz_Peacock");
  pilot::Wait(2);
  EXPECT_EQ(quiz.index, 1);
}

TEST_F(FestivalRoomsTest, AQuizWithoutQuestionsCanOnlyEnd) {
  Deliver<QuestionManager>("");
  const QuizLoader& quiz = OpenQuiz();
  MessageBroker::Publish(Messages::QuizRefresh);
  EXPECT_FALSE(quiz.ActiveSelf());
}

TEST_F(FestivalRoomsTest, ACandleSceneCutShortByLeavingDropsNoBoxAtTheNextParty) {
  Enter(RoomNames::Birthday);
  BirthdayRoomScene& party = *House().BirthdayRoom->Get<BirthdayRoomScene>();
  // Leaves the candle scene one second in, first by the close button and then by a change of room
  // from outside. Both must cancel what the scene had still to do.
  for (const bool byReminder : {false, true}) {
    party.CakeButtonTapped();
    pilot::Wait(1);
    byReminder ? House().GoToRoom("Kitchen") : party.CloseButtonTapped();
    Enter(RoomNames::Birthday);
    // Long enough for a box left over from the abandoned scene to drop. The room must instead look
    // as it does before the cake is tapped.
    pilot::Wait(3);
    EXPECT_TRUE(pilot::CanTap("CakeButton") && pilot::Visible("LeftGiftBoxes") && !pilot::Visible("GiftButton"));
  }
}

TEST_F(FestivalRoomsTest, TheInstrumentPlaysInEachGiftsVoiceAndReportsItsClosingOnce) {
  InstrumentManager& instrument = *InstrumentManager::Instance;
  Piano& piano = *instrument.PianoPanel;
  const std::tuple<GiftType, const char*, const char*> cases[] = {{GiftType::Frog, "FrogNote", "Frog1"},
                                                                  {GiftType::Duck, "DuckNote", "duck"},
                                                                  {GiftType::Chick, "ChickNote", ""},
                                                                  {GiftType::None, "DogNote", ""}};
  // The panel is shown again without being closed in between, so each gift must replace the voice
  // and the picture set by the one before.
  for (const auto& [gift, note, picture] : cases) {
    instrument.ShowPiano(RoomNames::Birthday, gift);
    EXPECT_EQ(piano.SelectedInstrument->Name(), note);
    EXPECT_EQ(piano.PianoDecal->Picture(), picture);
  }
  int ended = 0;
  piano.OnSongFinished.Add(this, [&ended] { ++ended; });
  pilot::Back();
  // The long wait gives a second report time to arrive after the one that closing makes; the count
  // must stay at 1.
  pilot::Wait(20);
  EXPECT_EQ(ended, 1);

  // In the music room the gift has no say: even with the Dog asked for, the first instrument is
  // selected, and no song starts by itself.
  instrument.ShowPiano(RoomNames::MusicRoom, GiftType::Dog);
  EXPECT_TRUE(piano.SelectedInstrument == piano.Instrument1 && instrument.PianoStand->ActiveSelf() &&
              !piano.isPlayingSong);
}

}  // namespace
}  // namespace tollimo
