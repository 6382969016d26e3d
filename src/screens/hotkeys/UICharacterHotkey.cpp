#include "screens/hotkeys/UICharacterHotkey.h"

#include <algorithm>
#include <any>

#include "base/records/BaseGameData.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/CharacterRelatesDataExtension.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/BaseItem.h"
#include "definitions/items/IUsableItem.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/hotkeys/IHotkeyUser.h"
#include "screens/hotkeys/UICharacterHotkeyAssigner.h"
#include "screens/hotkeys/UICharacterHotkeys.h"
#include "screens/hotkeys/UICharacterSkillDragHandler.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemDragHandler.h"
#include "screens/skills/UICharacterSkill.h"
#include "ui/kit/UIDataRecords.h"

namespace Varkendel {
namespace {

BasePlayerCharacterEntity* Owning() { return UICharacterSkill::OwningCharacter(); }

// What the slot reads: the owning character's record (the requests go through its entity).
const ICharacterData* OwningData() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacterData() : nullptr;
}

int16_t CachedLevel(const ICharacterData& character, const BaseSkill& skill) {
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&character);
  return caches ? caches->GetSkill(skill.DataId()) : 0;
}

bool CachedSkill(const ICharacterData& character, const BaseSkill& skill, int16_t& level) {
  const CharacterDataCache* caches = CharacterDataCacheManager::GetCaches(&character);
  if (!caches) return false;
  auto it = caches->Skills().find(const_cast<BaseSkill*>(&skill));
  if (it == caches->Skills().end()) return false;
  level = it->second;
  return true;
}

template <class T>
T* MakeCard(Engine::Ref<T>& card, const T* prefab, Engine::GameObject& slot) {
  if (card.Get() || !prefab) return card.Get();
  Engine::GameObject* made = Engine::Instantiate(prefab->GetGameObject());
  made->GetTransform().SetParent(&slot.GetTransform());
  // Over the whole slot and behind the slot's own parts (its buttons and key label).
  GenericUtils::SetAndStretchToParentSize(made->GetComponent<Engine::RectTransform>(),
                                          slot.GetComponent<Engine::RectTransform>());
  made->GetTransform().SetAsFirstSibling();
  card = made->GetComponent<T>();
  return card.Get();
}

}  // namespace

void UICharacterHotkey::Setup(UICharacterHotkeys* hotkeys, UICharacterHotkeyAssigner* assigner,
                              const CharacterHotkey& hotkey, int32_t indexOfData) {
  hotkeys_ = hotkeys;
  if (!uiCharacterHotkeyAssigner.Get()) uiCharacterHotkeyAssigner = assigner;
  indexOfData_ = indexOfData;
  SetData(hotkey);
}

UICharacterSkill* UICharacterHotkey::SkillCard() {
  const UICharacterHotkeys* bar = hotkeys_.Get();
  return MakeCard(uiCharacterSkill, bar ? bar->uiCharacterSkillPrefab.Get() : nullptr, GetGameObject());
}

UICharacterItem* UICharacterHotkey::ItemCard() {
  const UICharacterHotkeys* bar = hotkeys_.Get();
  return MakeCard(uiCharacterItem, bar ? bar->uiCharacterItemPrefab.Get() : nullptr, GetGameObject());
}

void UICharacterHotkey::UpdateData() {
  BindParts();
  UpdateSkillPart();
  UpdateItemPart();
}

void UICharacterHotkey::UpdateSkillPart() {
  BaseSkill* skill = nullptr;
  int16_t level = 0;
  const bool assigned = GetAssignedSkill(skill, level);
  usingSkill_ = skill;
  usingSkillLevel_ = assigned ? level : 0;
  UICharacterSkill* card = data_.type == HotkeyType::Skill ? SkillCard() : uiCharacterSkill.Get();
  if (!card) return;
  if (!assigned || !skill || level <= 0) {
    HideSubView(card);
    return;
  }
  const ICharacterData* owning = OwningData();
  const int32_t index = owning ? CharacterDataExtension::IndexOfSkill(*owning, skill->DataId()) : -1;
  card->Setup(UICharacterSkillData(CharacterSkill::Create(*skill, level)), owning, index);
  card->Show();
  if (auto* drag = card->GetGameObject().GetComponentInChildren<UICharacterSkillDragHandler>(true))
    drag->SetupForHotkey(this);
}

