#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace GameAssets::Scripts::Interface {

// Zero to three stars for an event's best place, switched one after another in game time.
class BestRankUi : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> star1;
  Engine::Ref<Engine::GameObject> star2;
  Engine::Ref<Engine::GameObject> star3;

  template <class V>
  void Fields(V& v) {
    v("star1", star1);
    v("star2", star2);
    v("star3", star3);
  }

  // Places 1 to 3 light three, two or one star with a wait of `animSpeed` seconds of game time
  // before each step; any other place (0: no result yet) puts all three out at once.
  void SetTopRank(int32_t position, float animSpeed);

 private:
  Engine::Routine StarsEnum(int32_t position, float animSpeed);
};

}  // namespace GameAssets::Scripts::Interface
