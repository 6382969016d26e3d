/*
 * Simulates the garage's preview flow without building real cars or avatars. A spawn call
 * remembers the record and starts a frame countdown that Update runs down, while the preview
 * getters hand out two placeholder objects made in Awake. Part look-ups take the active index from
 * the shared DataHolder and search the test's lists for it. The preview car's look is plain
 * strings, and its "load active" step calls back into the manager, which Awake wires up, so Awake
 * must run before looks can be restored.
 */
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "progress/save/DataHolder.h"
#include "systems/vehicles/IPreviewCarLook.h"
#include "ui/player/IGaragePlayerManager.h"

// Stands in for the garage's preview car: every look call is recorded in `looks` ("Paint:<id>",
// "Wheels:<id>", "LoadActive"), and `paint`, `vinyl` and `wheels` hold what the car shows now (an
// empty record changes nothing, a plain paint covers the vinyl; "LoadActive" puts the profile's
// active parts back, through the player manager's look-ups).
class StandInPreviewCar : public GameAssets::Scripts::Interface::IPreviewCarLook {
 public:
  std::vector<std::string> looks;
  std::string paint;
  std::string vinyl;
  std::string wheels;
  // Empty until the manager's Awake fills it; until then a LoadActive call is logged but changes
  // no look.
  std::function<void()> loadActive;

  void SetBodyColor(const GameAssets::Scripts::Data::PaintCustomizationData* part) override {
    // Logged before the part is examined, so a null part leaves "Paint:" and an empty record is
    // logged too, although neither changes the look.
    looks.push_back("Paint:" + (part ? part->Name() : std::string()));
    Show(part);
  }
  // What a paint or vinyl record puts on the body.
  void Show(const GameAssets::Scripts::Data::PaintCustomizationData* part) {
    if (!part || part->isEmpty) return;
    if (part->isVinyl) {
      // A vinyl lies over the paint, so `paint` keeps its value here.
      vinyl = part->Name();
    } else {
      paint = part->Name();
      vinyl.clear();
    }
  }
  void SetWheels(const GameAssets::Scripts::Data::WheelCustomizationData* part) override {
    looks.push_back("Wheels:" + (part ? part->Name() : std::string()));
    // Null keeps the wheels already shown; only the restore in loadActive can clear them.
    if (part) wheels = part->Name();
  }
  void LoadActiveVehicleCustomization() override {
    looks.emplace_back("LoadActive");
    if (loadActive) loadActive();
  }
};

// Stands in for the player manager as the garage sees it: the lists a test fills, the look-ups
// over the profile's active parts, previews that stand after `spawnFrames` frames (the car with a
// StandInPreviewCar look), and the avatar template names written to the character save in
// `avatarSaves`. Calls are recorded in `calls`.
class FakeGaragePlayerManager : public Engine::Behaviour, public GameAssets::Scripts::Interface::IGaragePlayerManager {
 public:
  using VehicleData = GameAssets::Scripts::Data::VehicleData;
  using AvatarData = GameAssets::Scripts::Data::AvatarData;
  using EngineData = GameAssets::Scripts::Data::EngineCustomizationData;
  using TurboData = GameAssets::Scripts::Data::TurboCustomizationData;
  using PaintData = GameAssets::Scripts::Data::PaintCustomizationData;
  using WheelData = GameAssets::Scripts::Data::WheelCustomizationData;

  std::vector<VehicleData*> cars;
  std::vector<AvatarData*> avatars;
  std::vector<EngineData*> engines;
  std::vector<TurboData*> turbos;
  std::vector<PaintData*> paints;
  std::vector<PaintData*> vinyls;
  std::vector<WheelData*> wheels;
  // Read when a spawn starts, so changing it does not affect a countdown already running; 0 makes
  // the preview ready at once.
  int spawnFrames = 3;
  int vehicleFramesLeft = 0;
  int characterFramesLeft = 0;
  const BaseGameData* previewEntityData = nullptr;
  const VehicleData* previewCar = nullptr;
  const AvatarData* previewAvatar = nullptr;
  StandInPreviewCar car;
  Engine::GameObject* carObject = nullptr;
  Engine::GameObject* avatarObject = nullptr;
  std::vector<std::string> avatarSaves;
  std::vector<std::string> calls;

  std::span<VehicleData* const> VehiclesDataBase() const override { return cars; }
  std::span<AvatarData* const> AvatarsDataBase() const override { return avatars; }
  std::span<EngineData* const> EngineParts() const override { return engines; }
  std::span<TurboData* const> TurboParts() const override { return turbos; }
  std::span<PaintData* const> PaintParts() const override { return paints; }
  std::span<PaintData* const> VinylParts() const override { return vinyls; }
  std::span<WheelData* const> WheelsParts() const override { return wheels; }
  VehicleData* VehicleDataByIndex(int32_t index) const override { return ByIndex(cars, index); }
  AvatarData* AvatarDataByIndex(int32_t index) const override { return ByIndex(avatars, index); }

