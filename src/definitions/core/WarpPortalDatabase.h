/*
 * Stores warp portals grouped under the map they belong to. The database holds a list of map
 * entries, an entry holds its portals, and a portal pairs a place on its own map with a
 * destination map, position and optional rotation. Fields at each level hands the members, with
 * their names, to a visitor.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "definitions/world/BaseMapInfo.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/math/Vector3.h"
#include "kinds/types/GameEntityTypes.h"

// A new portal type is added in this list alone, since both the enumerators and the name table
// expand from it.
#define WARP_PORTAL_TYPE_VALUES(X) X(Default, 0) X(EnterInstance, 1)
enum class WarpPortalType : int32_t { WARP_PORTAL_TYPE_VALUES(ENGINE_ENUM_VALUE) };

ENGINE_ENUM_NAMES(WarpPortalType, WARP_PORTAL_TYPE_VALUES);
#undef WARP_PORTAL_TYPE_VALUES

struct WarpPortal {
  // Missing: the game instance's warp-portal template is spawned instead.
  Varkendel::WarpPortalEntity* entityPrefab = nullptr;
  Engine::Vector3 position;
  WarpPortalType warpPortalType = WarpPortalType::Default;
  BaseMapInfo* warpToMapInfo = nullptr;
  Engine::Vector3 warpToPosition;
  bool warpOverrideRotation = false;
  Engine::Vector3 warpToRotation;

  template <class V>
  void Fields(V& v) {
    v("entityPrefab", entityPrefab);
    v("position", position);
    v("warpPortalType", warpPortalType);
    v("warpToMapInfo", warpToMapInfo);
    v("warpToPosition", warpToPosition);
    v("warpOverrideRotation", warpOverrideRotation);
    v("warpToRotation", warpToRotation);
  }
};

struct WarpPortals {
  // Null until filled in, and nothing here keeps two entries from naming the same map.
  BaseMapInfo* mapInfo = nullptr;
  std::vector<WarpPortal> warpPortals;

  template <class V>
  void Fields(V& v) {
    v("mapInfo", mapInfo);
    v("warpPortals", warpPortals);
  }
};

// The warp portals of each map.
class WarpPortalDatabase : public Engine::DataAsset {
 public:
  std::vector<WarpPortals> maps;

  template <class V>
  void Fields(V& v) {
    v("maps", maps);
  }
};
