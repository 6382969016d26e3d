#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "progress/save/DataHolder.h"
#include "ui/player/IMenuPlayerManager.h"

// Stands in for the player manager's menu side: each call is recorded in `calls`, and a spawn
// keeps its processing flag up for `spawnFrames` frames. It notes the profile the holder had
// loaded when the current car and avatar were last chosen, and whether an avatar spawn started
// while the car was still coming.
class FakeMenuPlayerManager : public Engine::Behaviour, public GameAssets::Scripts::Interface::IMenuPlayerManager {
 public:
  std::vector<std::string> calls;
  int spawnFrames = 3;
  int vehicleFramesLeft = 0;
  int characterFramesLeft = 0;
  int vehiclePreviews = 0;
  int avatarPreviews = 0;
  Engine::Vector3 vehiclePosition;
  std::string profileAtSetCurrent;
  bool avatarSpawnedWhileVehicleProcessing = false;

  void SetCurrentVehicleAndAvatar() override {
    calls.emplace_back("SetCurrentVehicleAndAvatar");
    const auto* holder = GameAssets::Scripts::Progress::DataHolder::Instance();
    profileAtSetCurrent = holder ? holder->ProfileName() : std::string();
  }
  void SpawnPlayerVehicle(const Engine::Vector3& position, const Engine::Quaternion&) override {
    calls.emplace_back("SpawnPlayerVehicle");
    vehiclePosition = position;
    vehicleFramesLeft = spawnFrames;
    vehiclePreviews = 1;
  }
  bool ProcessingVehicle() const override { return vehicleFramesLeft > 0; }
  void SpawnPlayerAvatar(const Engine::Vector3&, const Engine::Quaternion&) override {
    calls.emplace_back("SpawnPlayerAvatar");
    if (vehicleFramesLeft > 0) avatarSpawnedWhileVehicleProcessing = true;
    characterFramesLeft = spawnFrames;
    avatarPreviews = 1;
  }
  bool ProcessingCharacter() const override { return characterFramesLeft > 0; }
  void ReleasePreviewVehicle() override {
    calls.emplace_back("ReleasePreviewVehicle");
    vehiclePreviews = 0;
  }
  void ReleasePreviewAvatar() override {
    calls.emplace_back("ReleasePreviewAvatar");
    avatarPreviews = 0;
  }

 protected:
  void Awake() override { GetWorld().RegisterSingle<IMenuPlayerManager>(this); }
  void OnDestroy() override { GetWorld().UnregisterSingle<IMenuPlayerManager>(this); }
  void Update() override {
    if (vehicleFramesLeft > 0) --vehicleFramesLeft;
    if (characterFramesLeft > 0) --characterFramesLeft;
  }
};
