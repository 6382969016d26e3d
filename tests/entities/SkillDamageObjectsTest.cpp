#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkill.h"
#include "definitions/skills/BaseSkill.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/combat/AreaBuffEntity.h"
#include "kinds/combat/AreaDamageEntity.h"
#include "kinds/combat/MissileDamageEntity.h"
#include "support/OfflineCombatWorld.h"

namespace {

using Varkendel::CharacterEntity;

// Where the first active object of kind T stands, if one is out.
template <class T>
std::optional<Engine::Vector3> PlacedAt(const Engine::World& world) {
  for (T* object : world.FindObjectsOfType<T>()) return object->GetTransform().Position();
  return std::nullopt;
}

// Each shipped skill that leaves an object in the world, cast by the player on an offline host
// at a character 5 units ahead: its object comes out where the skill places it and reaches that
// character. The skills, their objects and their templates are the game's content.
TEST(SkillDamageObjectsTest, EachShippedSkillPlacesItsObjectAndItReachesWhoStandsAtTheAim) {
  using Placed = std::function<std::optional<Engine::Vector3>(const Engine::World&)>;
  struct Case {
    const char* skill;
    Placed placed;
    Engine::Vector3 expectedAt;  // where the object first shows
    bool hurts;                  // else it buffs
  };
  const Engine::Vector3 aim{0, 0, 5};
  const Case cases[] = {
      {"Fireball", PlacedAt<Varkendel::MissileDamageEntity>, {0, 0, 0}, true},  // launched from the caster
      {"FireRain", PlacedAt<Varkendel::AreaDamageEntity>, aim, true},
      {"HealingCircle", PlacedAt<Varkendel::AreaBuffEntity>, aim, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    TestSupport::OfflineCombatWorld offline;
    ASSERT_TRUE(offline.report.Clean()) << offline.report.ToString();
    Engine::World& world = offline.World();
    Engine::World::Scope scope(world);
    auto* skill = Engine::Resources::Load<BaseSkill>(world, c.skill);
    ASSERT_NE(skill, nullptr);
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{skill});
    CharacterEntity* caster = offline.Spawn({0, 0, 0}, true);
    CharacterEntity* target = offline.Spawn(aim, false);
    ASSERT_TRUE(caster && target);
    caster->SetSkills({CharacterSkill::Create(skill->DataId(), 1)});
    target->SetCurrentHp(100);
    offline.clock.StepFrames(3);

    ASSERT_TRUE(caster->CallServerUseSkill(skill->DataId(), false, aim));
    std::optional<Engine::Vector3> placed;
    const bool reached = offline.clock.StepUntil(
        [&] {
          if (!placed) placed = c.placed(world);
          return c.hurts ? target->CurrentHp() < 100 : target->Buffs().Count() > 0;
        },
        5 * 60);
    ASSERT_TRUE(placed.has_value()) << "no object came out";
    EXPECT_NEAR((*placed - c.expectedAt).magnitude(), 0, 0.6f);
    EXPECT_TRUE(reached);
    EXPECT_EQ(caster->CurrentHp(), 200) << "the caster is never caught by its own object";
    if (!c.hurts) {
      offline.clock.StepFrames(3 * 60);
      EXPECT_GT(target->CurrentHp(), 100) << "the buff heals";
    }
  }
}

}  // namespace
