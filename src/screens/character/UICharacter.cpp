/*
 * Shows one character, either the owning player's or one handed to ShowCharacter, with
 * notForOwningCharacter_ deciding which. In the owning mode OnEnable and the entity's change
 * events lead to UpdateOwningCharacterData, which passes the record to SetData; UpdateUi then
 * draws texts, experience and class, while Update refreshes the gauges every frame. Both drawing
 * paths first check that a live character still exists and hide the sheet if it is gone.
 * Subscriptions hold a raw pointer to the sheet, so they have to be removed before it dies.
 */
#include "screens/character/UICharacter.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/BaseCharacter.h"
#include "definitions/stats/CharacterDataCache.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// Looked up afresh on each call, so a changed owning character is picked up; null without a
// controller.
BasePlayerCharacterEntity* Owning() {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  return controller ? controller->OwningCharacter() : nullptr;
}

// One unit per frame toward the real value; a shown 0 takes the real value at once.
int32_t StepToward(int32_t shown, int32_t real) {
  // With 80 shown and 50 real, successive calls give 79, 78 and so on, reaching 50 after 30 calls.
  // From 0 the value jumps straight to 80, so a first display or a refill from empty does not
  // count up. The speed follows the frame rate.
  if (shown == 0) return real;
  if (shown < real) return shown + 1;
  if (shown > real) return shown - 1;
  return shown;
}

void SetWarning(Engine::GameObject* warning, bool active) {
  // Compares with the current state first, because this runs every frame and SetActive is wanted
  // only on a change.
  if (warning && warning->ActiveSelf() != active) warning->SetActive(active);
}

// Owner is deduced apart from the entity type, so events declared on a base class fit too. The
// handler drops the event's arguments and re-reads the whole character.
template <class Owner, class... Args>
void Subscribe(std::vector<std::function<void()>>& unsubscribes, BasePlayerCharacterEntity& owning,
               EntityEvent<Args...> Owner::*event, UICharacter* sheet) {
  const auto handle = (owning.*event).Add([sheet](Args...) { sheet->UpdateOwningCharacterData(); });
  // The removal keeps the entity it subscribed to instead of asking Owning() later, which could by
  // then return another character. The Ref yields null once that entity is destroyed, and nothing
  // is left to remove.
  Engine::Ref<BasePlayerCharacterEntity> ref(&owning);
  unsubscribes.push_back([ref, event, handle] {
    if (BasePlayerCharacterEntity* entity = ref.Get()) (entity->*event).Remove(handle);
  });
}

}  // namespace

void UICharacter::SetNotForOwningCharacter(bool value) {
  notForOwningCharacter_ = value;
  // Registering again covers both directions: setting the flag drops the subscriptions, clearing
  // it makes them anew. Clearing it does not itself load the owning character's data.
  RegisterOwningCharacterEvents();
}

void UICharacter::ShowCharacter(const ICharacterData* character) {
  // The flag goes first, so that no event of the owning character can replace the record set
  // below.
  if (!notForOwningCharacter_) SetNotForOwningCharacter(true);
  SetData(character);
}

void UICharacter::UpdateOwningCharacterData() {
  if (notForOwningCharacter_) return;
  if (BasePlayerCharacterEntity* owning = Owning()) SetData(static_cast<const ICharacterData*>(owning));
}

void UICharacter::RegisterOwningCharacterEvents() {
  // Old subscriptions go before any early return. That prevents duplicates on repeated calls and
  // leaves none behind when the sheet stops following or the owning character is absent.
  UnregisterOwningCharacterEvents();
  BasePlayerCharacterEntity* owning = Owning();
  if (notForOwningCharacter_ || !owning) return;
  Subscribe(unsubscribes_, *owning, &BasePlayerCharacterEntity::onDataIdChange, this);
  using E = CharacterEntity;
  Subscribe(unsubscribes_, *owning, &E::onEquipWeaponSetChange, this);
  Subscribe(unsubscribes_, *owning, &E::onSelectableWeaponSetsOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onAttributesOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onSkillsOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onSummonsOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onBuffsOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onEquipItemsOperation, this);
  Subscribe(unsubscribes_, *owning, &E::onNonEquipItemsOperation, this);
}

void UICharacter::UnregisterOwningCharacterEvents() {
  for (auto& unsubscribe : unsubscribes_) unsubscribe();
  unsubscribes_.clear();
}

