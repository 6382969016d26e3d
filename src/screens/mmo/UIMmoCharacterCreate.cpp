/*
 * Sends the typed character to the central server and raises the creation event once the server
 * accepts it. The creating_ flag spans the time from click to answer.
 */
#include "screens/mmo/UIMmoCharacterCreate.h"

#include "base/text/TranslationManager.h"
#include "definitions/character/PlayerCharacterData.h"
#include "mmo/client/MMOClientInstance.h"
#include "screens/lobby/CharacterNameCheck.h"
#include "screens/mmo/MmoAnswerDialog.h"

namespace Varkendel::MMO {

namespace {

using GameAssets::Scripts::Interface::TranslationManager;

}  // namespace

void UIMmoCharacterCreate::OnClickCreate() {
  if (creating_) return;
  MMOClientInstance* client = MMOClientInstance::Singleton();
  if (!client) return;
  const std::string typed = inputCharacterName.Get() ? inputCharacterName->Text() : std::string();
  PlayerCharacterData record;
  MakeCreatingRecord(record, CharacterNameCheck::Trim(typed));
  // Set before the request goes out, so an answer that came at once would still clear it.
  creating_ = true;
  client->RequestCreateCharacter(
      record, [ref = Engine::Ref<UIMmoCharacterCreate>(this)](Engine::AckResponseCode code,
                                                              const ResponseCreateCharacterMessage& answer) {
        if (UIMmoCharacterCreate* self = ref.Get())
          self->OnRequestedCreateCharacter(code, static_cast<uint8_t>(answer.error));
      });
}

void UIMmoCharacterCreate::OnRequestedCreateCharacter(Engine::AckResponseCode code, uint8_t error) {
  // Cleared for a failure as well, so the player can correct the name and try again.
  creating_ = false;
  using E = ResponseCreateCharacterMessage::Error;
  std::string text;
  switch (static_cast<E>(error)) {
    case E::NotLoggedin: text = TranslationManager::uiErrorNotLoggedIn; break;
    case E::InvalidData: text = TranslationManager::uiErrorInvalidData; break;
    case E::TooShortCharacterName: text = TranslationManager::uiErrorCharacterNameTooShort; break;
    case E::TooLongCharacterName: text = TranslationManager::uiErrorCharacterNameTooLong; break;
    case E::CharacterNameAlreadyExisted: text = TranslationManager::uiErrorCharacterNameExisted; break;
    // Other values leave the text empty; Check uses it only for an answer of the error kind.
    default: break;
  }
  if (MmoAnswerDialog::Check(code, text)) eventOnCreateCharacter.Invoke();
}

}  // namespace Varkendel::MMO
