/*
 * Registers an item's entity template with the game instance, choosing the character or vehicle
 * list by overload on the entity type.
 */
#include "definitions/items/BaseEntityItem.h"

#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/items/IMountItem.h"
#include "definitions/items/IPetItem.h"

namespace {
void AddTemplate(Varkendel::BaseCharacterEntity* entity) {
  Varkendel::GameInstance::AddCharacterEntities(std::vector<Varkendel::BaseCharacterEntity*>{entity});
}
void AddTemplate(Varkendel::VehicleEntity* entity) {
  Varkendel::GameInstance::AddVehicleEntities(std::vector<Varkendel::VehicleEntity*>{entity});
}
}  // namespace

// The body lives in this source file, so other files can link only against the kinds instantiated
// below. A new kind needs its own line there, and an AddTemplate overload if its entity type is
// new.
template <class Interface, class Entity, Entity* (Interface::*Get)() const>
void BaseEntityItem<Interface, Entity, Get>::PrepareRelatesData() {
  BaseItem::PrepareRelatesData();
  AddTemplate((this->*Get)());
}

template class BaseEntityItem<IPetItem, Varkendel::BaseCharacterEntity, &IPetItem::GetPetEntity>;
template class BaseEntityItem<IMountItem, Varkendel::VehicleEntity, &IMountItem::GetMountEntity>;
