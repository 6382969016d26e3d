/*
 * Presents a character to the damage code by forwarding each question to the character it refers
 * to, and keeps no state beyond that reference. The character must therefore outlive this object.
 */
#include "entities/character/CharacterDamageAttacker.h"

#include "definitions/stats/IDamageableHitBox.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/CharacterModelManager.h"
#include "kinds/damageable/DamageableEntity.h"

namespace Varkendel {

uint32_t CharacterDamageAttacker::ObjectId() const {
  // A character without a network identity reports id 0.
  Engine::NetworkIdentity* identity = character_.Identity();
  return identity ? identity->ObjectId() : 0;
}
// The qualified name calls the base class's version directly, without virtual dispatch.
bool CharacterDamageAttacker::IsServer() const { return character_.BaseCharacterEntity::IsServer(); }
bool CharacterDamageAttacker::IsClient() const { return character_.BaseCharacterEntity::IsClient(); }
Engine::Vector3 CharacterDamageAttacker::Position() const { return character_.GetTransform().Position(); }
Engine::Vector2 CharacterDamageAttacker::Direction2D() const { return character_.GetDirection2D(); }
Engine::Transform* CharacterDamageAttacker::MeleeDamageTransform() { return character_.meleeDamageTransform; }
Engine::Transform* CharacterDamageAttacker::MissileDamageTransform() { return character_.missileDamageTransform; }
bool CharacterDamageAttacker::IsFps() const {
  const CharacterModelManager* manager = character_.ModelManager();
  // Without a model manager the answer is false, so the character counts as not being in first
  // person.
  return manager && manager->IsFps();
}
// The character models place launch effects at the character's own missile point.
IDamageLaunchModel* CharacterDamageAttacker::FpsModel() { return nullptr; }
IDamageLaunchModel* CharacterDamageAttacker::CharacterModel() { return nullptr; }

// Turns the observed target into a hit box: the first in the target's list that implements
// IDamageableHitBox. The result is null when nothing is observed, when the target is not
// damageable or when no box qualifies.
IDamageableHitBox* CharacterDamageAttacker::SelectedDamageableTarget() {
  auto* target = dynamic_cast<DamageableEntity*>(character_.GetObservedTargetEntity());
  if (!target) return nullptr;
  for (DamageableHitBox* box : target->HitBoxes())
    if (auto* found = dynamic_cast<IDamageableHitBox*>(box)) return found;
  return nullptr;
}

bool CharacterDamageAttacker::IsPositionInFov(float fov, const Engine::Vector3& position) const {
  return character_.IsPositionInFov(fov, position);
}

// The pointer is dereferenced without a check, so the character must have its physics functions
// before an attack asks for them.
IPhysicFunctions& CharacterDamageAttacker::AttackPhysicFunctions() { return *character_.AttackPhysicFunctions(); }

// Returns the character itself, not this adapter, so code that follows the entity reference
// reaches the real attacker.
BaseGameEntity* CharacterDamageAttacker::Entity() { return &character_; }
Engine::NetworkIdentity* CharacterDamageAttacker::Identity() const { return character_.Identity(); }
bool CharacterDamageAttacker::IsSceneObject() const { return character_.IsSceneObject(); }
int32_t CharacterDamageAttacker::AssetId() const { return character_.AssetId(); }

}  // namespace Varkendel
