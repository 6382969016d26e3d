/*
 * Plays the player manager for profile code: the getters hand out whatever the test put into the
 * public fields, and the load and save calls only leave their names in the log. Registration with
 * the world spans the object's lifetime, so the profile finds it by interface. Both the world and
 * the log are held by reference and must outlive it.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/World.h"
#include "progress/save/IProfilePlayer.h"

// The player manager as the profile reads it, registered with the world while it lives: lists and
// defaults a test fills, and the character loads and saves it was asked for, in `calls` (shared
// with the other recording stand-ins when given).
class RecordingPlayer : public GameAssets::Scripts::Progress::IProfilePlayer {
 public:
  using VehicleData = GameAssets::Scripts::Data::VehicleData;
  using AvatarData = GameAssets::Scripts::Data::AvatarData;
  using PaintCustomizationData = GameAssets::Scripts::Data::PaintCustomizationData;
  using WheelCustomizationData = GameAssets::Scripts::Data::WheelCustomizationData;

  // The log is the caller's own vector, not a copy. Passing the same one to several recorders
  // gives a single sequence, which lets a test check the order of calls across them.
  RecordingPlayer(Engine::World& world, std::vector<std::string>& calls) : world_(world), calls_(calls) {
    world_.RegisterSingle<GameAssets::Scripts::Progress::IProfilePlayer>(this);
  }
  ~RecordingPlayer() override { world_.UnregisterSingle<GameAssets::Scripts::Progress::IProfilePlayer>(this); }
  // A copy would withdraw the registration of the original when destroyed.
  RecordingPlayer(const RecordingPlayer&) = delete;
  RecordingPlayer& operator=(const RecordingPlayer&) = delete;

  // The span looks straight into the vector, so entries added later show up on the next call, but
  // growing the vector can invalidate a span a caller still holds.
  std::span<VehicleData* const> VehiclesDataBase() const override { return vehiclesDataBase; }
  std::span<AvatarData* const> AvatarsDataBase() const override { return avatarsDataBase; }
  std::span<PaintCustomizationData* const> PaintData() const override { return paintData; }
  std::span<PaintCustomizationData* const> VinylData() const override { return vinylData; }
  std::span<WheelCustomizationData* const> WheelsData() const override { return wheelsData; }
  VehicleData* DefaultVehicle() const override { return defaultVehicle; }
  AvatarData* DefaultAvatar() const override { return defaultAvatar; }
  // Loads nothing; a test that needs character data has to set it up itself.
  void LoadCurrentCharacterData() override { calls_.emplace_back("LoadCurrentCharacterData"); }
  void SaveCharacterStats() override { calls_.emplace_back("SaveCharacterStats"); }

  // The lists hold plain pointers and nothing here deletes them: the test keeps the data alive
  // while the profile may read it.
  std::vector<VehicleData*> vehiclesDataBase;
  std::vector<AvatarData*> avatarsDataBase;
  std::vector<PaintCustomizationData*> paintData;
  std::vector<PaintCustomizationData*> vinylData;
  std::vector<WheelCustomizationData*> wheelsData;
  // Stays null until a test sets it, and DefaultVehicle then returns that null.
  VehicleData* defaultVehicle = nullptr;
  AvatarData* defaultAvatar = nullptr;

 private:
  Engine::World& world_;
  std::vector<std::string>& calls_;
};
