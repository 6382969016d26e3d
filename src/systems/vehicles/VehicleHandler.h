#pragma once

#include <cstdint>

#include "definitions/driving/WorldPosition.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleTypes.h"
#include "kinds/entity/IVehicleEntity.h"
#include "systems/vehicles/VehicleDebugMirror.h"

namespace Engine {
class AudioSource;
class Collider;
class Rigidbody;
class Transform;
class VehicleController;
}  // namespace Engine

namespace Varkendel {
class VehicleEntity;
}

namespace GameAssets::Scripts::Racing {
class IAiCarControl;
}

namespace GameAssets::Scripts::Vehicles {

class VehicleCustomization;

// The component on every car through which the game drives the car physics: control and
// engine, body physics, motion reset, AI inputs, engine failure, the last stable pose, the
// door and can't-start sounds and the reset on driving into water. The car's vehicle entity
// reaches it as its IVehicleHandler.
class VehicleHandler : public Engine::Behaviour, public Varkendel::IVehicleHandler {
 public:
  static constexpr int32_t kWaterLayer = 4;
  static constexpr float kStableProbeAhead = 16.0f;  // metres ahead of the car
  static constexpr float kStableProbeRise = 1.0f;
  static constexpr float kStableProbeLength = 5.0f;

  Engine::AudioClipPtr openDoorClip;
  Engine::AudioClipPtr closeDoorClip;
  Engine::AudioClipPtr cantStartEngineClip;
  Engine::Ref<Engine::AudioSource> audioSource;
  bool isPlayerVehicle = false;  // set before Initialize
  Data::WorldPosition stablePosition{Engine::Vector3::zero, Engine::Quaternion::identity};

  Engine::Ref<Engine::VehicleController> carController;
  Engine::Ref<VehicleCustomization> vehicleCustomization;
  Engine::Ref<Varkendel::VehicleEntity> vehicleEntity;
  Engine::Ref<Engine::Rigidbody> cacheRigidbody;
  Engine::Ref<Engine::Transform> cacheTransform;

  // What the AI driver asks (its throttle, brake, steer, handbrake and reverse); the rest is unused.
  Engine::VehicleInputs aiInputs;

  bool initialized = false;
  bool debug = false;
  VehicleDebugMirror debugMirror;  // refreshed every physics step while `debug`

  // What the handler writes into its externally controlled car's inputs every physics step:
  // an AI car's from aiInputs, or held at the start before a race runs.
  Engine::VehicleInputs inputs;

  void Initialize();
  void EnableVehicleControl(bool enable, bool fastStart, bool onRaceComplete) override;
  void EnableVehiclePhysics(bool enable);
  void ResetVehicleMotion();
  void EnableAi(bool enable);
  void ResetCarDuringRace();
  // One frame of engine failure (run every frame while fuel or condition is 3 or less).
  void EngineFailure();
  Engine::Vector3 GetVehicleVelocity() const override;
  Engine::Vector3 GetVehicleDirection() const override;
  void PlayDoorOpen() override { PlayClip(openDoorClip); }
  void PlayDoorClose() override { PlayClip(closeDoorClip); }
  void PlayCantStartEngine() { PlayClip(cantStartEngineClip); }

  bool EngineFailed() const { return _engineFailed; }

  template <class V>
  void Fields(V& v) {
    v("audioSource", audioSource);
    v("debug", debug);
  }

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  void StablePositionTest();
  void AiInput();
  void PlayClip(const Engine::AudioClipPtr& clip);

  Racing::IAiCarControl* AiControl() const;

  Engine::Ref<Engine::Collider> collider_;
  float physicsTimer_ = 0;
  bool _engineFailed = false;
  bool _showLowFuelWarning = false;
  bool _showHighDamageWarning = false;
  int32_t _randomTurn = 1;
};

}  // namespace GameAssets::Scripts::Vehicles
