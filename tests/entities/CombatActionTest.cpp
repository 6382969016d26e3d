#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/AmmoType.h"
#include "definitions/skills/Skill.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkBehaviour.h"
#include "entities/character/CharacterEntity.h"
#include "support/CombatWorlds.h"

namespace {

using Varkendel::AnimActionType;
using Varkendel::CharacterEntity;
using Timing = TestSupport::ScriptedActionModel::Timing;

// Two fighters on a host, the attacker owned by the host's own client and the target watched
// by the remote client; frames of one millisecond, so every wait of d ms lasts d frames.
class CombatActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    combat.worlds.clock.frameSeconds = 0.001f;
    ASSERT_TRUE(combat.Start());
    attacker = combat.Spawn({0, 0, 0}, combat.worlds.HostOwnConnection(), &attackerId);
    target = combat.Spawn({0, 0, 1.5f}, combat.worlds.ClientConnection(), &targetId);
    ASSERT_TRUE(attacker && target);
    combat.HoldSword(attacker);
    combat.worlds.clock.StepFrames(5);
  }
  // Both peers' copies of the attacker act on the same animation data.
  void Script(AnimActionType type, Timing timing) {
    TestSupport::CombatWorlds::ModelOf(attacker)->timings[type] = timing;
    TestSupport::CombatWorlds::ModelOf(combat.worlds.client.Find<CharacterEntity>(attackerId))->timings[type] = timing;
  }
  // Steps `ms` frames from now and writes, in ms since now, when the attacker's routine starts on
  // the host (the call to all reaches the host's own client one frame after the request), each
  // change of the target's HP on the host, of the attacker's loaded ammo and of its buff count,
  // and the frame the attacker is idle again.
  std::vector<std::string> Run(int ms, const std::function<void()>& start) {
    std::vector<std::string> lines;
    const double origin = HostTime();
    start();
    int32_t hp = target->CurrentHp();
    int16_t ammo = Ammo();
    size_t buffs = attacker->Buffs().Count();
    bool busy = attacker->isAttackingOrUsingSkill;
    bool playing = attacker->animActionType != AnimActionType::None;
    auto now = [&] { return std::to_string(std::llround((HostTime() - origin) * 1000.0)); };
    for (int i = 0; i < ms; ++i) {
      combat.worlds.clock.Step();
      if (target->CurrentHp() != hp) lines.push_back(now() + " hp " + std::to_string(hp = target->CurrentHp()));
      if (Ammo() != ammo) lines.push_back(now() + " ammo " + std::to_string(ammo = Ammo()));
      if (attacker->Buffs().Count() != buffs)
        lines.push_back(now() + " buffs " + std::to_string(buffs = attacker->Buffs().Count()));
      const bool nowPlaying = attacker->animActionType != AnimActionType::None;
      if (!playing && nowPlaying) lines.push_back(now() + " start");
      playing = nowPlaying;
      const bool nowBusy = attacker->isAttackingOrUsingSkill;
      if (busy && !nowBusy) lines.push_back(now() + " idle");
      busy = nowBusy;
    }
    return lines;
  }
  double HostTime() {
    Engine::World::Scope scope(combat.worlds.host.world);
    return Engine::Time::UnscaledTime();
  }
  int16_t Ammo() {
    const EquipWeaponsPtr set = attacker->EquipWeapons();
    return set && set->rightHand ? set->rightHand->ammo : 0;
  }
  void OnHost(const std::function<void()>& f) {
    Engine::World::Scope scope(combat.worlds.host.world);
    f();
  }

  TestSupport::CombatWorlds combat;
  CharacterEntity* attacker = nullptr;
  CharacterEntity* target = nullptr;
  uint32_t attackerId = 0;
  uint32_t targetId = 0;
};

