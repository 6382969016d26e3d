#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Varkendel {

class GameBuildingEntity;

// A surface of a placed piece that new pieces may snap to: the kind of surface, and whether a
// piece placed here takes the area's exact position and rotation. Attacks pass through it.
class BuildingArea : public Engine::Behaviour {
 public:
  GameBuildingEntity* entity = nullptr;
  std::string buildingType;
  bool snapBuildingObject = false;

  template <class V>
  void Fields(V& v) {
    v("buildingType", buildingType);
    v("snapBuildingObject", snapBuildingObject);
  }

  bool IsPartOfBuildingEntity(const GameBuildingEntity* piece) const;
  // The piece's object id, 0 without a piece.
  uint32_t GetEntityObjectId() const;

 protected:
  void Start() override;
};

}  // namespace Varkendel
