#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/VehicleBehaviour.h"
#include "engine/vehicle/VehicleStepHooks.h"
#include "engine/vehicle/VehicleTypes.h"
#include "engine/vehicle/VehicleWheel.h"

class btRigidBody;

namespace Engine {

class PhysicsWorld;
class VehicleDamage;
namespace detail {
class RaycastVehicleBody;
class WheelRaycaster;
}  // namespace detail

// A car: its Rigidbody (on the same object) is the chassis of a Bullet ray-cast vehicle whose
// wheels are the VehicleWheel components below it. Each physics step the controller takes the
// driver's inputs, runs the engine and gearbox (Drivetrain), applies the behaviour preset's
// helpers and hands drive, brake, steering and tyre friction to the vehicle, which Bullet
// updates inside its step. Readings (speed, rpm, gear, drift, wheel contacts) are those of the
// last step.
//
// Inputs: the game writes `inputs` before each physics step (in its FixedUpdate) and the step
// reads it; the controller never asks the game for them. While `canControl` the step applies
// `inputs`, clamped to their ranges; without control it keeps what `applied` holds with the
// throttle and nitro dropped to zero (a motion reset or a hold writes the pedals there).
class VehicleController : public Behaviour, private detail::VehicleStepHooks {
 public:
  VehicleController();
  ~VehicleController() override;

  bool canControl = true;
  // Driven from outside the player's controls (AI, traffic, a replay, a peer): the player's
  // controls leave `inputs` alone, and the car's handler writes its own there instead.
  bool externalController = false;
  // A replay or a script writes `inputs`: the player's controls and the car's handler leave them alone.
  bool scriptedInputs = false;
  bool keepSteering = false;  // kept for the game; steering stays as written while control is off
  VehicleInputs inputs;       // what the driver asks, written before each step
  VehicleInputs applied;      // as the last step applied them (writable: see above)

  DriveType driveType = DriveType::Rwd;
  float brakeTorque = 2500.0f;      // N m per wheel at full brake
  float handbrakeTorque = 6000.0f;  // N m per rear wheel
  bool autoReverse = true;          // the brake pedal selects reverse once stopped
  Drivetrain drivetrain;

  bool useNOS = true;
  bool useTurbo = true;  // effect switches kept for the game
  bool useExhaustFlame = true;
  float nitroDuration = 5.0f;  // seconds of boost in a full tank
  float nitroTorqueMultiplier = 1.6f;
  float nitroSpeedBonus = 30.0f;  // km/h over maxSpeed while boosting
  float nitroRefillRate = 0.0f;   // tank share refilled per second while not boosting

  // Plain values kept for the game and the network mirror; the physics step does not read them.
  float fuelInput = 1.0f;
  bool semiAutomaticGear = false;
  bool canGoReverseNow = false;
  bool useAutomaticClutch = true;
  float engineHeat = 0.0f;
  float engineHeatRate = 1.0f;
  float launched = 0.0f;
  float antiRollVertical = 0.0f;
  float gearShiftingThreshold = 0.0f;

  const VehicleBehaviour& BehaviourPreset() const { return preset_; }
  void SetBehaviourPreset(const VehicleBehaviour& preset) { preset_ = preset; }

  void StartEngine(bool instant = false);
  void KillEngine();
  bool EngineRunning() const { return drivetrain.engineRunning; }
  void ShiftTo(int32_t gear) { drivetrain.ShiftTo(gear); }
  void ResetNitro() { nitro_ = 1.0f; }
  float NitroAmount() const { return nitro_; }
  bool NitroActive() const { return nitroActive_; }
  // Gear ratios and the torque curve from the drivetrain's parameters and the driven wheels.
  void RebuildGears();
  void RebuildTorqueCurve() { drivetrain.RebuildTorqueCurve(); }
  // Re-reads the wheels (their settings, or wheels added and removed) before the next step.
  void RebuildWheels();

  float Speed() const { return speedKmh_; }  // km/h along the car's forward axis
  float Rpm() const { return drivetrain.rpm; }
  float RawRpm() const { return drivetrain.rawRpm; }
  int32_t CurrentGear() const { return drivetrain.currentGear; }
  int32_t Direction() const { return drivetrain.direction; }
  bool ChangingGear() const { return drivetrain.changingGear; }
  bool IsDrifting() const { return drifting_; }
  float DriftAngle() const { return driftAngle_; }  // degrees between heading and motion (+ right)
  float RearSlip() const { return rearSlip_; }      // largest rear sideways slip
  float SteerAngle() const { return steerAngle_; }  // degrees of the front wheels
  float MaxSteerAngle() const { return preset_.MaxSteerAngle(speedKmh_); }
  float BrakePedal() const { return brakePedal_; }  // the brake as applied (reverse swaps pedals)
  bool AbsEngaged() const { return absEngaged_; }
  bool TcsEngaged() const { return tcsEngaged_; }
  bool EspEngaged() const { return espEngaged_; }
  bool AnyWheelGrounded() const;
  bool AllWheelsGrounded() const;
  // True once the Bullet vehicle exists (the body is dynamic and the wheels were found).
  bool IsSimulated() const { return vehicle_ != nullptr; }

  const std::vector<Ref<VehicleWheel>>& Wheels() const { return wheels_; }
  Rigidbody* Body() const { return body_.Get(); }
  VehicleDamage* Damage() const;

 protected:
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  bool PreVehicleStep(float dt) override;
  void PostVehicleStep(float dt) override;
  void ApplyInputs();
  void EnsureVehicle();
  void BuildVehicle(btRigidBody& chassis);
  void DestroyVehicle();
  void FindWheels();
  bool IsDriven(const VehicleWheel& w) const;
  float DrivenWheelRadius() const;
  void StepDriving(btRigidBody& chassis, float dt);
  void StepHelpers(btRigidBody& chassis, float dt, float drive, float yawExpected);
  void ReadWheels(btRigidBody& chassis, float dt);

  VehicleBehaviour preset_;
  Ref<Rigidbody> body_;
  std::vector<Ref<VehicleWheel>> wheels_;
  PhysicsWorld* physics_ = nullptr;
  btRigidBody* chassis_ = nullptr;
  std::unique_ptr<detail::WheelRaycaster> raycaster_;
  std::unique_ptr<detail::RaycastVehicleBody> vehicle_;
  bool wheelsDirty_ = true;
  std::vector<VehicleWheel*> live_;  // wheels_ checked at the start of each step (hot path)
  bool liveGrounded_ = false;
  std::vector<float> wheelX_;  // each Bullet wheel's side (car frame x), for the ESP and camber
  float wheelbase_ = 2.6f;

  float speedKmh_ = 0;
  float steerAngle_ = 0;
  float brakePedal_ = 0;
  float nitro_ = 1.0f;
  bool nitroActive_ = false;
  bool drifting_ = false;
  float driftTimer_ = 0;
  float driftBlend_ = 0;
  float driftAngle_ = 0;
  float rearSlip_ = 0;
  float lastHeading_ = 0;
  bool haveHeading_ = false;
  float reverseHold_ = 0;
  bool absEngaged_ = false;
  bool tcsEngaged_ = false;
  bool espEngaged_ = false;
};

}  // namespace Engine
