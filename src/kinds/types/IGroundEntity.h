#pragma once

#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Data {
class GroundConfigData;
}

namespace Varkendel {

// A component that says which ground surface lies at a world point (objects and terrains).
class IGroundEntity {
 public:
  virtual ~IGroundEntity() = default;
  // The ground record at the point, or none.
  virtual GameAssets::Scripts::Data::GroundConfigData* GetGroundConfig(const Engine::Vector3& point) = 0;
};

}  // namespace Varkendel
