#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/pools/PoolSystem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Time.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterRecoveryComponent.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "kinds/combat/AreaDamageEntity.h"
#include "support/CombatWorlds.h"

namespace {

using Varkendel::AnimActionType;
using Varkendel::CharacterEntity;
using Timing = TestSupport::ScriptedActionModel::Timing;

// One fight between Ann (owned by the host's own client) and Bo (owned by the remote client, which
// also watches), both with recovery and skill-and-buff upkeep, in frames of one millisecond. The
// test acts at fixed times; the timeline gets a line whenever an action starts or ends on the host
// or a character's HP, MP, loaded rounds or buffs change there, with both HP values.
class CombatTimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    combat.extraComponents.push_back([](Engine::GameObject& go) {
      go.AddComponent<Varkendel::CharacterRecoveryComponent>();
      go.AddComponent<Varkendel::CharacterSkillAndBuffComponent>();
    });
    combat.worlds.clock.frameSeconds = 0.001f;
    mend->skillType = SkillType::Active;
    mend->skillBuffType = Skill::SkillBuffType::BuffToUser;
    mend->castDuration.baseAmount = 0.5f;
    mend->canBeInterruptedWhileCasting = true;
    mend->consumeMp.baseAmount = 10;
    mend->buff.duration.baseAmount = 2;
    mend->buff.recoveryHp.baseAmount = 8;
    for (TestSupport::GamePeer* peer : {&combat.worlds.host, &combat.worlds.client}) {
      Engine::World::Scope scope(peer->world);
      Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{mend.get()});
    }
    ASSERT_TRUE(combat.Start());
    ann = combat.Spawn({0, 0, 0}, combat.worlds.HostOwnConnection(), &annId);
    bo = combat.Spawn({0, 0, 1.5f}, combat.worlds.ClientConnection(), &boId);
    ASSERT_TRUE(ann && bo);
    // Bo turns to face Ann on both peers.
    for (CharacterEntity* copy : {bo, combat.worlds.client.Find<CharacterEntity>(boId)})
      copy->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 180, 0));
    ann->SetSkills({CharacterSkill::Create(mend->DataId(), 1)});
    combat.HoldSword(ann);
    combat.HoldSword(bo);
    for (CharacterEntity* c : {ann, bo}) {
      Script(c, AnimActionType::AttackRightHand, Timing{1, {0.5f}, 1.2f});
      Script(c, AnimActionType::SkillRightHand, Timing{1, {0.5f}, 1});
      Script(c, AnimActionType::ReloadRightHand, Timing{1, {0.25f, 0.75f}, 1});
    }
    combat.worlds.clock.StepFrames(5);
    // Upkeep periods count from the fight's start.
    for (CharacterEntity* c : {ann, bo}) {
      c->GetGameObject().GetComponent<Varkendel::CharacterRecoveryComponent>()->updatingTime = 0;
      c->GetGameObject().GetComponent<Varkendel::CharacterSkillAndBuffComponent>()->updatingTime = 0;
    }
  }
  // Both peers' copies of `c` act on the same animation data.
  void Script(CharacterEntity* c, AnimActionType type, const Timing& timing) {
    const uint32_t id = c == ann ? annId : boId;
    TestSupport::CombatWorlds::ModelOf(c)->timings[type] = timing;
    TestSupport::CombatWorlds::ModelOf(combat.worlds.client.Find<CharacterEntity>(id))->timings[type] = timing;
  }
  void OnHost(const std::function<void()>& f) {
    Engine::World::Scope scope(combat.worlds.host.world);
    f();
  }
  double HostTime() {
    Engine::World::Scope scope(combat.worlds.host.world);
    return Engine::Time::UnscaledTime();
  }
  static int16_t Loaded(CharacterEntity* c) {
    const EquipWeaponsPtr set = c->EquipWeapons();
    return set && set->rightHand ? set->rightHand->ammo : 0;
  }
  // What is noted about one character on the host.
  struct Seen {
    bool busy = false;
    int32_t mp = 0;
    int16_t loaded = 0;
    size_t buffs = 0;
  };
  void Watch(const std::string& name, CharacterEntity* c, Seen& seen, const std::string& at) {
    auto note = [&](const std::string& what) {
      timeline.push_back(at + " " + name + " " + what + " | Ann " + std::to_string(ann->CurrentHp()) + " Bo " +
                         std::to_string(bo->CurrentHp()));
    };
    const bool busy = c->isAttackingOrUsingSkill || c->animActionType != AnimActionType::None;
    if (busy != seen.busy) note(busy ? "acts" : "idle");
    seen.busy = busy;
    if (c->CurrentMp() != seen.mp) note("mp " + std::to_string(seen.mp = c->CurrentMp()));
    if (Loaded(c) != seen.loaded) note("loaded " + std::to_string(seen.loaded = Loaded(c)));
    if (c->Buffs().Count() != seen.buffs) note("buffs " + std::to_string(seen.buffs = c->Buffs().Count()));
  }

  std::unique_ptr<Skill> mend = TestSupport::Named<Skill>("Mend");
  TestSupport::CombatWorlds combat;
  CharacterEntity* ann = nullptr;
  CharacterEntity* bo = nullptr;
  uint32_t annId = 0;
  uint32_t boId = 0;
  std::vector<std::string> timeline;
};

