#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/loaders/ResourcesHolder.h"
#include "base/physics/GameLayers.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/driving/AiData.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/GameEnums.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "definitions/driving/WorldPosition.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/Faction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/vehicle/VehicleSettings.h"
#include "entities/movers/MovementServices.h"
#include "net/IPlayerSpawnPoints.h"
#include "progress/property/IVisitingPlayer.h"
#include "progress/world/IWorldStreamingPlayer.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/economy/IWalletPlayer.h"
#include "systems/player/PlayerManagerGarage.h"
#include "systems/player/PlayerManagerSeams.h"
#include "systems/player/PlayerManagerService.h"
#include "systems/vehicles/ICarPlayerManager.h"
#include "systems/vehicles/IPlayerCharacterState.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/player/IMenuPlayerManager.h"
#include "ui/player/IPlayerManager.h"

namespace Varkendel {
class CharacterEntity;
}

namespace GameAssets::Scripts::Managers {

enum class CharacterState : int32_t { Unknown = 0, Swimming = 1, Driving = 2, Outdoor = 3, Indoor = 4, Dead = 5 };

// Who the player is and what the player drives: the profile's current car and avatar, the car
// handler of the spawned car, the character record with its save file, the car, avatar and part
// databases, the menu spawns, spawn points, teleports and resets, the AI racers' cars and
// drivers, and the game's tags, layers and masks. Every frame it keeps the player's state up to
// date (PlayerManagerUpkeep.cpp): character state, fuel, energy and the engine failure.
//
// The first instance wins and persists across scene loads; a later one destroys its object.
// Character file: PlayerManagerCharacterFile.cpp; spawns and spawn points: PlayerManagerSpawn.cpp;
// teleports and resets: PlayerManagerTeleport.cpp.
class PlayerManager : public Engine::Behaviour,
                      public IPlayerManager,
                      public ICarPlayerManager,
                      public IRacePlayerManager,
                      public IPlayerCharacterState,
                      public IWorldStreamingPlayer,
                      public Property::IVisitingPlayer,
                      public Interface::IMenuPlayerManager,
                      public Economy::IWalletPlayer,
                      public Varkendel::IPlayerSpawnPoints,
                      public Varkendel::ICharacterMovementMasks {
 public:
  static PlayerManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<PlayerManager>() : nullptr;
  }

  // ---- tags and layers --------------------------------------------------------------------------
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* PlayerVehicleTag = "PlayerVehicle";
  static constexpr const char* AiVehicleTag = "AiVehicle";
  static constexpr const char* ObstacleTag = "Obstacle";
  static constexpr int32_t DefaultLayer = Varkendel::GameLayers::Default;
  static constexpr int32_t IgnoreRaycast = Varkendel::GameLayers::IgnoreRaycast;
  static constexpr int32_t IgnoreCameraCollisionLayer = Varkendel::GameLayers::IgnoreCameraCollision;
  static constexpr int32_t TrafficLayer = Varkendel::GameLayers::Traffic;
  static constexpr int32_t Other = Varkendel::GameLayers::Other;
  static constexpr int32_t CarLayer = Varkendel::GameLayers::Car;
  static constexpr int32_t CarWheelsLayer = Varkendel::GameLayers::CarWheels;
  static constexpr int32_t FootstepDetectorLayer = Varkendel::GameLayers::FootstepDetector;
  static constexpr int32_t CharacterLayer = Varkendel::GameLayers::Character;
  static constexpr int32_t RagdollLayer = Varkendel::GameLayers::Ragdoll;
  static constexpr int32_t TerrainLayer = Varkendel::GameLayers::Terrain;
  static constexpr int32_t HarvestableLayer = Varkendel::GameLayers::Harvestable;
  static constexpr int32_t DevToolsLayer = Varkendel::GameLayers::DevTools;
  static constexpr int32_t ItemDropLayer = Varkendel::GameLayers::ItemDrop;
  static constexpr int32_t ObstacleLayer = Varkendel::GameLayers::Obstacle;
  static constexpr int32_t IgnorePlayerCollisionLayer = Varkendel::GameLayers::IgnorePlayerCollision;
  static constexpr int32_t BuildingLayer = Varkendel::GameLayers::Building;
  static constexpr int32_t BuildingPreviewLayer = Varkendel::GameLayers::BuildingPreview;
  static constexpr int32_t ObstacleVehicleLayer = Varkendel::GameLayers::ObstacleVehicle;
  static constexpr int32_t ObstacleSensorLayer = Varkendel::GameLayers::ObstacleSensor;

