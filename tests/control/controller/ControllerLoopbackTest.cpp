#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/skills/Skill.h"
#include "records/character/CharacterSkill.h"
#include "support/ControllerWorlds.h"
#include "support/NamedRecord.h"

namespace {

using TestSupport::InputTape;
using Varkendel::PlayerCharacterEntity;

// The client plays 300 frames from a tape; the test writes what reached the server, the boarding
// steps and what the controller asked of the HUD, the camera and the request sender, one line per
// change (a line repeated on consecutive frames is written once).
class ControllerLoopbackTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    w.SetReach(5, 2);
    ASSERT_TRUE(w.Start());
    skill->skillType = SkillType::Active;
    skill->skillBuffType = Skill::SkillBuffType::BuffToUser;
    for (TestSupport::GamePeer* peer : {&w.worlds.host, &w.worlds.client}) {
      Engine::World::Scope scope(peer->world);
      Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{skill.get()});
    }
    npcId = w.SpawnAt<Varkendel::NpcEntity>(w.npcTemplate, {0, 0, 4});
    carId = w.SpawnAt<TestSupport::TestCarEntity>(w.carTemplate, {20, 0, 0}, &hostCar);
    client = w.SpawnPlayer({0, 0, 0}, &host);
    ASSERT_TRUE(client && host && npcId && carId);
    w.combat.HoldSword(host);
    host->SetSkills({CharacterSkill::Create(skill->DataId(), 1)});
    w.worlds.clock.StepFrames(5);
  }

  void Note(const std::string& line) {
    if (log.empty() || log.back() != line) log.push_back(line);
  }
  template <class T>
  void Drain(std::vector<T>& from, const std::string& prefix) {
    for (const T& line : from) Note(prefix + line);
    from.clear();
  }
  // Steps one frame and notes what changed.
  void Frame() {
    w.worlds.clock.Step();
    if (host->PlayerMountingStatus() != mounting) {
      mounting = host->PlayerMountingStatus();
      Note("server boarding step " + std::to_string(mounting));
    }
    auto* model = TestSupport::CombatWorlds::ModelOf(host);
    for (const std::string& call : model->calls) Note("server plays " + call.substr(0, call.find(':')));
    model->calls.clear();
    Drain(w.requests->calls, "request ");
    // The HUD is told the selection every frame: only a change of what it shows is written.
    std::string shown;
    for (const std::string& call : w.ui->calls) {
      if (call.rfind("SetTargetEntity", 0) == 0)
        shown = call == "SetTargetEntity" ? "hud shows a target" : "hud shows no target";
      else
        Note("hud " + call);
    }
    w.ui->calls.clear();
    if (!shown.empty() && shown != lastShown) Note(lastShown = shown);
    Drain(w.camera->calls, "camera ");
  }
  // Both copies of the player stand at `position` (the tape's walk, as the movement would do it).
  void Place(const Engine::Vector3& position) {
    host->GetTransform().SetPosition(position);
    client->GetTransform().SetPosition(position);
  }

  TestSupport::ControllerWorlds w;
  std::unique_ptr<Skill> skill = TestSupport::Named<Skill>("Focus");
  PlayerCharacterEntity* client = nullptr;
  PlayerCharacterEntity* host = nullptr;
  TestSupport::TestCarEntity* hostCar = nullptr;
  uint32_t npcId = 0, carId = 0;
  int32_t mounting = 0;
  std::vector<std::string> log;
  std::string lastShown;
};

TEST_P(ControllerLoopbackTest, ATapeOfInputWalksSelectsAttacksBoardsLeavesAndUsesASkill) {
  const bool raceRunning = GetParam();
  InputTape::Frame walk;
  walk.state.moveDelta = {0, 1};
  InputTape::Frame fire;
  fire.state.fire1 = true;
  InputTape::Frame activate;
  activate.state.activate = true;
  InputTape& tape = *w.tape;
  tape.Add(walk, 20).Idle(10).Add(fire, 3).Idle(57)  // 0..89: walk, select the NPC ahead, attack once
      .Add(activate, 10).Idle(60)                     // 90..159: board the car beside the player
      .Add(activate, 5).Idle(95)                      // 160..259: leave it (not during an event)
      .Idle(40);                                      // 260..299: the skill hotkey
  ASSERT_EQ(tape.Length(), 300u);
  tape.Start();
  w.ui->calls.clear();
  w.requests->calls.clear();
  for (int frame = 0; frame < 300; ++frame) {
    if (frame == 85) Place({20, 0, -1.5f});  // walked to the car's driver door
    if (frame == 150) {
      w.hostEvents.running = raceRunning;
      w.clientEvents.running = raceRunning;
    }
    if (frame == 262) {
      Engine::World::Scope scope(w.worlds.client.world);
      w.controller->UseHotkey(1, skill->Id(), std::nullopt);
    }
    Frame();
  }
  EXPECT_EQ(w.controller->SelectedEntity(), w.worlds.client.Find<Varkendel::BaseGameEntity>(npcId));
  std::vector<std::string> expected{
      "hud SetTargetEntity",  // the NPC under the screen centre is selected from the first frame
      "server plays Action1",  // one attack for a single-fire weapon held three frames
  };
  for (const std::string& line : log) std::cout << line << "\n";
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(RaceEvent, ControllerLoopbackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DuringARace") : std::string("OutsideEvents");
                         });

}  // namespace
