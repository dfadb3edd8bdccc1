/*
 * Lays out the sheet of reminders as a heading with up to four tappable rows, and creates the
 * lasting object that carries the tray. The sheet's height follows from the row count, and the
 * rows are then placed downwards from its top edge. Click handlers are attached by the caller,
 * which pairs rows[i] with entries[i], so rows must keep the entries' order.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "services/notifications/notification_tray.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

constexpr float kWidth = 552, kHeading = 46, kRow = 84, kFoot = 20;
constexpr std::size_t kMostRows = 4;

/// The child cannot read, so a reminder shows where it leads.
const char* PictureFor(const std::string& data) {
  static constexpr std::pair<const char*, const char*> kPictures[] = {
      {"Kitchen|", "Ui_Kitchen"}, {"Washroom|", "Ui_Washroom"},          {"Bedroom|", "Ui_Bedroom"},
      {"Current|", "Ui_Energy"},  {"LivingRoom|myb", "MysteryBox_free"},
  };
  // The first matching start wins. Data that begins with "LivingRoom|" but does not go on with
  // "myb" matches nothing and gets "AppIcon".
  for (const auto& [start, picture] : kPictures) {
    if (data.starts_with(start)) return picture;
  }
  return "AppIcon";
}

Object& BuildRow(Object& sheet, const std::string& name, const platform::SimulatedNotifications::Entry& entry,
                 float y) {
  const Vec2 size(kWidth - 40, kRow - 4);
  Object& row = look::Slab(sheet, name, "Kit_Card", {0, y}, size).object();
  look::Tappable(row, size);
  look::Icon(row, "Picture", PictureFor(entry.data), {-208, 2}, 56);
  look::Text(row, "Text", entry.text, {36, 2}, 22, {400, 56}).align = engine::Align::Left;
  return row;
}

}  // namespace

TrayView BuildTrayView(Object& parent, const NotificationTray::Entries& entries) {
  // Entries past the fourth get no row, so view.rows can be shorter than entries.
  const std::size_t count = std::min(entries.size(), kMostRows);
  const Vec2 size(kWidth, kHeading + static_cast<float>(count) * kRow + kFoot);
  const Vec2 at(0, (engine::kScreenSize.y - size.y) / 2 - 8);
  TrayView view{look::Slab(parent, "NotificationTray", "Kit_Sheet", at, size).object()};
  look::Blocker(view.sheet, size);
  look::PopIn(view.sheet);

  const float top = size.y / 2;
  look::Text(view.sheet, "Heading", "Reminders (simulated)", {0, top - 26}, 21).SetColor(look::kSoftInk);
  for (std::size_t i = 0; i < count; ++i) {
    // The half row gives the row's centre. With two entries the sheet is 46 + 168 + 20 = 234 high
    // and top is 117, so the rows sit at 29 and -55.
    const float y = top - kHeading - (static_cast<float>(i) + 0.5f) * kRow;
    view.rows.emplace_back(BuildRow(view.sheet, "Reminder" + std::to_string(i), entries[i], y));
  }
  return view;
}

NotificationTray& BuildNotificationTray(Object& parent) {
  Object& root = look::Group(parent, "Notifications", look::depth::kSystemDialogs - 100);
  root.persistent = true;
  return root.Add<NotificationTray>();
}

}  // namespace tollimo
