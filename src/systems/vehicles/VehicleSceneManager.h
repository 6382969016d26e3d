#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleRecorder.h"

namespace Engine {
class Camera;
class GameObject;
class Terrain;
class TerrainCollider;
struct TerrainData;
class VehicleController;
}  // namespace Engine

namespace GameAssets::Scripts::Vehicles {

class ICameraRig;
class IDashboardDisplay;

// The car-physics scene service as the game adapts it: the scene's cars and the one the player
// drives, a recorder per car, moving a car to a pose and holding it still for a second, slow
// motion, the terrains' texture data, and the dashboard layout while no player car can be
// driven. One per scene.
class VehicleSceneManager : public Engine::Behaviour {
 public:
  static constexpr float kSlowMotionScale = 0.2f;
  static constexpr float kHoldSeconds = 1.0f;

  // One active terrain and its texture data (none for a terrain without data).
  struct Terrains {
    Engine::Ref<Engine::Terrain> terrain;
    std::shared_ptr<const Engine::TerrainData> mTerrainData;
    Engine::Ref<Engine::TerrainCollider> terrainCollider;
    int32_t alphamapWidth = 0;
    int32_t alphamapHeight = 0;
    std::vector<float> mSplatmapData;
    float mNumTextures = 0;
  };

  static VehicleSceneManager* Instance(Engine::World& world) { return world.Single<VehicleSceneManager>(); }

  Engine::Ref<Engine::VehicleController> activePlayerVehicle;
  Engine::Ref<Engine::VehicleController> lastActivePlayerVehicle;
  ICameraRig* activePlayerGamePlayCameraController = nullptr;  // valid while its object lives
  IDashboardDisplay* activePlayerCanvas = nullptr;             // valid while its object lives
  Engine::Ref<Engine::Camera> activeMainCamera;
  bool registerFirstVehicleAsPlayer = true;
  bool disableUIWhenNoPlayerVehicle = false;
  bool loadCustomizationAtFirst = true;
  std::vector<Engine::Ref<Engine::VehicleRecorder>> allRecorders;
  Engine::RecordMode recordMode = Engine::RecordMode::Neutral;
  float orgTimeScale = 1;
  std::vector<Engine::Ref<Engine::VehicleController>> allVehicles;
  std::vector<Engine::Ref<Engine::Terrain>> allTerrains;
  std::vector<Terrains> terrains;
  bool terrainsInitialized = false;

  // Raised when the player car changes.
  Engine::Event<> OnVehicleChanged;

  void RegisterPlayer(Engine::VehicleController* playerVehicle);
  void RegisterPlayer(Engine::VehicleController* playerVehicle, bool isControllable);
  void RegisterPlayer(Engine::VehicleController* playerVehicle, bool isControllable, bool engineState);
  void DeRegisterPlayer();
  void OnCarSpawned(Engine::VehicleController& car);
  void OnAiCarSpawned(Engine::VehicleController& aiCar);
  void OnPlayerCarDestroyed(Engine::VehicleController& car);
  void OnAiCarDestroyed(Engine::VehicleController& aiCar) { OnPlayerCarDestroyed(aiCar); }
  void OnCameraSpawned(Engine::GameObject& camera);
  void ChangeCamera();
  void Transport(const Engine::Vector3& position, const Engine::Quaternion& rotation);
  void Transport(Engine::VehicleController* vehicle, const Engine::Vector3& position,
                 const Engine::Quaternion& rotation);
  void Record();
  void Play();
  void Stop();
  void CheckCanvas();
  void OnSlowMotionInput(bool state);
  // Whether a hold after a transport is running on the car.
  bool IsHolding(const Engine::VehicleController& car) const;

  template <class V>
  void Fields(V& v) {
    v("registerFirstVehicleAsPlayer", registerFirstVehicleAsPlayer);
    v("disableUIWhenNoPlayerVehicle", disableUIWhenNoPlayerVehicle);
    v("loadCustomizationAtFirst", loadCustomizationAtFirst);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Hold {
    Engine::Ref<Engine::VehicleController> car;
    float timer = 0;
    bool hadControl = false;
  };
  void AddVehicle(Engine::VehicleController& car);
  void RebuildRecorders();
  Engine::Routine CheckRecorders();
  Engine::Routine GetAllTerrains();
  Engine::Routine HoldRoutine(Engine::Ref<Engine::VehicleController> car);

  std::vector<Hold> holds_;
  uint64_t slowMotionHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Vehicles
