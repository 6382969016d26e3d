#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "kinds/models/BaseEquipmentEntity.h"

namespace Varkendel {

// The look of an equipment model from an item level on: the renderer's materials and the
// objects switched on. Materials are set in code (they are not content).
struct EquipmentEntityEffect {
  int32_t level = 0;
  std::vector<Engine::Material> materials;
  std::vector<Engine::GameObject*> effectObjects;

  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("effectObjects", effectObjects);
  }
};

// An equipment model whose look follows the item level: the entry of the highest level not
// above the item's applies; below every entry the renderer's own materials come back.
class EquipmentEntity : public BaseEquipmentEntity {
 public:
  std::vector<EquipmentEntityEffect> effects;

  template <class V>
  void Fields(V& v) {
    BaseEquipmentEntity::Fields(v);
    v("effects", effects);
  }

  // The entry applied last (valid while IsFoundEffect).
  const EquipmentEntityEffect& UsingEffect() const { return usingEffect_; }
  bool IsFoundEffect() const { return isFoundEffect_; }
  Engine::Renderer* EquipmentRenderer() const { return equipmentRenderer_; }
  const std::vector<Engine::Material>& DefaultMaterials() const { return defaultMaterials_; }

 protected:
  void Awake() override;
  void OnLevelChanged(int32_t level) override;

 private:
  Engine::Renderer* equipmentRenderer_ = nullptr;
  std::vector<Engine::Material> defaultMaterials_;
  std::vector<Engine::GameObject*> allEffectObjects_;
  bool isFoundEffect_ = false;
  EquipmentEntityEffect usingEffect_;
};

}  // namespace Varkendel
