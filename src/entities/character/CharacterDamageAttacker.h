#pragma once

#include <cstdint>

#include "definitions/stats/IDamageAttacker.h"
#include "kinds/entity/IGameEntity.h"

namespace Varkendel {

class CharacterEntity;

// A character as the game data's damage delivery sees it. It is also a reference to the
// character as an entity, so hit boxes and damage objects find the attacking entity behind it.
class CharacterDamageAttacker : public IDamageAttacker, public IGameEntity {
 public:
  explicit CharacterDamageAttacker(CharacterEntity& character) : character_(character) {}

  // ---- IDamageAttacker ----
  uint32_t ObjectId() const override;
  bool IsServer() const override;
  bool IsClient() const override;
  Engine::Vector3 Position() const override;
  Engine::Vector2 Direction2D() const override;
  Engine::Transform* MeleeDamageTransform() override;
  Engine::Transform* MissileDamageTransform() override;
  bool IsFps() const override;
  IDamageLaunchModel* FpsModel() override;
  IDamageLaunchModel* CharacterModel() override;
  IDamageableHitBox* SelectedDamageableTarget() override;
  bool IsPositionInFov(float fov, const Engine::Vector3& position) const override;
  IPhysicFunctions& AttackPhysicFunctions() override;

  // ---- IGameEntity (the character's answers) ----
  BaseGameEntity* Entity() override;
  Engine::NetworkIdentity* Identity() const override;
  void PrepareRelatesData() override {}
  bool IsSceneObject() const override;
  int32_t AssetId() const override;

 private:
  CharacterEntity& character_;
};

}  // namespace Varkendel
