/*
 * Fills a tray's button with a decoration or a quiz answer, and turns a tap on it into a broker
 * message. UpdateUI stores the type and the id that HandleItemClicked reads later. A tap on a
 * decoration publishes the piece found by that id, while a tap on an answer compares pictures and
 * may stop the whole tray.
 */
#include "rooms/trays/tray_item.h"

#include "content/decorations.h"
#include "content/question.h"
#include "engine/render/sprite.h"
#include "framework/messaging/message_broker.h"
#include "rooms/trays/tray.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void TrayItem::UpdateUI(engine::Color buttonColor, const std::string& iconImage, float scaleFactor, TrayItemType itype,
                        const std::string& id, bool showOverlay, float rotation) {
  ItemType = itype;
  ItemId = id;
  // The id of an answer is its question's, so the picture's name tells the answers to one question
  // apart.
  object().alias = itype == TrayItemType::Republic ? iconImage : id;
  // Each festival's buttons draw from its own atlas.
  const auto atlas = itype == TrayItemType::Birthday    ? &AssetManager::BirthdayAtlas
                     : itype == TrayItemType::Christmas ? &AssetManager::ChristmasAtlas
                                                        : &AssetManager::RepublicAtlas;
  ShowPicture(atlas, iconImage, buttonColor, scaleFactor, rotation);
  if (!showOverlay || !OverlaySprite) return;
  OverlaySprite->SetPicture(iconImage + "_overlay");
  OverlaySprite->SizeToPicture().Show();
}

void TrayItem::HandleItemClicked() {
  // The id is empty until UpdateUI has given one.
  if (ItemId.empty()) return;
  switch (ItemType) {
    case TrayItemType::Republic:
      return Answer();
    case TrayItemType::Christmas:
      return MessageBroker::Publish(Messages::ChristmasTreeRefresh, "item",
                                    TreeDecorationManager::GetTreeItemById(ItemId));
    case TrayItemType::Birthday:
      return MessageBroker::Publish(Messages::BirthdayCakeRefresh, "item",
                                    CakeDecorationManager::GetCakeItemById(ItemId));
  }
}

void TrayItem::Answer() {
  const auto question = QuestionManager::GetQuestionById(ItemId);
  // An id that finds no question gives no answer, and that counts as wrong.
  const auto answer = question ? question->CorrectAnswer() : nullptr;
  const bool isRight = answer && answer->Image() == ItemSprite->Picture();
  if (isRight && parent) {
    // Comes before the colour is reset, or the dimming would cover the right picture too.
    parent->EnableItems(false);
    // The right picture stays bright among the dimmed ones.
    ItemSprite->SetColor({});
  }
  // Sent for a wrong answer too, which leaves the tray's buttons as they are.
  MessageBroker::Publish(Messages::QuizAnswer, "isans", isRight);
}

}  // namespace tollimo
