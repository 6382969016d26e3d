/*
 * Writes a character's name and level, or a class's title, into texts that Awake takes from named
 * children where they are unset. The two show methods touch separate texts, so showing a record
 * leaves the class title as it was, and the other way round.
 */
#include "rpg_ui/lobby/UILobbyCharacterCaption.h"

#include "data/stats/PlayerCharacter.h"
#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "records/character/PlayerCharacterData.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/lobby/LobbyTexts.h"

namespace Varkendel {

void UILobbyCharacterCaption::Awake() {
  Engine::GameObject& self = GetGameObject();
  Engine::ChildBinding::Bind(uiTextName, self, "Name");
  Engine::ChildBinding::Bind(uiTextLevel, self, "Level");
  Engine::ChildBinding::Bind(uiTextClass, self, "Class");
}

void UILobbyCharacterCaption::ShowCharacter(const PlayerCharacterData& record) {
  if (TextWrapper* name = uiTextName.Get()) name->SetText(record.CharacterName());
  if (TextWrapper* level = uiTextLevel.Get()) level->SetText(LobbyTexts::LevelText(record.Level()));
}

void UILobbyCharacterCaption::ShowCharacterClass(const PlayerCharacter* characterClass) {
  // Null writes an empty title, which clears the class part of the view.
  if (TextWrapper* title = uiTextClass.Get()) title->SetText(characterClass ? characterClass->EntityName() : "");
}

}  // namespace Varkendel
