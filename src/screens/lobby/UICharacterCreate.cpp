/*
 * Runs character creation as a chain of selections. Showing the window wires the listeners, then
 * lists templates and factions; choosing a template swaps the preview and relists the classes, and
 * choosing a class dresses that preview. The steps leave their results in selectedEntityId,
 * selectedDataId and selectedFactionId, which MakeCreatingRecord reads when the create button
 * saves. The preview records are owned by a map while the rows refer to them by address, so the
 * rows must be emptied before that map is cleared.
 */
#include "screens/lobby/UICharacterCreate.h"

#include <exception>
#include <set>

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/Faction.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "entities/models/BaseCharacterModel.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/lobby/CharacterNameCheck.h"
#include "screens/lobby/CharacterSaveId.h"
#include "screens/lobby/LobbyPreviews.h"
#include "screens/lobby/LobbyTexts.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/UIList.h"

namespace Varkendel {

void UICharacterCreate::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiCharacterContainer, self, "Window/Templates");
  Engine::ChildBinding::Bind(uiCharacterClassContainer, self, "Window/Classes");
  Engine::ChildBinding::Bind(uiFactionContainer, self, "Window/Factions");
  Engine::ChildBinding::Bind(inputCharacterName, self, "Window/Name");
  Engine::ChildBinding::Bind(buttonCreate, self, "Window/Create");
  Engine::ChildBinding::Bind(characterModelContainer, self, "Models");
  ScreenBase::Awake();
}

void UICharacterCreate::Show() {
  // Showing a visible window again would reload the lists and lose the current choice, so it is
  // ignored.
  if (IsVisible()) return;
  ScreenBase::Show();
  OnActivate();
}

void UICharacterCreate::Hide() {
  if (!IsVisible()) return;
  ScreenBase::Hide();
  OnDeactivate();
}

// Creates the list component on first use and keeps it. The prefab and container are handed over
// only at that moment, so a reference set later does not reach a list that already exists.
UIList* UICharacterCreate::CacheCharacterList() {
  if (!characterList_.Get()) {
    characterList_ = GetGameObject().AddComponent<UIList>();
    if (uiCharacterPrefab.Get() && uiCharacterContainer.Get()) {
      characterList_->uiPrefab = &uiCharacterPrefab->GetGameObject();
      characterList_->uiContainer = uiCharacterContainer.Get();
    }
  }
  return characterList_.Get();
}

UIList* UICharacterCreate::CacheCharacterClassList() {
  if (!characterClassList_.Get()) {
    characterClassList_ = GetGameObject().AddComponent<UIList>();
    if (uiCharacterClassPrefab.Get() && uiCharacterClassContainer.Get()) {
      characterClassList_->uiPrefab = &uiCharacterClassPrefab->GetGameObject();
      characterClassList_->uiContainer = uiCharacterClassContainer.Get();
    }
  }
  return characterClassList_.Get();
}

// Prefers a manager already placed on this object over adding one. The mode is set on every call,
// so a placed manager with another mode is switched to Toggle too.
UICharacterSelectionManager* UICharacterCreate::CacheCharacterSelectionManager() {
  if (!characterSelection_.Get()) {
    characterSelection_ = GetGameObject().GetComponent<UICharacterSelectionManager>();
    if (!characterSelection_.Get()) characterSelection_ = GetGameObject().AddComponent<UICharacterSelectionManager>();
  }
  characterSelection_->selectionMode = UISelectionMode::Toggle;
  return characterSelection_.Get();
}

UICharacterClassSelectionManager* UICharacterCreate::CacheCharacterClassSelectionManager() {
  if (!characterClassSelection_.Get()) {
    characterClassSelection_ = GetGameObject().GetComponent<UICharacterClassSelectionManager>();
    if (!characterClassSelection_.Get())
      characterClassSelection_ = GetGameObject().AddComponent<UICharacterClassSelectionManager>();
  }
  characterClassSelection_->selectionMode = UISelectionMode::Toggle;
  return characterClassSelection_.Get();
}

std::vector<BasePlayerCharacterEntity*> UICharacterCreate::GetCreatableCharacters() {
  // A template registered again under a new network id is still one template: it is listed once,
  // as the rows and previews are kept by entity id.
  std::vector<BasePlayerCharacterEntity*> templates;
  // insert(...).second is false for an id already seen: of two entities with id 7, the first in
  // registry order is kept and the second skipped.
  std::set<int32_t> listed;
  for (BasePlayerCharacterEntity* entity : GameInstance::PlayerCharacterEntities().Values())
    if (entity && listed.insert(entity->EntityId()).second) templates.push_back(entity);
  return templates;
}

std::vector<Faction*> UICharacterCreate::GetSelectableFactions() { return GameInstance::Factions().Values(); }

