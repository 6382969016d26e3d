/*
 * Picks an equipment model's look by item level. Awake records the renderer's starting materials,
 * sorts the entries and switches their objects off; OnLevelChanged depends on that order and those
 * records, so Awake must come first.
 */
#include "kinds/models/EquipmentEntity.h"

#include <algorithm>

namespace Varkendel {

void EquipmentEntity::Awake() {
  equipmentRenderer_ = GetGameObject().GetComponent<Engine::Renderer>();
  if (equipmentRenderer_) defaultMaterials_ = equipmentRenderer_->materials;
  // Stable, so of two entries with equal levels the later listed one wins in OnLevelChanged.
  std::stable_sort(effects.begin(), effects.end(),
                   [](const EquipmentEntityEffect& a, const EquipmentEntityEffect& b) { return a.level < b.level; });
  allEffectObjects_.clear();
  for (const EquipmentEntityEffect& effect : effects)
    for (Engine::GameObject* object : effect.effectObjects) {
      if (!object) continue;
      object->SetActive(false);
      allEffectObjects_.push_back(object);
    }
}

void EquipmentEntity::OnLevelChanged(int32_t level) {
  for (Engine::GameObject* object : allEffectObjects_)
    if (object && object->ActiveSelf()) object->SetActive(false);
  isFoundEffect_ = false;
  for (const EquipmentEntityEffect& effect : effects) {
    // With entries at 1, 5 and 10, level 7 stops at 10 and keeps entry 5.
    if (effect.level > level) break;
    usingEffect_ = effect;
    isFoundEffect_ = true;
  }
  if (isFoundEffect_) {
    if (equipmentRenderer_) equipmentRenderer_->materials = usingEffect_.materials;
    for (Engine::GameObject* object : usingEffect_.effectObjects)
      if (object) object->SetActive(true);
  } else if (equipmentRenderer_) {
    equipmentRenderer_->materials = defaultMaterials_;
  }
}

}  // namespace Varkendel
