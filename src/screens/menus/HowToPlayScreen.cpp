/*
 * Runs the help window and offers it to the rest of the game under two interfaces and an entry in
 * the screen registry. Awake claims the single slot, publishes the screen and fills in its panels
 * and tabs; Start wires the buttons. A topic request, whether it comes from a tab click or a
 * direct call, ends in ShowPanel, which opens the screen, clears the panels and shows one. An
 * instance that is not the first wires nothing and, when destroyed, takes nothing down.
 */
#include "screens/menus/HowToPlayScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/input/IPlayerInputManager.h"

namespace GameAssets::Scripts::Interface {

void HowToPlayScreen::Awake() {
  // A later instance leaves before it can publish itself, so both interfaces keep pointing at the
  // first one.
  if (!KeepFirstScreen(*this)) return;
  Engine::World& world = GetWorld();
  world.RegisterSingle<Economy::IHelpPanels>(this);
  world.RegisterSingle<IVehicleHelpPanels>(this);
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(healthPanel, self, "Window/Panels/Health");
  ChildBinding::Bind(energyPanel, self, "Window/Panels/Energy");
  ChildBinding::Bind(fuelPanel, self, "Window/Panels/Fuel");
  ChildBinding::Bind(damagePanel, self, "Window/Panels/Damage");
  ChildBinding::Bind(explorationPanel, self, "Window/Panels/Exploration");
  ChildBinding::Bind(healthButton, self, "Window/Tabs/Health");
  ChildBinding::Bind(energyButton, self, "Window/Tabs/Energy");
  ChildBinding::Bind(fuelButton, self, "Window/Tabs/Fuel");
  ChildBinding::Bind(damageButton, self, "Window/Tabs/Damage");
  ChildBinding::Bind(explorationButton, self, "Window/Tabs/Exploration");
  ScreenBase::Awake();
  // The Help button opens the exploration topic; its close does nothing (the screen closes
  // through Hide only).
  ScreenInstances::Of(world).Register(ScreenType::Help, {[self = Engine::Ref<HowToPlayScreen>(this)] {
                                                           // The registry keeps a reference, not a bare
                                                           // pointer, and a call that finds no screen does
                                                           // nothing.
                                                           if (HowToPlayScreen* s = self.Get())
                                                             s->ShowExplorationPanel();
                                                         },
                                                         {}});
}

void HowToPlayScreen::Start() {
  if (!IsFirstInstance()) return;
  // Both handlers are empty; the handles are kept so that OnDestroy can remove them.
  openHandle_ = OnOpenCallback.Add([] {});
  closeHandle_ = OnCloseCallback.Add([] {});
  BindTab(healthButton, &HowToPlayScreen::ShowHealthPanel);
  BindTab(energyButton, &HowToPlayScreen::ShowEnergyPanel);
  BindTab(fuelButton, &HowToPlayScreen::ShowFuelPanel);
  BindTab(damageButton, &HowToPlayScreen::ShowDamagePanel);
  BindTab(explorationButton, &HowToPlayScreen::ShowExplorationPanel);
  if (Engine::GameObject* close = ChildBinding::Find(GetGameObject(), "Window/Close"))
    if (Engine::Button* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([this] {
        // With no manager there is no load to wait for, so the click closes the window.
        if (const InterfaceManager* manager = InterfaceManager::Instance(); !manager || !manager->loadingInProgress())
          Hide();
      });
}

void HowToPlayScreen::OnDestroy() {
  // A duplicate must not take down the registrations of the first instance.
  if (!IsFirstInstance()) return;
  OnOpenCallback.Remove(openHandle_);
  OnCloseCallback.Remove(closeHandle_);
  ScreenBase::OnDestroy();
  Engine::World& world = GetWorld();
  ScreenInstances::Of(world).Unregister(ScreenType::Help);
  world.UnregisterSingle<Economy::IHelpPanels>(this);
  world.UnregisterSingle<IVehicleHelpPanels>(this);
  world.UnregisterSingle(this);
}

void HowToPlayScreen::BindTab(const Engine::Ref<Engine::GameObject>& tab, void (HowToPlayScreen::*show)()) {
  Engine::GameObject* object = tab.Get();
  Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  // The load test runs at click time, not when the tab is bound.
  button->onClick.Add([this, show] {
    if (const InterfaceManager* manager = InterfaceManager::Instance(); manager && manager->loadingInProgress()) return;
    (this->*show)();
  });
}

// Hides all five and skips unset ones; called alone, it leaves an open window without a panel.
void HowToPlayScreen::ResetPanels() {
  for (const Engine::Ref<Engine::GameObject>* panel :
       {&healthPanel, &energyPanel, &fuelPanel, &damagePanel, &explorationPanel})
    if (Engine::GameObject* p = panel->Get()) p->SetActive(false);
}

void HowToPlayScreen::ShowPanel(const Engine::Ref<Engine::GameObject>& panel,
                                const Engine::Ref<Engine::GameObject>& tab) {
  Show();
  // Clearing comes before showing, or the new panel would be hidden again: going from fuel to
  // energy, all five go off and then energy comes on.
  ResetPanels();
  if (Engine::GameObject* p = panel.Get()) p->SetActive(true);
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance()) input->SetNewSelection(tab.Get());
}

void HowToPlayScreen::ShowHealthPanel() { ShowPanel(healthPanel, healthButton); }
void HowToPlayScreen::ShowEnergyPanel() { ShowPanel(energyPanel, energyButton); }
void HowToPlayScreen::ShowFuelPanel() { ShowPanel(fuelPanel, fuelButton); }
void HowToPlayScreen::ShowDamagePanel() { ShowPanel(damagePanel, damageButton); }
void HowToPlayScreen::ShowExplorationPanel() { ShowPanel(explorationPanel, explorationButton); }

}  // namespace GameAssets::Scripts::Interface
