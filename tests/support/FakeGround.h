#pragma once

// A ground component that answers one ground record for every point (the object ground of the
// entity subsystem, as far as the car handler asks it).

#include "definitions/driving/GroundConfigData.h"
#include "engine/core/Behaviour.h"
#include "kinds/types/IGroundEntity.h"

namespace TestSupport {

class FakeGround : public Engine::Behaviour, public Varkendel::IGroundEntity {
 public:
  GameAssets::Scripts::Data::GroundConfigData* config = nullptr;
  int asked = 0;
  GameAssets::Scripts::Data::GroundConfigData* GetGroundConfig(const Engine::Vector3&) override {
    ++asked;
    return config;
  }
};

}  // namespace TestSupport