  // Upkeep constants.
  static constexpr float kFuelMetre = 1.0f;             // world units counted as one metre
  static constexpr float kKilometresPerMetre = 0.001f;  // currentDistance per counted metre
  static constexpr float kFuelSaveAfter = 0.1f;         // fuel burnt before it is stored
  static constexpr float kFuelHelpBelow = 15.0f;
  static constexpr int32_t kDamageHelpAtOrBelow = 14;
  static constexpr int32_t kHighDamageAtOrBelow = 9;
  static constexpr float kEngineFailureAtOrBelow = 3.0f;
  static constexpr float kHomeRecoveryPeriod = 1.0f;
  static constexpr float kTrafficClearRadius = 100000.0f;
  static constexpr int32_t kHpFloor = 5;          // a loaded character with 4 HP or less gets this
  static constexpr float kMenuSpawnWait = 0.05f;  // seconds of real time

  // ---- settings (set on the scene object) -------------------------------------------------------
  Data::AvatarData* defaultAvatar = nullptr;
  Data::VehicleData* defaultVehicle = nullptr;
  ::Faction* baseFaction = nullptr;
  ::PlayerCharacter* baseCharacter = nullptr;
  Data::AiData* aiData = nullptr;
  std::vector<std::string> aiDriverModels;
  std::vector<Data::AvatarData*> avatarsDataBase;
  std::vector<Data::VehicleData*> vehiclesDataBase;
  std::vector<Data::EngineCustomizationData*> engineData;
  std::vector<Data::TurboCustomizationData*> turboData;
  std::vector<Data::WheelCustomizationData*> wheelsData;
  std::vector<Data::PaintCustomizationData*> paintData;
  std::vector<Data::PaintCustomizationData*> vinylData;
  float mpRecovery = 0;
  int32_t stableSurfaceMask = 0;
  int32_t onRespawnObstaclesMask = 0;
  int32_t characterCollisionMask = 0;
  int32_t indoorCheckCollisionMask = 0;
  int32_t cameraOcclusionMask = 0;
  int32_t vehicleDamageFilter = 0;
  int32_t obstacleSensorDetectionMask = 0;
  // The car physics' settings for the player's cars (touch controllers, the speedometer's unit).
  Engine::VehicleSettings carPhysicsSettings;

  template <class V>
  void Fields(V& v) {
    v("defaultAvatar", defaultAvatar);
    v("defaultVehicle", defaultVehicle);
    v("baseFaction", baseFaction);
    v("baseCharacter", baseCharacter);
    v("aiData", aiData);
    v("aiDriverModels", aiDriverModels);
    v("avatarsDataBase", avatarsDataBase);
    v("vehiclesDataBase", vehiclesDataBase);
    v("engineData", engineData);
    v("turboData", turboData);
    v("wheelsData", wheelsData);
    v("paintData", paintData);
    v("vinylData", vinylData);
    v("mpRecovery", mpRecovery);
    v("stableSurfaceMask", stableSurfaceMask);
    v("onRespawnObstaclesMask", onRespawnObstaclesMask);
    v("characterCollisionMask", characterCollisionMask);
    v("indoorCheckCollisionMask", indoorCheckCollisionMask);
    v("cameraOcclusionMask", cameraOcclusionMask);
    v("vehicleDamageFilter", vehicleDamageFilter);
    v("obstacleSensorDetectionMask", obstacleSensorDetectionMask);
    v("carPhysicsSettings", carPhysicsSettings);
  }

  // ---- run-time state ---------------------------------------------------------------------------
  Data::VehicleData* currentVehicleData = nullptr;
  Data::AvatarData* currentAvatarData = nullptr;
  Engine::Ref<Vehicles::VehicleHandler> currentVehicleHandler;
  std::shared_ptr<::PlayerCharacterData> playerCharacterData;
  // Set when the profile's character file could not be read nor moved aside: nothing is saved over it.
  bool characterFileKept = false;
  bool processingVehicle = false;
  bool processingCharacter = false;
  // The club-and-class lists: index club * 2 + class (GearUp C1, GearUp C2, Prime C1, ...).
  std::array<std::vector<Data::VehicleData*>, 18> clubClassData;
  Engine::Ref<Loaders::ResourcesHolder> vehicleHandler;
  Engine::Ref<Loaders::ResourcesHolder> characterHandler;
  // The record the garage previews.
  const BaseGameData* previewEntityData = nullptr;