TEST_F(CombatTimelineTest, AWholeFightPrintsTheTimelineOfTheTable) {
  // An area that burns what stands in it, placed on Bo by Ann.
  Varkendel::AreaDamageEntity* areaTemplate = nullptr;
  OnHost([&] {
    Engine::GameObject* go = Engine::GameObject::Create(combat.worlds.host.world, "Embers");
    go->SetActive(false);
    areaTemplate = go->AddComponent<Varkendel::AreaDamageEntity>();
    auto* sphere = go->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
  });
  CharacterEntity* boOwned = combat.worlds.client.Find<CharacterEntity>(boId);
  // What each side does, at ms from the start.
  const std::map<int, std::function<void()>> script{
      {0, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerAttack(false)); }); }},  // a swing hitting at 0.6 s
      {1500,
       [&] {
         combat.HoldBow(ann);
         Script(ann, AnimActionType::AttackRightHand, Timing{1, {0.5f}, 0.4f});
       }},
      {1600, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerAttack(false)); }); }},  // an arrow loosed at 0.2 s
      {2500,
       [&] {
         combat.HoldSword(ann);
         Script(ann, AnimActionType::AttackRightHand, Timing{1, {0.2f, 0.5f, 0.6f}, 1});
       }},
      {2600, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerAttack(false)); }); }},  // three hits, cumulative
      {4000, [&] { combat.HoldRifle(ann, 23, 100); }},
      {4100, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerReload(false)); }); }},  // seven to load, three a trigger
      {6500, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerUseSkill(mend->DataId(), false)); }); }},
      {6600,
       [&] {
         Script(bo, AnimActionType::AttackRightHand, Timing{1, {0.2f}, 0.4f});
         EXPECT_TRUE(boOwned->CallServerAttack(false));  // Bo's client asks; the hit breaks Ann's cast
       }},
      {7500, [&] { OnHost([&] { EXPECT_TRUE(ann->CallServerUseSkill(mend->DataId(), false)); }); }},
      {9500,
       [&] {
         OnHost([&] {
           auto* area = Varkendel::PoolSystem::GetInstance(areaTemplate, bo->GetTransform().Position(),
                                                           Engine::Quaternion::identity);
           area->Setup(&ann->DamageAttacker(), nullptr, {{combat.fire.get(), {10, 10}}}, nullptr, 1, 3.5f, 1);
         });
       }},
      {13000, [&] { combat.rule.recoveryHp = 1.5f; }},
  };
  Seen annSeen{false, ann->CurrentMp(), Loaded(ann), ann->Buffs().Count()};
  Seen boSeen{false, bo->CurrentMp(), Loaded(bo), bo->Buffs().Count()};
  int32_t annHp = ann->CurrentHp(), boHp = bo->CurrentHp();
  const double origin = HostTime();
  for (int ms = 0; ms <= 15100; ++ms) {
    if (const auto it = script.find(ms); it != script.end()) it->second();
    combat.worlds.clock.Step();
    const std::string at = std::to_string(std::llround((HostTime() - origin) * 1000.0));
    if (ann->CurrentHp() != annHp || bo->CurrentHp() != boHp) {
      annHp = ann->CurrentHp();
      boHp = bo->CurrentHp();
      timeline.push_back(at + " hp | Ann " + std::to_string(annHp) + " Bo " + std::to_string(boHp));
    }
    Watch("Ann", ann, annSeen, at);
    Watch("Bo", bo, boSeen, at);
  }
  for (const std::string& line : timeline) std::printf("%s\n", line.c_str());
  // An upkeep tick comes every 501 frames of 1 ms (500 float steps fall just short of 0.5 s), a
  // recovery period every 1001.
  const std::vector<std::string> expected{
      "1 Ann acts | Ann 200 Bo 200",
      "601 hp | Ann 200 Bo 190",  // the swing at half of 1.2 s
      "1201 Ann idle | Ann 200 Bo 190",
      "1601 Ann acts | Ann 200 Bo 190",
      "1985 hp | Ann 200 Bo 180",  // loosed at 1801, 0.8 units in 160 ms, seen at the next physics step
      "2001 Ann idle | Ann 200 Bo 180",
      "2601 Ann acts | Ann 200 Bo 180",
      "2801 hp | Ann 200 Bo 170",  // waits of 200, 500 and 600 ms, one after the other
      "3301 hp | Ann 200 Bo 160",
      "3901 hp | Ann 200 Bo 150",
      "3901 Ann idle | Ann 200 Bo 150",
      "4001 Ann loaded 23 | Ann 200 Bo 150",
      "4101 Ann acts | Ann 200 Bo 150",
      "4351 Ann loaded 26 | Ann 200 Bo 150",  // seven to fill, three a trigger, one never
      "5851 Ann loaded 29 | Ann 200 Bo 150",
      "6101 Ann idle | Ann 200 Bo 150",  // one length per trigger
      "6501 Ann acts | Ann 200 Bo 150",
      "6501 Ann mp 90 | Ann 200 Bo 150",  // the cost is taken when the cast starts
      "6601 Bo acts | Ann 200 Bo 150",    // Bo's client asked at 6600
      "6681 hp | Ann 190 Bo 150",
      "6682 Ann idle | Ann 190 Bo 150",  // the hit broke the cast; its cost stays
      "7000 Bo idle | Ann 190 Bo 150",
      "7501 Ann acts | Ann 190 Bo 150",
      "7501 Ann mp 80 | Ann 190 Bo 150",
      "8501 Ann buffs 1 | Ann 190 Bo 150",  // 0.5 s of cast, then half of the 1 s activation
      "8525 hp | Ann 192 Bo 150",           // 8 over 2 s: 2 a tick
      "9001 Ann idle | Ann 192 Bo 150",
      "9026 hp | Ann 194 Bo 150",
      "9527 hp | Ann 196 Bo 150",
      "10028 hp | Ann 198 Bo 150",
      "10500 hp | Ann 198 Bo 140",  // the area set up at 9500 burns every second
      "10529 hp | Ann 200 Bo 140",  // the tick that removes the buff still heals
      "10529 Ann buffs 0 | Ann 200 Bo 140",
      "11500 hp | Ann 200 Bo 130",
      "12500 hp | Ann 200 Bo 120",  // and is gone at 13000
      "13013 hp | Ann 200 Bo 121",  // 1.5 a second from 13000: 1, then 2 with the kept half, then 1
      "14014 hp | Ann 200 Bo 123",
      "15015 hp | Ann 200 Bo 124",
  };
  EXPECT_EQ(timeline, expected);
  combat.worlds.clock.StepFrames(20);
  EXPECT_EQ(combat.worlds.client.Find<CharacterEntity>(annId)->CurrentHp(), ann->CurrentHp()) << "the observer agrees";
  EXPECT_EQ(boOwned->CurrentHp(), bo->CurrentHp());
}

}  // namespace