// The listeners go on before the two loads, because each load ends by selecting its first row, and
// it is the listener of that selection that fills the preview, the class list and the chosen ids.
void UICharacterCreate::OnActivate() {
  if (Engine::Button* button = buttonCreate.Get()) {
    // Taking the old handle off first keeps one listener however often the window is reopened;
    // with two, a single click would save two characters. The selection events below follow the
    // same pattern.
    button->onClick.Remove(createHandle_);
    createHandle_ = button->onClick.Add([this] { OnClickCreate(); });
  }
  UICharacterSelectionManager* characters = CacheCharacterSelectionManager();
  characters->eventOnSelect.Remove(selectCharacterHandle_);
  selectCharacterHandle_ = characters->eventOnSelect.Add([this](UICharacter* e) { OnSelectCharacterEntry(e); });
  UICharacterClassSelectionManager* classes = CacheCharacterClassSelectionManager();
  classes->eventOnSelect.Remove(selectClassHandle_);
  selectClassHandle_ = classes->eventOnSelect.Add([this](UICharacterClass* e) { OnSelectCharacterClassEntry(e); });
  UIFactionSelectionManager* factions = CacheFactionSelectionManager();
  factions->eventOnSelect.Remove(selectFactionHandle_);
  selectFactionHandle_ = factions->eventOnSelect.Add([this](UIFaction* e) { OnSelectFactionEntry(e); });
  LoadCharacters();
  LoadFactions();
}

// Drops the previews and the typed name but leaves listeners and chosen ids in place; the next
// OnActivate replaces the listeners and loads the lists again.
void UICharacterCreate::OnDeactivate() {
  GenericUtils::RemoveChildren(characterModelContainer.Get());
  if (InputFieldWrapper* input = inputCharacterName.Get()) input->SetText("");
}

// Rebuilds rows, preview records and models from nothing. Each template's model is made here and
// kept inactive, so choosing a row only changes which one is active.
void UICharacterCreate::LoadCharacters() {
  GenericUtils::RemoveChildren(characterModelContainer.Get());
  UICharacterSelectionManager* selection = CacheCharacterSelectionManager();
  selection->Clear();
  UIList* list = CacheCharacterList();
  list->HideAll();
  // The rows let go of the old preview records before they are dropped.
  for (const Engine::Ref<Engine::GameObject>& row : list->uis)
    if (Engine::GameObject* go = row.Get())
      if (auto* entry = go->GetComponent<UICharacter>()) entry->ShowCharacter(nullptr);
  characterModelByEntityId_.clear();
  playerCharacterDataByEntityId_.clear();
  previewRecordByEntityId_.clear();
  // Kept for the case at the end where no row could join the selection.
  const PlayerCharacterData* first = nullptr;
  const std::vector<BasePlayerCharacterEntity*> templates = GetCreatableCharacters();
  list->Generate<BasePlayerCharacterEntity*>(
      templates, FilterCategory::None,
      [&](int32_t index, BasePlayerCharacterEntity* const& entity, Engine::GameObject* row) {
        // GetCreatableCharacters filters out nulls, but it is virtual and an override may return
        // some.
        if (!entity) return;
        const int32_t entityId = entity->EntityId();
        playerCharacterDataByEntityId_[entityId] = entity->characterDatabases;
        // The map shares ownership before the row gets the raw address below. The local pointer
        // ends with this callback, so the map's copy is what keeps the record alive for the row.
        auto record = std::make_shared<PlayerCharacterData>();
        previewRecordByEntityId_[entityId] = record;
        // The template's first class supplies the record's data id; a template without classes
        // gets 0.
        const ::PlayerCharacter* defaultClass =
            entity->characterDatabases.empty() ? nullptr : entity->characterDatabases.front();
        PlayerCharacterDataExtension::SetNewPlayerCharacterData(*record, entity->characterTitle,
                                                                defaultClass ? defaultClass->DataId() : 0, entityId);
        // Without a model the template can still be chosen: OnSelectCharacter then finds no entry
        // for its id and works with a null model.
        if (BaseCharacterModel* model = LobbyPreviews::Make(*record, characterModelContainer.Get())) {
          characterModelByEntityId_[entityId] = model;
          LobbyPreviews::SetActive(model, characterModelContainer.Get(), false);
        }
        if (row)
          if (auto* entry = row->GetComponent<UICharacter>()) {
            entry->ShowCharacter(record.get());
            selection->Add(entry);
          }
        if (index == 0) first = record.get();
      });
  // Selecting row 0 reaches OnSelectCharacter through the listener. If no row carries a
  // UICharacter, the first record is chosen directly, so an entity id and a class are still set;
  // with no templates at all it is null and nothing happens.
  if (selection->Count() > 0) selection->Select(0);
  else OnSelectCharacter(first);
}

