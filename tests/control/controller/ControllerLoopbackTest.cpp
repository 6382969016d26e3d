#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/skills/Skill.h"
#include "engine/render/Camera.h"
#include "support/ControllerWorlds.h"
#include "support/NamedRecord.h"

namespace {

using TestSupport::InputTape;
using Varkendel::PlayerCharacterEntity;

// The client plays 300 frames from a tape; the test writes what reached the server, the boarding
// steps and what the controller asked of the HUD, the camera and the request sender, one line per
// change (a line repeated on consecutive frames is written once; again after a quiet frame).
class ControllerLoopbackTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    w.SetReach(5, 2);
    // The camera looks along +z at the height of the characters' middles, from behind the player.
    w.camera->centerRay = Engine::Ray({0, 0, -3}, Engine::Vector3::forward);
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
    w.combat.HoldRifle(host, 29, 10);
    host->SetSkills({CharacterSkill::Create(skill->DataId(), 1)});
    w.worlds.clock.StepFrames(5);
  }

  // One frame's lines joined; a frame like the one before is written once.
  void Note(const std::string& line) { frame_.push_back(line); }
  template <class T>
  void Drain(std::vector<T>& from, const std::string& prefix) {
    for (const T& line : from) Note(prefix + line);
    from.clear();
  }
  // A camera looking straight down on `at` from above, as the game camera the pointer picks through.
  Engine::Camera* CameraAbove(const Engine::Vector3& at) {
    Engine::World::Scope scope(w.worlds.client.world);
    Engine::GameObject* go = Engine::GameObject::Create(w.worlds.client.world, "GameCamera");
    go->GetTransform().SetPositionAndRotation(at + Engine::Vector3{0, 10, 0}, Engine::Quaternion::Euler(90, 0, 0));
    return go->AddComponent<Engine::Camera>();
  }
  int16_t HostAmmo() const {
    const EquipWeaponsPtr set = host->EquipWeapons();
    return set && set->rightHand ? set->rightHand->ammo : 0;
  }
  // Steps one frame and notes what changed.
  void Frame() {
    w.worlds.clock.Step();
    ++frameIndex;
    frame_.clear();
    if (HostAmmo() != ammo) Note("server ammo " + std::to_string(ammo = HostAmmo()));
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
      else Note("hud " + call);
    }
    w.ui->calls.clear();
    if (!shown.empty() && shown != lastShown) Note(lastShown = shown);
    Drain(w.camera->calls, "camera ");
    if (frame_.empty()) return;
    std::string line;
    for (const std::string& part : frame_) line += (line.empty() ? "" : " + ") + part;
    if (log.empty() || log.back() != line || lastNotedFrame + 1 != frameIndex) log.push_back(line);
    lastNotedFrame = frameIndex;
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
  int16_t ammo = 29;
  std::vector<std::string> log;
  std::string lastShown;
  std::vector<std::string> frame_;
  int frameIndex = 0;
  int lastNotedFrame = -2;
  size_t printed = 0;
};

