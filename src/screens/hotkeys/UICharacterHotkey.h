#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/records/InventoryType.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "ui/kit/UISelectionEntry.h"

class BaseSkill;
class CharacterSkill;
class IUsableItem;

namespace Varkendel {

class BasePlayerCharacterEntity;
class UICharacterHotkeyAssigner;
class UICharacterHotkeys;
class UICharacterItem;
class UICharacterSkill;

// One slot of the hotkey bar, bound by its hotkey id to a record of the owning character's
// hotkeys. It shows the skill or item the record names, uses it at once or after aiming, opens
// the assigner and can fill itself from the inventory. It never changes the hotkeys itself: every
// change is the owning character's assign request.
class UICharacterHotkey : public UISelectionEntry<CharacterHotkey> {
 public:
  Engine::Ref<UICharacterHotkeyAssigner> uiCharacterHotkeyAssigner;
  Engine::Ref<UICharacterSkill> uiCharacterSkill;
  Engine::Ref<UICharacterItem> uiCharacterItem;
  bool autoAssignItem = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiCharacterHotkeyAssigner", uiCharacterHotkeyAssigner);
    v("uiCharacterSkill", uiCharacterSkill);
    v("uiCharacterItem", uiCharacterItem);
    v("autoAssignItem", autoAssignItem);
  }

  int32_t IndexOfData() const { return indexOfData_; }
  const std::string& HotkeyId() const { return data_.hotkeyId; }
  UICharacterHotkeys* Hotkeys() const { return hotkeys_.Get(); }
  IUsableItem* UsingItem() const { return usingItem_; }
  BaseSkill* UsingSkill() const { return usingSkill_; }
  int16_t UsingSkillLevel() const { return usingSkillLevel_; }

  void Setup(UICharacterHotkeys* hotkeys, UICharacterHotkeyAssigner* assigner, const CharacterHotkey& hotkey,
             int32_t indexOfData);
  void UpdateData() override;

  bool GetAssignedSkill(BaseSkill*& skill, int16_t& skillLevel) const;
  bool GetAssignedItem(InventoryType& inventoryType, int32_t& itemIndex, CharacterItemPtr& characterItem) const;
  bool CanAssignCharacterItem(const CharacterItem* item) const;
  bool CanAssignCharacterSkill(const CharacterSkill* skill) const;

  bool HasCustomAimControls() const;
  std::optional<Engine::Vector3> UpdateAimControls(Engine::Vector2 aimAxes);
  void FinishAimControls(bool isCancel);

  void OnClickAssign();
  void OnClickUse();
  void Use(std::optional<Engine::Vector3> aimPosition);
  bool IsAssigned() const;

  // Sends the owning character's assignment of `item` (or `skill`) to this slot, when it may
  // hold it; false when refused or nothing was sent.
  bool AssignItem(const CharacterItem& item);
  bool AssignSkill(const BaseSkill& skill);

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateSkillPart();
  void UpdateItemPart();
  void OnNonEquipItemsChanged();
  void Unsubscribe();
  UICharacterSkill* SkillCard();
  UICharacterItem* ItemCard();

  int32_t indexOfData_ = -1;
  Engine::Ref<UICharacterHotkeys> hotkeys_;
  IUsableItem* usingItem_ = nullptr;
  BaseSkill* usingSkill_ = nullptr;
  int16_t usingSkillLevel_ = 0;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  uint64_t nonEquipHandle_ = 0;
};

}  // namespace Varkendel
