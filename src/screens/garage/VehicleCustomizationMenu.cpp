/*
 * Leads from the customisation hub to the vehicle selection menu or one of the part screens. Start
 * ties the window's buttons to the handlers, and each handler gives its target's current instance
 * to Open, which swaps the screens. `first_`, set in Awake, makes Start and OnDestroy do nothing
 * in a later instance.
 */
#include "screens/garage/VehicleCustomizationMenu.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/VehiclePartScreens.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/FirstScreen.h"

namespace GameAssets::Scripts::Interface {

void VehicleCustomizationMenu::Awake() {
  if (!KeepFirstScreen(*this)) return;
  first_ = true;
  ScreenBase::Awake();
}

void VehicleCustomizationMenu::Start() {
  if (!first_) return;
  // Takes a member function pointer, so each call below names just a child and its handler. A
  // missing child, or one without a Button, is skipped.
  const auto bind = [this](const char* name, void (VehicleCustomizationMenu::*handler)()) {
    Engine::GameObject* object = ChildBinding::Find(GetGameObject(), std::string("Window/") + name);
    if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr)
      button->onClick.Add([this, handler] { (this->*handler)(); });
  };
  bind("Garage", &VehicleCustomizationMenu::Button_OpenVehicleSelectionMenu);
  bind("Engine", &VehicleCustomizationMenu::Button_OpenVehicleEngineMenu);
  bind("Turbo", &VehicleCustomizationMenu::Button_OpenVehicleTurboMenu);
  bind("Paint", &VehicleCustomizationMenu::Button_OpenVehiclePaintMenu);
  bind("Vinyl", &VehicleCustomizationMenu::Button_OpenVehicleVinylMenu);
  bind("Wheels", &VehicleCustomizationMenu::Button_OpenVehicleWheelsMenu);
}

void VehicleCustomizationMenu::OnDestroy() {
  if (!first_) return;
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

// A press during loading is ignored and the hub stays as it is. Otherwise the hub hides before the
// target shows. `screen` is null when the target has no instance, hence the check before Show.
void VehicleCustomizationMenu::Open(ScreenBase* screen) {
  if (GarageCalls::Loading()) return;
  Hide();
  if (screen) screen->Show();
}

// The target is looked up at each press and not stored, so a screen created after the hub's Start
// is found too.
void VehicleCustomizationMenu::Button_OpenVehicleSelectionMenu() { Open(VehicleSelectionMenu::Instance()); }
void VehicleCustomizationMenu::Button_OpenVehicleEngineMenu() { Open(VehicleEngineScreen::Instance()); }
void VehicleCustomizationMenu::Button_OpenVehicleTurboMenu() { Open(VehicleTurboScreen::Instance()); }
void VehicleCustomizationMenu::Button_OpenVehiclePaintMenu() { Open(VehiclePaintScreen::Instance()); }
void VehicleCustomizationMenu::Button_OpenVehicleVinylMenu() { Open(VehicleVinylScreen::Instance()); }
void VehicleCustomizationMenu::Button_OpenVehicleWheelsMenu() { Open(VehicleWheelsScreen::Instance()); }

}  // namespace GameAssets::Scripts::Interface