TEST_F(CombatActionTest, AMeleeAttackLandsAtItsTriggerPointAndAMultiHitAttackStopsAfterItsLastHit) {
  // A 1.2 s attack hitting at half its length; then three hits at 0.2, 0.5 and 0.6 of 1 s,
  // cumulative, the third past the end.
  Script(AnimActionType::AttackRightHand, Timing{1, {0.5f}, 1.2f});
  EXPECT_EQ(Run(1300, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerAttack(false)); }); }),
            (std::vector<std::string>{"1 start", "601 hp 190", "1201 idle"}));
  Script(AnimActionType::AttackRightHand, Timing{1, {0.2f, 0.5f, 0.6f}, 1});
  EXPECT_EQ(Run(1400, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerAttack(false)); }); }),
            (std::vector<std::string>{"1 start", "201 hp 180", "701 hp 170", "1301 hp 160", "1301 idle"}));
  combat.worlds.clock.StepFrames(20);
  EXPECT_EQ(combat.worlds.client.Find<CharacterEntity>(targetId)->CurrentHp(), 160) << "the observer sees the same";
  const auto& played =
      TestSupport::CombatWorlds::ModelOf(combat.worlds.client.Find<CharacterEntity>(attackerId))->calls;
  EXPECT_EQ(
      std::count_if(played.begin(), played.end(), [](const std::string& c) { return c.rfind("Action2:", 0) == 0; }), 2)
      << "the observer played both attacks";
}

TEST_F(CombatActionTest, AMissileAttackHurtsWhenItsFlightReachesTheTargetOnTheServerOnly) {
  combat.HoldBow(attacker);
  combat.worlds.clock.StepFrames(5);
  // Loosed at the trigger, half of a 0.4 s shot; the target's near side is 0.8 units off, 160 ms
  // of flight, seen at the physics step of 20 ms that brings the arrow into it.
  Script(AnimActionType::AttackRightHand, Timing{1, {0.5f}, 0.4f});
  EXPECT_EQ(Run(700, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerAttack(false)); }); }),
            (std::vector<std::string>{"1 start", "400 hp 190", "401 idle"}));
  combat.worlds.clock.StepFrames(20);
  EXPECT_EQ(combat.worlds.client.Find<CharacterEntity>(targetId)->CurrentHp(), 190) << "hurt once, by the server";
}

TEST_F(CombatActionTest, AReloadLoadsItsShareAtEachTriggerAndLastsOneLengthPerTrigger) {
  std::unique_ptr<AmmoType> bullets = TestSupport::Named<AmmoType>("Bullets");
  std::unique_ptr<AmmoItem> clip = TestSupport::Named<AmmoItem>("Clip");
  std::unique_ptr<WeaponType> gunType = TestSupport::Named<WeaponType>("GunType");
  std::unique_ptr<WeaponItem> gun = TestSupport::Named<WeaponItem>("Gun");
  clip->ammoType = bullets.get();
  clip->maxStack = 200;
  gunType->requireAmmoType = bullets.get();
  gun->weaponType = gunType.get();
  gun->ammoCapacity = 30;
  for (TestSupport::GamePeer* peer : {&combat.worlds.host, &combat.worlds.client}) {
    Engine::World::Scope scope(peer->world);
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{clip.get(), gun.get()});
  }
  auto set = std::make_shared<EquipWeapons>();
  set->rightHand = CharacterItem::Create(*gun);
  set->rightHand->ammo = 23;
  attacker->SetEquipWeapons(set);
  attacker->NonEquipItems().Add(CharacterItem::Create(*clip, 1, 100));
  combat.worlds.clock.StepFrames(5);
  // Seven to load over two triggers: three each, the remainder never.
  Script(AnimActionType::ReloadRightHand, Timing{1, {0.25f, 0.75f}, 1});
  EXPECT_EQ(Run(2100, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerReload(false)); }); }),
            (std::vector<std::string>{"1 start", "251 ammo 26", "1751 ammo 29", "2001 idle"}));
  EXPECT_EQ(CharacterInventoryExtension::CountAmmos(attacker, bullets.get()), 94) << "six loaded, one never";
}

