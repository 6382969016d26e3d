/*
 * Runs the character list as a chain of requests to the central server, each with its own answer
 * method. Loading, selecting and deleting share the one flag busy_: a request sets it, its answer
 * clears it, and a request tried in between is dropped without a message. Each answer passes
 * through MmoAnswerDialog::Check, which reports failures, before the next step is taken. A
 * deletion ends by loading the list anew, and a selection ends by starting the map client.
 */
#include "screens/mmo/UIMmoCharacterList.h"

#include <algorithm>
#include <utility>

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "entities/models/BaseCharacterModel.h"
#include "mmo/client/MMOClientInstance.h"
#include "screens/lobby/LobbyPreviews.h"
#include "screens/lobby/LobbyTexts.h"
#include "screens/mmo/MmoAnswerDialog.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;

const Engine::Logger kLog("UIMmoCharacterList");

}  // namespace

void UIMmoCharacterList::LoadCharacters() {
  // Raised ahead of the test below, so listeners hear it even when no request goes out.
  eventOnNotAbleToCreateCharacter.Invoke();
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client || busy_) return;
  busy_ = true;
  // The callback holds a reference instead of a plain pointer: if the window is destroyed while
  // the request waits, the answer is ignored.
  client->RequestCharacters([ref = Engine::Ref<UIMmoCharacterList>(this)](Engine::AckResponseCode code,
                                                                          const ResponseCharactersMessage& answer) {
    if (UIMmoCharacterList* self = ref.Get()) self->OnRequestedCharacters(code, answer);
  });
}

void UIMmoCharacterList::OnRequestedCharacters(Engine::AckResponseCode code, const ResponseCharactersMessage& answer) {
  busy_ = false;
  // Only logged, because the records can be shown without these buttons.
  if (!buttonStart.Get() || !buttonDelete.Get())
    kLog.Error("the character list has no start or delete button; the list is shown without them");
  // Done before the code is checked, so entries of an earlier load do not stay visible after a
  // failure.
  ClearShownCharacters();
  const bool notLoggedIn = answer.error == ResponseCharactersMessage::Error::NotLoggedin;
  if (!MmoAnswerDialog::Check(code, notLoggedIn ? TranslationManager::uiErrorNotLoggedIn : std::string())) {
    // A time-out leaves the list cleared and stops there, while another failure goes through
    // ShowCharacters with no records.
    if (code == Engine::AckResponseCode::Timeout) return;
    ShowCharacters({}, false);
    return;
  }
  // The answer is const, so the filter works on a copy of its list. If one of three records fails
  // IsRegisteredCharacter, the other two are shown in their old order.
  std::vector<PlayerCharacterDataPtr> records = answer.characters;
  std::erase_if(records, [](const PlayerCharacterDataPtr& r) { return !IsRegisteredCharacter(r); });
  ShowCharacters(std::move(records), false);
}

void UIMmoCharacterList::OnSelectCharacter(const IPlayerCharacterData* chosen) {
  if (!chosen) return;
  SetButtonsShown(true);
  // All models are hidden first, so that only the one for the new choice is visible afterwards.
  GenericUtils::SetChildrenActive(characterModelContainer.Get(), false);
  const auto stored = playerCharacterDataById_.find(chosen->Id());
  // An id that is not in the map gives null here, and likewise for the model below; the buttons
  // stay shown and no model appears.
  selectedPlayerCharacterData_ = stored == playerCharacterDataById_.end() ? nullptr : stored->second;
  const auto model = characterModelById_.find(chosen->Id());
  selectedModel_ = model == characterModelById_.end() ? nullptr : model->second.Get();
  if (selectedModel_.Get()) LobbyPreviews::SetActive(selectedModel_.Get(), characterModelContainer.Get(), true);
}

// Reads the choice from the selection manager at the time of the call, not from
// selectedPlayerCharacterData_. No manager, no selected entry or data of another type all give an
// empty id.
std::string UIMmoCharacterList::ChosenId() const {
  // The cast is needed because CacheCharacterSelectionManager is not a const method.
  UICharacterSelectionManager* selection = const_cast<UIMmoCharacterList*>(this)->CacheCharacterSelectionManager();
  UICharacter* entry = selection ? selection->SelectedUI() : nullptr;
  const auto* record = entry ? dynamic_cast<const IPlayerCharacterData*>(entry->Data()) : nullptr;
  return record ? record->Id() : std::string();
}

