#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game/AiData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "progress/economy/IWalletPlayer.h"
#include "vehicles/autopilot/IRaceServices.h"
#include "vehicles/player/IPlayerManager.h"

namespace Engine {
class GameObject;
}
namespace GameAssets::Scripts::Data {
class VehicleData;
}

namespace GameAssets::Scripts::Data {

// The headless game's player until the player manager exists: the profile's current car spawned
// as the player's car, a fresh character record whose MP is the player's energy, the driving-AI
// tuning of the content, and the opponents from the current car's club and class. It registers
// itself as the world's player for the wallets, the screens and the race.
class HeadlessRacePlayer : public Engine::Behaviour,
                           public Managers::IRacePlayerManager,
                           public Managers::IPlayerManager,
                           public Economy::IWalletPlayer {
 public:
  static constexpr const char* kAiTuningRecord = "DefaultAi";
  static constexpr int32_t kFreshEnergy = 100;
  static constexpr int32_t kFreshHealth = 100;

  // The character record as the wallets see it.
  struct Character : Economy::IWalletCharacter {
    int32_t hp = kFreshHealth;
    int32_t mp = kFreshEnergy;
    int32_t CurrentHp() const override { return hp; }
    void SetCurrentHp(int32_t value) override { hp = value; }
    int32_t CurrentMp() const override { return mp; }
    void SetCurrentMp(int32_t value) override { mp = value; }
    int32_t MaxHp() const override { return kFreshHealth; }
    int32_t MaxMp() const override { return kFreshEnergy; }
  };

  const VehicleData* currentVehicleData = nullptr;
  Engine::Ref<Vehicles::VehicleHandler> currentVehicleHandler;
  Character character;

  // Takes the profile's current car (the first car record when the profile names none) and spawns
  // it at the pose; false (with the reason) when there is no car to drive.
  bool SpawnCar(const Engine::Vector3& position, const Engine::Quaternion& rotation, std::string& error);
  void DestroyCar();

  // IRacePlayerManager
  const AiData& AiTuning() const override { return tuning_; }
  int32_t OnRespawnObstaclesMask() const override;
  int32_t ObstacleSensorDetectionMask() const override;
  Vehicles::VehicleHandler* CurrentVehicleHandler() const override { return currentVehicleHandler.Get(); }
  void FastVehicleTeloprt(const Engine::Vector3& position, const Engine::Quaternion& rotation) override;
  std::string GetOpponentVehicle(int32_t racer) const override;
  std::string GetRandomAiDriver() const override { return {}; }

  // IPlayerManager
  const VehicleData* CurrentVehicleData() const override { return currentVehicleData; }
  const AvatarData* CurrentAvatarData() const override { return nullptr; }
  int32_t CurrentHp() const override { return character.hp; }
  int32_t CurrentMp() const override { return character.mp; }

  // IWalletPlayer
  Economy::IWalletLiveCharacter* PlayerCharacterEntity() override { return nullptr; }
  Economy::IWalletCharacter* PlayerCharacterData() override { return &character; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  AiData tuning_;
  Engine::GameObject* car_ = nullptr;
};

}  // namespace GameAssets::Scripts::Data
