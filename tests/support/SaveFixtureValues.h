#pragma once

#include <cstdint>
#include <filesystem>

#include "base/records/StorageId.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "engine/core/BuildPaths.h"

// What the stored saves of tests/data-files/saves hold: the character "Wanderer", its storages
// and the buildings of its world on the map "Highlands". Every stored field holds a value other
// than its default (but a building's lifetime and the campfire's lock), lists in the order of the
// files.
namespace TestSupport::SaveFixture {

// The folder of the stored saves in the source tree: tests copy its files before a save touches them.
inline std::filesystem::path SaveFixtureFolder() {
  return std::filesystem::path(Engine::BuildContentDir()).parent_path() / "tests" / "data-files" / "saves";
}

inline constexpr const char* kSaveName = "Wanderer";
inline constexpr const char* kMapId = "Highlands";
inline constexpr const char* kCharacterFile = "Wanderer.sav";
inline constexpr const char* kStorageFile = "Wanderer_storage.sav";
inline constexpr const char* kWorldFile = "Wanderer_world_Highlands.sav";
inline constexpr const char* kFiles[] = {kCharacterFile, kStorageFile, kWorldFile};

// The local time of the save (the save clock's milliseconds) and the stamp it gave the record.
inline constexpr int64_t kSavedAtMilliseconds = 63880123456789;
inline constexpr int32_t kLastUpdate = 1074863381;

struct Vector {
  float x, y, z;
};

struct Item {
  const char* id;
  int32_t dataId;
  int16_t level, amount;
  uint8_t equipSlotIndex;  // not kept for a stored item
  float durability;
  int32_t exp;
  float lockRemainsDuration;
  int16_t ammo;
  int32_t sockets[2];
};

struct Character {
  const char* prefabName = "Ranger";
  const char* id = "wanderer-7f3a";
  int32_t dataId = 1201, entityId = 3302, factionId = 4;
  const char* characterName = "Zo\xc3\xab the Wanderer";
  int16_t level = 17;
  int32_t exp = 45210, currentHp = 312, currentMp = 148, currentStamina = 95, currentFood = 64, currentWater = 57;
  uint8_t equipWeaponSet = 1;  // the second of the two sets is in hand
  int16_t statPoint = 6, skillPoint = 3;
  int32_t gold = 98765, userGold = 4321, userCash = 275;
  const char* currentMapName = "Highlands";
  Vector currentPosition{12.5f, 3.25f, -40.75f}, currentRotation{0, 135.5f, 0};
  const char* respawnMapName = "Harbour";
  Vector respawnPosition{-8.5f, 1, 22.25f};
  int32_t mountDataId = 7101;
};
inline constexpr Character kCharacter{};

// The right and left hand of each weapon set.
inline constexpr Item kWeaponSets[2][2] = {{{"sword001", 901, 3, 1, 0, 88.5f, 120, 0.5f, 0, {11, 12}},
                                            {"shield01", 902, 2, 1, 0, 70.25f, 40, 0.25f, 0, {13, 38}}},
                                           {{"bow00001", 903, 5, 1, 0, 99.75f, 310, 1.5f, 36, {14, 15}},
                                            {"quiver01", 904, 1, 1, 0, 50.5f, 5, 2.25f, 12, {16, 17}}}};

struct Attribute {
  int32_t dataId;
  int16_t amount;
};
inline constexpr Attribute kAttributes[] = {{1301, 7}, {1302, 4}};

struct Skill {
  int32_t dataId;
  int16_t level;
};
inline constexpr Skill kSkills[] = {{1401, 3}, {1402, 1}};

struct SkillUsage {
  SkillUsageType type;
  int32_t dataId;
  float coolDownRemainsDuration;
};
inline constexpr SkillUsage kSkillUsages[] = {{SkillUsageType::GuildSkill, 1501, 4.5f},
                                              {SkillUsageType::GuildSkill, 1502, 12.25f}};

struct Buff {
  BuffType type;
  int32_t dataId;
  int16_t level;
  float buffRemainsDuration;
};
inline constexpr Buff kBuffs[] = {{BuffType::PotionBuff, 1601, 2, 30.5f}, {BuffType::SkillDebuff, 1602, 1, 7.75f}};

inline constexpr Item kEquipItems[] = {{"helmet01", 1701, 2, 1, 3, 64.5f, 15, 0.75f, 0, {18, 19}},
                                       {"boots001", 1702, 4, 1, 5, 33.25f, 25, 1.25f, 0, {20, 21}}};

inline constexpr Item kNonEquipItems[] = {{"potion01", 1801, 1, 14, 1, 1.5f, 2, 3.5f, 0, {22, 23}},
                                          {"arrows01", 1802, 1, 99, 2, 2.5f, 3, 4.5f, 99, {24, 25}},
                                          {"petegg01", 1803, 6, 1, 4, 3.5f, 600, 5.5f, 0, {26, 27}}};

struct Summon {
  SummonType type;
  int32_t dataId;
  float summonRemainsDuration;
  int16_t level;
  int32_t exp, currentHp, currentMp;
};
inline constexpr Summon kSummons[] = {{SummonType::Pet, 1901, 240.5f, 6, 600, 180, 45}};

struct Hotkey {
  const char* hotkeyId;
  HotkeyType type;
  const char* relateId;
};
inline constexpr Hotkey kHotkeys[] = {{"HK_1", HotkeyType::Skill, "FireArrow"}, {"HK_2", HotkeyType::Item, "potion01"}};

struct Quest {
  int32_t dataId;
  bool isComplete;
  int32_t killedMonsters[2][2];  // monster data id, kills
};
inline constexpr Quest kQuests[] = {{2001, true, {{2101, 5}, {2102, 12}}}, {2002, true, {{2103, 1}, {2104, 30}}}};

// The storages' items in the order of the file: by storage id ("<type number>_<owner>": the
// player's, the guild's, then the storage box's), each storage's items in its own order.
struct StoredItem {
  Varkendel::StorageType storageType;
  const char* storageOwnerId;
  Item item;
};
inline constexpr StoredItem kStoredItems[] = {
    {Varkendel::StorageType::Player, "wanderer-7f3a", {"gem00001", 2204, 4, 7, 0, 3.5f, 4, 1.75f, 5, {34, 35}}},
    {Varkendel::StorageType::Player, "wanderer-7f3a", {"axe00001", 2205, 5, 1, 0, 4.5f, 5, 2.25f, 0, {36, 37}}},
    {Varkendel::StorageType::Guild, "guild-88", {"banner01", 2203, 3, 1, 0, 2.5f, 3, 1.25f, 0, {32, 33}}},
    {Varkendel::StorageType::Building, "box-4c21", {"ore00001", 2201, 1, 20, 0, 0.5f, 1, 0.25f, 0, {28, 29}}},
    {Varkendel::StorageType::Building, "box-4c21", {"plank001", 2202, 2, 15, 0, 1.5f, 2, 0.75f, 3, {30, 31}}}};

// The placed buildings of the world, by id: a locked storage box, a locked door on a wall and a
// burning campfire (its extra text: the burning flag, a colon, the seconds burnt). The game writes
// a lifetime of 0 for every live building (a limited lifetime starts over after a load), and the
// kind of a building is only its entity id.
struct Building {
  const char* id;
  const char* parentId;
  const char* templateName;  // the entity id is the hash of the template's name
  int32_t currentHp;
  struct {
    Vector position;
    float rotation[4];  // x, y, z, w
  } pose;
  struct {
    bool isLocked;
    const char* lockPassword;
  } lock;
  struct {
    const char* id;
    const char* name;
  } creator;
  const char* extraData;
};
inline constexpr Building kStorageBox{"box-4c21",
                                      "floor-19",
                                      "StorageBox",
                                      150,
                                      {{4.5f, 0.5f, -2.25f}, {0, 0.5f, 0, 0.8660254f}},
                                      {true, "4711"},
                                      {"wanderer-7f3a", "Zo\xc3\xab the Wanderer"},
                                      ""};
inline constexpr Building kDoor{"door-2e07",
                                "wall-5a90",
                                "Door",
                                180,
                                {{1.5f, 1, 3}, {0, 0.70710677f, 0, 0.70710677f}},
                                {true, "0815"},
                                {"wanderer-7f3a", "Zo\xc3\xab the Wanderer"},
                                ""};
inline constexpr Building kCampFire{"fire-03b6",
                                    "floor-19",
                                    "CampFire",
                                    75,
                                    {{-3.25f, 0.25f, 6.5f}, {0, 0, 0, 1}},
                                    {false, ""},
                                    {"friend-11", "Campmate"},
                                    "255:42.5"};
inline constexpr Building kBuildings[] = {kStorageBox, kDoor, kCampFire};
// What the campfire's text sets on the live campfire.
inline constexpr bool kCampFireBurning = true;
inline constexpr float kCampFireSecondsBurnt = 42.5f;

}  // namespace TestSupport::SaveFixture