void UIMmoCharacterList::OnClickStart() {
  const std::string id = ChosenId();
  // Tested before busy_, so a click with nothing chosen gets its message even while a request
  // waits.
  if (id.empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorNoChosenCharacterToStart);
    Engine::Log::Warning("Cannot start game, No chosen character");
    return;
  }
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client || busy_) return;
  busy_ = true;
  client->RequestSelectCharacter(id, [ref = Engine::Ref<UIMmoCharacterList>(this)](
                                         Engine::AckResponseCode code, const ResponseSelectCharacterMessage& answer) {
    if (UIMmoCharacterList* self = ref.Get())
      self->OnRequestedSelectCharacter(code, static_cast<uint8_t>(answer.error), answer.sceneName,
                                       answer.networkAddress, answer.networkPort);
  });
}

void UIMmoCharacterList::OnRequestedSelectCharacter(Engine::AckResponseCode code, uint8_t error,
                                                    const std::string& sceneName, const std::string& networkAddress,
                                                    int32_t networkPort) {
  // Comes before the early return below; otherwise one failed start would block later requests of
  // this window.
  busy_ = false;
  using E = ResponseSelectCharacterMessage::Error;
  std::string text;
  switch (static_cast<E>(error)) {
    case E::NotLoggedin: text = TranslationManager::uiErrorNotLoggedIn; break;
    case E::AlreadySelectCharacter: text = TranslationManager::uiErrorAlreadySelectCharacter; break;
    case E::InvalidCharacterData: text = TranslationManager::uiErrorInvalidCharacterData; break;
    case E::MapNotReady: text = TranslationManager::uiErrorMapServerNotReady; break;
    default: break;
  }
  // Nothing is started on a failure, so the scene name and address are read only from a successful
  // answer.
  if (!MmoAnswerDialog::Check(code, text)) return;
  // Looked up again because the instance that sent the request may be gone by now.
  if (MMOClientInstance* client = MMOClientInstance::Singleton())
    client->StartMapClient(sceneName, networkAddress, networkPort);
}

void UIMmoCharacterList::OnClickDelete() {
  const std::string id = ChosenId();
  if (id.empty()) {
    MmoAnswerDialog::ShowError(TranslationManager::uiErrorNoChosenCharacterToDelete);
    Engine::Log::Warning("Cannot delete character, No chosen character");
    return;
  }
  // A character on the central server is gone for good: the player confirms first.
  GlobalDialog* dialog = GlobalDialog::Instance();
  // Without a dialog the deletion is refused instead of going ahead unconfirmed.
  if (!dialog) {
    kLog.Warning("Cannot delete character, there is no dialog to confirm it");
    return;
  }
  dialog->ShowMessageDialog(LobbyTexts::Translate(LobbyTexts::kDeleteCharacterLabel),
                            LobbyTexts::Translate(LobbyTexts::kDeleteCharacterDescription), false, true, false, true,
                            nullptr, [ref = Engine::Ref<UIMmoCharacterList>(this), id] {
                              if (UIMmoCharacterList* self = ref.Get()) self->DeleteChosen(id);
                            });
}

void UIMmoCharacterList::DeleteChosen(const std::string& characterId) {
  MMOClientInstance* client = MMOClientInstance::Singleton();
  // OnClickDelete does not test busy_, so the question can appear while a request waits; if that
  // request is still open at the confirmation, the deletion is dropped.
  if (!client || busy_) return;
  busy_ = true;
  client->RequestDeleteCharacter(
      characterId, [ref = Engine::Ref<UIMmoCharacterList>(this)](Engine::AckResponseCode code,
                                                                 const ResponseDeleteCharacterMessage& answer) {
        if (UIMmoCharacterList* self = ref.Get())
          self->OnRequestedDeleteCharacter(code, static_cast<uint8_t>(answer.error));
      });
}

void UIMmoCharacterList::OnRequestedDeleteCharacter(Engine::AckResponseCode code, uint8_t error) {
  // Must come before LoadCharacters, which sends nothing while busy_ is set.
  busy_ = false;
  const bool notLoggedIn = error == static_cast<uint8_t>(ResponseDeleteCharacterMessage::Error::NotLoggedin);
  // A failed deletion leaves the shown list as it was.
  if (MmoAnswerDialog::Check(code, notLoggedIn ? TranslationManager::uiErrorNotLoggedIn : std::string()))
    LoadCharacters();
}

}  // namespace Varkendel::MMO
