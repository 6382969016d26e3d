#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/SyncField.h"

namespace Engine {
class Rigidbody;
class VehicleController;
class VehicleWheel;
struct VehicleInputs;
}  // namespace Engine

namespace GameAssets::Scripts::Vehicles {

struct VehicleMirrorContext;

// Mirrors a car's controller state and body pose from the client that owns the car to every
// other peer. The owner copies the live state into the synced fields (SetValues); the others
// ease their body toward the synced pose and copy the values into their controller (GetValues).
// Every field is written by the owning client, reliable and ordered, and relayed by the server,
// which takes only what CarStateLimits allows (anything else is dropped and counted against the
// sender); a receiving car keeps its own value for what falls outside them.
class NetworkVehicle : public Engine::NetworkBehaviour {
 public:
  static constexpr float kDifferenceBound = 0.01f;  // smaller gaps are left alone

  // The owner's inputs as its car applied them; a receiving car takes them as its own inputs.
  Engine::SyncField<float> Throttle{this};
  Engine::SyncField<float> Brake{this};
  Engine::SyncField<float> Steer{this};
  Engine::SyncField<float> Handbrake{this};
  Engine::SyncField<float> Nitro{this};
  Engine::SyncField<float> Clutch{this};
  Engine::SyncField<int32_t> CurrentGear{this};
  Engine::SyncField<int32_t> Direction{this};
  Engine::SyncField<bool> ChangingGear{this};
  Engine::SyncField<bool> SemiAutomaticGear{this};
  Engine::SyncField<float> FuelInput{this};
  Engine::SyncField<bool> EngineRunning{this};
  Engine::SyncField<bool> LowBeamHeadLightsOn{this};
  Engine::SyncField<bool> HighBeamHeadLightsOn{this};
  Engine::SyncField<std::vector<float>> Cambers{this};
  Engine::SyncField<bool> CanGoReverseNow{this};
  Engine::SyncField<float> MaxEngineTorque{this};
  Engine::SyncField<float> BrakeTorque{this};
  Engine::SyncField<float> MinEngineRPM{this};
  Engine::SyncField<float> MaxEngineRPM{this};
  Engine::SyncField<float> EngineInertia{this};
  Engine::SyncField<bool> UseRevLimiter{this};
  Engine::SyncField<bool> UseExhaustFlame{this};
  Engine::SyncField<float> HighspeedsteerAngle{this};
  Engine::SyncField<float> HighspeedsteerAngleAtspeed{this};
  Engine::SyncField<float> AntiRollFrontHorizontal{this};
  Engine::SyncField<float> AntiRollRearHorizontal{this};
  Engine::SyncField<float> AntiRollVertical{this};
  Engine::SyncField<float> Maxspeed{this};
  Engine::SyncField<float> EngineHeat{this};
  Engine::SyncField<float> EngineHeatRate{this};
  Engine::SyncField<int32_t> TotalGears{this};
  Engine::SyncField<float> GearShiftingDelay{this};
  Engine::SyncField<float> GearShiftingThreshold{this};
  Engine::SyncField<float> ClutchInertia{this};
  Engine::SyncField<bool> NGear{this};
  Engine::SyncField<float> Launched{this};
  Engine::SyncField<bool> ABS{this};
  Engine::SyncField<bool> TCS{this};
  Engine::SyncField<bool> ESP{this};
  Engine::SyncField<bool> SteeringHelper{this};
  Engine::SyncField<bool> TractionHelper{this};
  Engine::SyncField<bool> UseCounterSteering{this};
  Engine::SyncField<bool> UseNOS{this};
  Engine::SyncField<bool> UseTurbo{this};
  Engine::SyncField<Engine::Vector3> TrPosition{this};
  Engine::SyncField<Engine::Quaternion> TrRotation{this};
  Engine::SyncField<Engine::Vector3> TrVelocity{this};
  Engine::SyncField<Engine::Vector3> TrAngularVelocity{this};

  // Delivery and direction of every synced field.
  void SetupVariables();
  // Owning side: live state to the synced fields.
  void SetValues();
  // Receiving side: the synced fields to the local body and controller.
  void GetValues();

  // The last differences and easing targets GetValues computed.
  float AngularDifference() const { return _angDif; }
  float VelocityDifference() const { return _velDif; }
  float Distance() const { return _dist; }
  float Dot() const { return _dot; }
  Engine::Vector3 WantedPosition() const { return _wantedPosition; }
  Engine::Vector3 WantedRotation() const { return _wantedRotation; }
  // Easing of one Euler angle (degrees) toward a target by the shorter way round.
  static float EaseAngle(float current, float target, float t);

  NetworkVehicle();
  ~NetworkVehicle() override;

 protected:
  void Awake() override;
  void OnSetup() override { SetupVariables(); }

 private:
  using Link = std::function<void(VehicleMirrorContext&, bool toFields)>;
  // `check`: what the field takes from a peer (every value when empty).
  template <class T>
  void Bind(Engine::SyncField<T>& field, T& (*ref)(VehicleMirrorContext&), std::function<bool(const T&)> check = {});
  // Server: a position the owner sent, within reach of the last one it took.
  bool AcceptPosition(const Engine::Vector3& position);
  float TopSpeed() const;
  double Clock() const;
  void BindInput(Engine::SyncField<float>& field, float Engine::VehicleInputs::*input);
  void BindFields();
  void Mirror(bool toFields);
  void EasePose();

  Engine::Ref<Engine::VehicleController> _carController;
  std::vector<Engine::Ref<Engine::VehicleWheel>> _wheelColliders;
  Engine::Ref<Engine::Rigidbody> _rigid;
  std::vector<Link> links_;
  float _angDif = 0;
  float _velDif = 0;
  float _dist = 0;
  float _dot = 0;
  Engine::Vector3 _wantedPosition;
  Engine::Vector3 _wantedRotation;
  // The last position the server took from the owner, and when (clock of this world).
  std::optional<Engine::Vector3> reachFrom_;
  double reachAt_ = 0;
};

}  // namespace GameAssets::Scripts::Vehicles
