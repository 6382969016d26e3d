#pragma once

namespace Varkendel {

class CharacterEntity;

// A floating panel that shows a character: the character hands itself to the panel it makes.
class ICharacterEntityView {
 public:
  virtual ~ICharacterEntityView() = default;
  virtual void SetCharacterEntity(CharacterEntity* character) = 0;
};

}  // namespace Varkendel
