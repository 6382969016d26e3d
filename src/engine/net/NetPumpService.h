#pragma once

#include <vector>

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
  std::vector<NetGameManager*> managers_;
};

}  // namespace Engine
