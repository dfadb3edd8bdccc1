/*
 * Builds the Republic Day room: the fort as scenery, three buttons in a row, the quiz with its
 * clue, and the way out. The handles set here are the ones RepublicScene uses without a null
 * check, so each has to be filled before the room is shown. Answers in the quiz reach the cheer by
 * message and not through the room component.
 */
#include "activities/quiz/quiz_clue.h"
#include "activities/quiz/quiz_loader.h"
#include "content/item_ids.h"
#include "framework/messaging/message_broker.h"
#include "rooms/festival_look.h"
#include "rooms/republic_day/republic_room.h"
#include "rooms/trays/placing.h"
#include "rooms/trays/tray_look.h"

namespace tollimo {
namespace {

using engine::Object;

void BuildQuiz(RepublicScene& parade) {
  Object& room = parade.object();
  parade.QuizLoader = look::TrayPlace(room, "QuizLoader").Add<QuizLoader>();
  look::Dress(*parade.QuizLoader);
  AddQuizClue(*parade.QuizLoader, {-166, 262});

  // The cheer belongs to the room, so that the last one outlasts the quiz.
  auto& cheer = look::Effect(room, "Cheer", "Popper", {0, -330});
  // The effect hides itself at the end of each run, and the next right answer replays it.
  cheer.hide_when_done = true;
  MessageBroker::Subscribe(Messages::QuizAnswer, &cheer, [&cheer](const JsonObject& parameters) {
    // Wrong answers are passed over, and so are right ones that arrive while the room is hidden.
    if (parameters["isans"].AsBool() && cheer.object().Parent()->ActiveSelf()) placing::Replay(cheer);
  });
}

}  // namespace

RepublicScene& BuildRepublicRoom(Object& parent) {
  using look::Tone;
  Object& room = look::Room(parent, "RepublicRoom");
  auto& parade = room.Add<RepublicScene>();
  parade.FortBG = look::Picture(look::Scenery(room), "FortBG", "Republic_Fort", {0, 122}).object();
  // Saffron, white and green.
  parade.DrumButton =
      look::TreatButton(room, "DrumButton", "Republic_Drum", DailyItemTypes::RepublicDrums, -160, Tone::Orange);
  // The row is spaced by 160: drum at -160, quiz at 0, jet at 160.
  parade.QuizButton = look::TreatButton(room, "QuizButton", "Ui_Quiz", "", 0, Tone::Cream);
  parade.JetButton =
      look::TreatButton(room, "JetButton", "Republic_Jet", DailyItemTypes::RepublicJets, 160, Tone::Green);
  BuildQuiz(parade);
  parade.CloseButton = look::WayOut(room);
  return parade;
}

}  // namespace tollimo
