#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "entities/MonsterTestKit.h"

namespace {

using MonsterTest::BasePlayerCharacterEntity;
using MonsterTest::MonsterCharacterEntity;
using MonsterTest::MonsterWorlds;
using Varkendel::CharacterEntity;

constexpr int32_t kOtherLayer = 11;

// One character placed round the searching wolf at the origin (it sees 10 units; every character
// has a collider of radius 0.5).
struct Placement {
  bool wolf = false;  // another wolf (an ally) instead of a player
  Engine::Vector3 at{};
  bool dead = false;
  bool otherLayer = false;
  bool hidden = false;  // its object switched off
};

struct SearchCase {
  const char* name;
  std::vector<Placement> placements;
  std::vector<int> acceptable;  // the placements the search may pick (empty: none)
};

// Every placed character, one by one, by the search's own rule, without asking the physics world.
std::vector<CharacterEntity*> ScanForEnemies(MonsterCharacterEntity& searcher, const std::vector<CharacterEntity*>& all,
                                             float visualRange, int32_t characterLayer) {
  std::vector<CharacterEntity*> out;
  const Engine::Vector3 from = searcher.GetTransform().Position();
  for (CharacterEntity* c : all) {
    Engine::GameObject& go = c->GetGameObject();
    if (!go.ActiveInHierarchy() || go.Layer() != characterLayer) continue;
    if (Engine::Vector3::Distance(from, c->GetTransform().Position()) > visualRange + 0.5f) continue;
    if (c->IsDead() || !c->IsEnemy(&searcher) || !c->CanReceiveDamageFrom(&searcher)) continue;
    out.push_back(c);
  }
  return out;
}

class MonsterEnemySearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(MonsterEnemySearchTest, TheSearchPicksAnEnemyAScanOfEveryCharacterAccepts) {
  const SearchCase& c = GetParam();
  MonsterWorlds w;
  ASSERT_TRUE(w.Start());
  std::vector<CharacterEntity*> placed;
  for (size_t i = 0; i < c.placements.size(); ++i) {
    const Placement& p = c.placements[i];
    CharacterEntity* entity = p.wolf ? static_cast<CharacterEntity*>(w.SpawnMonster(p.at))
                                     : w.SpawnPlayer(p.at, w.worlds.ClientConnection(), "p" + std::to_string(i));
    ASSERT_NE(entity, nullptr);
    Engine::World::Scope scope(w.worlds.host.world);
    if (p.dead) entity->SetCurrentHp(0);
    if (p.otherLayer) entity->GetGameObject().SetLayer(kOtherLayer);
    if (p.hidden) entity->GetGameObject().SetActive(false);
    placed.push_back(entity);
  }
  // The searcher comes last, so every other character already stands as the case has it.
  MonsterCharacterEntity* searcher = w.SpawnMonster({0, 0, 0});
  ASSERT_NE(searcher, nullptr);
  std::vector<CharacterEntity*> expected;
  for (int i : c.acceptable) expected.push_back(placed[static_cast<size_t>(i)]);
  std::vector<CharacterEntity*> scanned =
      ScanForEnemies(*searcher, placed, w.wolf->visualRange, MonsterTest::kCharacterLayer);
  std::sort(expected.begin(), expected.end());
  std::sort(scanned.begin(), scanned.end());
  ASSERT_EQ(scanned, expected) << "the scan and the case disagree";

  // Long enough for the first search (it is due within a second), too short for a chase to end.
  for (int frame = 0; frame < 90 && !searcher->GetTargetEntity(); ++frame) w.worlds.clock.StepFrames(1);
  auto* found = dynamic_cast<CharacterEntity*>(searcher->GetTargetEntity());
  if (expected.empty()) {
    EXPECT_EQ(found, nullptr);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_NE(std::find(expected.begin(), expected.end(), found), expected.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, MonsterEnemySearchTest,
    ::testing::Values(
        SearchCase{"a player in sight", {{.at = {4, 0, 0}}}, {0}},
        SearchCase{"a player whose collider just reaches into sight", {{.at = {10.4f, 0, 0}}}, {0}},
        SearchCase{"a player just out of sight", {{.at = {10.6f, 0, 0}}}, {}},
        SearchCase{"a player far above, in sight", {{.at = {0, 9, 3}}}, {0}},
        SearchCase{"only allies round it", {{.wolf = true, .at = {1, 0, 0}}, {.wolf = true, .at = {0, 0, 2}}}, {}},
        SearchCase{"a dead player", {{.at = {3, 0, 0}, .dead = true}}, {}},
        SearchCase{"a player on another layer", {{.at = {3, 0, 0}, .otherLayer = true}}, {}},
        SearchCase{"a hidden player", {{.at = {3, 0, 0}, .hidden = true}}, {}},
        SearchCase{"allies, the dead and the hidden before one living player",
                   {{.wolf = true, .at = {1, 0, 0}},
                    {.at = {2, 0, 0}, .dead = true},
                    {.at = {0, 0, 2}, .hidden = true},
                    {.at = {-3, 0, -3}, .otherLayer = true},
                    {.at = {-6, 0, 5}},
                    {.at = {30, 0, 0}}},
                   {4}},
        SearchCase{"two living players in sight", {{.at = {5, 0, 0}}, {.at = {-2, 0, 1}}, {.at = {0, 0, 12}}}, {0, 1}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
