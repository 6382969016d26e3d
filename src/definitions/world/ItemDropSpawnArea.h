#pragma once

#include "definitions/world/GameSpawnArea.h"

namespace Varkendel {

// Places item drops of one template; it never waits for ground.
class ItemDropSpawnArea : public GameSpawnArea<BaseItemDropEntity> {
 public:
  int32_t GroundLayerMask() const override;

 protected:
  void RegisterWithGameInstance() override;
  void SpawnInternal() override;
};

}  // namespace Varkendel
