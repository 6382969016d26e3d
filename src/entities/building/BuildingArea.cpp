/*
 * Ties a snap surface to the piece it belongs to, found among its parents at Start unless already
 * set, and answers which piece that is.
 */
#include "entities/building/BuildingArea.h"

#include "engine/core/GameObject.h"
#include "entities/building/GameBuildingEntity.h"
#include "kinds/types/UnHittable.h"

namespace Varkendel {

// Id 0 does not count as a match, so two different pieces without an id are not mistaken for one.
bool BuildingArea::IsPartOfBuildingEntity(const GameBuildingEntity* piece) const {
  return entity && piece && (entity == piece || (entity->ObjectId() != 0 && entity->ObjectId() == piece->ObjectId()));
}

uint32_t BuildingArea::GetEntityObjectId() const { return entity ? entity->ObjectId() : 0; }

void BuildingArea::Start() {
  if (!entity) entity = GetGameObject().GetComponentInParent<GameBuildingEntity>();
  // Attacks pass through snap surfaces.
  if (entity && !GetGameObject().GetComponent<UnHittable>()) GetGameObject().AddComponent<UnHittable>();
}

}  // namespace Varkendel
