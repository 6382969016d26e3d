#pragma once

#include <cstdint>
#include <utility>

#include "definitions/character/ICharacterData.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "kinds/types/GameEntityTypes.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// An entry whose record belongs to a character: it knows the character and the record's index
// in that character's list (-1 for a record the character does not hold).
template <class T>
class UIDataForCharacter : public UISelectionEntry<T> {
 public:
  const ICharacterData* Character() const { return character_; }
  int32_t IndexOfData() const { return indexOfData_; }
  // The character this client controls, whatever the entry shows; null without one.
  static BasePlayerCharacterEntity* OwningCharacter() {
    IOwningCharacterController* controller = IOwningCharacterController::Instance();
    return controller ? controller->OwningCharacter() : nullptr;
  }
  // Whether the record belongs to the character this client controls (plain records never do).
  bool IsOwningCharacter() const {
    IOwningCharacterController* controller = IOwningCharacterController::Instance();
    const ICharacterData* owning = controller ? controller->OwningCharacterData() : nullptr;
    return owning && owning == character_;
  }

  // The character and index first, so the redraw already sees them. The character is the
  // owning client's record, which outlives the windows that show it.
  virtual void Setup(T data, const ICharacterData* character, int32_t indexOfData) {
    character_ = character;
    indexOfData_ = indexOfData;
    this->SetData(std::move(data));
  }

 private:
  const ICharacterData* character_ = nullptr;
  int32_t indexOfData_ = -1;
};

}  // namespace Varkendel
