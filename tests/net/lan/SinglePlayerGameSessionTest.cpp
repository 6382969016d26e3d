// Scene switching's view of the network session: each arrival in the open world plays a new
// offline game with the player's current record, a return to the menu stops it, and no record
// starts nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SinglePlayerGameSession.h"
#include "engine/core/Log.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Data::SinglePlayerGameSession;
using GameAssets::Scripts::Managers::IGameSession;
using TestSupport::SessionWorlds;

TEST(SinglePlayerGameSessionTest, EachArrivalPlaysANewOfflineGameWithTheCurrentRecord) {
  SessionWorlds worlds;
  Engine::World::Scope scope(worlds.host.world);
  std::shared_ptr<PlayerCharacterData> current = worlds.host.Record("hero-1", "Hero");
  int asked = 0;
  {
    SinglePlayerGameSession session(worlds.host.world, *worlds.host.manager, [&] {
      ++asked;
      return current;
    });
    ASSERT_EQ(IGameSession::Instance(), &session);
    session.StopHost();  // no game runs: nothing happens
    EXPECT_FALSE(worlds.host.manager->IsServer());

    session.StartSinglePlayerGame();
    EXPECT_TRUE(worlds.host.manager->IsOfflineHost());
    EXPECT_EQ(worlds.host.manager->selectedCharacter, current);
    EXPECT_EQ(worlds.host.manager->onlineScene, "Meadow");
    worlds.clock.StepSeconds(0.1f);

    current = worlds.host.Record("hero-2", "Second");
    session.StartSinglePlayerGame();  // a game still running is replaced, not refused
    EXPECT_TRUE(worlds.host.manager->IsOfflineHost());
    EXPECT_EQ(worlds.host.manager->selectedCharacter, current);

    session.StopHost();
    EXPECT_FALSE(worlds.host.manager->IsServer());
    EXPECT_FALSE(worlds.host.manager->IsClient());
  }
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(IGameSession::Instance(), nullptr);
}

TEST(SinglePlayerGameSessionTest, WithoutARecordNothingStartsAndTheErrorSaysWhy) {
  SessionWorlds worlds;
  Engine::World::Scope scope(worlds.host.world);
  SinglePlayerGameSession session(worlds.host.world, *worlds.host.manager, [] { return nullptr; });
  const Engine::LogCapture capture;
  session.StartSinglePlayerGame();
  EXPECT_FALSE(worlds.host.manager->IsServer());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no character record of the player"));
}

}  // namespace
