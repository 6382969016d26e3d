#pragma once

#include <cstdint>
#include <vector>

#include "base/records/FilterCategory.h"
#include "definitions/skills/SkillType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/character/SelectionDetailDialog.h"
#include "screens/skills/UICharacterSkill.h"
#include "screens/skills/UICharacterSkillSelectionManager.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

class ICharacterData;

namespace Varkendel {

class BasePlayerCharacterEntity;

// The skill window: one card per skill a character has at its total level (equipment included),
// of the window's category and skill types, with the detail dialog of the selected one. A skill
// only equipment gives has index -1. A rebuild keeps the selection by the skill's data id.
class UICharacterSkills : public UiPanelBase {
 public:
  FilterCategory filterCategory = FilterCategory::None;
  Engine::Ref<UICharacterSkill> uiSkillDialog;
  Engine::Ref<UICharacterSkill> uiCharacterSkillPrefab;
  std::vector<SkillType> filterSkillTypes;
  Engine::Ref<Engine::Transform> uiCharacterSkillContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("filterCategory", filterCategory);
    v("uiSkillDialog", uiSkillDialog);
    v("uiCharacterSkillPrefab", uiCharacterSkillPrefab);
    v("filterSkillTypes", filterSkillTypes);
    v("uiCharacterSkillContainer", uiCharacterSkillContainer);
    v("notForOwningCharacter", notForOwningCharacter_);
  }

  const ICharacterData* Character() const { return character_; }
  bool NotForOwningCharacter() const { return notForOwningCharacter_; }
  // Stores the flag and subscribes again (nothing is followed while it is set).
  void SetNotForOwningCharacter(bool value);

  // Rebuilds the list for `character` (none hides every entry).
  void UpdateData(const ICharacterData* character);
  void UpdateOwningCharacterData();
  void RegisterOwningCharacterEvents();
  void UnregisterOwningCharacterEvents();
  UIList* CacheSkillList();
  UICharacterSkillSelectionManager* CacheSkillSelectionManager();

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override { OnActivate(); }
  void OnDisable() override { OnDeactivate(); }
  virtual void OnActivate();
  virtual void OnDeactivate();

 private:
  bool notForOwningCharacter_ = false;
  const ICharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheSkillList_;
  SelectionDetailDialog<UICharacterSkill, UICharacterSkillSelectionManager> dialog_;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  uint64_t dataIdHandle_ = 0, weaponSetHandle_ = 0, weaponSetsHandle_ = 0, equipItemsHandle_ = 0, skillsHandle_ = 0;
};

}  // namespace Varkendel