  // Upkeep state.
  CharacterState characterState = CharacterState::Unknown;
  float currentFuel = 0;
  float currentFuelTankCapacity = 0;
  int32_t currentDamage = 0;
  float currentDistance = 0;
  int32_t currentLevel = 0;
  int32_t energyRestore = 0;

  // ---- look-ups -------------------------------------------------------------------------------------
  Data::VehicleData* VehicleDataByIndex(int32_t entityIndex) const;
  Data::AvatarData* AvatarDataByIndex(int32_t entityIndex) const;
  const std::vector<Data::VehicleData*>& ClubClassList(Data::RacingClubType club,
                                                       Data::VehicleSubClassType subClass) const;
  void BuildClubClassLists();
  // Makes the car and avatar templates spawnable on the network: each template's identity takes
  // the template's name as its asset id, and the templates join the game instance's registries.
  void RegisterNetworkTemplates();
  void SetCurrentVehicleAndAvatar() override;

  // ---- the character file ---------------------------------------------------------------------------
  // The folder of the character files (the world's persistent data folder).
  std::filesystem::path SaveFolder() const;
  std::string CurrentSaveFilePath() const;
  bool IsCharacterDataExist(const std::string& profileName);
  // A new character of the current profile: a fresh id, the base character, faction and avatar.
  void FillNewCharacterData(::PlayerCharacterData& record) const;
  void SaveNewCharacterData();
  void LoadCurrentCharacterData();
  void SaveAvatarDataToCharacterDara(const std::string& avatarPrefabName);
  // Writes the player's character: the live one in the open world, else the loaded record.
  void SaveCharacterStats();

  // ---- spawns -------------------------------------------------------------------------------------
  Engine::Routine SpawnPlayerVehicle(Data::WorldPosition pose, const Data::VehicleData* record);
  Engine::Routine SpawnPlayerAvatar(Data::WorldPosition pose, const Data::AvatarData* record);
  void InitVehicle(Engine::GameObject& car);
  void SetVehicleBehaviour() {}
  void ToggleVehicleBehaviour() {}
  std::optional<Data::WorldPosition> CurrentVehicleSpawnPoint() const override;
  std::optional<Data::WorldPosition> CurrentCharacterSpawnPoint() const override;
  Engine::Vector3 CurrentCharacterPosition() const;

  // ---- teleports and resets ------------------------------------------------------------------------
  void Teleport(const std::optional<Data::WorldPosition>& characterPose,
                const std::optional<Data::WorldPosition>& vehiclePose) override;
  // As Teleport, except that a character seated in the player's car stays at the wheel and comes
  // along (the restart of a driving event); a character on foot goes to `characterPose`.
  void ReturnToEventStart(const Data::WorldPosition& characterPose, const Data::WorldPosition& vehiclePose);
  void FastVehicleTeloprt(const Data::WorldPosition& vehiclePose);
  void ResetCarPosition() override;

  // ---- opponents ----------------------------------------------------------------------------------
  std::string GetOpponentVehicle(int32_t racer) const override;
  std::string GetRandomAiDriver() const override;

  // ---- upkeep (PlayerManagerUpkeep.cpp) ---------------------------------------------------------------
  void SetCharacterState();
  void FuelConsumption();
  void HomeEnergyRecovery();
  void EnergyRecovery();
  void InitFuelConsumption();
  void InitPlayerVehicleDamage();
  void RepairPlayerVehicle();
  void ReceivePlayerVehicleDamage(float fraction) override;
  bool ShowFuelHelp() const { return _showFuelHelp; }
  bool ShowDamageHelp() const { return _showDamageHelp; }

  // The player's character: the player controller's, none without one.
  Varkendel::CharacterEntity* PlayerCharacter() const;