UIList* UICharacterCreate::CacheFactionList() {
  return UIList::Cached(factionList_, GetGameObject(), uiFactionPrefab ? &uiFactionPrefab->GetGameObject() : nullptr,
                        uiFactionContainer.Get());
}

// Looks the manager up on the object at each call instead of keeping a reference as the other two
// managers do.
UIFactionSelectionManager* UICharacterCreate::CacheFactionSelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UIFactionSelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::Toggle;
  return manager;
}

void UICharacterCreate::LoadFactions() {
  UIFactionSelectionManager* selection = CacheFactionSelectionManager();
  selection->Clear();
  UIList* list = CacheFactionList();
  list->HideAll();
  const std::vector<Faction*> factions = GetSelectableFactions();
  list->Generate<Faction*>(factions, FilterCategory::None,
                           [&](int32_t, Faction* const& faction, Engine::GameObject* row) {
                             auto* entry = row ? row->GetComponent<UIFaction>() : nullptr;
                             if (!entry) return;
                             entry->SetData(static_cast<const Faction*>(faction));
                             entry->Show();
                             selection->Add(entry);
                           });
  // As with the templates, factions without usable rows still give a choice, the first one. With
  // no factions the handler gets null, so its listeners hear that there is none.
  if (selection->Count() > 0) selection->Select(0);
  else OnSelectFaction(factions.empty() ? nullptr : factions.front());
}

void UICharacterCreate::OnSelectFactionEntry(UIFaction* entry) {
  // The registry's own record: game-data records are shown read-only and chosen by their id.
  if (entry && entry->Data()) OnSelectFaction(GameInstance::Factions().Find(entry->Data()->DataId()));
}

// The cast gives null for an emptied row or for data of another kind, and OnSelectCharacter
// ignores null.
void UICharacterCreate::OnSelectCharacterEntry(UICharacter* entry) {
  if (entry) OnSelectCharacter(dynamic_cast<const IPlayerCharacterData*>(entry->Data()));
}

// Matches by address against the chosen template's classes, so an entry showing a class outside
// that set changes nothing.
void UICharacterCreate::OnSelectCharacterClassEntry(UICharacterClass* entry) {
  if (!entry) return;
  // The row shows the class read-only; the window passes on its own entry for it.
  for (::PlayerCharacter* characterClass : selectableClasses_)
    if (characterClass == entry->Data()) {
      OnSelectCharacterClass(characterClass);
      return;
    }
}

void UICharacterCreate::OnSelectCharacter(const IPlayerCharacterData* record) {
  if (!record) return;
  eventOnSelectCharacter.Invoke(*record);
  // All previews go off here and the chosen one comes on below, so no track is needed of which one
  // was active before.
  GenericUtils::SetChildrenActive(characterModelContainer.Get(), false);
  // The ids and the model are stored before the classes are listed, because selecting the first
  // class at the end runs OnSelectCharacterClass, which dresses selectedModel_ and replaces
  // selectedDataId with the class's own id.
  selectedDataId = record->DataId();
  selectedEntityId = record->EntityId();
  const auto model = characterModelByEntityId_.find(selectedEntityId);
  selectedModel_ = model == characterModelByEntityId_.end() ? nullptr : model->second.Get();
  UICharacterClassSelectionManager* selection = CacheCharacterClassSelectionManager();
  selection->Clear();
  UIList* list = CacheCharacterClassList();
  list->HideAll();
  LobbyPreviews::SetActive(selectedModel_.Get(), characterModelContainer.Get(), true);
  const auto classes = playerCharacterDataByEntityId_.find(selectedEntityId);
  // An unknown entity id empties the list instead of keeping the previous template's classes,
  // which OnSelectCharacterClassEntry would otherwise still accept.
  selectableClasses_ =
      classes == playerCharacterDataByEntityId_.end() ? std::vector<::PlayerCharacter*>{} : classes->second;
  ::PlayerCharacter* first = nullptr;
  list->Generate<::PlayerCharacter*>(
      selectableClasses_, FilterCategory::None,
      [&](int32_t index, ::PlayerCharacter* const& characterClass, Engine::GameObject* row) {
        if (row)
          if (auto* entry = row->GetComponent<UICharacterClass>()) {
            entry->ShowClass(characterClass);
            selection->Add(entry);
          }
        if (index == 0) first = characterClass;
      });
  // Without class rows the first class is chosen directly. A template with no classes passes null,
  // which clears the selected class and leaves selectedDataId as the preview record gave it.
  if (selection->Count() > 0) selection->Select(0);
  else OnSelectCharacterClass(first);
}

