#pragma once

#include <vector>

#include "definitions/core/BaseGameDatabase.h"
#include "definitions/items/BaseItem.h"
#include "definitions/skills/GuildSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/world/BaseMapInfo.h"
#include "definitions/world/Faction.h"
#include "kinds/types/GameEntityTypes.h"

// A database that lists its roots explicitly; what they refer to comes with them.
class GameDatabase : public BaseGameDatabase {
 public:
  std::vector<Attribute*> attributes;
  std::vector<BaseItem*> items;
  std::vector<GuildSkill*> guildSkills;
  // Player character templates; the player entities among them are registered as players.
  std::vector<Varkendel::BaseCharacterEntity*> playerCharacterEntities;
  std::vector<Varkendel::BaseCharacterEntity*> monsterCharacterEntities;
  std::vector<Varkendel::VehicleEntity*> vehicleEntities;
  std::vector<BaseMapInfo*> mapInfos;
  std::vector<Faction*> factions;

  void LoadData(Varkendel::GameInstance& gameInstance) override;

  template <class V>
  void Fields(V& v) {
    v("attributes", attributes);
    v("items", items);
    v("guildSkills", guildSkills);
    v("playerCharacterEntities", playerCharacterEntities);
    v("monsterCharacterEntities", monsterCharacterEntities);
    v("vehicleEntities", vehicleEntities);
    v("mapInfos", mapInfos);
    v("factions", factions);
  }
};
