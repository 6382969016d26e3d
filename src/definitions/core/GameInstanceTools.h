#pragma once

#include <cstdint>

#include "base/utils/GraphCalculator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Varkendel {

class GameInstance;

// Sits beside a game instance while the game data is authored: the settings an author fills an
// experience table from. At run time it only finds its game instance.
class GameInstanceTools : public Engine::Behaviour {
 public:
  int16_t maxLevel = 0;
  Int32GraphCalculator expCalculator;
  bool calculateExp = false;

  // The game instance on the same object, found on the first call and kept afterwards (null
  // while there is none).
  GameInstance* CacheGameInstance();

  template <class V>
  void Fields(V& v) {
    v("maxLevel", maxLevel);
    v("expCalculator", expCalculator);
    v("calculateExp", calculateExp);
  }

 private:
  Engine::Ref<GameInstance> cacheGameInstance_;
};

}  // namespace Varkendel
