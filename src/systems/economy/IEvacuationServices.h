#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/LoadingScreenState.h"

namespace GameAssets::Scripts::Data {
class LocationData;
}

namespace GameAssets::Scripts::Economy {

// Where an evacuation goes: the hospital nearest the character, or the fuel or service station.
enum class EvacuationKind : uint8_t { Hospital, FuelStation, ServiceStation };

// What an evacuation reads and changes: its price, the nearest place of its kind (none when the
// world has none), the cash payment, and the arrival's steps. `EvacuationServices` answers it
// from the live economy, profile, locations, player and overlay.
class IEvacuationServices {
 public:
  virtual ~IEvacuationServices() = default;
  virtual int32_t Price(EvacuationKind kind) const = 0;
  virtual const Data::LocationData* NearestPlace(EvacuationKind kind) = 0;
  // False when the wallet cannot cover `cost` (the wallet shows why).
  virtual bool Pay(int32_t cost, const std::string& item) = 0;
  // The place becomes the current car's active location.
  virtual void SetCarLocation(const Data::LocationData& place) = 0;
  virtual void ShowArrivalArt(Interface::LoadingScreenState art) = 0;
  // Health back to the character's maximum, out of the ragdoll.
  virtual void RestoreHealth() = 0;
  // Character and car to the place's spawn poses.
  virtual void Teleport(const Data::LocationData& place) = 0;
  // The emergency sound, the big map closed.
  virtual void Announce() = 0;
  virtual void Save() = 0;
};

}  // namespace GameAssets::Scripts::Economy
