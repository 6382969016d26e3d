/*
 * Lists the saved characters, previews the chosen one, and starts or deletes it. OnActivate wires
 * the listeners and calls LoadCharacters, which clears the window, filters the loaded records and
 * hands them to ShowCharacters to build rows and models. Choosing a row leads to
 * OnSelectCharacter, which puts the stored record in selectedPlayerCharacterData_ and on the
 * network manager; start and delete act on that field. Rows and detail panels are given raw
 * pointers to records the window owns, so they are emptied before the record map is cleared.
 */
#include "screens/lobby/UICharacterList.h"

#include <algorithm>

#include "base/utils/GenericUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/SaveFolder.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"
#include "engine/ui/Button.h"
#include "entities/models/BaseCharacterModel.h"
#include "net/lan/NetworkManager.h"
#include "net/save/DefaultGameSaveSystem.h"
#include "screens/lobby/CharacterSaveId.h"
#include "screens/lobby/LobbyPreviews.h"
#include "screens/lobby/LobbyTexts.h"
#include "ui/kit/GlobalDialog.h"
#include "ui/kit/UIList.h"

namespace Varkendel {
namespace {

using LanNetworkManager = GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager;

LanNetworkManager* LanManager() { return dynamic_cast<LanNetworkManager*>(BaseGameNetworkManager::Instance()); }

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace

void UICharacterList::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiCharacterContainer, self, "Window/Characters");
  Engine::ChildBinding::Bind(buttonStart, self, "Window/Start");
  Engine::ChildBinding::Bind(buttonDelete, self, "Window/Delete");
  Engine::ChildBinding::Bind(uiCharacterData, self, "Window/Details");
  Engine::ChildBinding::Bind(characterStats, self, "Window/Details/Stats");
  Engine::ChildBinding::Bind(characterSkills, self, "Window/Details/Skills");
  Engine::ChildBinding::Bind(characterModelContainer, self, "Models");
  ScreenBase::Awake();
}

void UICharacterList::Show() {
  // A repeated call on a visible window would reload the saves and drop the player's choice.
  if (IsVisible()) return;
  ScreenBase::Show();
  OnActivate();
}

void UICharacterList::Hide() {
  if (!IsVisible()) return;
  ScreenBase::Hide();
  OnDeactivate();
}

// Prefab and container are read only when the list is created; changing them afterwards has no
// effect on an existing list.
UIList* UICharacterList::CacheCharacterList() {
  if (!characterList_.Get()) {
    characterList_ = GetGameObject().AddComponent<UIList>();
    characterList_->uiPrefab = uiCharacterPrefab.Get() ? &uiCharacterPrefab->GetGameObject() : nullptr;
    characterList_->uiContainer = uiCharacterContainer.Get();
  }
  return characterList_.Get();
}

UICharacterSelectionManager* UICharacterList::CacheCharacterSelectionManager() {
  if (!characterSelection_.Get()) {
    characterSelection_ = GetGameObject().GetComponent<UICharacterSelectionManager>();
    if (!characterSelection_.Get()) characterSelection_ = GetGameObject().AddComponent<UICharacterSelectionManager>();
  }
  characterSelection_->selectionMode = UISelectionMode::Toggle;
  return characterSelection_.Get();
}

void UICharacterList::SetButtonsShown(bool shown) {
  SetShown(buttonStart, shown);
  SetShown(buttonDelete, shown);
}

// Without a LAN manager the record is simply not passed on; OnClickStart checks for the manager
// again and logs when it is missing.
void UICharacterList::SetNetworkSelection(PlayerCharacterDataPtr record) {
  if (LanNetworkManager* manager = LanManager()) manager->selectedCharacter = std::move(record);
}

void UICharacterList::OnActivate() {
  if (Engine::Button* start = buttonStart.Get()) {
    // Removing the previous handle keeps one listener per button across reopenings, so one click
    // starts the game or asks about deletion once.
    start->onClick.Remove(startHandle_);
    startHandle_ = start->onClick.Add([this] { OnClickStart(); });
  }
  if (Engine::Button* remove = buttonDelete.Get()) {
    remove->onClick.Remove(deleteHandle_);
    deleteHandle_ = remove->onClick.Add([this] { OnClickDelete(); });
  }
  // Start and delete act on a chosen character, so both stay hidden until OnSelectCharacter shows
  // them.
  SetButtonsShown(false);
  if (Engine::GameObject* details = uiCharacterData.Get()) details->SetActive(false);
  UICharacterSelectionManager* selection = CacheCharacterSelectionManager();
  selection->eventOnSelect.Remove(selectHandle_);
  selectHandle_ = selection->eventOnSelect.Add([this](UICharacter* e) { OnSelectCharacterEntry(e); });
  selection->Clear();
  CacheCharacterList()->HideAll();
  LoadCharacters();
}

// Only the models go. Rows, maps and the selected record stay until the next opening, when
// LoadCharacters clears and rebuilds them.
void UICharacterList::OnDeactivate() { GenericUtils::RemoveChildren(characterModelContainer.Get()); }

