#pragma once

#include <vector>

#include "engine/core/math/Vector3.h"
#include "support/EntityTemplates.h"

namespace TestSupport {

// The recording movement that also keeps the targets of its point-click moves, in order.
class DestinationRecordingMovement : public RecordingMovement {
 public:
  std::vector<Engine::Vector3> destinations;

  void PointClickMovement(const Engine::Vector3& position, const Engine::Vector3& target) override {
    RecordingMovement::PointClickMovement(position, target);
    destinations.push_back(target);
  }
};

}  // namespace TestSupport