void UICharacterHotkey::UpdateItemPart() {
  InventoryType inventoryType = InventoryType::NonEquipItems;
  int32_t index = -1;
  CharacterItemPtr item;
  const bool assigned = GetAssignedItem(inventoryType, index, item);
  usingItem_ = assigned && item ? item->GetUsableItem() : nullptr;
  UICharacterItem* card = data_.type == HotkeyType::Item ? ItemCard() : uiCharacterItem.Get();
  if (!card) return;
  if (!assigned || !item || !item->GetItem()) {
    HideSubView(card);
    return;
  }
  card->Setup(UICharacterItemData(item, inventoryType), OwningData(), index);
  card->Show();
  if (auto* drag = card->GetGameObject().GetComponentInChildren<UICharacterItemDragHandler>(true))
    drag->SetupForHotkey(data_.hotkeyId);
}

bool UICharacterHotkey::GetAssignedSkill(BaseSkill*& skill, int16_t& skillLevel) const {
  skill = nullptr;
  skillLevel = 0;
  if (data_.type != HotkeyType::Skill) return false;
  if (!GameInstance::Skills().TryGetValue(BaseGameData::MakeDataId(data_.relateId), skill) || !skill) return false;
  const ICharacterData* owning = OwningData();
  return owning && CachedSkill(*owning, *skill, skillLevel);
}

bool UICharacterHotkey::GetAssignedItem(InventoryType& inventoryType, int32_t& itemIndex,
                                        CharacterItemPtr& characterItem) const {
  inventoryType = InventoryType::NonEquipItems;
  itemIndex = -1;
  characterItem = nullptr;
  if (data_.type != HotkeyType::Item) return false;
  const ICharacterData* owning = OwningData();
  if (!owning) return false;
  const int32_t dataId = BaseGameData::MakeDataId(data_.relateId);
  if (GameInstance::Items().ContainsKey(dataId)) {
    // A kind of item: the first stack of it.
    itemIndex = CharacterInventoryExtension::IndexOfNonEquipItem(*owning, dataId);
    if (itemIndex < 0) return false;
    characterItem = owning->NonEquipItems()[static_cast<size_t>(itemIndex)];
    return true;
  }
  uint8_t weaponSet = 0;
  return CharacterInventoryExtension::FindItemById(*owning, data_.relateId, inventoryType, itemIndex, weaponSet,
                                                   characterItem);
}

bool UICharacterHotkey::CanAssignCharacterItem(const CharacterItem* item) const {
  if (CharacterRelatesDataExtension::IsEmpty(item) || CharacterRelatesDataExtension::IsEmptySlot(item)) return false;
  const BaseItem* definition = item->GetItem();
  const UICharacterHotkeys* bar = hotkeys_.Get();
  if (!definition || !bar || bar->filterCategory != definition->filterCategory) return false;
  const std::vector<ItemType>& types = bar->filterItemTypes;
  return types.empty() || std::find(types.begin(), types.end(), definition->GetItemType()) != types.end();
}

bool UICharacterHotkey::CanAssignCharacterSkill(const CharacterSkill* record) const {
  const BaseSkill* skill = record ? record->GetSkill() : nullptr;
  const UICharacterHotkeys* bar = hotkeys_.Get();
  const ICharacterData* owning = OwningData();
  if (!skill || !bar || !owning || !skill->IsAvailable(*owning)) return false;
  if (bar->filterCategory != skill->filterCategory) return false;
  const std::vector<SkillType>& types = bar->filterSkillTypes;
  return types.empty() || std::find(types.begin(), types.end(), skill->GetSkillType()) != types.end();
}

bool UICharacterHotkey::HasCustomAimControls() const {
  if (usingItem_ && usingItem_->HasCustomAimControls()) return true;
  return usingSkill_ && usingSkillLevel_ > 0 && usingSkill_->IsActive() && usingSkill_->HasCustomAimControls();
}

std::optional<Engine::Vector3> UICharacterHotkey::UpdateAimControls(Engine::Vector2 aimAxes) {
  if (usingItem_ && usingItem_->HasCustomAimControls()) return usingItem_->UpdateAimControls(aimAxes, {});
  if (usingSkill_ && usingSkillLevel_ > 0 && usingSkill_->IsActive() && usingSkill_->HasCustomAimControls())
    return usingSkill_->UpdateAimControls(aimAxes, AimControlData{std::any(usingSkillLevel_)});
  return std::nullopt;
}

