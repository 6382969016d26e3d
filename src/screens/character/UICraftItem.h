#pragma once

#include <cstdint>

#include "definitions/items/ItemCraft.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionEntry.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

// Who crafts a recipe.
enum class CrafterType : uint8_t {
  Character = 0,
  Npc = 1,
  Workbench = 2,
};

// A recipe view. This one keeps what it is set up with; the recipe's own texts and the craft
// button belong to the crafting window.
class UICraftItem : public UISelectionEntry<ItemCraft> {
 public:
  CrafterType GetCrafterType() const { return crafterType_; }
  Engine::GameObject* TargetEntity() const { return targetEntity_.Get(); }

  // Stores the crafter and target, then the recipe (which redraws).
  void Setup(CrafterType crafterType, Engine::GameObject* workbench, const ItemCraft& itemCraft);
  void UpdateData() override {}

 private:
  CrafterType crafterType_ = CrafterType::Character;
  Engine::Ref<Engine::GameObject> targetEntity_;
};

}  // namespace Varkendel
