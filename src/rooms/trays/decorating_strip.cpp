/*
 * Leads the player through trays of pieces for a cake or a tree. FillTrays takes a Decorating,
 * shares out its pieces over trays and schedules them to slide in; the buttons stay hidden until a
 * pick is announced by message. HandlePick then shows the buttons that suit the current index and
 * makes the one that leads on pulse. Arrows, drags and taps on the cake or tree move through the
 * trays, and Done publishes the message named by the Decorating in use.
 */
#include "rooms/trays/decorating_strip.h"

#include <algorithm>

#include "content/decorations.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/messaging/message_broker.h"

namespace tollimo {
namespace {

template <class Manager>
Tray::Items PiecesOf(std::string_view piece) {
  const auto pieces = Manager::OfType(piece);
  // Copies the pieces into the list type that trays take, whatever container the manager returns.
  return {pieces.begin(), pieces.end()};
}

}  // namespace

const Decorating Decorating::kCake = {
    TrayItemType::Birthday,
    {CakeItemTypes::Cake, CakeItemTypes::Icing, CakeItemTypes::Topping, CakeItemTypes::Center},
    PiecesOf<CakeDecorationManager>,
    Messages::BirthdayDoneTap,
};

const Decorating Decorating::kTree = {
    TrayItemType::Christmas,
    {TreeItemType::Ball, TreeItemType::Bell, TreeItemType::Light, TreeItemType::SplChar, TreeItemType::Topper,
     TreeItemType::Gift},
    PiecesOf<TreeDecorationManager>,
    Messages::ChristmasDecoDone,
};

void DecoratingStrip::OnCreate() {
  TrayStrip::OnCreate();
  if (!LeftArrow) return;
  LeftArrow->OnClick.Add(this, &DecoratingStrip::LeftArrowTapped);
  RightArrow->OnClick.Add(this, &DecoratingStrip::RightArrowTapped);
  DoneButton->OnClick.Add(this, &DecoratingStrip::DoneButtonTapped);
}

void DecoratingStrip::ListenToCake() {
  MessageBroker::Subscribe(Messages::BirthdayCakeRefresh, this, [this] {
    // OnHide does not end the subscription, and one strip may listen for both the cake and the
    // tree, so each answer checks first that the strip is showing.
    if (!ActiveInHierarchy()) return;
    isCakeSelected = true;
    HandlePick();
  });
  MessageBroker::Subscribe(Messages::BirthdayCakeTap, this, [this] {
    if (ActiveInHierarchy() && isCakeSelected) MoveOn();
  });
}

void DecoratingStrip::ListenToTree() {
  MessageBroker::Subscribe(Messages::ChristmasTreeRefresh, this, [this] {
    if (ActiveInHierarchy()) HandlePick();
  });
  MessageBroker::Subscribe(Messages::ChristmasTreeTap, this, [this] {
    if (ActiveInHierarchy()) MoveOn();
  });
}

void DecoratingStrip::OnShow() {
  TrayStrip::OnShow();
  // Each visit begins at the first tray.
  index = 0;
  HideButtons();
  rightArrowTween.Complete();
}

void DecoratingStrip::OnHide() {
  TrayStrip::OnHide();
  HideButtons();
}

void DecoratingStrip::HideButtons() {
  for (const auto& button : {LeftArrow, RightArrow, DoneButton}) {
    if (button) button->Hide();
  }
}

void DecoratingStrip::FillTrays(const Decorating& decorating) {
  // Only the address is kept, so a Decorating has to outlive the strip, as the static ones do.
  kind = &decorating;
  for (const char* piece : kind->pieces) PopulateTray(piece, kind->catalogue(piece), Tray::Capacity(piece));
  ScheduleTrays();
  // Until ShowTrays sets the first of these again, UpdateScrollButtons leaves the buttons alone.
  isTraysShown = isCakeSelected = false;
}

void DecoratingStrip::PopulateTray(const std::string& itemType, const Tray::Items& items, int maxOnTray) {
  // This refers to the same list that AddTray appends to, so its size grows during the loop.
  const auto& trays = dictTrays[itemType];
  // A capacity of 0 would be a division by zero below.
  if (maxOnTray < 1) return;
  auto next = items.begin();
  for (std::size_t i = 0; next != items.end(); ++i) {
    // Seven pieces at three to a tray give 7 % 3 = 1 for the first tray, then 6 % 3 = 0, which
    // stands for a full three, and then three again.
    const auto remainder = (items.end() - next) % maxOnTray;
    const Tray::Items share(next, next + (remainder == 0 ? maxOnTray : remainder));
    next += std::ssize(share);
    if (i < trays.size()) {
      trays[i]->AddItemsToTray(share, itemType, GetTrayHeader(itemType), kind->type);
    } else {
      AddTray(itemType, share, kind->type);
    }
  }
}

void DecoratingStrip::AddTray(const std::string& itemType, const Tray::Items& items, TrayItemType tType) {
  dictTrays[itemType].emplace_back(MakeTray(items, itemType, GetTrayHeader(itemType), tType));
}

std::string DecoratingStrip::GetTrayHeader(const std::string& itemType) {
  if (itemType == CakeItemTypes::Cake) return "Select a cake";
  if (itemType == CakeItemTypes::Icing) return "Select an icing";
  if (itemType == CakeItemTypes::Topping) return "Select a topping";
  if (itemType == CakeItemTypes::Center) return "Select a centerpiece";
  // The pieces of the tree have no header.
  return "";
}

void DecoratingStrip::ShowTrays() {
  isTraysShown = true;
  TrayStrip::ShowTrays();
}

void DecoratingStrip::DragFinished() {
  NoteCenteredTray();
  UpdateScrollButtons();
}

void DecoratingStrip::Step(int by) {
  // The outer max is applied last, so index ends at 0 even if LastIndex() should be negative.
  index = std::max(0, std::min(index + by, LastIndex()));
  UpdateScrollButtons();
  CenterOnIndex();
}

void DecoratingStrip::UpdateScrollButtons() {
  if (!isTraysShown || !LeftArrow) return;
  rightArrowTween.Complete();
  // With a last index of 3, tray 0 shows the right arrow alone, trays 1 and 2 show both arrows,
  // and tray 3 shows the left arrow and Done.
  const bool isLast = index >= LastIndex();
  LeftArrow->SetActive(index > 0);
  RightArrow->SetActive(!isLast);
  DoneButton->SetActive(isLast);
}

void DecoratingStrip::DoneButtonTapped() {
  if (DoneButton) DoneButton->Hide();
  MessageBroker::Publish(kind->donePath);
}

void DecoratingStrip::HandlePick() {
  scrollView->SetEnabled(true);
  UpdateScrollButtons();
  // UpdateScrollButtons may have returned before it ended the old pulse. It must be over before a
  // new one starts, or two would work on the same button.
  rightArrowTween.Complete();
  if (!LeftArrow) return;
  // The pulse goes to the button that leads on, and to none while both are hidden.
  engine::Object& next = (RightArrow->ActiveSelf() ? RightArrow : DoneButton)->object();
  if (next.ActiveSelf()) rightArrowTween = engine::Tween::To(next, 0.5f).Scale(1.3f).PingPong(6).Delay(0.3f);
}

// On the last tray the right arrow is hidden, so a tap there means Done.
void DecoratingStrip::MoveOn() { RightArrow && RightArrow->ActiveSelf() ? RightArrowTapped() : DoneButtonTapped(); }

}  // namespace tollimo
