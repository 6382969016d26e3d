#pragma once

#include "engine/assets/DataAsset.h"

namespace Varkendel {
class GameInstance;
}

// Tells the game instance which root records to register.
class BaseGameDatabase : public Engine::DataAsset {
 public:
  // Registers the roots with the game instance's adders, then calls its LoadedGameData.
  virtual void LoadData(Varkendel::GameInstance& gameInstance) = 0;

  template <class V>
  void Fields(V&) {}
};
