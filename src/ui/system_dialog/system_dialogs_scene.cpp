/*
 * Builds the widgets of dialogs and toasts. BuildDialogView adds the parts of a dialog to one Rows
 * object, leaving out those without content; a table then stacks them, and the sheet takes its
 * height from the table's bounds. Whatever is to be stacked must therefore be added before
 * Reposition. FillRow draws one entry, and serves both the list in a dialog and the toast.
 */
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "ui/look/look.h"
#include "ui/system_dialog/system_dialogs.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

// Cooler and plainer than the game's own popups: these speak for the device.
constexpr engine::Color kSlate = engine::Color::Hex(0x2E3A52);
// The contents are 64 narrower than the sheet, which leaves 32 on each side.
constexpr float kWidth = 500, kInner = 436, kGap = 18, kButtonHeight = 78;

// `tallest` limits the box for the text; the height then shrinks to what the text takes, so that
// the table leaves no bare space below it.
void AddText(Object& rows, const std::string& name, const std::string& text, float size, float tallest) {
  if (text.empty()) return;
  auto& label = look::Text(rows, name, text, {}, size, {kInner, tallest});
  label.SetColor(kSlate);
  // A little slack, so that measuring again does not shrink it.
  label.size.y = label.TextSize().y + 1;
}

void AddPicture(Object& rows, const std::filesystem::path& file) {
  // No path, an unreadable file and one that does not decode all end the same way, without a
  // picture.
  const auto bytes = file.empty() ? std::nullopt : engine::ReadFile(file);
  if (auto image = bytes ? engine::Image::Decode(*bytes) : std::nullopt) {
    look::Icon(rows, "DialogPicture", "", {}, 260).SetTexture(engine::Texture::FromImage(std::move(*image)));
  }
}

void FillRow(Object& row, const platform::DialogRow& entry) {
  // An entry that is not done is dimmed here, and gets a lock in place of the tick below.
  look::Icon(row, "Icon", entry.icon, {-176, 0}, 58).object().alpha = entry.done ? 1 : 0.45f;
  const auto line = [&row](const char* name, const std::string& text, float y, float size) {
    auto& label = look::Text(row, name, text, {-136, y}, size, {290, size + 8});
    label.SetColor(kSlate);
    // With pivot and alignment on the left, both lines start at x = -136 whatever their length.
    label.pivot.x = 0;
    label.align = engine::Align::Left;
  };
  line("Title", entry.title, 14, 26);
  line("Text", entry.text, -16, 19);
  look::Icon(row, entry.done ? "Done" : "Locked", entry.done ? "Kit_TickGreen" : "Ui_Lock", {184, 0}, 42);
}

void AddList(Object& rows, const std::vector<platform::DialogRow>& entries) {
  if (entries.empty()) return;
  constexpr float kStep = 84, kTallest = 680;
  Object& list = rows.AddChild("DialogList");
  for (int index = 0; const auto& entry : entries) {
    Object& row = list.AddChild(entry.title, {0, -kStep * index++});
    // The fill is 8 lower than the step, which leaves a gap between rows.
    row.Add<engine::Fill>(Vec2(kInner, kStep - 8), engine::Color::Hex(entry.done ? 0xFFF1BF : 0xE3ECF5));
    FillRow(row, entry);
  }
  // Shrinks a long list but never enlarges a short one: 8 rows take 672 and keep their size, while
  // 10 take 840 and are scaled by 680 / 840, about 0.81.
  list.SetScale(std::min(1.f, kTallest / (kStep * entries.size())));
}

std::vector<engine::Handle<engine::Button>> AddButtons(Object& rows, const std::vector<std::string>& texts) {
  // Two stand side by side, the positive one on the right; any other number stand in a column.
  const bool pair = texts.size() == 2;
  // A pair gets an object of its own, so that the table places both buttons as one row.
  Object& row = pair ? rows.AddChild("Buttons") : rows;
  // In a pair each is (436 - 18) / 2 = 209 wide, otherwise 436 * 0.75 = 327.
  const Vec2 size(pair ? (kInner - kGap) / 2 : kInner * 0.75f, kButtonHeight);
  std::vector<engine::Handle<engine::Button>> buttons;
  for (const std::string& text : texts) {
    // The first text is the positive one, so the order of the texts matters.
    const bool positive = buttons.empty();
    // The centres of a pair lie at 113.5 and -113.5, half of 209 + 18, which keeps kGap between
    // the buttons.
    const Vec2 at(pair ? (size.x + kGap) * (positive ? 0.5f : -0.5f) : 0, 0);
    auto& button = look::TextButton(row, "DialogButton" + std::to_string(buttons.size()), text, at,
                                    positive ? look::Tone::Blue : look::Tone::Cream, size);
    button.label->font_size = 28;
    buttons.emplace_back(button);
  }
  return buttons;
}

}  // namespace

DialogView BuildDialogView(Object& parent, const platform::Dialog& dialog) {
  Object& root = parent.AddChild("SystemDialog");
  look::Veil(root);
  auto& sheet = look::Picture(root, "Sheet", "Kit_Sheet");
  look::PopIn(sheet.object());

  Object& rows = sheet.object().AddChild("Rows");
  AddText(rows, "DialogTitle", dialog.title, 34, 100);
  AddPicture(rows, dialog.picture);
  if (!dialog.icon.empty()) look::Icon(rows, "DialogIcon", dialog.icon, {}, 150);
  AddList(rows, dialog.rows);
  // A picture takes up room, so the text beside it gets half the height.
  AddText(rows, "DialogText", dialog.text, 25, dialog.picture.empty() ? 440 : 220);
  auto buttons = AddButtons(rows, dialog.buttons);

  auto& table = rows.Add<engine::Table>(kGap);
  table.Reposition();
  const float height = table.Bounds().Size().y;
  // Half the height upwards brings the stack to the middle of the sheet: contents 300 high put the
  // rows at 152 and make the sheet 370 high.
  rows.position.y = height / 2 + 2;
  sheet.size = {kWidth, height + 70};
  return {root, std::move(buttons)};
}

Object& BuildToastView(Object& parent, const platform::DialogRow& toast) {
  Object& root = look::Slab(parent, "SystemToast", "Kit_Sheet", {}, {kWidth - 20, 110}).object();
  root.depth = 1;
  FillRow(root, toast);
  return root;
}

SystemDialogs& BuildSystemDialogs(Object& parent) {
  Object& root = look::Group(parent, "SystemDialogs", look::depth::kSystemDialogs);
  // Keeps the host when scenes load, and with it the dialogs and toasts, which are its children.
  root.persistent = true;
  return root.Add<SystemDialogs>();
}

}  // namespace tollimo