TEST_F(CombatActionTest, ASkillCastsThenHitsAndADamagedCastStopsEverywhereKeepingItsCost) {
  std::unique_ptr<Skill> ward = TestSupport::Named<Skill>("Ward");
  ward->skillType = SkillType::Active;
  ward->skillBuffType = Skill::SkillBuffType::BuffToUser;
  ward->buff.duration.baseAmount = 30;
  ward->castDuration.baseAmount = 0.5f;
  ward->consumeMp.baseAmount = 10;
  ward->coolDownDuration.baseAmount = 0.05f;
  ward->canBeInterruptedWhileCasting = true;
  for (TestSupport::GamePeer* peer : {&combat.worlds.host, &combat.worlds.client}) {
    Engine::World::Scope scope(peer->world);
    Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{ward.get()});
  }
  attacker->SetSkills({CharacterSkill::Create(ward->DataId(), 1)});
  combat.worlds.clock.StepFrames(5);
  Script(AnimActionType::SkillRightHand, Timing{1, {0.5f}, 1});
  // Cast 0.5 s, then the activation hits at half of its 1 s.
  EXPECT_EQ(Run(1600, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerUseSkill(ward->DataId(), false)); }); }),
            (std::vector<std::string>{"1 start", "1001 buffs 1", "1501 idle"}));
  EXPECT_EQ(attacker->CurrentMp(), 90);
  // Over: a hit interrupts nothing any more.
  auto* hostModel = TestSupport::CombatWorlds::ModelOf(attacker);
  hostModel->calls.clear();
  OnHost([&] {
    attacker->HitBoxes().front()->ReceiveDamage({}, &target->DamageAttacker(), {{combat.fire.get(), {1, 1}}}, nullptr,
                                                nullptr, 0);
  });
  combat.worlds.clock.StepFrames(5);
  EXPECT_EQ(std::count(hostModel->calls.begin(), hostModel->calls.end(), "StopCast"), 0);

  attacker->Buffs().Clear();
  attacker->SkillUsages().Clear();
  combat.worlds.clock.StepFrames(100);
  auto* model = TestSupport::CombatWorlds::ModelOf(combat.worlds.client.Find<CharacterEntity>(attackerId));
  model->calls.clear();
  EXPECT_EQ(Run(250, [&] { OnHost([&] { EXPECT_TRUE(attacker->CallServerUseSkill(ward->DataId(), false)); }); }),
            std::vector<std::string>{"1 start"})
      << "still casting";
  OnHost([&] {
    attacker->HitBoxes().front()->ReceiveDamage({}, &target->DamageAttacker(), {{combat.fire.get(), {1, 1}}}, nullptr,
                                                nullptr, 0);
  });
  // The interruption reaches every peer with the next frame; no buff: the skill applies nothing.
  EXPECT_EQ(Run(1400, [] {}), std::vector<std::string>{"1 idle"});
  EXPECT_EQ(attacker->CurrentMp(), 80) << "the cost taken at the start stays";
  EXPECT_FALSE(attacker->IsSkillRoutineRunning());
  combat.worlds.clock.StepFrames(20);
  EXPECT_NE(std::find(model->calls.begin(), model->calls.end(), "StopCast"), model->calls.end());
  EXPECT_NE(std::find(model->calls.begin(), model->calls.end(), "StopAction"), model->calls.end());
}

TEST_F(CombatActionTest, TheServerKeepsTheActionDelayAndLimitsARequestedAimToTheWeaponsReach) {
  Script(AnimActionType::AttackRightHand, Timing{1, {0}, 0});
  std::vector<Engine::Vector3> aims;
  attacker->onAttackRoutine = [&](bool, const CharacterItem*, int32_t, const Varkendel::DamageAmounts&,
                                  const Engine::Vector3& aim) { aims.push_back(aim); };
  attacker->hasAimPosition = true;
  attacker->aimPosition = {0, 0, 100};
  auto request = [&] {
    attacker->lastActionTime = -1.0e9;  // past the owning client's own limit
    OnHost([&] { EXPECT_TRUE(attacker->CallServerAttack(false)); });
    combat.worlds.clock.StepFrames(20);
  };
  request();
  request();  // 20 ms after the accepted one
  EXPECT_EQ(aims.size(), 1u);
  combat.worlds.clock.StepFrames(100);
  request();
  ASSERT_EQ(aims.size(), 2u);
  EXPECT_NEAR(aims[0].z, 3, 1e-4f) << "the sword's reach";
}

