#pragma once

#include "engine/core/Behaviour.h"
#include "progress/map/IMapServices.h"

namespace Varkendel {
class CharacterEntity;
}

namespace GameAssets::Scripts::Progress {
class IProgressView;
}

namespace GameAssets::Scripts::Map {

class BigMapScreen;

// The map's view of the game: the player manager's character, car, fuel and teleport, the
// profile's records and save, the economy's prices and fuel payment, the interface manager's
// time stop, the overlay's fade, the toasts, the audio manager, the translations, the scene
// switcher, the input manager and the gameplay camera. Each part it cannot find answers as the
// main menu with no profile would (no character, no car, nothing paid). The racing points are the
// progress screen's last count; without that screen they read 0 of 0.
class GameMapServices : public Engine::Behaviour, public IMapServices {
 public:
  std::optional<MapPose> CharacterPose() const override;
  bool CharacterDead() const override;
  bool CharacterInVehicle() const override;
  float CharacterHp() const override;
  float CharacterMp() const override;
  std::optional<MapPose> CarPose() const override;
  float CurrentFuel() const override;
  float CurrentCondition() const override;
  const Data::VehicleData* CurrentVehicleData() const override;
  Data::WorldPosition CurrentCharacterSpawnPoint() const override;
  void Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) override;

  Progress::RuntimeEventData* RuntimeRecord(MapRecordKind kind, int32_t index) override;
  void SetActiveLocation(int32_t vehicleIndex, int32_t locationIndex) override;
  void SaveData() override;

  int32_t ClubRaceIndex(Data::RacingClubType club, int32_t baseIndex) const override;
  int32_t ClubParkingIndex(Data::RacingClubType club, int32_t baseIndex) const override;
  int32_t ClubRaceLevel(Data::RacingClubType club, int32_t baseLevel) const override;
  int32_t ClubParkingLevel(Data::RacingClubType club, int32_t baseLevel) const override;
  int32_t RaceUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const override;
  int32_t ParkingUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const override;
  int32_t RaceEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                         Data::RacingClubType club) const override;
  int32_t ParkingEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                            Data::RacingClubType club) const override;
  int32_t PropertyBaseLevel(Data::PropertyClassType propertyClass) const override;
  int32_t PropertyEnergyRecoveryPerSecond(int32_t level) const override;
  int32_t PropertyPrice(Data::PropertyPriceTier tier) const override;
  int32_t RaceEnergyPrice(Data::EnergyPriceTier tier) const override;
  float FuelPerMeterFastTravel() const override;
  bool DeductFuel(float value) override;

  bool TimePaused() const override;
  bool InGamePlay() const override;
  void ShowBigMapScreen(bool show) override;
  void FadeOut() override;
  void PlaySound(MapSound sound) override;
  void ClearNotifications() override;
  void SelectBigMapFirstButton() override;
  void CalculateProgress() override;
  MapRacingScore TotalRacingScore() override;
  MapRacingScore ClubRacingScore(Data::RacingClubType club) override;
  std::string RaceLabel() const override;
  std::string ParkingLabel() const override;
  std::string PropertyLabel() const override;

  bool ZoomInHeld() const override;
  bool ZoomOutHeld() const override;
  Engine::Vector2 ScrollDelta() const override;
  Engine::Vector2 ViewDelta() const override;
  MapControllerKind ControllerKind() const override;
  bool LeftMouseHeld() const override;

  bool HasGameplayCamera() const override;
  std::optional<Engine::Vector3> WorldToScreenPoint(const Engine::Vector3& point) const override;
  Engine::Vector2 ScreenSize() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Varkendel::CharacterEntity* Character() const;
  BigMapScreen* Screen() const;
  Progress::IProgressView* ProgressView() const;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Map
