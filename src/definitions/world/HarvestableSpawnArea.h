#pragma once

#include "definitions/world/GameSpawnArea.h"

namespace Varkendel {

// Places harvestables of one template where no other entity stands. The template is a damageable
// entity that answers AsHarvestableEntity.
class HarvestableSpawnArea : public GameSpawnArea<DamageableEntity> {
 public:
  // The older template field, moved into `asset` when that is empty.
  DamageableEntity* harvestableEntity = nullptr;

  template <class V>
  void Fields(V& v) {
    GameSpawnArea::Fields(v);
    v("harvestableEntity", harvestableEntity);
  }

  int32_t GroundLayerMask() const override;

 protected:
  void Awake() override;
  void RegisterWithGameInstance() override;
  void SpawnInternal() override;

 private:
  // True when a character, item drop, building or harvestable lies within `radius` of `position`.
  bool IsBlocked(const Engine::Vector3& position, float radius) const;
};

}  // namespace Varkendel
