#pragma once

#include <span>

namespace GameAssets::Scripts::Data {
class AvatarData;
class PaintCustomizationData;
class VehicleData;
class WheelCustomizationData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Progress {

// What the profile reads from the player manager: the garage's cars, the avatars and the buyable
// parts (each list in its own order), the current car and avatar of a new profile, and the
// character save that goes with the profile. The player manager registers itself as the world's
// single `IProfilePlayer`.
class IProfilePlayer {
 public:
  virtual ~IProfilePlayer() = default;

  virtual std::span<Data::VehicleData* const> VehiclesDataBase() const = 0;
  virtual std::span<Data::AvatarData* const> AvatarsDataBase() const = 0;
  virtual std::span<Data::PaintCustomizationData* const> PaintData() const = 0;
  virtual std::span<Data::PaintCustomizationData* const> VinylData() const = 0;
  virtual std::span<Data::WheelCustomizationData* const> WheelsData() const = 0;
  virtual Data::VehicleData* DefaultVehicle() const = 0;
  virtual Data::AvatarData* DefaultAvatar() const = 0;

  // Loads the profile's character save, creating it for a new profile with the current avatar.
  virtual void LoadCurrentCharacterData() = 0;
  // Writes the player's character: the live one in the open world, else the loaded record.
  virtual void SaveCharacterStats() = 0;
};

}  // namespace GameAssets::Scripts::Progress
