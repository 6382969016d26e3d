#pragma once

#include <string>
#include <vector>

#include "data/stats/PlayerCharacter.h"
#include "engine/core/Behaviour.h"
#include "records/character/PlayerCharacterData.h"
#include "rpg_ui/lobby/ILobbyCharacterView.h"

namespace TestSupport {

// Stands in for the character sheet and class views the lobby's rows and details panel show
// records through: it keeps what it was asked to show, in order.
class FakeLobbyCharacterView : public Engine::Behaviour, public Varkendel::ILobbyCharacterView {
 public:
  std::vector<std::string> shownCharacters;  // "<name> <level>"
  std::vector<std::string> shownClasses;     // the class's name, "" for none

  void ShowCharacter(const PlayerCharacterData& record) override {
    shownCharacters.push_back(record.CharacterName() + " " + std::to_string(record.Level()));
  }
  void ShowCharacterClass(const PlayerCharacter* characterClass) override {
    shownClasses.push_back(characterClass ? characterClass->EntityName() : "");
  }
  std::string LastCharacter() const { return shownCharacters.empty() ? "" : shownCharacters.back(); }
};

}  // namespace TestSupport
