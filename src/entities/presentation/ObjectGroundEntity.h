#pragma once

#include "definitions/driving/GroundConfigData.h"
#include "engine/core/Behaviour.h"
#include "kinds/types/IGroundEntity.h"

namespace Varkendel {

// The ground surface of a scene object (a field, a road, a floor): one ground record for every
// point of it. The foot detectors step with its record's id and the car handler asks it whether
// the car stands somewhere safe.
class ObjectGroundEntity : public Engine::Behaviour, public IGroundEntity {
 public:
  GameAssets::Scripts::Data::GroundConfigData* groundConfig = nullptr;

  template <class V>
  void Fields(V& v) {
    v("groundConfig", groundConfig);
  }

  GameAssets::Scripts::Data::GroundConfigData* GetGroundConfig(const Engine::Vector3&) override { return groundConfig; }
};

}  // namespace Varkendel
