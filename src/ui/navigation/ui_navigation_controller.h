#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace tollimo {

class UIPanelController;

/// A stack of full panels under its object, of which only the top one shows. It pushes its root panel when it is
/// created, and never pops that one. A name that no template has throws std::invalid_argument, and changes nothing.
/// No screen uses it.
class UINavigationController final : public engine::Component {
 public:
  using PanelRef = engine::Handle<engine::Object>;
  struct PanelTemplate {
    std::string name;
    /// What it makes must carry an engine::Panel.
    engine::Template make;
  };

  /// Of two with one name, the later counts.
  std::vector<PanelTemplate> panelTemplates;
  std::string rootPanelName;
  PanelRef rootPanel;
  /// The parent of every panel.
  engine::Handle<engine::Object> uiRoot;

  /// Throws while there is no panel.
  engine::Object& topPanel() const;
  void PushPanel(const std::string& panelName, const std::any& payload = {});

  // A popped panel is destroyed, so these tell the names of those that went, top first.
  /// Empty when only the root is left.
  std::string PopPanel();
  /// Down to the root, if no such panel is on the stack.
  std::vector<std::string> PopToPanel(const std::string& panelName);
  std::vector<std::string> PopToRootPanel() { return PopDownTo({}); }

 private:
  void OnCreate() override;

  bool MakesPanel(const PanelTemplate& panelTemplate) const;
  void AssertPanelName(const std::string& panelName) const;
  void AssertRootPanel() const;
  void InitializePanelController(UIPanelController& controller, const std::any& payload);
  std::string RemoveTop();
  std::vector<std::string> PopDownTo(const std::string& panelName);

  std::map<std::string, engine::Template> _templates;
  std::vector<PanelRef> panels;
};

}  // namespace tollimo
