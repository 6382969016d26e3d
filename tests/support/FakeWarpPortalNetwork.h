#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "entities/warp/IWarpPortalNetwork.h"

namespace TestSupport {

// Stands in for the network manager's warps of a portal: records each one asked for. It
// registers as its world's warp network while it lives.
class FakeWarpPortalNetwork : public Varkendel::IWarpPortalNetwork {
 public:
  struct Warp {
    WarpPortalType type;
    std::string characterId;
    std::string mapName;
    Engine::Vector3 position;
    bool overrideRotation;
    bool operator==(const Warp&) const = default;
  };
  std::vector<Warp> warps;

  explicit FakeWarpPortalNetwork(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IWarpPortalNetwork>(this);
  }
  ~FakeWarpPortalNetwork() override { world_.UnregisterSingle<Varkendel::IWarpPortalNetwork>(this); }
  FakeWarpPortalNetwork(const FakeWarpPortalNetwork&) = delete;
  FakeWarpPortalNetwork& operator=(const FakeWarpPortalNetwork&) = delete;

  void WarpCharacter(WarpPortalType type, Varkendel::BasePlayerCharacterEntity& player, const std::string& mapName,
                     const Engine::Vector3& position, bool overrideRotation, const Engine::Vector3&) override {
    warps.push_back({type, player.Id(), mapName, position, overrideRotation});
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
