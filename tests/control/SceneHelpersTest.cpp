/*
 * Covers small scene helpers: an on-screen log, the lookup of an entity's owning connection, a
 * toggle tied to a stored setting, and a component that takes its object out of the ordinary
 * scene. The log panel listens while it is enabled and takes in lines as frames run. The toggle
 * reads the store when it is enabled and writes to it when its value changes, so the tests prepare
 * the store before switching it on.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "base/utils/GameSettings.h"
#include "control/scene/DebugLogUi.h"
#include "control/scene/DontDestroy.h"
#include "control/scene/GameEntityExtension.h"
#include "control/scene/GameSettingsToggle.h"
#include "engine/core/Engine.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EntityTemplates.h"
#include "support/GameInstanceBuilder.h"
#include "support/HostClientWorlds.h"

namespace Varkendel {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

TEST(DebugLogUi, KeepsTheEightNewestLinesInTheirFormat) {
  Engine::World world;
  Engine::World::Scope scope(world);
  GameObject* go = GameObject::Create(world, "Log");
  auto* ui = go->AddComponent<DebugLogUi>();
  ui->text = go->AddComponent<Engine::Text>();
  ui->HandleLog(LogLevel::Warning, "low fuel");
  EXPECT_EQ(ui->MyLog(), "\n [warning] : low fuel");
  for (int i = 0; i < 10; ++i) ui->HandleLog(LogLevel::Info, "line " + std::to_string(i));
  ASSERT_EQ(ui->Queue().size(), DebugLogUi::kMaxLines);
  EXPECT_EQ(ui->Queue().front(), "\n [info] : line 2");
  EXPECT_EQ(ui->Queue().back(), "\n [info] : line 9");
  // Each line brings its own leading line break, so the lines are joined without a separator.
  std::string joined;
  for (int i = 2; i < 10; ++i) joined += "\n [info] : line " + std::to_string(i);
  EXPECT_EQ(ui->MyLog(), joined);
  EXPECT_EQ(ui->text->text, joined);
}

TEST(DebugLogUi, ListensToTheLogOnlyWhileEnabled) {
  Engine::World world;
  Engine::World::Scope scope(world);
  GameObject* go = GameObject::Create(world, "Log");
  auto* ui = go->AddComponent<DebugLogUi>();
  ui->text = go->AddComponent<Engine::Text>();
  Engine::Log::Warning("tyre pressure low");
  // The line shows up on the panel after a frame has run.
  world.Step(0.02f);
  EXPECT_EQ(ui->MyLog(), "\n [warning] : tyre pressure low");

  go->SetActive(false);
  // Logged while the panel is off. It is not delivered later either: the count stays at 1 after
  // the panel is switched on again.
  Engine::Log::Error("heard by nobody");
  go->SetActive(true);
  world.Step(0.02f);
  EXPECT_EQ(ui->Queue().size(), 1u);

  // Lines written from another thread wait for the next frame; a burst keeps only the newest.
  std::thread writer([] {
    for (int i = 0; i < 20; ++i) Engine::Log::Info("worker " + std::to_string(i));
  });
  // Joining first means that all 20 lines are waiting when the frame runs, which makes the result
  // independent of thread timing.
  writer.join();
  world.Step(0.02f);
  EXPECT_EQ(ui->Queue().back(), "\n [info] : worker 19");
  EXPECT_EQ(ui->Queue().size(), DebugLogUi::kMaxLines);
}

TEST(Log, AListenerThatLogsIsNotCalledForItsOwnLines) {
  int heard = 0;
  const Engine::Log::ListenerId id = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
    ++heard;
    // Logging from inside the listener would call it again without end if its own lines came back
    // to it.
    Engine::Log::Info("echo of " + entry.message);
  });
  Engine::LogCapture log;
  Engine::Log::Info("once");
  Engine::Log::RemoveListener(id);
  Engine::Log::Info("after removal");
  // Only "once" is heard: the echo is the listener's own line, and the last line comes after its
  // removal.
  EXPECT_EQ(heard, 1);
  // The echo is skipped for the listener that wrote it but still reaches the capture.
  EXPECT_TRUE(log.Contains("echo of once"));
}

TEST(GameEntityExtension, ConnectionIdOfTheOwnerOrMinusOne) {
  const TestSupport::EntityTemplate entity = TestSupport::MakeEntityTemplate<BaseGameEntity>("Walker");
  TestSupport::HostClientWorlds worlds({entity});
  ASSERT_TRUE(worlds.Start());
  BaseGameEntity* owned = worlds.Spawn<BaseGameEntity>(entity, worlds.ClientConnection());
  BaseGameEntity* unowned = worlds.Spawn<BaseGameEntity>(entity, Engine::kNoConnection);
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(unowned, nullptr);
  EXPECT_EQ(GameEntityExtension::GetConnectionId(owned), worlds.ClientConnection());
  EXPECT_EQ(GameEntityExtension::GetConnectionId(unowned), -1);
  EXPECT_EQ(GameEntityExtension::GetConnectionId(static_cast<IGameEntity*>(nullptr)), -1);

  // The Ref turns null with its entity, so the lookup can still be made after the destruction and
  // gives -1.
  const Engine::Ref<BaseGameEntity> kept = owned;
  EXPECT_EQ(GameEntityExtension::GetConnectionId(kept), worlds.ClientConnection());
  worlds.host.world.Destroy(&owned->GetGameObject());
  // Two frames are run so that the destruction has gone through before the lookup.
  worlds.clock.StepFrames(2);
  EXPECT_EQ(GameEntityExtension::GetConnectionId(kept), -1);
}

class GameSettingsToggleTest : public ::testing::Test {
 protected:
  GameSettingsToggleTest() { TestSupport::GameInstanceBuilder().Build(world); }
  Engine::Toggle* MakeToggle() {
    GameObject* go = GameObject::Create(world, "AimAssist");
    // Kept inactive so that the toggle does not read the store until the test has set it up.
    go->SetActive(false);
    auto* toggle = go->AddComponent<Engine::Toggle>();
    go->AddComponent<GameSettingsToggle>();
    return toggle;
  }
  int32_t Stored() {
    // The fallback -7 cannot be mistaken for a stored 0 or 1, so a missing entry shows up as such.
    return world.Service<Engine::StorageService>().Preferences().GetInt(GameSettings::AimAssistPrefix, -7);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
};

TEST_F(GameSettingsToggleTest, ShowsTheStoredSettingOnEnableAndWritesItOnChange) {
  world.Service<Engine::StorageService>().Preferences().SetInt(GameSettings::AimAssistPrefix, 0);
  Engine::Toggle* toggle = MakeToggle();
  // Set to on, the opposite of the stored 0, so that the off state seen after enabling can only
  // come from the store.
  toggle->SetIsOnWithoutNotify(true);
  toggle->GetGameObject().SetActive(true);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(Stored(), 0);  // showing it writes nothing

  int changes = 0;
  toggle->onValueChanged.Add([&](bool) { ++changes; });
  toggle->SetIsOn(true);
  EXPECT_EQ(Stored(), 1);
  toggle->SetIsOn(false);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(changes, 2);

  // Re-enabled after the store changed elsewhere: it shows the store again.
  toggle->GetGameObject().SetActive(false);
  // Changed while the toggle is off, so only a fresh read on enable can show it.
  world.Service<Engine::StorageService>().Preferences().SetInt(GameSettings::AimAssistPrefix, 1);
  toggle->GetGameObject().SetActive(true);
  EXPECT_TRUE(toggle->IsOn());
}

TEST_F(GameSettingsToggleTest, HandlerAttachedOnceAcrossEnables) {
  Engine::Toggle* toggle = MakeToggle();
  toggle->GetGameObject().SetActive(true);
  for (int i = 0; i < 3; ++i) {
    toggle->GetGameObject().SetActive(false);
    toggle->GetGameObject().SetActive(true);
  }
  // Four enables in all must leave one handler; attaching on each would leave four.
  EXPECT_EQ(toggle->onValueChanged.Count(), 1u);
  // Flipped from whatever it shows, since this test puts no value in the store beforehand.
  toggle->SetIsOn(!toggle->IsOn());
  EXPECT_EQ(Stored(), toggle->IsOn() ? 1 : 0);
}

TEST(DontDestroy, KeepsItsObjectAcrossSceneLoads) {
  Engine::World world;
  Engine::World::Scope scope(world);
  GameObject* kept = GameObject::Create(world, "Kept");
  kept->AddComponent<DontDestroy>();
  GameObject* plain = GameObject::Create(world, "Plain");
  // The check is on scene membership: the object with the component is no longer in the scene that
  // holds the plain one.
  EXPECT_NE(kept->GetScene(), plain->GetScene());
}

}  // namespace
}  // namespace Varkendel