const std::map<Attribute*, Engine::Ref<UICharacterAttribute>>& UICharacter::CacheUICharacterAttributes() {
  // Built on the first call only; later changes to uiCharacterAttributes do not reach the map.
  // Pairs lacking an attribute or a view are skipped.
  if (!attributesCached_) {
    attributesCached_ = true;
    for (const UICharacterAttributePair& pair : uiCharacterAttributes) {
      if (!pair.attribute || !pair.ui.Get()) continue;
      cacheUICharacterAttributes_.emplace(pair.attribute, pair.ui);  // the first pair of an attribute wins
    }
  }
  return cacheUICharacterAttributes_;
}

const ICharacterData* UICharacter::Character() const {
  if (!data_) return nullptr;
  // A Ref whose slot is set but which resolves to nothing means the entity was destroyed, so data_
  // would dangle. The comparison with shownEntityFor_ keeps the death of an earlier entity from
  // invalidating a newer record. Plain records have no slot and pass through.
  if (shownEntityFor_ == data_ && shownEntity_.Slot() && !shownEntity_.Get()) return nullptr;
  return data_;
}

bool UICharacter::HideWhenCharacterGone() {
  // A sheet without data is not "gone" and stays visible; only a set record whose entity died
  // leads to hiding.
  if (!data_ || Character()) return false;
  Hide();
  return true;
}

void UICharacter::OnEnable() {
  // Events were not heard while the sheet was disabled, so the current character is read again
  // before subscribing.
  UpdateOwningCharacterData();
  RegisterOwningCharacterEvents();
  UISelectionEntry::OnEnable();
}

void UICharacter::OnDisable() {
  UnregisterOwningCharacterEvents();
  UISelectionEntry::OnDisable();
}

// OnDisable alone is not enough, since SetNotForOwningCharacter can subscribe an inactive sheet,
// and the handlers would then call a destroyed object.
void UICharacter::OnDestroy() { UnregisterOwningCharacterEvents(); }

void UICharacter::Update() {
  UISelectionEntry::Update();
  // Checked again every frame because the entity can die between redraws; the gauges are then left
  // alone.
  if (HideWhenCharacterGone()) return;
  UpdateGauges(Character());
}

void UICharacter::UpdateGauges(const ICharacterData* character) {
  const CharacterDataCache* caches = character ? CharacterDataCacheManager::GetCaches(character) : nullptr;
  // Currents and maxima start from 0 each frame, so missing caches give maxima of 0. oldHp_ and
  // oldMp_ are kept, as the gliding values continue from the previous frame.
  currentHp_ = maxHp_ = currentMp_ = maxMp_ = 0;
  currentStamina_ = maxStamina_ = currentFood_ = maxFood_ = currentWater_ = maxWater_ = 0;
  if (character) {
    currentHp_ = character->CurrentHp();
    oldHp_ = StepToward(oldHp_, currentHp_);
    currentMp_ = character->CurrentMp();
    oldMp_ = StepToward(oldMp_, currentMp_);
    currentStamina_ = character->CurrentStamina();
    currentFood_ = character->CurrentFood();
    currentWater_ = character->CurrentWater();
  }
  if (caches) {
    maxHp_ = caches->MaxHp();
    maxMp_ = caches->MaxMp();
    maxStamina_ = caches->MaxStamina();
    maxFood_ = caches->MaxFood();
    maxWater_ = caches->MaxWater();
  }
  uiGageHp.Update(oldHp_, maxHp_);
  // Warnings test the real value, not the gliding one: a drop from 80 to 3 raises the HP warning
  // at once while the gauge still shows 79. HP 4 warns, 5 does not.
  SetWarning(hpWarning.Get(), currentHp_ < 5);
  uiGageMp.Update(oldMp_, maxMp_);
  SetWarning(mpWarning.Get(), currentMp_ < 100);
  uiGageStamina.Update(currentStamina_, maxStamina_);
  uiGageFood.Update(currentFood_, maxFood_);
  uiGageWater.Update(currentWater_, maxWater_);
}