bool UICharacterList::IsListable(const PlayerCharacterDataPtr& record) {
  if (!record) return false;
  // The id names nothing on disk, but only a record with a lobby id is one this window may
  // delete; any other is left alone.
  if (!CharacterSaveId::IsValid(record->Id())) {
    Engine::Log::Warning("Character save '" + record->SaveName() + "' is not listed: its id is not a character id");
    return false;
  }
  // A valid id is not enough: a save whose entity or class is not registered in the game data is
  // left out too, without a log line.
  return IsRegisteredCharacter(record);
}

// HideAll leaves the rows in the list with the records they last showed, so each row and both
// detail panels are given null. This has to happen while the records are still alive.
void UICharacterList::ForgetShownRecords() {
  for (const Engine::Ref<Engine::GameObject>& row : CacheCharacterList()->uis)
    if (Engine::GameObject* go = row.Get())
      if (auto* entry = go->GetComponent<UICharacter>()) entry->ShowCharacter(nullptr);
  if (UICharacter* stats = characterStats.Get()) stats->ShowCharacter(nullptr);
  if (UICharacterSkills* skills = characterSkills.Get()) skills->UpdateData(nullptr);
}

// Returns the window to its state without characters. The maps are cleared last because they may
// hold the last reference to a record that a row or panel still points to until ForgetShownRecords
// has run.
void UICharacterList::ClearShownCharacters() {
  CacheCharacterSelectionManager()->Clear();
  CacheCharacterList()->HideAll();
  SetButtonsShown(false);
  if (Engine::GameObject* details = uiCharacterData.Get()) details->SetActive(false);
  GenericUtils::RemoveChildren(characterModelContainer.Get());
  ForgetShownRecords();
  characterModelById_.clear();
  playerCharacterDataById_.clear();
}

void UICharacterList::LoadCharacters() {
  ClearShownCharacters();
  GameInstance* instance = GameInstance::Instance();
  std::vector<PlayerCharacterDataPtr> records;
  // Without a save system the list stays empty and takes the same path as a player with no saves.
  if (instance && instance->saveSystem) records = instance->saveSystem->LoadCharacters();
  // Filtering before ShowCharacters means that saves which are not listed do not count towards the
  // character limit there.
  records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return !IsListable(r); }),
                records.end());
  ShowCharacters(std::move(records), true);
}

bool UICharacterList::IsRegisteredCharacter(const PlayerCharacterDataPtr& record) {
  return record && GameInstance::PlayerCharacterEntities().ContainsKey(record->EntityId()) &&
         GameInstance::PlayerCharacters().ContainsKey(record->DataId());
}

void UICharacterList::ShowCharacters(std::vector<PlayerCharacterDataPtr> records, bool resetNetworkSelection) {
  GameInstance* instance = GameInstance::Instance();
  const uint8_t limit = instance ? instance->maxCharacterSaves : 5;
  // A limit of 0 means no limit. With a limit of 5, four records still allow a new character and
  // five do not. One of the two events fires on each call, before the early return for an empty
  // list.
  if (limit > 0 && records.size() >= limit) eventOnNotAbleToCreateCharacter.Invoke();
  else eventOnAbleToCreateCharacter.Invoke();

  // Reset ahead of the empty check, so that after the last character is deleted no old record is
  // left for the start button.
  selectedPlayerCharacterData_ = nullptr;
  selectedModel_ = nullptr;
  // LoadCharacters passes true, which also takes a character chosen earlier off the network
  // manager.
  if (resetNetworkSelection) SetNetworkSelection(nullptr);
  if (records.empty()) {
    eventOnNoCharacter.Invoke();
    return;
  }
  // Puts the most recently updated character first; the stable sort keeps records with equal times
  // in the order they were loaded.
  PlayerCharacterDataLastUpdateComparer comparer;
  comparer.Desc();
  std::stable_sort(records.begin(), records.end(), comparer);

  UICharacterSelectionManager* selection = CacheCharacterSelectionManager();
  CacheCharacterList()->Generate<PlayerCharacterDataPtr>(
      records, FilterCategory::None, [&](int32_t, const PlayerCharacterDataPtr& record, Engine::GameObject* row) {
        // The map takes its share of the record before the row gets the raw pointer, because the
        // records vector ends with this method.
        playerCharacterDataById_[record->Id()] = record;
        auto* entry = row ? row->GetComponent<UICharacter>() : nullptr;
        if (entry) entry->ShowCharacter(record.get());
        BaseCharacterModel* model = LobbyPreviews::Make(*record, characterModelContainer.Get());
        // A record without a preview model keeps its visible row, but the row does not join the
        // selection.
        if (!model) return;
        characterModelById_[record->Id()] = model;
        model->SetEquipWeapons(record->EquipWeapons());
        model->SetEquipItems(record->EquipItems().ToVector());
        LobbyPreviews::SetActive(model, characterModelContainer.Get(), false);
        // No row is selected after loading, unlike in the creation window: buttons and details
        // stay hidden until the player chooses.
        if (entry) selection->Add(entry);
      });
}

