#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/records/FilterCategory.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/items/ItemType.h"
#include "definitions/skills/SkillType.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "ui/kit/UiPanelBase.h"

class IPlayerCharacterData;

namespace Engine {
class GameObject;
}

namespace Varkendel {

class BasePlayerCharacterEntity;
class IHotkeyJoystickEventHandler;
class UICharacterHotkey;
class UICharacterHotkeyAssigner;
class UICharacterHotkeySelectionManager;
class UICharacterItem;
class UICharacterSkill;

// One slot of the bar with the hotkey id it shows.
struct UICharacterHotkeyPair {
  std::string hotkeyId;
  Engine::Ref<UICharacterHotkey> ui;

  template <class V>
  void Fields(V& v) {
    v("hotkeyId", hotkeyId);
    v("ui", ui);
  }
};

// The hotkey bar: its slots by hotkey id, bound again to the owning character's hotkeys on every
// change of its hotkeys, skills, items, equipment and weapon sets. It owns the process-wide aim
// state: the slot being aimed and its aim position, updated every frame and finished by a
// primary press.
class UICharacterHotkeys : public UiPanelBase {
 public:
  FilterCategory filterCategory = FilterCategory::None;
  std::vector<ItemType> filterItemTypes = {ItemType::Armor,    ItemType::Shield, ItemType::Weapon, ItemType::Potion,
                                           ItemType::Building, ItemType::Pet,    ItemType::Mount,  ItemType::Skill};
  std::vector<SkillType> filterSkillTypes = {SkillType::Active, SkillType::CraftItem};
  Engine::Ref<UICharacterHotkeyAssigner> uiCharacterHotkeyAssigner;
  std::vector<UICharacterHotkeyPair> uiCharacterHotkeys;
  Engine::Ref<UICharacterSkill> uiCharacterSkillPrefab;
  Engine::Ref<UICharacterItem> uiCharacterItemPrefab;
  Engine::Ref<Engine::GameObject> hotkeyCancelArea;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("filterCategory", filterCategory);
    v("filterItemTypes", filterItemTypes);
    v("filterSkillTypes", filterSkillTypes);
    v("uiCharacterHotkeyAssigner", uiCharacterHotkeyAssigner);
    v("uiCharacterHotkeys", uiCharacterHotkeys);
    v("uiCharacterSkillPrefab", uiCharacterSkillPrefab);
    v("uiCharacterItemPrefab", uiCharacterItemPrefab);
    v("hotkeyCancelArea", hotkeyCancelArea);
  }

  const IPlayerCharacterData* Character() const { return character_; }
  void UpdateData(const IPlayerCharacterData* character);
  void UpdateOwningCharacterData();
  void Hide() override;
  UICharacterHotkeySelectionManager* CacheCharacterHotkeySelectionManager();
  const std::map<std::string, std::vector<Engine::Ref<UICharacterHotkey>>>& CacheUICharacterHotkeys();

  // ---- the process-wide aim state ----
  static UICharacterHotkey* UsingHotkey();
  static std::optional<Engine::Vector3> HotkeyAimPosition();
  static void SetHotkeyAimPosition(std::optional<Engine::Vector3> position);
  static void SetUsingHotkey(UICharacterHotkey* hotkey);
  static void FinishHotkeyAimControls(bool isCancel);
  static bool IsAnyHotkeyJoyStickDragging();
  // Adds the handler unless held; a destroyed handler leaves the list.
  static void RegisterHotkeyJoystick(IHotkeyJoystickEventHandler* handler);
  static void UnregisterHotkeyJoystick(IHotkeyJoystickEventHandler* handler);
  static size_t HotkeyJoystickCount();
  // The hidden slot through which an item card's use goes; made when missing.
  static UICharacterHotkey* OtherHotkey();
  static void SetupAndUseOtherHotkey(HotkeyType type, const std::string& relateId);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildSlotMap();
  void Unsubscribe();

  const IPlayerCharacterData* character_ = nullptr;
  bool slotMapBuilt_ = false;
  std::map<std::string, std::vector<Engine::Ref<UICharacterHotkey>>> slots_;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  std::vector<uint64_t> handles_;
};

}  // namespace Varkendel
