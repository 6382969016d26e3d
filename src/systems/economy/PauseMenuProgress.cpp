/*
 * Turns each pause menu choice into an ordered run of service calls and keeps no state between
 * them; the caller passes the fuel amount to Restart, for which RestartFuel gives the figure.
 */
#include "systems/economy/PauseMenuProgress.h"

#include "systems/economy/IPauseMenuServices.h"

namespace GameAssets::Scripts::Economy {

float PauseMenuProgress::RestartFuel(float metres, const IPauseMenuServices& services) {
  // At 0.01 litres per metre, a start 500 metres away costs 5 litres.
  return services.FuelPerMetre() * metres;
}

void PauseMenuProgress::Opened(IPauseMenuServices& services) { services.Save(); }

RestartRefusal PauseMenuProgress::Restart(float fuel, IPauseMenuServices& services) {
  const Data::VehicleEventData* event = services.CurrentEvent();
  if (!event) return RestartRefusal::NoEvent;
  if (!services.CharacterAlive()) return RestartRefusal::NoLiveCharacter;
  // Checked last because it takes the fuel; the refusals above cost nothing.
  if (!services.PayFuel(fuel)) return RestartRefusal::NotEnoughFuel;
  services.ReturnToStart(*event);
  return RestartRefusal::None;
}

void PauseMenuProgress::Cancel(IPauseMenuServices& services) { services.EndCurrentEvent(); }

void PauseMenuProgress::LeaveToMainMenu(IPauseMenuServices& services) {
  services.EndCurrentEvent();
  services.CloseMiniMap();
  services.LoadMainMenu();
  services.Save();
  services.RemoveMarker();
}

}  // namespace GameAssets::Scripts::Economy
