#pragma once

#include <cstdint>

#include "base/records/FilterCategory.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

namespace Varkendel {

class UICharacterHotkey;
class UICharacterItem;
class UICharacterItemSelectionManager;
class UICharacterSkill;
class UICharacterSkillSelectionManager;

// Chooses what a hotkey slot holds: the skills and the carried items the slot may take, in six
// lists (tools, weapons, supplies, furniture, building parts, skills). Picking one assigns it,
// the unassign button clears the slot; both through the owning character's requests.
class UICharacterHotkeyAssigner : public UiPanelBase {
 public:
  Engine::Ref<Engine::Transform> uiCharacterToolsContainer, uiCharacterWeaponsContainer, uiCharacterSuppliesContainer,
      uiCharacterFurnitureContainer, uiCharacterBuildingPartsContainer, uiCharacterSkillsContainer;
  Engine::Ref<UICharacterSkill> uiCharacterSkillPrefab;
  Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
  Engine::Ref<UICharacterHotkey> uiCharacterHotkey;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiCharacterToolsContainer", uiCharacterToolsContainer);
    v("uiCharacterWeaponsContainer", uiCharacterWeaponsContainer);
    v("uiCharacterSuppliesContainer", uiCharacterSuppliesContainer);
    v("uiCharacterFurnitureContainer", uiCharacterFurnitureContainer);
    v("uiCharacterBuildingPartsContainer", uiCharacterBuildingPartsContainer);
    v("uiCharacterSkillsContainer", uiCharacterSkillsContainer);
    v("uiCharacterSkillPrefab", uiCharacterSkillPrefab);
    v("uiCharacterItemPrefab", uiCharacterItemPrefab);
  }

  // Without an owning character every entry is hidden and the assigner stays hidden.
  void Show() override;
  void Setup(UICharacterHotkey* slot);
  void OnSelectCharacterSkill(UICharacterSkill* card);
  void OnSelectCharacterItem(UICharacterItem* card);
  void OnClickUnAssign();

  UIList* CacheToolsList();
  UIList* CacheWeaponsList();
  UIList* CacheSuppliesList();
  UIList* CacheFurnitureList();
  UIList* CacheBuildingPartsList();
  UIList* CacheSkillsList();
  UICharacterSkillSelectionManager* CacheSkillSelectionManager();
  UICharacterItemSelectionManager* CacheItemSelectionManager();

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override;
  void OnDisable() override;

 private:
  UIList* ItemList(Engine::Ref<UIList>& list, Engine::Transform* container);
  void GenerateItems(UIList& list, FilterCategory category);
  void GenerateSkills();
  void HideAllLists();

  Engine::Ref<UIList> tools_, weapons_, supplies_, furniture_, buildingParts_, skills_;
  uint64_t skillSelectHandle_ = 0, itemSelectHandle_ = 0;
};

}  // namespace Varkendel