// Keeps its object out of every remote client's view.
class HiddenFromRemoteClients : public Engine::NetworkBehaviour {
 public:
  Engine::ConnectionId hostOwn = Engine::kNoConnection;
  bool ShouldAddSubscriber(Engine::ConnectionId connection) override { return connection == hostOwn; }
};

TEST_F(CombatActionTest, TheServerAimsAtTheSelectedTargetOnlyWhenTheRequesterObservesIt) {
  // The remote client's fighter attacks without an aim of its own: the server aims at its
  // selection when that client sees it, and straight ahead at one kept out of its view.
  Script(AnimActionType::AttackRightHand, Timing{1, {0}, 0});
  combat.HoldSword(target);
  Engine::GameObject* unseen = combat.characterTemplate.Build(combat.worlds.host.world);
  unseen->AddComponent<HiddenFromRemoteClients>()->hostOwn = combat.worlds.HostOwnConnection();
  unseen->GetComponent<CharacterEntity>()->SetDataId(combat.fighter->DataId());
  unseen->GetTransform().SetPosition({2, 0, 1.5f});
  OnHost([&] { ASSERT_TRUE(combat.worlds.host.manager->Spawn(*unseen, Engine::kNoConnection)); });
  combat.worlds.clock.StepFrames(10);
  std::vector<Engine::Vector3> aims;
  target->onAttackRoutine = [&](bool, const CharacterItem*, int32_t, const Varkendel::DamageAmounts&,
                                const Engine::Vector3& aim) { aims.push_back(aim); };
  CharacterEntity* owned = combat.worlds.client.Find<CharacterEntity>(targetId);
  for (CharacterEntity* selected : {attacker, unseen->GetComponent<CharacterEntity>()}) {
    target->SetTargetEntity(selected);
    owned->lastActionTime = -1.0e9;
    EXPECT_TRUE(owned->CallServerAttack(false));
    combat.worlds.clock.StepFrames(1500);
  }
  ASSERT_EQ(aims.size(), 2u);
  EXPECT_NEAR(aims[0].z, 0, 0.6f) << "at the fighter it sees";
  EXPECT_NEAR(aims[1].x, 0, 1e-4f) << "ahead, not at the one it cannot see";
  EXPECT_GT(aims[1].z, 1.5f);
}

TEST_F(CombatActionTest, TheOwningClientLimitsItsRequestsAndQueuesOneNoAmmoNotice) {
  CharacterEntity* owned = combat.worlds.client.Find<CharacterEntity>(targetId);
  EXPECT_TRUE(owned->CallServerAttack(false));
  combat.worlds.clock.StepFrames(50);
  EXPECT_FALSE(owned->CallServerAttack(false)) << "0.05 s after the last one";
  combat.worlds.clock.StepFrames(2000);

  std::unique_ptr<AmmoType> bullets = TestSupport::Named<AmmoType>("Bullets");
  std::unique_ptr<WeaponType> gunType = TestSupport::Named<WeaponType>("GunType");
  std::unique_ptr<WeaponItem> gun = TestSupport::Named<WeaponItem>("Gun");
  gunType->requireAmmoType = bullets.get();
  gun->weaponType = gunType.get();
  gun->ammoCapacity = 30;
  for (TestSupport::GamePeer* peer : {&combat.worlds.host, &combat.worlds.client}) {
    Engine::World::Scope scope(peer->world);
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{gun.get()});
  }
  auto set = std::make_shared<EquipWeapons>();
  set->rightHand = CharacterItem::Create(*gun);  // an empty magazine
  target->SetEquipWeapons(set);
  combat.worlds.clock.StepFrames(20);
  std::vector<GameMessage::Type> shown;
  owned->onShowGameMessage.Add([&](GameMessage::Type t) { shown.push_back(t); });
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(owned->CallServerAttack(false));
    combat.worlds.clock.StepFrames(100);
  }
  // The first is shown at once; the second waits its second; the third equals the waiting one.
  EXPECT_EQ(shown, std::vector<GameMessage::Type>{GameMessage::Type::NoAmmo});
  EXPECT_EQ(owned->QueuedGameMessages(), 1u);
}

}  // namespace
