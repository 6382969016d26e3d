/*
 * Describes which NPCs stand on which map, as nested records: the database lists maps, and each
 * map entry pairs a map info with its NPCs. Visitors reach the inner records through the vectors
 * passed to them.
 */
#pragma once

#include <string>
#include <vector>

#include "definitions/world/BaseMapInfo.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/math/Vector3.h"
#include "kinds/types/GameEntityTypes.h"

// One placed NPC. The prefab, dialog and graph are plain pointers that this record does not own,
// and each is null until set.
struct Npc {
  Varkendel::NpcEntity* entityPrefab = nullptr;
  Engine::Vector3 position;
  Engine::Vector3 rotation;  // Euler degrees
  std::string title;
  BaseNpcDialog* startDialog = nullptr;
  NpcDialogGraph* graph = nullptr;

  template <class V>
  void Fields(V& v) {
    v("entityPrefab", entityPrefab);
    v("position", position);
    v("rotation", rotation);
    v("title", title);
    v("startDialog", startDialog);
    v("graph", graph);
  }
};

struct Npcs {
  BaseMapInfo* mapInfo = nullptr;
  std::vector<Npc> npcs;

  template <class V>
  void Fields(V& v) {
    v("mapInfo", mapInfo);
    v("npcs", npcs);
  }
};

// The NPCs of each map.
class NpcDatabase : public Engine::DataAsset {
 public:
  std::vector<Npcs> maps;

  template <class V>
  void Fields(V& v) {
    v("maps", maps);
  }
};
