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

// A record saved while no map was up, or on a map this game has not, starts on the class's start
// map (here the first map) with a warning, never on a map named ''; a known map is kept.
TEST(SinglePlayerGameSessionTest, ARecordOnNoKnownMapStartsOnItsStartMap) {
  struct Case {
    std::string storedMap;
    std::string startedScene;
    bool warned;
  };
  const Case cases[] = {{"", "Meadow", true}, {"Atlantis", "Meadow", true}, {"Highlands", "Highlands", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored map '" + c.storedMap + "'");
    SessionWorlds worlds;
    Engine::World::Scope scope(worlds.host.world);
    std::shared_ptr<PlayerCharacterData> record = worlds.host.Record("hero-1", "Hero", c.storedMap);
    SinglePlayerGameSession session(worlds.host.world, *worlds.host.manager, [&] { return record; });
    const Engine::LogCapture capture;
    session.StartSinglePlayerGame();
    EXPECT_TRUE(worlds.host.manager->IsOfflineHost());
    EXPECT_EQ(worlds.host.manager->onlineScene, c.startedScene);
    EXPECT_EQ(record->CurrentMapName(), c.startedScene);
    EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, "which this game has not"), c.warned);
    session.StopHost();
  }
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