// Listeners are told first, while the selected class and data id still hold the previous choice,
// and they are told of null as well.
void UICharacterCreate::OnSelectCharacterClass(BaseCharacter* characterClass) {
  eventOnSelectCharacterClass.Invoke(characterClass);
  // Null comes out both for a null argument and for a BaseCharacter that is not a player class. In
  // either case the data id and the preview's equipment stay as they were.
  selectedPlayerCharacter_ = dynamic_cast<::PlayerCharacter*>(characterClass);
  if (!selectedPlayerCharacter_) return;
  // Set before the model check, so a class chosen for a template without a preview is still the
  // one that gets saved.
  selectedDataId = selectedPlayerCharacter_->DataId();
  BaseCharacterModel* model = selectedModel_.Get();
  if (!model) return;
  // The class lists item definitions while the model takes character items, so each definition is
  // wrapped in a new item. Empty entries are skipped, and the list is passed on even when it ends
  // up empty.
  std::vector<CharacterItemPtr> armor;
  for (const BaseItem* item : selectedPlayerCharacter_->armorItems)
    if (item) armor.push_back(CharacterItem::Create(*item, 1, 1));
  model->SetEquipItems(armor);
  // A new set is built for each choice, so a hand the class leaves empty keeps the default of
  // EquipWeapons rather than the previous class's weapon.
  auto weapons = std::make_shared<EquipWeapons>();
  if (const BaseItem* right = selectedPlayerCharacter_->rightHandEquipItem)
    weapons->rightHand = CharacterItem::Create(*right, 1, 1);
  if (const BaseItem* left = selectedPlayerCharacter_->leftHandEquipItem)
    weapons->leftHand = CharacterItem::Create(*left, 1, 1);
  model->SetEquipWeapons(weapons);
}

// Null clears the selected faction but does not touch selectedFactionId, which is 0 until a
// faction has been chosen.
void UICharacterCreate::OnSelectFaction(Faction* faction) {
  eventOnSelectFaction.Invoke(faction);
  selectedFaction_ = faction;
  if (faction) selectedFactionId = faction->DataId();
}

void UICharacterCreate::OnClickCreate() {
  const GameInstance* instance = GameInstance::Instance();
  // Without a game instance the limits fall back to 2 and 16.
  const int32_t minLength = instance ? instance->minCharacterNameLength : 2;
  const int32_t maxLength = instance ? instance->maxCharacterNameLength : 16;
  const std::string typed = inputCharacterName.Get() ? inputCharacterName->Text() : std::string();
  // The trimmed name is both checked and saved, so surrounding blanks do not help a name reach the
  // minimum: with a minimum of 2, a single letter between spaces is still checked as one letter.
  const std::string name = CharacterNameCheck::Trim(typed);
  switch (CharacterNameCheck::Check(name, minLength, maxLength)) {
    case CharacterNameCheck::Verdict::TooShort:
      LobbyTexts::ShowError(LobbyTexts::kErrorCharacterNameTooShort);
      Engine::Log::Warning("Cannot create character, character name is too short");
      return;
    case CharacterNameCheck::Verdict::TooLong:
      LobbyTexts::ShowError(LobbyTexts::kErrorCharacterNameTooLong);
      Engine::Log::Warning("Cannot create character, character name is too long");
      return;
    case CharacterNameCheck::Verdict::Accepted: break;
  }
  // The event fires only after a successful save. A refused name or a failed save leaves the typed
  // text in place for another try.
  if (SaveCreatingPlayerCharacter(name)) eventOnCreateCharacter.Invoke();
}

// Reads the chosen ids as the selection handlers left them and takes the name as given; the length
// check belongs to OnClickCreate.
void UICharacterCreate::MakeCreatingRecord(PlayerCharacterData& record, const std::string& characterName) const {
  // The length comes from CharacterSaveId because the character list shows only records whose id
  // passes CharacterSaveId::IsValid; an id of another form would be saved but not listed.
  const std::string id = GenericUtils::GetUniqueId(static_cast<int32_t>(CharacterSaveId::kLength));
  record.SetId(id);
  record.SetSaveName(id);
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(record, characterName, selectedDataId, selectedEntityId);
  record.SetFactionId(selectedFactionId);
}

bool UICharacterCreate::SaveCreatingPlayerCharacter(const std::string& characterName) {
  PlayerCharacterData record;
  MakeCreatingRecord(record, characterName);
  GameInstance* instance = GameInstance::Instance();
  if (!instance || !instance->saveSystem) {
    Engine::Log::Error("Cannot create character, there is no save system");
    return false;
  }
  // An exception from the save becomes a false result here, so it does not leave the button's
  // click handler and OnClickCreate does not announce a character that was not written.
  try {
    instance->saveSystem->SaveCharacter(record);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("Cannot create character, the save failed: ") + e.what());
    return false;
  }
  return true;
}

}  // namespace Varkendel
