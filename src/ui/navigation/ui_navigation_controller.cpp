/*
 * Keeps a stack of panels made from named templates, with the root at the bottom and the visible
 * one at the back of the list. A push hides the old top, and a pop destroys the top and shows the
 * one below. Names are checked before anything is made or removed.
 */
#include "ui/navigation/ui_navigation_controller.h"

#include <stdexcept>

#include "ui/navigation/ui_panel_controller.h"

namespace tollimo {

void UINavigationController::OnCreate() {
  uiRoot = object();
  // Templates that make no panel are dropped before the names are registered, so pushing one fails
  // like an unknown name.
  std::erase_if(panelTemplates, [this](const PanelTemplate& each) { return !MakesPanel(each); });
  for (const auto& [name, make] : panelTemplates) _templates[name] = make;
  PushPanel(rootPanelName);
}

bool UINavigationController::MakesPanel(const PanelTemplate& panelTemplate) const {
  if (!panelTemplate.make) return false;
  // Under a hidden parent none of the trial copy's components comes to life.
  engine::Object& trial = uiRoot->AddChild("Trial");
  trial.Hide();
  const bool isPanel = static_cast<bool>(engine::Scene::Instantiate(panelTemplate.make, trial).Get<engine::Panel>());
  trial.Destroy();
  return isPanel;
}

void UINavigationController::AssertPanelName(const std::string& panelName) const {
  if (panelName.empty() || !_templates.contains(panelName)) {
    throw std::invalid_argument("Unable to find panel: '" + panelName + "'");
  }
}

void UINavigationController::AssertRootPanel() const {
  if (!rootPanel) throw std::logic_error("No root panel found.");
}

engine::Object& UINavigationController::topPanel() const {
  AssertRootPanel();
  return *panels.back();
}

void UINavigationController::PushPanel(const std::string& panelName, const std::any& payload) {
  // Must come first: looking up an unknown name with [] would add an empty template to the map.
  AssertPanelName(panelName);
  engine::Object& panel = engine::Scene::Instantiate(_templates[panelName], *uiRoot);
  panel.name = panelName;
  if (rootPanel) {
    // The new panel is not on the stack yet, so topPanel still means the old one.
    topPanel().Hide();
  } else {
    rootPanel = panel;
  }
  panels.emplace_back(panel);
  // The panel is on the stack by now, so its controller already finds itself on top in
  // OnPanelPushed.
  if (const auto controller = panel.Get<UIPanelController>()) InitializePanelController(*controller, payload);
}

void UINavigationController::InitializePanelController(UIPanelController& controller, const std::any& payload) {
  controller.navigationController = this;
  controller.OnPanelPushed(payload);
}

std::string UINavigationController::RemoveTop() {
  engine::Object& top = topPanel();
  // Copied, because the panel is destroyed before the name is returned.
  std::string name = top.name;
  panels.pop_back();
  top.Destroy();
  return name;
}

std::string UINavigationController::PopPanel() {
  AssertRootPanel();
  if (panels.size() < 2) return {};
  std::string removed = RemoveTop();
  topPanel().Show();
  return removed;
}

std::vector<std::string> UINavigationController::PopToPanel(const std::string& panelName) {
  AssertPanelName(panelName);
  AssertRootPanel();
  return PopDownTo(panelName);
}

// With root, A, B and C on the stack, going down to A removes C and B and returns them in that
// order. An empty name matches no panel, since AssertPanelName refuses to push one, so it leads
// down to the root.
std::vector<std::string> UINavigationController::PopDownTo(const std::string& panelName) {
  std::vector<std::string> removed;
  while (panels.size() > 1 && topPanel().name != panelName) removed.push_back(RemoveTop());
  // Only the panel where the search stops is shown; those passed on the way go without appearing.
  // An empty stack is left alone, as topPanel would throw.
  if (!panels.empty()) topPanel().Show();
  return removed;
}

}  // namespace tollimo
