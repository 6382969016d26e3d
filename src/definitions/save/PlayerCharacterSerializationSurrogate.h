#pragma once

#include "definitions/character/PlayerCharacterData.h"
#include "engine/storage/SaveAdapters.h"

namespace Varkendel {

// The stored form of a player character (the root of a character file). Keys in write order:
// "saveName", "prefabName", "id", "dataId", "entityId", "factionId", "characterName", "level",
// "exp", "currentHp", "currentMp", "currentStamina", "currentFood", "currentWater",
// "equipWeapons", "equipWeaponSet", "selectableWeaponSets", the lists "attributes", "skills",
// "skillUsages", "buffs", "equipItems", "nonEquipItems", "summons", then "statPoint",
// "skillPoint", "gold", "userGold", "userCash", "currentMapName", "currentPosition",
// "currentRotation", "respawnMapName", "respawnPosition", "mountDataId", "lastUpdate", and the
// lists "hotkeys", "quests".
//
// Optional on reading, each in its own guard: "userGold", "userCash", "factionId",
// "equipWeaponSet" (with "selectableWeaponSets"), "currentRotation", "mountDataId". Lists read
// as empty when missing. Party, guild, guild role and shared guild exp are not stored.
//
// Hooks: instance hook "GetObjectData" (const PlayerCharacterData*, Engine::SaveRecord*) after
// writing; "SetObjectData" (PlayerCharacterData*, const Engine::SaveRecord*,
// const Engine::SaveAdapters*) after reading.
class PlayerCharacterSerializationSurrogate final : public Engine::SaveAdapter<PlayerCharacterData> {
 public:
  // Writing the active weapon set first makes sure it exists, which may append empty sets to
  // `record` (the save files hand over their own copy).
  void GetObjectData(const PlayerCharacterData& record, Engine::SaveRecord& values) const override;
  void SetObjectData(PlayerCharacterData& record, const Engine::SaveRecord& values) const override;
};

}  // namespace Varkendel