TEST_P(ControllerLoopbackTest, ATapeOfInputWalksSelectsAttacksReloadsBoardsLeavesTalksAndUsesASkill) {
  const bool raceRunning = GetParam();
  InputTape::Frame walk;
  walk.state.moveDelta = {0, 1};
  InputTape::Frame fire;
  fire.state.fire1 = true;
  InputTape::Frame reload;
  reload.state.reload = true;
  InputTape::Frame activate;
  activate.state.activate = true;
  // The pointer held on the NPC, seen from straight above it: the middle of the screen.
  w.camera->camera = CameraAbove({0, 0, 4});
  InputTape::Frame press;
  press.pointerDown = true;
  press.pointer = {960, 540, 0};
  InputTape& tape = *w.tape;
  tape.Add(walk, 20)
      .Idle(10)
      .Add(fire, 3)
      .Idle(7)
      .Add(reload, 3)
      .Idle(17)  // 0..59: walk, select the NPC ahead, shoot once, reload
      .Add(activate, 10)
      .Idle(50)  // 60..119: board the car beside the player
      .Add(activate, 5)
      .Idle(40)  // 120..164: leave it (not during an event)
      .Add(press, 63)
      .Idle(1)
      .Add(press, 63)  // 165..291: long-press the NPC twice, back beside it
      .Idle(8);        // 292..299: the skill hotkey
  ASSERT_EQ(tape.Length(), 300u);
  tape.Start();
  w.ui->calls.clear();
  w.requests->calls.clear();
  for (int frame = 0; frame < 300; ++frame) {
    if (frame == 55) Place({20, 0, -1.5f});  // walked to the car's driver door
    if (frame == 115) {
      w.hostEvents.running = raceRunning;
      w.clientEvents.running = raceRunning;
    }
    if (frame == 165 && !raceRunning) Place({0, 0, 0});  // walked back to the NPC
    if (frame == 293) {
      Engine::World::Scope scope(w.worlds.client.world);
      w.controller->UseHotkey(1, skill->Id(), std::nullopt);
    }
    Frame();
    if (getenv("TAPE_FRAMES") && !log.empty() && log.size() != printed) {
      printed = log.size();
      std::printf("%d: %s\n", frame, log.back().c_str());
    }
  }
  EXPECT_EQ(w.controller->SelectedEntity(), w.worlds.client.Find<Varkendel::BaseGameEntity>(npcId));
  // Walking hides the NPC dialog every frame while the NPC under the screen centre stays
  // selected; a single-fire weapon attacks once for a press held three frames.
  std::vector<std::string> expected{
      "hud HideNpcDialog + hud shows a target",
      "hud HideNpcDialog",
      "server ammo 28 + server plays Action2 + camera Recoil(0.000000)",
      // Reload held three frames: one reload, the magazine filled from the box at once.
      "server ammo 30 + server plays Action6",
      // The held activate acts on the selection (the NPC, now far off: the server refuses it) and
      // on the nearest car of the detector, every frame until the server's state changes.
      "request NpcActivate(1)",
      "server boarding step 1 + request NpcActivate(1)",
      "request NpcActivate(1) + hud HideConstructBuildingDialog",
      "server boarding step 2 + request NpcActivate(1) + hud HideConstructBuildingDialog",
      "request NpcActivate(1) + hud HideConstructBuildingDialog",
      "hud HideConstructBuildingDialog",
      "server boarding step 3 + hud HideConstructBuildingDialog",
      "hud HideConstructBuildingDialog",
      "server boarding step 4 + hud HideConstructBuildingDialog",
      "hud HideConstructBuildingDialog",
      "server boarding step 5 + hud HideConstructBuildingDialog",
      "hud HideConstructBuildingDialog",
  };
  if (!raceRunning) {
    // Activate while seated fades, resets the camera and asks to leave, again on the next frame
    // until the server has moved on; the skill hotkey then reaches the server. During a race the
    // driver stays seated: the long presses on the NPC far off and the skill do nothing.
    const std::vector<std::string> leave{
        "hud FadeOut + hud HideConstructBuildingDialog + camera ResetCameraPosition",
        "server boarding step 6 + hud FadeOut + hud HideConstructBuildingDialog + camera ResetCameraPosition",
        "server boarding step 7 + request NpcActivate(1) + hud HideConstructBuildingDialog",
        "request NpcActivate(1) + hud HideConstructBuildingDialog",
        "hud HideConstructBuildingDialog",
        "server boarding step 8 + hud HideConstructBuildingDialog",
        "hud HideConstructBuildingDialog",
        "server boarding step 10 + hud HideConstructBuildingDialog",
        "server boarding step 0 + hud HideConstructBuildingDialog",
        "hud HideConstructBuildingDialog",
        // Each long press on the NPC (held past one second) makes it the target; it is within
        // talking reach, so each asks the server to talk once.
        "request NpcActivate(1)",
        "request NpcActivate(1)",
        "server plays Action4 + camera Recoil(0.000000)",
    };
    expected.insert(expected.end(), leave.begin(), leave.end());
  }
  EXPECT_EQ(host->PlayerMountingStatus(), raceRunning ? 5 : 0);
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(RaceEvent, ControllerLoopbackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DuringARace") : std::string("OutsideEvents");
                         });

}  // namespace
