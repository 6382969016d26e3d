#include "data/items/PetItem.h"

#include <vector>

#include "data/core/GameInstance.h"
#include "data/items/ItemTexts.h"

std::string PetItem::TypeTitle() const {
  return ItemTexts::Get(ItemTexts::Pet);
}

void PetItem::UseItem(Varkendel::BaseCharacterEntity&, int16_t, const CharacterItem&) {
  // The entity layer applies the use; until it is built a use changes nothing.
}

void PetItem::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{petEntity});
}
