#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// One entry of a list, such as an achievement.
struct DialogRow {
  /// The name of a built-in picture.
  std::string icon;
  std::string title;
  std::string text;
  bool done = false;
};

/// A modal dialog: an alert, a progress note, a composer, a share sheet or a simulated service's question.
struct Dialog {
  std::string title;
  std::string text;
  /// A PNG file to show with the text; empty for none.
  std::filesystem::path picture;
  /// The positive one first. A dialog without buttons stays until it is closed.
  std::vector<std::string> buttons;
  /// Called once with the index of the tapped button, after the dialog has gone. May be empty.
  std::function<void(int button)> on_answer;
  /// A built-in picture, in place of a file.
  std::string icon;
  std::vector<DialogRow> rows;
};

/// Draws dialogs in the game's window, above everything else, and lets no touch or key through while one is up.
class DialogHost {
 public:
  using Id = int;

  /// With no host installed, one that draws nothing and presses each dialog's first button on the next frame.
  static DialogHost& Current();
  /// The host must uninstall itself, with null, before it goes.
  static void Install(DialogHost* host);

  virtual ~DialogHost() = default;
  /// Never answers inside this call. Several dialogs may be up, the latest in front.
  virtual Id Show(Dialog dialog) = 0;
  /// Takes the dialog away unanswered; nothing for one that has gone.
  virtual void Close(Id id) = 0;
  /// A note that passes by itself and takes no touches. A host that draws nothing drops it.
  virtual void ShowToast(const DialogRow&) {}
};

}  // namespace platform