void UICharacterHotkey::FinishAimControls(bool isCancel) {
  if (usingItem_) usingItem_->FinishAimControls(isCancel);
  if (usingSkill_) usingSkill_->FinishAimControls(isCancel);
}

void UICharacterHotkey::OnClickAssign() {
  UICharacterHotkeyAssigner* assigner = uiCharacterHotkeyAssigner.Get();
  if (!assigner) return;
  assigner->Setup(this);
  assigner->Show();
}

void UICharacterHotkey::OnClickUse() {
  if (UICharacterHotkey* aiming = UICharacterHotkeys::UsingHotkey()) {
    const bool self = aiming == this;
    UICharacterHotkeys::SetUsingHotkey(nullptr);
    // A second click on the aiming slot cancels its aim.
    if (self) return;
  }
  if (HasCustomAimControls()) {
    UICharacterHotkeys::SetUsingHotkey(this);
    return;
  }
  Use(std::nullopt);
}

void UICharacterHotkey::Use(std::optional<Engine::Vector3> aimPosition) {
  IHotkeyUser* user = IHotkeyUser::Instance();
  if (!user || data_.type == HotkeyType::None) return;
  user->UseHotkey(data_.type, data_.relateId, aimPosition);
}

bool UICharacterHotkey::IsAssigned() const {
  if (const UICharacterSkill* card = uiCharacterSkill.Get(); card && const_cast<UICharacterSkill*>(card)->IsVisible())
    return true;
  const UICharacterItem* card = uiCharacterItem.Get();
  return card && const_cast<UICharacterItem*>(card)->IsVisible();
}

bool UICharacterHotkey::AssignItem(const CharacterItem& item) {
  BasePlayerCharacterEntity* owning = Owning();
  if (!owning || !CanAssignCharacterItem(&item)) return false;
  return owning->AssignItemHotkey(data_.hotkeyId, item);
}

bool UICharacterHotkey::AssignSkill(const BaseSkill& skill) {
  BasePlayerCharacterEntity* owning = Owning();
  if (!owning) return false;
  const std::shared_ptr<CharacterSkill> record = CharacterSkill::Create(skill, CachedLevel(*owning, skill));
  if (!CanAssignCharacterSkill(record.get())) return false;
  return owning->AssignSkillHotkey(data_.hotkeyId, skill);
}

void UICharacterHotkey::OnNonEquipItemsChanged() {
  if (!autoAssignItem) return;
  BaseSkill* skill = nullptr;
  int16_t level = 0;
  InventoryType type{};
  int32_t index = -1;
  CharacterItemPtr item;
  if (GetAssignedSkill(skill, level) || GetAssignedItem(type, index, item)) return;
  BasePlayerCharacterEntity* owning = Owning();
  if (!owning) return;
  for (const CharacterItemPtr& candidate : owning->NonEquipItems()) {
    if (candidate && CanAssignCharacterItem(candidate.get())) {
      owning->AssignItemHotkey(data_.hotkeyId, *candidate);
      return;
    }
  }
}

void UICharacterHotkey::OnEnable() {
  UISelectionEntry::OnEnable();
  Unsubscribe();
  if (BasePlayerCharacterEntity* owning = Owning()) {
    subscribed_ = owning;
    nonEquipHandle_ = owning->onNonEquipItemsOperation.Add([this](auto&&...) { OnNonEquipItemsChanged(); });
  }
}

void UICharacterHotkey::OnDisable() {
  UISelectionEntry::OnDisable();
  Unsubscribe();
}

void UICharacterHotkey::Unsubscribe() {
  if (BasePlayerCharacterEntity* owning = subscribed_.Get()) owning->onNonEquipItemsOperation.Remove(nonEquipHandle_);
  subscribed_ = nullptr;
  nonEquipHandle_ = 0;
}

void UICharacterHotkey::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UICharacterHotkey::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  if (Engine::GameObject* use = NamedChildren::Find(self, "Use"))
    if (auto* button = use->GetComponent<Engine::Button>())
      button->onClick.Add([slot = Engine::Ref<UICharacterHotkey>(this)] {
        if (UICharacterHotkey* s = slot.Get()) s->OnClickUse();
      });
  if (Engine::GameObject* assign = NamedChildren::Find(self, "Assign"))
    if (auto* button = assign->GetComponent<Engine::Button>())
      button->onClick.Add([slot = Engine::Ref<UICharacterHotkey>(this)] {
        if (UICharacterHotkey* s = slot.Get()) s->OnClickAssign();
      });
}

}  // namespace Varkendel
