/*
 * Tests three pieces of the interface kit in a bare engine world: a history that stacks screens,
 * an item that shows and hides its root object, and the components that turn pointer buttons and a
 * key into events. The fixture builds closed screens and their buttons in code, so no shipped
 * content is loaded. Clicks go through the UI driver and their results are read straight after,
 * while a change of the keyboard is followed by a stepped frame before it is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "ui/framework/ScreenBase.h"
#include "ui/kit/InterfaceItem.h"
#include "ui/kit/ScreenHistory.h"
#include "ui/kit/UIClick.h"
#include "ui/kit/UIToggler.h"

namespace Varkendel {
namespace {

using GameAssets::Scripts::Interface::ScreenBase;

class InterfaceKitTest : public ::testing::Test {
 protected:
  // Declared before the scope and the driver, which are both built on it: members are destroyed in
  // reverse order, so the world goes last.
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};

  // A closed screen with a canvas and its main window.
  ScreenBase* MakeScreen(const std::string& name) {
    Engine::GameObject* root = Engine::GameObject::Create(world, name);
    Engine::RectTransform::Ensure(*root);
    root->AddComponent<Engine::Canvas>();
    Engine::GameObject* window = Engine::GameObject::Create(world, "Window");
    window->GetTransform().SetParent(&root->GetTransform(), false);
    Engine::RectTransform::Ensure(*window);
    window->AddComponent<Engine::CanvasGroup>();
    // Added last, when Window is already a child. Nothing here assigns screenObject, yet AddButton
    // hangs buttons on it and the tests click under "Home/Window", so the screen has to find its
    // window by itself before the first frame.
    return root->AddComponent<ScreenBase>();
  }
  // A button in the screen's window, left for "Back" and right for the others.
  template <class F>
  void AddButton(ScreenBase& screen, const std::string& name, F onClick) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&screen.screenObject->GetTransform(), false);
    Engine::RectTransform& rect = Engine::RectTransform::Ensure(*go);
    rect.SetSizeDelta({100, 40});
    // The two centres are 300 apart and each button is 100 wide, so Back and Next on one screen
    // never cover each other and a click hits just one of them.
    rect.SetAnchoredPosition({name == "Back" ? -150.0f : 150.0f, 0});
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>()->onClick.Add(onClick);
  }
  void Frame() { world.Step(1.0f / 60); }
};

// The history's screens move on and back by their own buttons, as a lobby's do.
TEST_F(InterfaceKitTest, ScreenHistoryNextBackAndClear) {
  ScreenBase* first = MakeScreen("Home");
  ScreenBase* a = MakeScreen("A");
  ScreenBase* b = MakeScreen("B");
  ScreenBase* c = MakeScreen("C");
  auto* history = Engine::GameObject::Create(world, "History")->AddComponent<ScreenHistory>();
  history->firstUI = first;
  AddButton(*first, "Next", [=] { history->Next(a); });
  AddButton(*a, "Next", [=] { history->Next(b); });
  AddButton(*a, "Back", [=] { history->Back(); });
  AddButton(*b, "Back", [=] { history->Back(); });
  // Home is visible after this frame without a call to Next: the history opens firstUI by itself.
  Frame();
  EXPECT_TRUE(first->IsVisible());

  // One digit for each screen in the order Home, A, B, C: "0100" means A is visible and the other
  // three are hidden.
  auto shown = [&] {
    std::string s;
    for (ScreenBase* screen : {first, a, b, c}) s += screen->IsVisible() ? '1' : '0';
    return s;
  };
  // A null screen is ignored: nothing is pushed and Home stays visible.
  history->Next(nullptr);
  EXPECT_EQ(shown(), "1000");
  EXPECT_TRUE(ui.Click("Home/Window/Next"));
  EXPECT_TRUE(ui.Click("A/Window/Next"));
  // A and B are both stacked now, but only the top one is visible; going on hides the screen below
  // without dropping it, so Back can show it again.
  EXPECT_EQ(shown(), "0010");
  EXPECT_TRUE(ui.Click("B/Window/Back"));
  EXPECT_EQ(shown(), "0100");
  EXPECT_TRUE(ui.Click("A/Window/Back"));
  EXPECT_EQ(shown(), "1000");
  history->Back();  // an empty stack only shows the first screen again
  EXPECT_EQ(shown(), "1000");

  history->Next(a);
  history->Next(b);
  history->Next(c);
  history->Next(a);  // already stacked: pushed again
  // The stack is A, B, C, A. Four entries show that a repeated screen is not merged with its
  // earlier entry and that Home, the first screen, is not counted. The A on top has to stay
  // visible although the same screen also lies at the bottom.
  EXPECT_EQ(history->Stack().size(), 4u);
  EXPECT_EQ(shown(), "0100");
  history->ClearHistory();
  EXPECT_EQ(shown(), "1000");
  EXPECT_TRUE(history->Stack().empty());
}

// Counts how often the hooks registered under "Show" and "Hide" run, apart from the onShow event,
// which the test counts by its own listener.
class CountingItem : public InterfaceItem {
 public:
  int showHooks = 0;
  int hideHooks = 0;
  void OnShowHook() { ++showHooks; }
  void OnHideHook() { ++hideHooks; }
};

TEST_F(InterfaceKitTest, InterfaceItemRaisesItsEventsAndHooksEveryTime) {
  // The static initialiser runs once in the process, so repeating the test does not register the
  // hooks a second time.
  static const bool registered = [] {
    DevExtUtils::AddInstance<CountingItem>("Show", &CountingItem::OnShowHook);
    DevExtUtils::AddInstance<CountingItem>("Hide", &CountingItem::OnHideHook);
    return true;
  }();
  (void)registered;
  Engine::GameObject* parent = Engine::GameObject::Create(world, "Panel");
  Engine::GameObject* root = Engine::GameObject::Create(world, "Item");
  root->GetTransform().SetParent(&parent->GetTransform(), false);
  Engine::GameObject* sibling = Engine::GameObject::Create(world, "Sibling");
  sibling->GetTransform().SetParent(&parent->GetTransform(), false);

  Engine::GameObject* holder = Engine::GameObject::Create(world, "Holder");
  // Switched off before the component is added, so that Awake waits for SetActive(true) below and
  // finds the root, the flags and the listener already set.
  holder->SetActive(false);
  auto* item = holder->AddComponent<CountingItem>();
  item->root = root;
  item->hideOnAwake = true;
  item->moveToLastSiblingOnShow = true;
  int shows = 0;
  item->onShow.Add([&] { ++shows; });
  holder->SetActive(true);
  EXPECT_TRUE(item->isAwaken);
  EXPECT_FALSE(item->IsVisible());
  // Hiding on awake raises the same hook as a later Hide, so the count starts at one.
  EXPECT_EQ(item->hideHooks, 1);

  item->Show();
  // The item is already visible, yet the event and the hook are raised again: both counts reach 2.
  item->Show();
  EXPECT_TRUE(item->IsVisible());
  EXPECT_EQ(shows, 2);
  EXPECT_EQ(item->showHooks, 2);
  // Item was made before Sibling and so started as the first child; showing it moved it to the
  // end.
  EXPECT_EQ(parent->GetTransform().Children().back(), &root->GetTransform());
  item->Toggle();
  EXPECT_FALSE(item->IsVisible());
  // One from awake and one from the toggle.
  EXPECT_EQ(item->hideHooks, 2);
  // Visible is the root's own flag: a hidden parent does not count.
  item->Show();
  parent->SetActive(false);
  EXPECT_TRUE(item->IsVisible());
}

TEST_F(InterfaceKitTest, ClicksByButtonAndAKeyThatTogglesAScreen) {
  Engine::GameObject* canvas = Engine::GameObject::Create(world, "Hud");
  Engine::RectTransform::Ensure(*canvas).SetSizeDelta({800, 600});
  canvas->AddComponent<Engine::Canvas>();
  Engine::GameObject* target = Engine::GameObject::Create(world, "Slot");
  target->GetTransform().SetParent(&canvas->GetTransform(), false);
  Engine::RectTransform::Ensure(*target).SetSizeDelta({100, 100});
  target->AddComponent<Engine::Image>();
  auto* click = target->AddComponent<UIClick>();
  std::vector<std::string> heard;
  click->onLeftClick.Add([&] { heard.push_back("left"); });
  click->onRightClick.Add([&] { heard.push_back("right"); });
  click->onMiddleClick.Add([&] { heard.push_back("middle"); });
  Frame();
  ui.Click("Hud/Slot", Engine::PointerButton::Right);
  ui.Click("Hud/Slot", Engine::PointerButton::Left);
  ui.Click("Hud/Slot", Engine::PointerButton::Middle);
  // Three clicks give three entries in the order they were made, so each pointer button reached
  // its own listener and no other.
  EXPECT_EQ(heard, (std::vector<std::string>{"right", "left", "middle"}));

  ScreenBase* bag = MakeScreen("Bag");
  auto* toggler = Engine::GameObject::Create(world, "Keys")->AddComponent<UIToggler>();
  toggler->ui = bag;
  toggler->keyCode = Engine::KeyCode::I;
  auto& keys = Engine::Input::Of(world).AddSource<Engine::KeyboardDevice>();
  // The key stays down until it is set to false; the toggler must react to the change, not to the
  // state.
  keys.SetKey(Engine::KeyCode::I, true);
  Frame();
  EXPECT_TRUE(bag->IsVisible());
  Frame();  // held, not pressed again
  EXPECT_TRUE(bag->IsVisible());
  // The release gets a frame of its own, so that setting the key again counts as a new press,
  // which closes the screen.
  keys.SetKey(Engine::KeyCode::I, false);
  Frame();
  keys.SetKey(Engine::KeyCode::I, true);
  Frame();
  EXPECT_FALSE(bag->IsVisible());
}

}  // namespace
}  // namespace Varkendel
