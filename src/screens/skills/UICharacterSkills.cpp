/*
 * Turns the skill levels cached for a character into a sorted, filtered list of cards and keeps it
 * current. Activation attaches the detail dialog, fills the list for the owning character and
 * subscribes to five of its events, each of which runs the whole rebuild again; deactivation
 * detaches, deselects and unsubscribes. UpdateData sets character_, which the dialog's getter and
 * the row callback read, and empties and refills the selection manager, so it saves the selection
 * beforehand.
 */
#include "screens/skills/UICharacterSkills.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/character/rules/CharacterStatsExtension.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/skills/ISkillCardDragSetup.h"

namespace Varkendel {
namespace {
using SkillLevel = std::pair<BaseSkill*, int16_t>;
}  // namespace

UIList* UICharacterSkills::CacheSkillList() {
  return UIList::Cached(cacheSkillList_, GetGameObject(),
                        uiCharacterSkillPrefab ? &uiCharacterSkillPrefab->GetGameObject() : nullptr,
                        uiCharacterSkillContainer.Get());
}

UICharacterSkillSelectionManager* UICharacterSkills::CacheSkillSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterSkillSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

void UICharacterSkills::SetNotForOwningCharacter(bool value) {
  notForOwningCharacter_ = value;
  // One call serves both values: the old subscriptions go first, then new ones are made only if
  // the flag is false. The list itself is not rebuilt here.
  RegisterOwningCharacterEvents();
}

void UICharacterSkills::UpdateOwningCharacterData() {
  if (notForOwningCharacter_) return;
  if (BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter()) UpdateData(owning);
}

void UICharacterSkills::RegisterOwningCharacterEvents() {
  // Dropping the old handlers first keeps repeated calls, from activation and from the flag's
  // setter, from adding a second set.
  UnregisterOwningCharacterEvents();
  BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter();
  if (notForOwningCharacter_ || !owning) return;
  // Remembers whom the handles belong to, so that they are later removed from this character even
  // if the owning one has changed meanwhile.
  subscribed_ = owning;
  // The generic parameter pack lets one handler fit events with different arguments, all of which
  // it ignores.
  auto rebuild = [this](auto&&...) { UpdateOwningCharacterData(); };
  dataIdHandle_ = owning->onDataIdChange.Add(rebuild);
  weaponSetHandle_ = owning->onEquipWeaponSetChange.Add(rebuild);
  weaponSetsHandle_ = owning->onSelectableWeaponSetsOperation.Add(rebuild);
  equipItemsHandle_ = owning->onEquipItemsOperation.Add(rebuild);
  skillsHandle_ = owning->onSkillsOperation.Add(rebuild);
}

void UICharacterSkills::UnregisterOwningCharacterEvents() {
  if (BasePlayerCharacterEntity* owning = subscribed_.Get()) {
    owning->onDataIdChange.Remove(dataIdHandle_);
    owning->onEquipWeaponSetChange.Remove(weaponSetHandle_);
    owning->onSelectableWeaponSetsOperation.Remove(weaponSetsHandle_);
    owning->onEquipItemsOperation.Remove(equipItemsHandle_);
    owning->onSkillsOperation.Remove(skillsHandle_);
  }
  subscribed_ = nullptr;
  dataIdHandle_ = weaponSetHandle_ = weaponSetsHandle_ = equipItemsHandle_ = skillsHandle_ = 0;
}

void UICharacterSkills::OnActivate() {
  BindParts();
  UICharacterSkillSelectionManager* manager = CacheSkillSelectionManager();
  // The dialog gets a getter instead of a pointer because UpdateData replaces character_ while the
  // dialog stays attached.
  dialog_.Attach(*manager, uiSkillDialog.Get(), [this]() -> const ICharacterData* { return character_; });
  if (UICharacterSkill* detail = uiSkillDialog.Get(); detail && !manager->SelectedUI()) HideSubView(detail);
  UpdateOwningCharacterData();
  RegisterOwningCharacterEvents();
}

void UICharacterSkills::OnDeactivate() {
  UICharacterSkillSelectionManager* manager = CacheSkillSelectionManager();
  dialog_.Detach(*manager);
  manager->DeselectSelectedUI();
  UnregisterOwningCharacterEvents();
}

void UICharacterSkills::UpdateData(const ICharacterData* character) {
  BindParts();
  character_ = character;
  UICharacterSkillSelectionManager* manager = CacheSkillSelectionManager();
  // Read before the deselect and the clear below, after which the selected card can no longer be
  // asked. An id of 0 means that there is nothing to select again.
  int32_t selectedDataId = 0;
  if (UICharacterSkill* selected = manager->SelectedUI(); selected && selected->Skill())
    selectedDataId = selected->Skill()->DataId();
  manager->DeselectSelectedUI();
  manager->Clear();
  if (!character) {
    CacheSkillList()->HideAll();
    return;
  }
  if (!CharacterStatsExtension::GetDatabase(character)) return;
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(character);
  if (!caches) return;
  // The cache is keyed by the records' addresses, which say nothing about order: the rows follow
  // the character's own skill list, then the skills it has from elsewhere by their data ids. Each
  // row's place is found once, before the sort.
  std::vector<std::pair<std::pair<int32_t, int32_t>, SkillLevel>> ranked;
  for (const auto& [skill, level] : caches->Skills()) {
    if (!skill) continue;
    const int32_t index = CharacterDataExtension::IndexOfSkill(*character, skill->DataId());
    // Pairs compare by index first, then by data id. Ids 40 at index 1, 7 at index -1 and 90 at
    // index 0 get the keys (1, 40), (INT32_MAX, 7) and (0, 90), so the rows run 90, 40, 7.
    ranked.push_back({{index < 0 ? INT32_MAX : index, skill->DataId()}, {skill, level}});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SkillLevel> skills;
  skills.reserve(ranked.size());
  for (const auto& [place, entry] : ranked) skills.push_back(entry);
  CacheSkillList()->Generate<SkillLevel>(
      skills, FilterCategory::None,
      [this, manager, selectedDataId](int32_t, const SkillLevel& element, Engine::GameObject* row) {
        UICharacterSkill* entry = row ? row->GetComponent<UICharacterSkill>() : nullptr;
        if (!entry) return;
        BaseSkill* skill = element.first;
        const bool typeShown = filterSkillTypes.empty() || std::find(filterSkillTypes.begin(), filterSkillTypes.end(),
                                                                     skill->GetSkillType()) != filterSkillTypes.end();
        if (skill->filterCategory != filterCategory || !typeShown) {
          // A filtered skill still takes up a row, which is hidden and kept out of the manager; if
          // it was the selected one, the selection is not restored.
          HideSubView(entry);
          return;
        }
        // Looked up again because the sorted list dropped the index; here a skill outside the
        // character's own list keeps its negative value, not the INT32_MAX used for sorting.
        const int32_t index = CharacterDataExtension::IndexOfSkill(*character_, skill->DataId());
        // A new record with the cached level, so the card shows that level and not the one in the
        // character's own list.
        std::shared_ptr<CharacterSkill> record = CharacterSkill::Create(*skill, element.second);
        entry->Setup(UICharacterSkillData(record), character_, index);
        entry->Show();
        if (auto* drag = entry->GetGameObject().GetComponentInChildren<ISkillCardDragSetup>(true))
          drag->SetupForSkills(*entry);
        manager->Add(entry);
        if (selectedDataId != 0 && skill->DataId() == selectedDataId) entry->OnClickSelect();
      });
}

void UICharacterSkills::Awake() {
  UiPanelBase::Awake();
  BindParts();
}

void UICharacterSkills::BindParts() {
  if (partsBound_) return;
  // Activation, Awake and UpdateData all call this, since each may be the first to need the parts;
  // without the flag, the close button would gain another listener every time.
  partsBound_ = true;
  NamedChildren::Bind(uiSkillDialog, GetGameObject(), "Dialog");
  if (Engine::GameObject* close = NamedChildren::Find(GetGameObject(), "Close"))
    if (auto* button = close->GetComponent<Engine::Button>())
      button->onClick.Add([self = Engine::Ref<UICharacterSkills>(this)] {
        if (UICharacterSkills* window = self.Get()) window->Hide();
      });
  // A container already set takes precedence; the child is only looked up when there is none.
  if (!uiCharacterSkillContainer.Get()) {
    if (Engine::GameObject* container = NamedChildren::Find(GetGameObject(), "Container"))
      uiCharacterSkillContainer = &container->GetTransform();
  }
}

}  // namespace Varkendel
