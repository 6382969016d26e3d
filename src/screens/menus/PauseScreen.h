#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "ui/audio/IPauseScreenView.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Economy {
class IPauseMenuServices;
}

namespace GameAssets::Scripts::Interface {

// The pause menu of the open world. Opening it saves the profile. During a driving event it
// offers to restart the event (paid in fuel by the distance back to its start) and to cancel
// it; otherwise a placeholder panel stands in their place. It always offers the way back to the
// main menu. What each choice does to the progress is Economy::PauseMenuProgress's. One per
// process, kept across scene loads; a later instance destroys its own object. Children:
// `Window/RestartRace`, `Window/CancelRace`, `Window/MainMenu` (buttons), `Window/Placeholder`,
// `Window/RestartRace/Cost` (the price line).
class PauseScreen : public ScreenBase, public Audio::IPauseScreenView {
 public:
  static constexpr float kGallonMultiplier = 0.26f;
  static constexpr float kMilesMultiplier = 0.62f;

  static PauseScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<PauseScreen>() : nullptr;
  }

  Engine::Ref<Engine::GameObject> restartRaceButton;
  Engine::Ref<Engine::GameObject> cancelRaceButton;
  Engine::Ref<Engine::GameObject> placeholderPanel;
  Engine::Ref<Engine::Text> fastTravelCost;
  float fastTravelDistance = 0;  // metres from the character to the event's trigger point
  float fastTravelFuelCost = 0;  // litres, or kWh for an electric car

  // While another screen has stopped time it only closes the menu; otherwise it opens it in the
  // open world and closes it anywhere else.
  void TogglePauseMenu();
  void CancelRace();
  void RestartRace();
  void ReturnToMainMenu();

  // The price line for a distance and fuel cost: "5.0 km: 15.0 L", "3.1 mi: 3.9 Gal",
  // "5.0 km: 15.0 kWh". Empty for a measurement that is neither 0 (imperial) nor 1 (metric).
  static std::string RestartPriceText(float distance, float fuelCost, bool electric, int measurement);

  bool PauseScreenVisible() const override { return IsVisible(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnOpen();
  void SetUpRaceRestart(const Economy::IPauseMenuServices& services);

  Engine::Event<>::Handle openHandle_ = 0;
  Engine::Event<>::Handle closeHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
