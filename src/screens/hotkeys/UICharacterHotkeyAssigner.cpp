#include "screens/hotkeys/UICharacterHotkeyAssigner.h"

#include <utility>
#include <vector>

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/skills/UICharacterSkill.h"
#include "screens/skills/UICharacterSkillSelectionManager.h"
#include "ui/kit/UIDataRecords.h"

namespace Varkendel {
namespace {
using SkillLevel = std::pair<BaseSkill*, int16_t>;
BasePlayerCharacterEntity* Owning() { return UICharacterSkill::OwningCharacter(); }
}  // namespace

UIList* UICharacterHotkeyAssigner::ItemList(Engine::Ref<UIList>& list, Engine::Transform* container) {
  return UIList::Cached(list, GetGameObject(),
                        uiCharacterItemPrefab ? &uiCharacterItemPrefab->GetGameObject() : nullptr, container);
}
UIList* UICharacterHotkeyAssigner::CacheToolsList() { return ItemList(tools_, uiCharacterToolsContainer.Get()); }
UIList* UICharacterHotkeyAssigner::CacheWeaponsList() { return ItemList(weapons_, uiCharacterWeaponsContainer.Get()); }
UIList* UICharacterHotkeyAssigner::CacheSuppliesList() {
  return ItemList(supplies_, uiCharacterSuppliesContainer.Get());
}
UIList* UICharacterHotkeyAssigner::CacheFurnitureList() {
  return ItemList(furniture_, uiCharacterFurnitureContainer.Get());
}
UIList* UICharacterHotkeyAssigner::CacheBuildingPartsList() {
  return ItemList(buildingParts_, uiCharacterBuildingPartsContainer.Get());
}
UIList* UICharacterHotkeyAssigner::CacheSkillsList() {
  return UIList::Cached(skills_, GetGameObject(),
                        uiCharacterSkillPrefab ? &uiCharacterSkillPrefab->GetGameObject() : nullptr,
                        uiCharacterSkillsContainer.Get());
}

UICharacterSkillSelectionManager* UICharacterHotkeyAssigner::CacheSkillSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterSkillSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

UICharacterItemSelectionManager* UICharacterHotkeyAssigner::CacheItemSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterItemSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICharacterHotkeyAssigner::Setup(UICharacterHotkey* slot) { uiCharacterHotkey = slot; }

void UICharacterHotkeyAssigner::HideAllLists() {
  for (UIList* list : {CacheToolsList(), CacheWeaponsList(), CacheSuppliesList(), CacheFurnitureList(),
                       CacheBuildingPartsList(), CacheSkillsList()})
    list->HideAll();
}

void UICharacterHotkeyAssigner::Show() {
  BindParts();
  if (!Owning()) {
    HideAllLists();
    return;
  }
  UiPanelBase::Show();
}

void UICharacterHotkeyAssigner::GenerateSkills() {
  BasePlayerCharacterEntity* owning = Owning();
  UICharacterSkillSelectionManager* manager = CacheSkillSelectionManager();
  manager->Clear();
  std::vector<SkillLevel> skills;
  if (const CharacterDataCache* caches = owning ? CharacterDataCacheManager::GetCaches(owning) : nullptr)
    for (const auto& [skill, level] : caches->Skills())
      if (skill) skills.emplace_back(skill, level);
  CacheSkillsList()->Generate<SkillLevel>(
      skills, FilterCategory::None,
      [this, owning, manager](int32_t, const SkillLevel& element, Engine::GameObject* row) {
        UICharacterSkill* card = row ? row->GetComponent<UICharacterSkill>() : nullptr;
        if (!card) return;
        const std::shared_ptr<CharacterSkill> record = CharacterSkill::Create(*element.first, element.second);
        const UICharacterHotkey* slot = uiCharacterHotkey.Get();
        if (!slot || !slot->CanAssignCharacterSkill(record.get())) {
          HideSubView(card);
          return;
        }
        card->Setup(UICharacterSkillData(record), owning,
                    CharacterDataExtension::IndexOfSkill(*owning, element.first->DataId()));
        card->Show();
        manager->Add(card);
      });
}

void UICharacterHotkeyAssigner::GenerateItems(UIList& list, FilterCategory category) {
  BasePlayerCharacterEntity* owning = Owning();
  UICharacterItemSelectionManager* manager = CacheItemSelectionManager();
  const std::vector<CharacterItemPtr> items =
      owning ? owning->NonEquipItems().ToVector() : std::vector<CharacterItemPtr>{};
  list.Generate<CharacterItemPtr>(
      items, category,
      [this, owning, manager, category](int32_t index, const CharacterItemPtr& item, Engine::GameObject* row) {
        UICharacterItem* card = row ? row->GetComponent<UICharacterItem>() : nullptr;
        if (!card) return;
        const UICharacterHotkey* slot = uiCharacterHotkey.Get();
        const BaseItem* definition = item ? item->GetItem() : nullptr;
        if (!slot || !slot->CanAssignCharacterItem(item.get()) || !definition ||
            definition->filterCategory != category) {
          HideSubView(card);
          return;
        }
        card->Setup(UICharacterItemData(item, InventoryType::NonEquipItems), owning, index);
        card->Show();
        manager->Add(card);
      });
}

void UICharacterHotkeyAssigner::OnEnable() {
  BindParts();
  UICharacterSkillSelectionManager* skills = CacheSkillSelectionManager();
  UICharacterItemSelectionManager* items = CacheItemSelectionManager();
  skills->eventOnSelect.Remove(skillSelectHandle_);
  items->eventOnSelect.Remove(itemSelectHandle_);
  skillSelectHandle_ = skills->eventOnSelect.Add([this](UICharacterSkill* card) { OnSelectCharacterSkill(card); });
  itemSelectHandle_ = items->eventOnSelect.Add([this](UICharacterItem* card) { OnSelectCharacterItem(card); });
  for (UIList* list : {CacheToolsList(), CacheWeaponsList(), CacheSuppliesList(), CacheFurnitureList(),
                       CacheBuildingPartsList(), CacheSkillsList()})
    list->doNotRemoveContainerChildren = true;
  if (!Owning()) {
    HideAllLists();
    return;
  }
  GenerateSkills();
  items->Clear();
  GenerateItems(*CacheToolsList(), FilterCategory::Tool);
  GenerateItems(*CacheWeaponsList(), FilterCategory::Weapon);
  GenerateItems(*CacheSuppliesList(), FilterCategory::Supply);
  GenerateItems(*CacheFurnitureList(), FilterCategory::Furniture);
  GenerateItems(*CacheBuildingPartsList(), FilterCategory::Block);
}

void UICharacterHotkeyAssigner::OnDisable() {
  CacheSkillSelectionManager()->DeselectSelectedUI();
  CacheItemSelectionManager()->DeselectSelectedUI();
}

void UICharacterHotkeyAssigner::OnSelectCharacterSkill(UICharacterSkill* card) {
  BasePlayerCharacterEntity* owning = Owning();
  const UICharacterHotkey* slot = uiCharacterHotkey.Get();
  const BaseSkill* skill = card ? card->Skill() : nullptr;
  if (owning && slot && skill) owning->AssignSkillHotkey(slot->HotkeyId(), *skill);
  Hide();
}

void UICharacterHotkeyAssigner::OnSelectCharacterItem(UICharacterItem* card) {
  BasePlayerCharacterEntity* owning = Owning();
  const UICharacterHotkey* slot = uiCharacterHotkey.Get();
  const CharacterItemPtr& item = card ? card->Data().characterItem : CharacterItemPtr{};
  if (owning && slot && item) owning->AssignItemHotkey(slot->HotkeyId(), *item);
  Hide();
}

void UICharacterHotkeyAssigner::OnClickUnAssign() {
  BasePlayerCharacterEntity* owning = Owning();
  if (const UICharacterHotkey* slot = uiCharacterHotkey.Get(); owning && slot) owning->UnAssignHotkey(slot->HotkeyId());
  Hide();
}

void UICharacterHotkeyAssigner::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICharacterHotkeyAssigner::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  auto bindContainer = [&self](Engine::Ref<Engine::Transform>& ref, const char* name) {
    if (ref.Get()) return;
    if (Engine::GameObject* child = NamedChildren::Find(self, name)) ref = &child->GetTransform();
  };
  bindContainer(uiCharacterToolsContainer, "Tools");
  bindContainer(uiCharacterWeaponsContainer, "Weapons");
  bindContainer(uiCharacterSuppliesContainer, "Supplies");
  bindContainer(uiCharacterFurnitureContainer, "Furniture");
  bindContainer(uiCharacterBuildingPartsContainer, "BuildingParts");
  bindContainer(uiCharacterSkillsContainer, "SkillList");
  if (Engine::GameObject* unassign = NamedChildren::Find(self, "UnAssign"))
    if (auto* button = unassign->GetComponent<Engine::Button>())
      button->onClick.Add([a = Engine::Ref<UICharacterHotkeyAssigner>(this)] {
        if (UICharacterHotkeyAssigner* assigner = a.Get()) assigner->OnClickUnAssign();
      });
  if (Engine::GameObject* close = NamedChildren::Find(self, "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([a = Engine::Ref<UICharacterHotkeyAssigner>(this)] {
        if (UICharacterHotkeyAssigner* assigner = a.Get()) assigner->Hide();
      });
}

}  // namespace Varkendel
