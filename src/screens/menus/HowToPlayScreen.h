#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "systems/economy/IWalletScreens.h"
#include "ui/framework/ScreenBase.h"
#include "ui/player/IVehicleHelpPanels.h"

namespace GameAssets::Scripts::Interface {

// Explains the game's upkeep in five panels (health, energy, fuel, car damage, exploration) with
// one tab each; at most one panel is shown. The Help button opens it on exploration; the game
// opens the other topics by itself the first time each runs low (their flags are the callers').
// It closes only through Hide. One per process, kept across scene loads; a later instance
// destroys its own object.
class HowToPlayScreen : public ScreenBase, public Economy::IHelpPanels, public IVehicleHelpPanels {
 public:
  static HowToPlayScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<HowToPlayScreen>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> healthPanel;
  Engine::Ref<Engine::GameObject> energyPanel;
  Engine::Ref<Engine::GameObject> fuelPanel;
  Engine::Ref<Engine::GameObject> damagePanel;
  Engine::Ref<Engine::GameObject> explorationPanel;
  Engine::Ref<Engine::GameObject> healthButton;
  Engine::Ref<Engine::GameObject> energyButton;
  Engine::Ref<Engine::GameObject> fuelButton;
  Engine::Ref<Engine::GameObject> damageButton;
  Engine::Ref<Engine::GameObject> explorationButton;

  // Each shows the screen (when it is not open), shows only its own panel and selects its tab.
  void ShowHealthPanel() override;
  void ShowEnergyPanel() override;
  void ShowFuelPanel() override;
  void ShowDamagePanel() override;
  void ShowExplorationPanel();
  void ResetPanels();

 protected:
  // Unset references are taken from the children "Window/Panels/<Topic>" and
  // "Window/Tabs/<Topic>" (Health, Energy, Fuel, Damage, Exploration); the tabs and the button
  // "Window/Close" are bound when it starts.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool IsFirstInstance() const { return GetWorld().Single<HowToPlayScreen>() == this; }
  void ShowPanel(const Engine::Ref<Engine::GameObject>& panel, const Engine::Ref<Engine::GameObject>& tab);
  void BindTab(const Engine::Ref<Engine::GameObject>& tab, void (HowToPlayScreen::*show)());

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