void UICharacterList::OnSelectCharacterEntry(UICharacter* entry) {
  if (entry) OnSelectCharacter(dynamic_cast<const IPlayerCharacterData*>(entry->Data()));
}

void UICharacterList::OnSelectCharacter(const IPlayerCharacterData* chosen) {
  if (!chosen) return;
  SetButtonsShown(true);
  GenericUtils::SetChildrenActive(characterModelContainer.Get(), false);
  // The row hands back a read-only view, so the id is used to find the window's own shared record,
  // which can be changed and given to the network manager.
  const auto stored = playerCharacterDataById_.find(chosen->Id());
  selectedPlayerCharacterData_ = stored == playerCharacterDataById_.end() ? nullptr : stored->second;
  PlayerCharacterData* record = selectedPlayerCharacterData_.get();
  if (!record) return;
  // Changes the shared record itself, so the map, the details and the network manager all work
  // with the same placement.
  PlayerCharacterDataExtension::PlaceOnStartMapIfLost(*record);
  SetNetworkSelection(selectedPlayerCharacterData_);
  const auto model = characterModelById_.find(record->Id());
  selectedModel_ = model == characterModelById_.end() ? nullptr : model->second.Get();
  LobbyPreviews::SetActive(selectedModel_.Get(), characterModelContainer.Get(), true);
  // Stats and skills are filled only when there is a details object to show them in, and before it
  // is activated, so it does not appear with the previous character's values.
  if (Engine::GameObject* details = uiCharacterData.Get()) {
    if (UICharacter* stats = characterStats.Get()) stats->ShowCharacter(record);
    if (UICharacterSkills* skills = characterSkills.Get()) {
      skills->SetNotForOwningCharacter(true);
      skills->UpdateData(record);
    }
    details->SetActive(true);
  }
}

void UICharacterList::OnClickStart() {
  LanNetworkManager* manager = LanManager();
  if (!selectedPlayerCharacterData_) {
    LobbyTexts::ShowError(LobbyTexts::kErrorNoChosenCharacterToStart);
    Engine::Log::Warning("Cannot start game, No chosen character");
    return;
  }
  if (!manager) {
    Engine::Log::Warning("Cannot start game, there is no network manager of the game");
    return;
  }
  // Choosing a row already set this; setting it again makes sure the game starts with the
  // character selected here, whatever was written to the manager in between.
  manager->selectedCharacter = selectedPlayerCharacterData_;
  manager->StartGame();
}

void UICharacterList::OnClickDelete() {
  using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
  if (!selectedPlayerCharacterData_) {
    LobbyTexts::ShowError(LobbyTexts::kErrorNoChosenCharacterToDelete);
    return;
  }
  // Nothing is deleted at this point. The last argument is the callback that deletes, and it reads
  // the selected record when it runs, not when the dialog opens. Without a dialog there is no
  // question and no deletion.
  if (GlobalDialog* dialog = GlobalDialog::Instance())
    dialog->ShowMessageDialog(LobbyTexts::Translate(LobbyTexts::kDeleteCharacterLabel),
                              LobbyTexts::Translate(LobbyTexts::kDeleteCharacterDescription), false, true, false, true,
                              nullptr, [this] { DeleteCharacter(); });
}

void UICharacterList::DeleteCharacter() {
  // This copy keeps the record alive to the end of the method, although LoadCharacters clears the
  // member and the map.
  const PlayerCharacterDataPtr record = selectedPlayerCharacterData_;
  // The file name comes from the record's save name (the file it was loaded from), and only for a
  // record whose id passed.
  if (record && CharacterSaveId::IsValid(record->Id())) {
    const std::string saveName = record->SaveName();
    bool deleted = false;
    // Reported when the delete returns false without throwing; a StorageError replaces it with its
    // own text.
    std::string why = "no such file";
    try {
      deleted = PlayerCharacterSaveFiles::DeletePersistentCharacterData(record.get());
    } catch (const Engine::StorageError& e) {
      why = e.what();
    }
    if (!deleted) {
      // Nothing changed on disk: the list stays as it is, the player is told.
      Engine::Log::Error("Character '" + saveName + "' was not deleted: " + why);
      LobbyTexts::ShowError(LobbyTexts::kErrorCharacterNotDeleted);
      return;
    }
    // The save name becomes part of the backup's file name, so the backup is deleted only if the
    // name passes this check.
    if (SaveFileNames::IsSafeSaveName(saveName)) {
      // Saving keeps the file it replaces as a backup; a deleted character leaves nothing behind.
      const std::string backup = DefaultGameSaveSystem::BackupFileName(SaveFileNames::CharacterFileName(saveName));
      SaveFolder::Current().Delete(backup);
    }
  }
  // Reloading from the save system drops the deleted row, clears the selection and repeats the
  // limit check, so going from five characters to four under a limit of 5 announces that a new one
  // can be made.
  LoadCharacters();
}

}  // namespace Varkendel