  // The parameter `car` is a vehicle index and hides the member of the same name.
  EngineData* GetEngineData(int32_t car, int32_t fallback) override {
    // Without a DataHolder the active index is 0, and it still goes before the fallback: with
    // engines 0 and 2 in the list and a fallback of 2, engine 0 is returned. The other part
    // look-ups work the same way.
    return Part(engines, Holder() ? Holder()->GetEngineActive(car) : 0, fallback);
  }
  TurboData* GetTurboData(int32_t car, int32_t fallback) override {
    return Part(turbos, Holder() ? Holder()->GetTurboActive(car) : 0, fallback);
  }
  PaintData* GetPaintData(int32_t car, int32_t fallback) override {
    return Part(paints, Holder() ? Holder()->GetPaintActive(car) : 0, fallback);
  }
  PaintData* GetVinylData(int32_t car, int32_t fallback) override {
    return Part(vinyls, Holder() ? Holder()->GetVinylActive(car) : 0, fallback);
  }
  WheelData* GetWheelsData(int32_t car, int32_t fallback) override {
    return Part(wheels, Holder() ? Holder()->GetWheelsActive(car) : 0, fallback);
  }

  void SetPreviewEntityData(const BaseGameData* record) override { previewEntityData = record; }
  void SpawnPreviewVehicle(const VehicleData& record, const GameAssets::Scripts::Data::WorldPosition&) override {
    calls.push_back("SpawnVehicle:" + record.Name());
    // Only the address is kept, so the record must stay alive while it is the preview.
    previewCar = &record;
    // A new spawn restarts the countdown. With 3 frames, ProcessingVehicle stays true through two
    // updates and turns false on the third.
    vehicleFramesLeft = spawnFrames;
  }
  bool ProcessingVehicle() const override { return vehicleFramesLeft > 0; }
  void SpawnPreviewAvatar(const AvatarData& record, const GameAssets::Scripts::Data::WorldPosition&) override {
    calls.push_back("SpawnAvatar:" + record.Name());
    previewAvatar = &record;
    characterFramesLeft = spawnFrames;
  }
  bool ProcessingCharacter() const override { return characterFramesLeft > 0; }
  // Non-null from the spawn call on, even during the countdown; readiness is told by
  // ProcessingVehicle alone.
  Engine::GameObject* PreviewVehicle() const override { return previewCar ? carObject : nullptr; }
  GameAssets::Scripts::Interface::IPreviewCarLook* PreviewCarLook() override { return previewCar ? &car : nullptr; }
  Engine::GameObject* PreviewAvatar() const override { return previewAvatar ? avatarObject : nullptr; }
  void ReleasePreviewAvatar() override {
    calls.emplace_back("ReleaseAvatar");
    // Only the record is dropped: avatarObject lives on for the next spawn, and a countdown in
    // progress keeps running.
    previewAvatar = nullptr;
  }
  void SetCurrentVehicleAndAvatar() override { calls.emplace_back("SetCurrentVehicleAndAvatar"); }
  void SaveAvatarDataToCharacterDara(const std::string& prefabName) override { avatarSaves.push_back(prefabName); }

 protected:
  void Awake() override {
    GetWorld().RegisterSingle<IGaragePlayerManager>(this);
    carObject = Engine::GameObject::Create(GetWorld(), "PreviewCar");
    avatarObject = Engine::GameObject::Create(GetWorld(), "PreviewAvatar");
    // Both objects are held by raw pointer and reused for each preview, so they have to survive
    // scene loads along with their addresses.
    GetWorld().DontDestroyOnLoad(*carObject);
    GetWorld().DontDestroyOnLoad(*avatarObject);
    // Capturing `this` is sound because the callback is stored in `car`, a member that cannot
    // outlive the manager.
    car.loadActive = [this] {
      if (!previewCar) return;
      // A car record without a stock part gives -1, which finds nothing unless a list holds a
      // record with that index.
      const auto index = [](const auto* part) { return part ? part->entityIndex : -1; };
      const WheelData* fitted = GetWheelsData(previewCar->entityIndex, index(previewCar->wheels));
      // With no matching wheels the name is cleared, so wheels tried on earlier do not linger.
      car.wheels = fitted ? fitted->Name() : std::string();
      // Paint goes before vinyl because a plain paint clears the vinyl: "Red" then "Flames" leaves
      // both showing, while the reverse order would leave only "Red".
      car.Show(GetPaintData(previewCar->entityIndex, index(previewCar->paint)));
      car.Show(GetVinylData(previewCar->entityIndex, index(previewCar->vinyl)));
    };
  }
  void OnDestroy() override { GetWorld().UnregisterSingle<IGaragePlayerManager>(this); }
  void Update() override {
    // Stops at 0, so an idle preview stays ready however many frames pass.
    if (vehicleFramesLeft > 0) --vehicleFramesLeft;
    if (characterFramesLeft > 0) --characterFramesLeft;
  }

 private:
  static GameAssets::Scripts::Progress::DataHolder* Holder() {
    return GameAssets::Scripts::Progress::DataHolder::Instance();
  }
  template <class T>
  static T* ByIndex(const std::vector<T*>& list, int32_t index) {
    // Matches the record's own entityIndex, not its position in the list, so lists may be sparse
    // or unordered. Null entries are skipped and the first of any duplicates wins.
    for (T* record : list)
      if (record && record->entityIndex == index) return record;
    return nullptr;
  }
  template <class T>
  static T* Part(const std::vector<T*>& list, int32_t active, int32_t fallback) {
    // The fallback is used only when no record has the active index; if neither is listed the
    // result is null.
    if (T* part = ByIndex(list, active)) return part;
    return ByIndex(list, fallback);
  }
};
