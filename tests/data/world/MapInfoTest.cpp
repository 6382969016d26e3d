#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "definitions/world/MapInfo.h"
#include "definitions/world/MapInfoExtension.h"

namespace {

// A character as the map's rules see it; its own tests go to the map it stands on.
class TestCharacter : public IMapCharacter {
 public:
  const BaseMapInfo* map = nullptr;
  MapCharacterKind kind = MapCharacterKind::Player;
  int32_t partyId = 0, guildId = 0, factionId = 0;
  uint16_t allyId = 0;
  const IMapCharacter* summoner = nullptr;

  MapCharacterKind GetMapCharacterKind() const override { return kind; }
  int32_t PartyId() const override { return partyId; }
  int32_t GuildId() const override { return guildId; }
  int32_t FactionId() const override { return factionId; }
  uint16_t AllyId() const override { return allyId; }
  const IMapCharacter* Summoner() const override { return summoner; }
  bool IsAlly(const IMapCharacter* target) const override { return map && map->IsAlly(this, target); }
  bool IsEnemy(const IMapCharacter* target) const override { return map && map->IsEnemy(this, target); }
};

TestCharacter Player(const BaseMapInfo& map, int32_t party, int32_t guild, int32_t faction) {
  TestCharacter c;
  c.map = &map;
  c.partyId = party;
  c.guildId = guild;
  c.factionId = faction;
  return c;
}

TestCharacter Monster(const BaseMapInfo& map, uint16_t allyId, const IMapCharacter* summoner = nullptr) {
  TestCharacter c;
  c.map = &map;
  c.kind = MapCharacterKind::Monster;
  c.allyId = allyId;
  c.summoner = summoner;
  return c;
}

constexpr std::array<PvpMode, 4> kModes = {PvpMode::None, PvpMode::Pvp, PvpMode::FactionPvp, PvpMode::GuildPvp};

class AllyEnemyMatrixTest : public ::testing::Test {
 protected:
  MapInfo map;
  // p1 and p2 share a party only; p1 and p3 share a guild and a faction only; p0 and q0 have none.
  TestCharacter p1 = Player(map, 1, 10, 100);
  TestCharacter p2 = Player(map, 1, 20, 200);
  TestCharacter p3 = Player(map, 2, 10, 100);
  TestCharacter p0 = Player(map, 0, 0, 0);
  TestCharacter q0 = Player(map, 0, 0, 0);
  TestCharacter wolf = Monster(map, 1);
  TestCharacter wolf2 = Monster(map, 1);
  TestCharacter goblin = Monster(map, 2);
  TestCharacter p1Pet = Monster(map, 1, &p1);
  TestCharacter p2Pet = Monster(map, 1, &p2);
  TestCharacter prop = [this] {
    TestCharacter c;
    c.map = &map;
    c.kind = MapCharacterKind::Other;
    return c;
  }();
};

struct MatrixCase {
  const char* a;
  const char* b;
  // Per mode, in the order None, Pvp, FactionPvp, GuildPvp.
  std::array<bool, 4> ally;
  std::array<bool, 4> enemy;
};

constexpr bool T = true, F = false;

TEST_F(AllyEnemyMatrixTest, EveryPairUnderEveryPvpMode) {
  const std::map<std::string, const IMapCharacter*> who = {
      {"p1", &p1},       {"p2", &p2},         {"p3", &p3},       {"p0", &p0},       {"q0", &q0},     {"wolf", &wolf},
      {"wolf2", &wolf2}, {"goblin", &goblin}, {"p1Pet", &p1Pet}, {"p2Pet", &p2Pet}, {"prop", &prop}, {"none", nullptr},
  };
  const MatrixCase cases[] = {
      // players by party (Pvp), faction (FactionPvp) and guild (GuildPvp); never in None
      {"p1", "p2", {F, T, F, F}, {F, F, T, T}},
      {"p1", "p3", {F, F, T, T}, {F, T, F, F}},
      {"p0", "q0", {F, F, F, F}, {F, T, T, T}},
      {"p1", "p0", {F, F, F, F}, {F, T, T, T}},
      {"p0", "p1", {F, F, F, F}, {F, T, T, T}},
      // oneself and missing characters
      {"p1", "p1", {T, T, T, T}, {F, F, F, F}},
      {"none", "none", {T, T, T, T}, {F, F, F, F}},
      {"none", "p1", {F, F, F, F}, {F, F, F, F}},
      {"p1", "none", {F, F, F, F}, {F, F, F, F}},
      {"wolf", "none", {F, F, F, F}, {F, F, F, F}},
      // players and wild monsters
      {"p1", "wolf", {F, F, F, F}, {T, T, T, T}},
      {"wolf", "p1", {F, F, F, F}, {T, T, T, T}},
      {"wolf", "wolf2", {T, T, T, T}, {F, F, F, F}},
      {"wolf", "goblin", {F, F, F, F}, {F, F, F, F}},
      // summons stand with their summoner
      {"p1", "p1Pet", {T, T, T, T}, {F, F, F, F}},
      {"p1Pet", "p1", {T, T, T, T}, {F, F, F, F}},
      {"p2", "p1Pet", {F, T, F, F}, {F, F, T, T}},
      {"p1Pet", "p2", {F, T, F, F}, {F, F, T, T}},
      {"p1Pet", "p2Pet", {F, T, F, F}, {F, F, T, T}},
      {"p1Pet", "wolf", {F, F, F, F}, {T, T, T, T}},
      // a wild monster sees a summon through its summoner, a player, so neither (same ally id or not)
      {"wolf", "p1Pet", {F, F, F, F}, {F, F, F, F}},
      // characters of no known kind take no side
      {"prop", "p1", {F, F, F, F}, {F, F, F, F}},
      {"p1", "prop", {F, F, F, F}, {F, F, F, F}},
      {"wolf", "prop", {F, F, F, F}, {F, F, F, F}},
  };
  for (size_t m = 0; m < kModes.size(); ++m) {
    map.pvpMode = kModes[m];
    for (const MatrixCase& c : cases) {
      const IMapCharacter* a = who.at(c.a);
      const IMapCharacter* b = who.at(c.b);
      EXPECT_EQ(map.IsAlly(a, b), c.ally[m]) << "mode " << m << ": IsAlly(" << c.a << ", " << c.b << ")";
      EXPECT_EQ(map.IsEnemy(a, b), c.enemy[m]) << "mode " << m << ": IsEnemy(" << c.a << ", " << c.b << ")";
    }
  }
}

TEST_F(AllyEnemyMatrixTest, ASummonerWithoutAMapTakesNoSideForItsSummon) {
  map.pvpMode = PvpMode::Pvp;
  p2.map = nullptr;  // the summoner's own tests answer false without a current map
  EXPECT_FALSE(map.IsAlly(&p1, &p2Pet));
  EXPECT_FALSE(map.IsEnemy(&p1, &p2Pet));
  EXPECT_TRUE(map.IsAlly(&p2Pet, &p2));
  EXPECT_FALSE(map.IsEnemy(&p2Pet, &p2));
}

TEST(MapInfoExtensionTest, SceneNameOfMissingAndSetMaps) {
  EXPECT_FALSE(MapInfoExtension::IsSceneSet(nullptr));
  EXPECT_EQ(MapInfoExtension::GetSceneName(nullptr), "");
  MapInfo map;
  EXPECT_FALSE(MapInfoExtension::IsSceneSet(&map));
  EXPECT_EQ(MapInfoExtension::GetSceneName(&map), "");
  map.scene.SetSceneName("Meadow");
  EXPECT_TRUE(MapInfoExtension::IsSceneSet(&map));
  EXPECT_EQ(MapInfoExtension::GetSceneName(&map), "Meadow");
}

TEST(MapInfoTest, DefaultsAndGetters) {
  MapInfo map;
  EXPECT_EQ(map.DeadY(), -100.0f);
  EXPECT_EQ(map.pvpMode, PvpMode::None);
  EXPECT_EQ(map.overrideRespawnPointMode, OverrideRespawnPointMode::None);
  EXPECT_FALSE(map.canReturnToSavePoint);
  map.startPosition = Engine::Vector3(1, 2, 3);
  EXPECT_EQ(map.StartPosition(), Engine::Vector3(1, 2, 3));
}

}  // namespace