void UICharacter::UpdateUi() {
  if (HideWhenCharacterGone()) return;
  const ICharacterData* character = Character();
  if (TextWrapper* text = uiTextName.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  character ? character->Title() : TranslationManager::unknownTitle));
  }
  if (TextWrapper* text = uiTextLevel.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatLevel,
                                  character ? UiTexts::N0(character->Level(), false) : std::string("1")));
  }
  {
    int32_t current = 0;
    int32_t max = 0;
    if (character) {
      const int32_t next = CharacterDataExtension::GetNextLevelExp(*character);
      GameInstance* instance = GameInstance::Instance();
      // Used when there is no positive next-level requirement: the bar is drawn full with the
      // table entry at level minus 2. At level 5 that is entry 3, which needs a table of at least
      // 4 entries. Levels below 3 or past the table leave the gauge at 0 of 0.
      const int32_t index = character->Level() - 2;
      if (next > 0) {
        current = character->Exp();
        max = next;
      } else if (instance && character->Level() >= 3 && index < static_cast<int32_t>(instance->ExpTree().size())) {
        current = max = instance->ExpTree()[static_cast<size_t>(index)];
      }
    }
    uiGageExp.Update(current, max);
  }
  // Points and gold exist only on player records; for other characters, or none, the cast gives
  // null and the texts show 0.
  const auto* player = dynamic_cast<const IPlayerCharacterData*>(character);
  if (TextWrapper* text = uiTextStatPoint.Get()) {
    text->SetText(
        UiTexts::Format(TranslationManager::uiFormatStatPoints, UiTexts::N0(player ? player->StatPoint() : 0, false)));
  }
  if (TextWrapper* text = uiTextSkillPoint.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSkillPoints,
                                  UiTexts::N0(player ? player->SkillPoint() : 0, false)));
  }
  if (TextWrapper* text = uiTextGold.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatGold, UiTexts::N0(player ? player->Gold() : 0)));
  const BaseCharacter* characterClass = character ? CharacterStatsExtension::GetDatabase(character) : nullptr;
  if (UICharacterClass* view = uiCharacterClass.Get()) view->SetData(characterClass);
  ViewIcons::Show(imageIcon.Get(), characterClass);
}

void UICharacter::Awake() {
  // As a list row: its marker is the direct child "Selected" and the button on it selects it.
  Engine::ChildBinding::Bind(objectSelected, GetGameObject(), "Selected");
  UISelectionEntry::Awake();
  // The button is optional, so a sheet that is not a clickable row simply gets no handler.
  if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  BindParts();
}

void UICharacter::BindParts() {
  // Awake and a first update before activation can both arrive here; the flag keeps the child
  // search to one run. Attribute entries are not looked up by name and have to be filled in
  // through the fields.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextName, self, "Name");
  NamedChildren::Bind(uiTextLevel, self, "Level");
  NamedChildren::Bind(uiTextStatPoint, self, "StatPoint");
  NamedChildren::Bind(uiTextSkillPoint, self, "SkillPoint");
  NamedChildren::Bind(uiTextGold, self, "Gold");
  NamedChildren::Bind(uiTextWeightLimit, self, "Weight");
  NamedChildren::Bind(uiTextSlotLimit, self, "Slots");
  NamedChildren::Bind(uiTextWeaponDamages, self, "WeaponDamages");
  // The image sits on the named child itself and the text on a child "Text" below it. Parts
  // already assigned are kept, and a missing child leaves the gauge as it was.
  const auto bindGage = [&self](UIGageValue& gage, const char* name) {
    if (Engine::GameObject* child = NamedChildren::Find(self, name)) {
      if (!gage.imageGage.Get()) gage.imageGage = child->GetComponent<Engine::Image>();
      if (!gage.textValue.Get()) NamedChildren::Bind(gage.textValue, *child, "Text");
    }
  };
  bindGage(uiGageExp, "Exp");
  bindGage(uiGageHp, "Hp");
  bindGage(uiGageMp, "Mp");
  bindGage(uiGageStamina, "Stamina");
  bindGage(uiGageFood, "Food");
  bindGage(uiGageWater, "Water");
  NamedChildren::BindObject(hpWarning, self, "HpWarning");
  NamedChildren::BindObject(mpWarning, self, "MpWarning");
  NamedChildren::Bind(uiRightHandDamages, self, "RightHandDamages");
  NamedChildren::Bind(uiLeftHandDamages, self, "LeftHandDamages");
  NamedChildren::Bind(uiCharacterStats, self, "Stats");
  NamedChildren::Bind(uiCharacterBuffs, self, "Buffs");
  NamedChildren::Bind(uiCharacterResistances, self, "Resistances");
  NamedChildren::Bind(uiCharacterElementalDamages, self, "ElementalDamages");
  NamedChildren::Bind(uiCharacterArmors, self, "Armors");
  NamedChildren::Bind(uiCharacterClass, self, "Class");
}

}  // namespace Varkendel
