/*
 * Keeps a trigger volume centred on the controlled character and feeds what enters and leaves it
 * to the entity lists. Start builds the volume for the map's dimension, Update moves it and has
 * the lists sorted, and the trigger callbacks pass each collider on with the current owner. Which
 * entities count is decided in the lists, not here.
 */
#include "control/controller/NearbyEntityDetector.h"

#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"

namespace Varkendel {

namespace {

// Looked up on every use, so a change of controlled character takes effect at once. Null while the
// world has no controller.
BaseGameEntity* Owning(Engine::World& world) {
  auto* controller = world.Single<IOwningCharacterController>();
  return controller ? controller->OwningCharacter() : nullptr;
}

}  // namespace

// The layer is set before Start adds the collider, so the volume is never on another layer.
void NearbyEntityDetector::Awake() { GetGameObject().SetLayer(kDetectorLayer); }

void NearbyEntityDetector::Start() {
  const GameInstance* instance = GameInstance::Instance();
  // Without a game instance the 3D volume is built. Only one of collider_ and collider2D_ is ever
  // set.
  if (instance && instance->IsDimension2D()) {
    auto* circle = GetGameObject().AddComponent<Engine::CircleCollider2D>();
    circle->SetRadius(detectingRadius);
    circle->SetIsTrigger(true);
    auto* body = GetGameObject().AddComponent<Engine::Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
    collider2D_ = circle;
    return;
  }
  auto* sphere = GetGameObject().AddComponent<Engine::SphereCollider>();
  sphere->SetRadius(detectingRadius);
  sphere->SetIsTrigger(true);
  auto* body = GetGameObject().AddComponent<Engine::Rigidbody>();
  // The body is moved by its transform alone: no gravity, no forces and no motion from contacts.
  body->SetUseGravity(false);
  body->SetIsKinematic(true);
  body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
  collider_ = sphere;
}

void NearbyEntityDetector::Update() {
  BaseGameEntity* owner = Owning(GetWorld());
  // Without an owner the volume stays where it was and the lists keep their last order.
  if (!owner) return;
  // A radius changed after Start reaches the collider here. The cast of the unset collider gives
  // null, so just the volume that was built is adjusted.
  if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(collider_); sphere && sphere->Radius() != detectingRadius)
    sphere->SetRadius(detectingRadius);
  if (auto* circle = dynamic_cast<Engine::CircleCollider2D*>(collider2D_);
      circle && circle->Radius() != detectingRadius)
    circle->SetRadius(detectingRadius);
  const Engine::Vector3 center = owner->GetTransform().Position();
  GetTransform().SetPosition(center);
  // Sorted around the same position the volume was just moved to, so order and reach agree.
  lists.SortAll(center);
}

void NearbyEntityDetector::OnTriggerEnter(Engine::Collider& other) {
  lists.Enter(other, &other.GetGameObject(), Owning(GetWorld()));
}
void NearbyEntityDetector::OnTriggerExit(Engine::Collider& other) {
  lists.Exit(other, &other.GetGameObject(), Owning(GetWorld()));
}
void NearbyEntityDetector::OnTriggerEnter2D(Engine::Collider2D& other) {
  lists.Enter(other, &other.GetGameObject(), Owning(GetWorld()));
}
void NearbyEntityDetector::OnTriggerExit2D(Engine::Collider2D& other) {
  lists.Exit(other, &other.GetGameObject(), Owning(GetWorld()));
}

}  // namespace Varkendel
