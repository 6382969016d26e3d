#pragma once

namespace GameAssets::Scripts::Data {
class VehicleEventData;
}

namespace GameAssets::Scripts::Economy {

// What the pause menu's choices read and change: the current driving event, the character, the
// fuel wallet and its fast-travel rate, the teleport back to the event's start, the event's end,
// the way to the main menu and the save. `PauseMenuServices` answers it from the live game.
class IPauseMenuServices {
 public:
  virtual ~IPauseMenuServices() = default;
  // None outside a driving event.
  virtual const Data::VehicleEventData* CurrentEvent() const = 0;
  // A live player character with HP above 0.
  virtual bool CharacterAlive() const = 0;
  virtual float FuelPerMetre() const = 0;
  // False when the fuel cannot cover `litres` (the economy offers the evacuation and warns).
  virtual bool PayFuel(float litres) = 0;
  // The engine start sound, then character and car to the event's spawn poses.
  virtual void ReturnToStart(const Data::VehicleEventData& event) = 0;
  virtual void EndCurrentEvent() = 0;
  virtual void CloseMiniMap() = 0;
  virtual void LoadMainMenu() = 0;
  virtual void RemoveMarker() = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
