#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {
class Renderer;
class Transform;
class VehicleController;
class VehicleWheel;
struct VehicleCollisionInfo;
}  // namespace Engine

namespace GameAssets::Scripts::Data {
class EngineCustomizationData;
class PaintCustomizationData;
class TurboCustomizationData;
class VehicleData;
class VehiclePhysicsRuntime;
class WheelCustomizationData;
}  // namespace GameAssets::Scripts::Data

namespace GameAssets::Scripts::Vehicles {

class VehicleHandler;

// Turns a car's record and parts into car-physics parameters and looks: the player's chosen or
// an AI car's random parts, speed, torque, rpm, gears, mass and drive layout, paint and vinyl on
// one body material per car, the damage look by condition band, collisions as damage and the
// wheel models. Initialised by the car's handler.
class VehicleCustomization : public Engine::Behaviour {
 public:
  // The look of one condition band.
  struct DamageBand {
    int32_t texture = 0;  // damageTexture0 .. damageTexture4
    float normalPower = 0;
    bool effectShown = false;
    float smoothnessOffset = 0;
  };
  static DamageBand BandFor(float health);
  static constexpr float kMinimumSmoothness = 0.1f;

  Engine::Ref<Engine::Transform> fL, fR, rL, rR;
  Engine::Ref<Engine::VehicleWheel> fL_wheel, fR_wheel, rL_wheel, rR_wheel;
  Engine::GameObject* damageEffect = nullptr;
  std::vector<Engine::Renderer*> bodyMeshes;
  // The car's record (its vehicle entity names it for spawned cars; templates may set it).
  Data::VehicleData* vehicleData = nullptr;

  int32_t localVehicleHealth = 100;
  int32_t maxSpeed = 0;
  float torque = 0;
  int32_t rpm = 0;

  Data::EngineCustomizationData* vehicleEngine = nullptr;
  Data::TurboCustomizationData* vehicleTurbo = nullptr;
  Data::PaintCustomizationData* vehiclePaint = nullptr;
  Data::PaintCustomizationData* vehicleVinyl = nullptr;
  Data::WheelCustomizationData* vehicleWheels = nullptr;

  Engine::Ref<Engine::GameObject> frontWheelLeft, frontWheelRight, rearWheelLeft, rearWheelRight;
  Engine::Ref<Engine::GameObject> frontBrakeLeft, frontBrakeRight, rearBrakeLeft, rearBrakeRight;

  // Each collision of the player's car, with its damage fraction.
  Engine::Event<float> onPlayerVehicleCollision;

  void Initialize();
  void LoadActiveVehicleCustomization(bool isPlayer = true);
  void RandomiseVehicleCustomization();
  void SetVehicleConfiguration();
  void SetUpVehicleHealthState(int32_t value);
  void SetDamageTexture(float health);
  void RepairVehicle(int32_t value);
  void GetDamageFromCollision(float fraction);
  void SetBodyColor(const Data::PaintCustomizationData* part, bool isPlayer = true);
  void SetWheels(const Data::WheelCustomizationData* part);
  void SetWheelsComplete(std::string_view wheelTemplateName);
  void ResetWheels();
  void SetEngine(const Data::EngineCustomizationData*) {}
  void SetTurbo(const Data::TurboCustomizationData*) {}

  // The per-car body material (every body renderer draws a copy kept equal to it).
  const Engine::Material& BodyMaterial() const { return bodyMaterial_; }
  // The damage fraction of one collision reported by the car's damage part.
  static float CollisionFraction(float impulse, float fullDamageImpulse);

  template <class V>
  void Fields(V& v) {
    v("fL", fL);
    v("fR", fR);
    v("rL", rL);
    v("rR", rR);
    v("fL_wheel", fL_wheel);
    v("fR_wheel", fR_wheel);
    v("rL_wheel", rL_wheel);
    v("rR_wheel", rR_wheel);
    v("damageEffect", damageEffect);
    v("bodyMeshes", bodyMeshes);
    v("vehicleData", vehicleData);
  }

 protected:
  void OnDestroy() override;

 private:
  bool IsPlayerCar() const;
  void HookDamagePart();
  void OnDamagePartCollision(const Engine::VehicleCollisionInfo& info);
  void ApplyPreset(const Data::VehiclePhysicsRuntime& preset);
  void ApplyBodyMaterial();
  void SetFloat(std::string_view property, float value);
  void BuildWheel(const Engine::GameObject& original, Engine::Transform* anchor, Engine::VehicleWheel* collider,
                  bool mirrored, Engine::Ref<Engine::GameObject>& model, Engine::Ref<Engine::GameObject>& brake);

  Engine::Ref<Engine::VehicleController> controller_;
  Engine::Ref<VehicleHandler> handler_;
  Engine::Material bodyMaterial_;
  bool hooked_ = false;
};

}  // namespace GameAssets::Scripts::Vehicles
