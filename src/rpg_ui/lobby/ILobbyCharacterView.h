#pragma once

class PlayerCharacter;
class PlayerCharacterData;

namespace Varkendel {

// What the lobby's rows and detail panel ask of the character views on their objects: show one
// character record (a saved character, or the preview record of a template), or one class.
// A row finds the view among the components of its own object.
class ILobbyCharacterView {
 public:
  virtual ~ILobbyCharacterView() = default;
  virtual void ShowCharacter(const PlayerCharacterData& record) = 0;
  // Null clears the view.
  virtual void ShowCharacterClass(const PlayerCharacter* characterClass) = 0;
};

}  // namespace Varkendel