  // ---- IPlayerManager ----
  const Data::VehicleData* CurrentVehicleData() const override { return currentVehicleData; }
  const Data::AvatarData* CurrentAvatarData() const override { return currentAvatarData; }
  int32_t CurrentHp() const override;
  int32_t CurrentMp() const override;
  // ---- ICarPlayerManager ----
  int32_t StableSurfaceMask() const override { return stableSurfaceMask; }
  int32_t VehicleDamageFilter() const override { return vehicleDamageFilter; }
  const std::vector<Data::EngineCustomizationData*>& EngineData() const override { return engineData; }
  const std::vector<Data::TurboCustomizationData*>& TurboData() const override { return turboData; }
  const std::vector<Data::PaintCustomizationData*>& PaintData() const override { return paintData; }
  const std::vector<Data::PaintCustomizationData*>& VinylData() const override { return vinylData; }
  Data::EngineCustomizationData* GetEngineData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::TurboCustomizationData* GetTurboData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::PaintCustomizationData* GetPaintData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::PaintCustomizationData* GetVinylData(int32_t vehicleIndex, int32_t defaultIndex) override;
  Data::WheelCustomizationData* GetWheelsData(int32_t vehicleIndex, int32_t defaultIndex) override;
  int32_t CurrentDamage() const override { return currentDamage; }
  float CurrentFuel() const override { return currentFuel; }
  // ---- IRacePlayerManager ----
  const Data::AiData& AiTuning() const override;
  int32_t OnRespawnObstaclesMask() const override { return onRespawnObstaclesMask; }
  int32_t ObstacleSensorDetectionMask() const override { return obstacleSensorDetectionMask; }
  Vehicles::VehicleHandler* CurrentVehicleHandler() const override { return currentVehicleHandler.Get(); }
  void FastVehicleTeloprt(const Engine::Vector3& position, const Engine::Quaternion& rotation) override {
    FastVehicleTeloprt(Data::WorldPosition{position, rotation});
  }
  // ---- IPlayerCharacterState ----
  bool HasPlayerCharacter() const override { return PlayerCharacter() != nullptr; }
  bool RidesVehicle() const override;
  // ---- IWorldStreamingPlayer ----
  std::optional<Engine::Vector3> PlayerCharacterPosition() const override;
  std::vector<Engine::Vector3> StartedRaceCarPositions() const override;
  bool EnableVehiclePhysics() override;
  bool ReleaseCharacterMovement() override;
  // ---- IVisitingPlayer ----
  Varkendel::BaseGameEntity* VisitingCharacter() override;
  std::optional<Engine::Vector3> VisitingVehiclePosition() const override;
  int32_t VisitingVehicleIndex() const override { return CurrentVehicleIndex(); }
  // ---- IMenuPlayerManager ----
  void SpawnPlayerVehicle(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
  bool ProcessingVehicle() const override { return processingVehicle; }
  void SpawnPlayerAvatar(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
  bool ProcessingCharacter() const override { return processingCharacter; }
  void ReleasePreviewVehicle() override;
  void ReleasePreviewAvatar() override;
  // ---- IWalletPlayer ----
  Economy::IWalletLiveCharacter* PlayerCharacterEntity() override;
  Economy::IWalletCharacter* PlayerCharacterData() override;
  // ---- ICharacterMovementMasks ----
  int32_t IndoorCheckCollisionMask() const override { return indoorCheckCollisionMask; }
  int32_t CharacterCollisionMask() const override { return characterCollisionMask; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void MoveCarAndCharacter(const std::optional<Data::WorldPosition>& characterPose,
                           const std::optional<Data::WorldPosition>& vehiclePose, bool keepDriver);
  template <class Part>
  Part* FindPart(const std::vector<Part*>& parts, int32_t active, int32_t defaultIndex, const char* kind) const;
  bool IsFirstInstance() const { return GetWorld().Single<PlayerManager>() == this; }
  void RegisterSeams();
  void UnregisterSeams();
  // The entity index of the current car (0 without one).
  int32_t CurrentVehicleIndex() const;

  Data::AiData defaultAiData_;
  RecordWallet recordWallet_;
  LiveCharacterWallet liveWallet_;
  ProfilePlayerSeam profileSeam_{*this};
  GaragePlayerSeam garageSeam_{*this};
  VehicleExitRules exitRules_{*this};
  ServicePlayerSeam serviceSeam_{*this};
  Engine::Vector3 _fuelCountPoint{};
  float _fuelCountDistance = 0;
  float _fuelCount = 0;
  float _homeRecoveryTimer = 0;
  float _recoveryTimer = 0;
  bool _showFuelHelp = false;
  bool _showDamageHelp = false;
  bool listsBuilt_ = false;
};

}  // namespace GameAssets::Scripts::Managers
