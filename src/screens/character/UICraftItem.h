#pragma once

#include <cstdint>

#include "definitions/items/ItemCraft.h"
#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class BasePlayerCharacterEntity;

// Who crafts a recipe.
enum class CrafterType : uint8_t {
  Character = 0,
  Npc = 1,
  Workbench = 2,
};

// A recipe: the crafted item's card, the required items with what the owning character has of
// them, the gold it has and needs, and the craft button, which asks the server only for a
// workbench's recipe (a character's recipe is a skill, an NPC's goes through its dialog menu).
// The item card and the required-items view are the item windows' (`UICharacterItem`,
// `UIItemAmounts` with `showAsRequirement` authored on), held here by their record type.
class UICraftItem : public UISelectionEntry<ItemCraft> {
 public:
  Engine::Ref<UISelectionEntry<UICharacterItemData>> uiCraftingItem;
  Engine::Ref<UISelectionEntry<ItemDictionary>> uiRequireItemAmounts;
  Engine::Ref<TextWrapper> uiTextRequireGold;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiCraftingItem", uiCraftingItem);
    v("uiRequireItemAmounts", uiRequireItemAmounts);
    v("uiTextRequireGold", uiTextRequireGold);
  }

  CrafterType GetCrafterType() const { return crafterType_; }
  Engine::GameObject* TargetEntity() const { return targetEntity_.Get(); }
  const ItemCraft& GetItemCraft() const { return data_; }
  BaseItem* CraftingItem() const { return data_.craftingItem; }
  int16_t Amount() const { return data_.amount; }

  // Stores the crafter and target, then the recipe (which redraws).
  void Setup(CrafterType crafterType, Engine::GameObject* workbench, const ItemCraft& itemCraft);
  void UpdateData() override;
  // Sends the workbench craft request; nothing for another crafter, without a crafted item, a
  // target or an owning character.
  void OnClickCraft();

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
  void Update() override;

 private:
  void UpdateRequirements();

  CrafterType crafterType_ = CrafterType::Character;
  Engine::Ref<Engine::GameObject> targetEntity_;
  const ItemCraft* shownRequirementsOf_ = nullptr;
};

}  // namespace Varkendel
