#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "definitions/driving/GameEnums.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {
class VehicleData;
}
namespace GameAssets::Scripts::Progress {
struct RuntimeEventData;
}

namespace GameAssets::Scripts::Map {

// A point of the world with its heading in degrees (the yaw the map markers turn by).
struct MapPose {
  Engine::Vector3 position;
  float yaw = 0;
};

// The sounds the map plays.
enum class MapSound : uint8_t { Click, Success, Failed, OpenWindow, EngineStart };

// How the player steers the big map's pan.
enum class MapControllerKind : uint8_t { Touch, Mouse, Gamepad };

// The kinds of progress record a location holder binds.
enum class MapRecordKind : uint8_t { Property, Race, Parking, FuelStation, ServiceStation, Hospital, VehicleSales };

// The racing points the big map shows: the current points and the first-place maximum.
struct MapRacingScore {
  int32_t current = 0;
  int32_t maximum = 0;
};

// What the map asks of the player, the profile, the economy, the screens, the input and the
// camera, all of which sit above it. The game's services implement it; it is found as the world's
// single instance of this interface. Without one the map behaves as in the main menu with no
// profile: no character, no car, nothing paid, nothing shown.
class IMapServices {
 public:
  virtual ~IMapServices() = default;

  static IMapServices* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<IMapServices>() : nullptr;
  }

  // The player: the controlled character (none without a controller or character), whether it
  // is dead or seated in a vehicle, its hit points and energy; the current car's pose (none
  // without a car), fuel and condition (100 = intact); the current car's record (none before
  // one is loaded); the character spawn pose of the car's active location; the teleport.
  virtual std::optional<MapPose> CharacterPose() const = 0;
  virtual bool CharacterDead() const = 0;
  virtual bool CharacterInVehicle() const = 0;
  virtual float CharacterHp() const = 0;
  virtual float CharacterMp() const = 0;
  virtual std::optional<MapPose> CarPose() const = 0;
  virtual float CurrentFuel() const = 0;
  virtual float CurrentCondition() const = 0;
  virtual const Data::VehicleData* CurrentVehicleData() const = 0;
  virtual Data::WorldPosition CurrentCharacterSpawnPoint() const = 0;
  virtual void Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) = 0;

  // The profile: the live progress record of a location (none when absent), the car's active
  // location, the save.
  virtual Progress::RuntimeEventData* RuntimeRecord(MapRecordKind kind, int32_t index) = 0;
  virtual void SetActiveLocation(int32_t vehicleIndex, int32_t locationIndex) = 0;
  virtual void SaveData() = 0;

  // The economy's values and the fuel payment (false when the fuel is short; the wallet then
  // shows its own failure).
  virtual int32_t ClubRaceIndex(Data::RacingClubType club, int32_t baseIndex) const = 0;
  virtual int32_t ClubParkingIndex(Data::RacingClubType club, int32_t baseIndex) const = 0;
  virtual int32_t ClubRaceLevel(Data::RacingClubType club, int32_t baseLevel) const = 0;
  virtual int32_t ClubParkingLevel(Data::RacingClubType club, int32_t baseLevel) const = 0;
  virtual int32_t RaceUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const = 0;
  virtual int32_t ParkingUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const = 0;
  virtual int32_t RaceEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                                 Data::RacingClubType club) const = 0;
  virtual int32_t ParkingEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                                    Data::RacingClubType club) const = 0;
  virtual int32_t PropertyBaseLevel(Data::PropertyClassType propertyClass) const = 0;
  virtual int32_t PropertyEnergyRecoveryPerSecond(int32_t level) const = 0;
  virtual int32_t PropertyPrice(Data::PropertyPriceTier tier) const = 0;
  virtual int32_t RaceEnergyPrice(Data::EnergyPriceTier tier) const = 0;
  virtual float FuelPerMeterFastTravel() const = 0;
  virtual bool DeductFuel(float value) = 0;

  // The screens: whether a time-stopping screen is open, whether the open world is the active
  // scene, the big map's screen, the black fade, sounds, toasts, the UI selection of the big
  // map's first button, the racing points (total and per club) and the texts.
  virtual bool TimePaused() const = 0;
  virtual bool InGamePlay() const = 0;
  virtual void ShowBigMapScreen(bool show) = 0;
  virtual void FadeOut() = 0;
  virtual void PlaySound(MapSound sound) = 0;
  virtual void ClearNotifications() = 0;
  virtual void SelectBigMapFirstButton() = 0;
  // Counts the progress screen's winning points again, before the scores are read.
  virtual void CalculateProgress() = 0;
  virtual MapRacingScore TotalRacingScore() = 0;
  virtual MapRacingScore ClubRacingScore(Data::RacingClubType club) = 0;
  virtual std::string RaceLabel() const = 0;
  virtual std::string ParkingLabel() const = 0;
  virtual std::string PropertyLabel() const = 0;

  // The map's inputs of this frame.
  virtual bool ZoomInHeld() const = 0;
  virtual bool ZoomOutHeld() const = 0;
  virtual Engine::Vector2 ScrollDelta() const = 0;
  virtual Engine::Vector2 ViewDelta() const = 0;
  virtual MapControllerKind ControllerKind() const = 0;
  virtual bool LeftMouseHeld() const = 0;

  // The gameplay camera: whether one exists, a world point's screen position (x, y pixels, z the
  // depth in front of the camera; none without a camera) and the screen's size in pixels.
  virtual bool HasGameplayCamera() const = 0;
  virtual std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::Vector3& point) const = 0;
  virtual Engine::Vector2 ScreenSize() const = 0;
};

}  // namespace GameAssets::Scripts::Map
