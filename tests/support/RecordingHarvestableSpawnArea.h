#pragma once

#include <vector>

#include "definitions/world/HarvestableSpawnArea.h"

namespace TestSupport {

// A harvestable spawn area that records the replacements it is asked for (their delays) instead
// of spawning them.
class RecordingHarvestableSpawnArea : public Varkendel::HarvestableSpawnArea {
 public:
  std::vector<float> spawnDelays;
  void Spawn(float delay) override { spawnDelays.push_back(delay); }
};

}  // namespace TestSupport
