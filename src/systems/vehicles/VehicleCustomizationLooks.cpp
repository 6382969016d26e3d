// The looks of a car: body paint and vinyl, the damage look by condition band, and the wheel
// and brake models.

#include <algorithm>

#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/VehicleWheel.h"
#include "systems/tools/VehicleVisualWheel.h"
#include "systems/vehicles/CarMaterialProperties.h"
#include "systems/vehicles/VehicleCustomization.h"

namespace GameAssets::Scripts::Vehicles {

using P = CarMaterialProperties;

// Lower bounds are inclusive and tested from the top down, so the order of the tests matters: 90
// gives band 0, 89.5 gives band 1, and anything under 30, negative values included, ends in band
// 4. SetDamageTexture uses the texture number as an array index, so it must stay within 0 to 4.
VehicleCustomization::DamageBand VehicleCustomization::BandFor(float health) {
  if (health >= 90) return {0, 0.0f, false, 0.0f};
  if (health >= 70) return {1, 0.05f, false, -0.1f};
  if (health >= 50) return {2, 0.1f, false, -0.2f};
  if (health >= 30) return {3, 0.15f, true, -0.3f};
  return {4, 0.3f, true, -0.4f};
}

// Renderers hold copies, so an edit to bodyMaterial_ shows only after this runs. Only the first
// material slot is replaced, or created when there is none; further slots keep their own
// materials.
void VehicleCustomization::ApplyBodyMaterial() {
  for (Engine::Renderer* r : bodyMeshes) {
    if (!r) continue;
    if (r->materials.empty()) r->materials.push_back(bodyMaterial_);
    else r->materials.front() = bodyMaterial_;
  }
}

void VehicleCustomization::SetFloat(std::string_view property, float value) { bodyMaterial_.SetFloat(property, value); }

void VehicleCustomization::SetDamageTexture(float health) {
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  if (!refs) return;
  const DamageBand band = BandFor(health);
  const Engine::AssetReference* textures[] = {&refs->damageTexture0, &refs->damageTexture1, &refs->damageTexture2,
                                              &refs->damageTexture3, &refs->damageTexture4};
  // The array order has to match the numbers BandFor returns.
  bodyMaterial_.SetTexture(P::DetailAlbedo, textures[band.texture]->key);
  SetFloat(P::NormalPower, band.normalPower);
  if (damageEffect) damageEffect->SetActive(band.effectShown);
  // The paint's smoothness, also under a vinyl.
  const float paint = vehiclePaint ? vehiclePaint->smoothness : 0.0f;
  // The band dulls the paint, but never below the minimum. With paint smoothness 0.45, health 40
  // gives 0.45 - 0.3 = 0.15, while health 20 gives 0.45 - 0.4 = 0.05, which is raised to 0.1.
  SetFloat(P::Smoothness, std::max(kMinimumSmoothness, paint + band.smoothnessOffset));
  ApplyBodyMaterial();
}

void VehicleCustomization::SetBodyColor(const Data::PaintCustomizationData* part, bool /*isPlayer*/) {
  if (!part || part->isEmpty) return;
  // Starts from the undamaged band: detail texture 0, normal power 0 and the damage effect hidden.
  // It must come before the smoothness below, because it writes that property too.
  SetDamageTexture(100);
  bodyMaterial_.SetColor(P::Color, part->col);
  bodyMaterial_.SetColor(P::SpecColor, part->spec);
  bodyMaterial_.SetTexture(P::VinylFront, part->front.key);
  bodyMaterial_.SetTexture(P::VinylSide, part->side.key);
  bodyMaterial_.SetTexture(P::VinylTop, part->top.key);
  SetFloat(P::Metallic, part->metallic);
  // Replaces the value SetDamageTexture just derived from vehiclePaint, which need not be the part
  // being shown here.
  SetFloat(P::Smoothness, part->smoothness);
  ApplyBodyMaterial();
}

void VehicleCustomization::SetWheels(const Data::WheelCustomizationData* part) {
  if (!part) return;
  SetWheelsComplete(part->entityPrefabName);
}

void VehicleCustomization::SetWheelsComplete(std::string_view wheelTemplateName) {
  const Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(GetWorld(), wheelTemplateName);
  // The old wheels go even when the template was not found, so a failed load leaves the car with
  // no wheel models and an error in the log.
  ResetWheels();
  if (!original) {
    Engine::Log::Error("[VehicleCustomization] No wheel template named '" + std::string(wheelTemplateName) + "'");
    return;
  }
  BuildWheel(*original, fL.Get(), fL_wheel.Get(), false, frontWheelLeft, frontBrakeLeft);
  BuildWheel(*original, fR.Get(), fR_wheel.Get(), true, frontWheelRight, frontBrakeRight);
  BuildWheel(*original, rL.Get(), rL_wheel.Get(), false, rearWheelLeft, rearBrakeLeft);
  BuildWheel(*original, rR.Get(), rR_wheel.Get(), true, rearWheelRight, rearBrakeRight);
}

// Places a copy of the template under the anchor and hands its brake to the wheel collider.
// Without an anchor nothing is built, and the references stay null as ResetWheels left them.
void VehicleCustomization::BuildWheel(const Engine::GameObject& original, Engine::Transform* anchor,
                                      Engine::VehicleWheel* collider, bool mirrored,
                                      Engine::Ref<Engine::GameObject>& model, Engine::Ref<Engine::GameObject>& brake) {
  if (!anchor) return;
  const Engine::Vector3 r = vehicleData ? vehicleData->wheelRadius : Engine::Vector3::one;
  // The record's wheelRadius serves as a scale for each axis. The right-hand wheels negate x, so
  // the same template faces outward on both sides: (1, 1, 1) becomes (-1, 1, 1).
  const Engine::Vector3 scale = mirrored ? Engine::Vector3{-r.x, r.y, r.z} : r;
  Engine::GameObject* wheel = Engine::Instantiate(original, anchor);
  if (!wheel) return;
  Engine::Transform& t = wheel->GetTransform();
  t.SetLocalPosition(Engine::Vector3::zero);
  t.SetLocalRotation(Engine::Quaternion::identity);
  t.SetLocalScale(scale);
  model = wheel;
  const auto* visual = wheel->GetComponent<Tools::VehicleVisualWheel>();
  Engine::GameObject* brakeObject = visual ? visual->brakeObject : nullptr;
  if (!brakeObject) return;
  Engine::Transform& b = brakeObject->GetTransform();
  // The brake moves out of the wheel to become its sibling under the anchor, so it no longer
  // inherits the wheel's transform. Its own position, rotation and scale must therefore be set
  // again.
  b.SetParent(anchor, false);
  b.SetLocalPosition(Engine::Vector3::zero);
  b.SetLocalRotation(Engine::Quaternion::identity);
  b.SetLocalScale(scale);
  brake = brakeObject;
  if (collider) collider->brakeModel = &b;
}

// Brakes are destroyed separately from wheels because BuildWheel moved them out of the wheel
// objects. Clearing each reference makes a second call harmless.
void VehicleCustomization::ResetWheels() {
  Engine::Ref<Engine::GameObject>* models[] = {&frontBrakeLeft, &frontBrakeRight, &rearBrakeLeft, &rearBrakeRight,
                                               &frontWheelLeft, &frontWheelRight, &rearWheelLeft, &rearWheelRight};
  for (Engine::Ref<Engine::GameObject>* m : models) {
    if (Engine::GameObject* go = m->Get()) Engine::Destroy(go);
    *m = nullptr;
  }
}

}  // namespace GameAssets::Scripts::Vehicles
