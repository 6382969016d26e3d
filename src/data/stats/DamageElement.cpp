/*
 * Adds the element's hit effects to pooling after the base preparation.
 */
#include "data/stats/DamageElement.h"

#include "data/core/GameInstance.h"

void DamageElement::PrepareRelatesData() {
  BaseGameData::PrepareRelatesData();
  Varkendel::GameInstance::AddPoolingObjects(damageHitEffects);
}
