/*
 * Fills and refreshes the card of one summon. A data update restarts the countdown, picks the pet
 * item or skill behind the summon, and derives title, icon and the monster's sheet from it; the
 * frame update then carries the countdown on. Stack entries are kept apart from the card's own
 * record: the list that owns the card adds them after `Setup`, which empties them. Each stack
 * change rewrites the count text and raises one of the stack events.
 */
#include "screens/character/UICharacterSummon.h"

#include <string>
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"

#include "base/records/BaseGameData.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/ICharacterData.h"
#include "definitions/items/IPetItem.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/RemainingTime.h"
#include "screens/character/UICharacter.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

// The base set-up runs first, then the stack is emptied, so a card used again for another summon
// does not keep the earlier one's entries. Entries added before this call are lost.
void UICharacterSummon::Setup(CharacterSummonPtr data, const ICharacterData* character, int32_t indexOfData) {
  UIDataForCharacter::Setup(std::move(data), character, indexOfData);
  ClearStackingEntries();
}

void UICharacterSummon::ClearStackingEntries() {
  stackingEntries_.clear();
  OnStackingEntriesUpdate();
}

// A null summon is not stored, but the text and events are still refreshed.
void UICharacterSummon::AddStackingEntry(const CharacterSummonPtr& summon) {
  if (summon) stackingEntries_[summon->objectId] = summon;
  OnStackingEntriesUpdate();
}

// Erasing an id that is not in the map changes nothing, though the count text is rewritten and a
// stack event is raised again.
void UICharacterSummon::RemoveStackingEntry(uint32_t objectId) {
  stackingEntries_.erase(objectId);
  OnStackingEntriesUpdate();
}

void UICharacterSummon::OnStackingEntriesUpdate() {
  if (TextWrapper* text = uiTextStack.Get()) {
    // The card's own summon is not in the map, hence the added one: with two stacked entries the
    // text shows 3, with none it shows 1.
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, std::to_string(stackingEntries_.size() + 1)));
  }
  if (stackingEntries_.empty()) {
    onStackEntriesEmpty.Invoke();
  } else {
    onStackEntriesNotEmpty.Invoke();
  }
}

// Only sends the request with the summon's object id; the card and its stack are left as they are
// here.
void UICharacterSummon::OnClickUnSummon() {
  const CharacterSummon* summon = data_.get();
  BasePlayerCharacterEntity* owning = OwningCharacter();
  if (!summon || !owning || summon->type != SummonType::Pet) return;
  owning->CallServerUnSummon(summon->objectId);
}

const ICharacterData* UICharacterSummon::SummonedCharacter() const {
  // The record looks the monster up by its object id and holds it weakly.
  return data_ ? dynamic_cast<const ICharacterData*>(data_->CacheEntity()) : nullptr;
}

void UICharacterSummon::UpdateData() {
  BindParts();
  const CharacterSummon* summon = data_.get();
  summonRemainsDuration = summon ? RemainingTime::Start(summon->summonRemainsDuration) : 0;
  // Cleared first, so that an empty record, another summon type or a pet item that is no
  // `BaseGameData` ends with the unknown title instead of the previous source's name.
  tempSummonData_ = nullptr;
  if (summon && summon->type == SummonType::Pet) {
    onTypeIsPet.Invoke();
    tempSummonData_ = dynamic_cast<const BaseGameData*>(summon->GetPetItem());
  } else if (summon && summon->type == SummonType::Skill) {
    onTypeIsSkill.Invoke();
    tempSummonData_ = summon->GetSkill();
  }
  if (TextWrapper* text = uiTextTitle.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  tempSummonData_ ? tempSummonData_->EntityName() : TranslationManager::unknownTitle));
  }
  ViewIcons::Show(imageIcon.Get(), tempSummonData_);
  if (UICharacter* sheet = uiCharacter.Get()) {
    // Without a source the monster is not looked up at all, and the sheet hides just as it does
    // for a monster that cannot be found.
    const ICharacterData* monster = tempSummonData_ ? SummonedCharacter() : nullptr;
    if (!monster) {
      HideSubView(sheet);
    } else {
      sheet->Show();
      // Set before the data, so the sheet already has the flag when it receives the monster.
      sheet->SetNotForOwningCharacter(true);
      sheet->SetData(monster);
    }
  }
}

void UICharacterSummon::UpdateUi() {
  // A monster that went away since the card was filled is no longer shown.
  UICharacter* sheet = uiCharacter.Get();
  if (sheet && sheet->IsVisible() && !SummonedCharacter()) HideSubView(sheet);
}

void UICharacterSummon::Update() {
  UIDataForCharacter::Update();
  const CharacterSummon* summon = data_.get();
  // Continues from the value shown last, with the record's own remaining time and the frame time
  // as further inputs; without a record that time counts as 0.
  summonRemainsDuration =
      RemainingTime::Step(summonRemainsDuration, summon ? summon->summonRemainsDuration : 0, Engine::Time::DeltaTime());
  if (TextWrapper* text = uiTextRemainsDuration.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, UiTexts::N0(summonRemainsDuration, false)));
    // The text object is active only while time is left, so a summon with 0 remaining shows no
    // countdown.
    text->GetGameObject().SetActive(summonRemainsDuration > 0);
  }
}

void UICharacterSummon::OnDisable() {
  UIDataForCharacter::OnDisable();
  // Drops the running countdown; the next data update starts it again from the record.
  summonRemainsDuration = 0;
}

void UICharacterSummon::Awake() {
  UIDataForCharacter::Awake();
  BindParts();
  // The dismiss button is the direct child "Dismiss".
  if (Engine::GameObject* dismiss = Engine::ChildBinding::Find(GetGameObject(), "Dismiss"))
    if (auto* button = dismiss->GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickUnSummon(); });
}

void UICharacterSummon::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::Bind(uiTextRemainsDuration, self, "RemainsDuration");
  NamedChildren::Bind(uiTextStack, self, "Stack");
  NamedChildren::Bind(uiCharacter, self, "Character");
}

}  // namespace Varkendel
