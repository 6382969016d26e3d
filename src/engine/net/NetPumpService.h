#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

class NetGameManager;

// Runs every network manager of a world after the frame (after deferred destruction).
class NetPumpService : public WorldService {
 public:
  explicit NetPumpService(World& /*world*/) {}
  void AfterFrame() override;
  void Add(NetGameManager* manager);
  void Remove(NetGameManager* manager);

 private:
  std::vector<Ref<NetGameManager>> managers_;  // a manager freed without its OnDestroy reads as null
};

}  // namespace Engine
