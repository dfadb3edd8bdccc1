/*
 * Exercises a navigation controller that builds panels from named templates and keeps them as a
 * stack in which only the top one is active. The fixture sets up the templates and a root, and
 * `Panels` writes the stack as text from bottom to top, so that one comparison covers both order
 * and visibility.
 */
#include "support/engine_test.h"
#include "ui/navigation/ui_panel_controller.h"

namespace tollimo {
namespace {

using engine::Object;
using testing::ElementsAre;

struct Page final : UIPanelController {
  std::any payload;
  void OnPanelPushed(const std::any& given) override { payload = given; }
};

// The tag is captured by value because the template runs later, when the controller needs the
// panel. It tells apart copies made from templates of the same name.
engine::Template Panel(std::string tag = "") {
  return [tag](Object& parent) -> Object& {
    Object& panel = parent.AddChild("Copy");
    panel.tag = tag;
    panel.Add<engine::Panel>(engine::Vec2(100));
    panel.Add<Page>();
    return panel;
  };
}

class Navigation : public EngineTest {
 protected:
  Navigation() {
    engine::Scene::Build([this] {
      stack = engine::Scene::Interface().AddChild("Root").Add<UINavigationController>();
      // "Shop" is listed twice on purpose: the later entry has to win. "Bare" makes an object
      // without a panel controller, which must be refused like an unknown name.
      stack->panelTemplates = {{"Home", Panel()},
                               {"Shop", Panel("old")},
                               {"Item", Panel()},
                               {"Shop", Panel("new")},
                               {"Bare", [](Object& parent) -> Object& { return parent.AddChild("Bare"); }}};
      stack->rootPanelName = "Home";
    });
  }

  /// Those that are hidden in brackets.
  std::string Panels() const {
    std::string names;
    for (const Object* panel : stack->object().Children()) {
      names += panel->ActiveSelf() ? panel->name : "(" + panel->name + ")";
    }
    return names;
  }

  engine::Handle<UINavigationController> stack;
};

TEST_F(Navigation, APushedPanelGetsItsPayloadAndCanPopItself) {
  stack->PushPanel("Shop", 7);
  EXPECT_EQ(Panels(), "(Home)Shop");
  EXPECT_EQ(stack->topPanel().tag, "new");
  const auto page = stack->topPanel().Get<Page>();
  EXPECT_EQ(std::any_cast<int>(page->payload), 7);
  EXPECT_TRUE(page->panel);
  page->PopPanel();
  // The root can't be popped: the call returns an empty name and "Home" stays.
  EXPECT_EQ(stack->PopPanel(), "");
  EXPECT_EQ(Panels(), "Home");
}

TEST_F(Navigation, PoppingSeveralShowsThePanelLeftOnTop) {
  for (const char* name : {"Shop", "Item", "Home"}) stack->PushPanel(name);
  // The stack is Home, Shop, Item, Home; names come back in the order of popping, topmost first.
  EXPECT_THAT(stack->PopToPanel("Shop"), ElementsAre("Home", "Item"));
  EXPECT_EQ(Panels(), "(Home)Shop");
  // "Item" is no longer on the stack, so popping goes down to the root and takes "Shop" with it.
  EXPECT_THAT(stack->PopToPanel("Item"), ElementsAre("Shop"));
  for (const char* name : {"Home", "Item"}) stack->PushPanel(name);
  EXPECT_THAT(stack->PopToRootPanel(), ElementsAre("Item", "Home"));
  EXPECT_EQ(Panels(), "Home");
}

TEST_F(Navigation, ANameWithoutAPanelChangesNothing) {
  stack->PushPanel("Item");
  for (const std::string name : {"", "Cellar", "Bare"}) {
    const auto refused = testing::ThrowsMessage<std::invalid_argument>("Unable to find panel: '" + name + "'");
    EXPECT_THAT([&] { stack->PushPanel(name); }, refused);
    EXPECT_THAT([&] { stack->PopToPanel(name); }, refused);
  }
  // After six refused calls the stack is as it was, so names are checked before anything is popped
  // or hidden.
  EXPECT_EQ(Panels(), "(Home)Item");
}

}  // namespace
}  // namespace tollimo
