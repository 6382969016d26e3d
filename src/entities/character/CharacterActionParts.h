#pragma once

// Small pieces the action files of CharacterEntity share (attack, reload, skill use).

#include "engine/core/GameObject.h"
#include "entities/character/CharacterEntity.h"
#include "entities/models/BaseCharacterModel.h"

class CharacterItem;
class WeaponType;

namespace Varkendel {

// Models that exist and are shown: the active one, then the first-person one.
template <class F>
void ForEachActiveModel(CharacterEntity& character, F&& f) {
  for (BaseCharacterModel* model : {character.CharacterModel(), character.FpsModel()})
    if (model && model->IsAttached() && model->GetGameObject().ActiveInHierarchy()) f(*model);
}

// The weapon type of a carried weapon; null for none or for an item that is no weapon.
const WeaponType* WeaponTypeOf(const ::CharacterItem* weapon);

}  // namespace Varkendel
