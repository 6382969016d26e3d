#pragma once

#include <cstdint>

namespace GameAssets::Scripts::Economy {

class IPauseMenuServices;

enum class RestartRefusal : uint8_t { None, NoEvent, NoLiveCharacter, NotEnoughFuel };

// What the pause menu's choices do to the progress:
//   - opening it saves the profile;
//   - a restart of the current event costs the fast-travel fuel for the distance back to its
//     start; it is refused, in this order, outside an event, without a live character and when
//     the fuel cannot pay (the event goes on); a paid restart returns to the event's start;
//   - cancelling ends the current event;
//   - leaving for the main menu ends the event, closes the minimap, loads the main menu, saves
//     and removes the map's marker, in that order.
class PauseMenuProgress {
 public:
  // The fuel a restart from `metres` away costs.
  static float RestartFuel(float metres, const IPauseMenuServices& services);
  static void Opened(IPauseMenuServices& services);
  static RestartRefusal Restart(float fuel, IPauseMenuServices& services);
  static void Cancel(IPauseMenuServices& services);
  static void LeaveToMainMenu(IPauseMenuServices& services);
};

}  // namespace GameAssets::Scripts::Economy
