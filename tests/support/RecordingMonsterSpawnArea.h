#pragma once

#include <vector>

#include "definitions/world/MonsterSpawnArea.h"

namespace TestSupport {

// A monster spawn area that records the replacements it is asked for (their delays) instead of
// spawning them.
class RecordingMonsterSpawnArea : public Varkendel::MonsterSpawnArea {
 public:
  std::vector<float> spawnDelays;
  void Spawn(float delay) override { spawnDelays.push_back(delay); }
};

}  // namespace TestSupport
