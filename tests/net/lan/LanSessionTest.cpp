// A LAN game: a host that answers discovery with its character, clients that join it over
// in-process pairs, the players' queue and spawns, a disconnect, refused ready records, and the
// host's warp that moves the whole game to another map.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterStats.h"
#include "net/lan/ReadyRecordCheck.h"
#include "support/SessionWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using GameAssets::Scripts::Avatar::LanGame::Networking::ReadyRecordCheck;
using TestSupport::SessionPeer;
using TestSupport::SessionWorlds;
using TestSupport::TestSessionCharacter;

// Gives an empty string for a peer that has no map yet, so a comparison fails instead of
// dereferencing null.
std::string BaseMapInfoId(const SessionPeer& peer) {
  const ::BaseMapInfo* map = peer.manager->CurrentMapInfo();
  return map ? map->Id() : std::string();
}

// Holds the worlds of one host and of the clients a test joins to it, stepped together by one
// clock. The host's spawner keeps a running record: its characters and vehicles go on counting
// after a disconnect or a warp, so tests compare totals and use positions in the list as the order
// of spawning.
class LanSessionTest : public ::testing::Test {
 protected:
  SessionWorlds worlds;
  SessionPeer& host = worlds.host;

  // Called by the tests and not from a SetUp, because some of them must first register definitions
  // or set an experience table. A failed ASSERT in here ends this function but not the test that
  // called it.
  void StartHost() {
    worlds.StartHost(GameStartType::Host, host.Record("hero-1", "Hero"));
    ASSERT_TRUE(host.manager->IsHost());
  }
  // Steps until the host's world is ready to take players. Records that join earlier wait in the
  // queue until then.
  bool StepUntilPlayersAllowed() {
    return worlds.clock.StepUntil([&] { return host.manager->State().isReadyToInstantiatePlayers; });
  }
  bool Connected(const SessionPeer& client) const { return client.manager->IsClientConnected(); }
  std::vector<std::string> SpawnedNames() const {
    std::vector<std::string> names;
    for (const auto& spawned : host.spawner->characters) names.push_back(spawned.characterName);
    return names;
  }
};

// Searches from a third world with a discovery client on the loopback address: first with a wrong
// key, then with the host's, and last after the host has stopped.
TEST_F(LanSessionTest, TheHostAnswersDiscoveryWithItsCharacterUntilItStops) {
  StartHost();
  // Asks the running server for its port, so the probe goes where this host really listens.
  const uint16_t port = host.manager->CacheDiscovery->ServerPort();
  ASSERT_NE(port, 0);
  Engine::World searching;
  // The clock steps just the worlds it knows, so without this the probe would not run.
  worlds.clock.Add(searching);
  Engine::World::Scope scope(searching);
  auto* probe = Engine::GameObject::Create(searching, "HostList")->AddComponent<Engine::NetworkDiscovery>();
  probe->clientBindAddress = "127.0.0.1";
  probe->probeAddress = "127.0.0.1";
  probe->discoveryPort = port;
  // Gives several probes within each half second stepped below, so silence there means that no
  // answer came and not that nobody asked.
  probe->probeInterval = 0.1f;
  std::vector<std::string> answers;
  probe->onHostFound.Add([&](const std::string&, uint16_t, const std::string& text) { answers.push_back(text); });

  probe->discoveryKey = 1234;  // another game's key
  ASSERT_TRUE(probe->StartClient());
  worlds.clock.StepSeconds(0.5f);
  EXPECT_TRUE(answers.empty());
  probe->StopClient();

  // Nothing but the key changes between the two searches, so the answer that now comes is due to
  // it.
  probe->discoveryKey = host.gameInstance->networkSetting->discoveryKey;
  ASSERT_TRUE(probe->StartClient());
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0], R"({"id":"hero-1","characterName":"Hero","level":3})");

  {
    Engine::World::Scope hostScope(host.world);
    host.manager->StopHost();
  }
  // Answers from before the stop are thrown away while the probe goes on asking.
  answers.clear();
  worlds.clock.StepSeconds(0.5f);
  EXPECT_TRUE(answers.empty());
}

// Follows the players' queue from before the world is spawned to a join in the running game, a
// disconnect and the saves of host and client.
TEST_F(LanSessionTest, QueuedClientsSpawnInArrivalOrderWithOneCarAndALateClientGetsNoCar) {
  StartHost();
  SessionPeer& ann = worlds.Join(host.Record("ann-1", "Ann"));
  SessionPeer& bob = worlds.Join(host.Record("bob-1", "Bob"));
  SessionPeer& dan = worlds.Join(host.Record("dan-1", "Dan"));
  // The host's own character waits in the queue as well: Hero, Ann, Bob and Dan make 4.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->pendingSpawnPlayerCharacters.size() == 4; }));
  {
    // Dan leaves before the world is spawned: his place in the queue goes with him.
    Engine::World::Scope scope(dan.world);
    dan.manager->StopClient();
  }
  ASSERT_TRUE(StepUntilPlayersAllowed());
  worlds.clock.StepFrames(2);
  EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"Hero", "Ann", "Bob"}));
  EXPECT_EQ(host.spawner->vehicles, 1);
  EXPECT_EQ(ann.manager->mapInfoMessages, 1);
  EXPECT_EQ(bob.manager->mapInfoMessages, 1);
  EXPECT_EQ(BaseMapInfoId(ann), "Meadow");

  // Joins after the world was spawned, so Cat is added to the running game. The first three shared
  // the one car, and her arrival brings neither another car nor a second map message to Ann.
  SessionPeer& cat = worlds.Join(host.Record("cat-1", "Cat"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->characters.size() == 4; }));
  EXPECT_EQ(host.spawner->characters.back().characterName, "Cat");
  EXPECT_EQ(host.spawner->vehicles, 1);
  EXPECT_EQ(cat.manager->mapInfoMessages, 1);
  EXPECT_EQ(ann.manager->mapInfoMessages, 1);

  // The third entry is Bob, by the order checked above. His connection is noted while he is still
  // in the game, as it is the key for seeing him go.
  const Engine::ConnectionId bobConnection = host.spawner->characters[2].connection;
  ASSERT_NE(host.CharacterOf(bobConnection), nullptr);
  {
    Engine::World::Scope scope(bob.world);
    bob.manager->StopClient();
  }
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.CharacterOf(bobConnection) == nullptr; }));
  Varkendel::INetPlayerCharacter* found = nullptr;
  EXPECT_FALSE(host.manager->TryGetPlayerCharacterByName("Bob", found));

  // Saving on the host writes its character, the world and the storages; a client keeps no world.
  {
    Engine::World::Scope scope(host.world);
    host.manager->SaveGame();
    EXPECT_TRUE(host.Folder().Exists("Hero.sav"));
    EXPECT_TRUE(host.Folder().Exists("Hero_world_Meadow.sav"));
    EXPECT_TRUE(host.Folder().Exists("Hero_storage.sav"));
  }
  Engine::World::Scope scope(ann.world);
  ann.manager->SaveGame();
  EXPECT_TRUE(ann.Folder().List("*_world_*").empty());
  EXPECT_TRUE(ann.Folder().List("*_storage.sav").empty());
}

TEST_F(LanSessionTest, ReadyRecordsOfACharacterInTheGameOrOutOfRangeAreRefusedAndDropped) {
  StartHost();
  SessionPeer& ann = worlds.Join(host.Record("ann-1", "Ann"));
  // Ann must be in the queue before the others join, so that her id and name are taken while she
  // has not spawned yet.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->pendingSpawnPlayerCharacters.size() == 2; }));

  struct Case {
    const char* what;
    std::shared_ptr<PlayerCharacterData> record;
  };
  // Each bad record has an id and a name of its own and one wrong value, so a refusal can come
  // from that value alone.
  auto negativeGold = host.Record("gold-1", "Goldie");
  negativeGold->SetGold(-5);
  auto unknownClass = host.Record("class-1", "Classless");
  unknownClass->SetDataId(424242);
  auto negativeLevel = host.Record("level-1", "Shrunk");
  negativeLevel->SetLevel(-2);
  const std::vector<Case> cases = {
      {"the id of a waiting character", host.Record("ann-1", "Impostor")},
      {"the name of a waiting character", host.Record("ann-2", "Ann")},
      {"a negative currency", negativeGold},
      {"an unknown character class", unknownClass},
      {"a level below 1", negativeLevel},
  };
  std::vector<SessionPeer*> refused;
  for (const Case& c : cases) refused.push_back(&worlds.Join(c.record));
  ASSERT_TRUE(StepUntilPlayersAllowed());
  worlds.clock.StepFrames(5);
  // A refused client loses its connection, and the names below show that it did not reach the
  // spawn queue either.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(Connected(*refused[i])) << cases[i].what;
  EXPECT_TRUE(Connected(ann));
  EXPECT_EQ(SpawnedNames(), (std::vector<std::string>{"Hero", "Ann"}));

  // Once in the game, the same identity is refused as well.
  SessionPeer& twin = worlds.Join(host.Record("hero-1", "Hero"));
  // This time Hero is already playing and no longer waiting, so the identity has to be compared
  // with the characters in the game too.
  worlds.clock.StepFrames(5);
  EXPECT_FALSE(Connected(twin));
  EXPECT_EQ(host.spawner->characters.size(), 2u);
}

// A forged ready record holds what no play could reach: each figure past the game's own maxima
// keeps its sender out of the game.
TEST_F(LanSessionTest, ForgedReadyRecordsPastTheGamesMaximaAreRefused) {
  // The definitions are owned by this test and registered by raw pointer. They are in place before
  // any record that uses them is checked, since the caps of 5 and 3 come from them.
  auto strength = std::make_unique<Attribute>();
  strength->SetName("Strength");
  strength->maxAmount = 5;
  auto dash = std::make_unique<Skill>();
  dash->SetName("Dash");
  dash->maxLevel = 3;
  Varkendel::GameInstance::AddAttributes(std::vector<Attribute*>{strength.get()});
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{dash.get()});
  StartHost();

  // The cases stand in pairs around a cap: 20 and 21 ore for the stack size, 5 and 6 for the
  // attribute. The allowed half of a pair shows that the check refuses what is past the cap and
  // not what reaches it.
  struct Case {
    const char* what;
    std::function<void(PlayerCharacterData&)> forge;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"negative cash", [](PlayerCharacterData& r) { r.SetUserCash(-1); }, true},
      {"a full stack", [&](PlayerCharacterData& r) { r.NonEquipItems().Add(CharacterItem::Create(*host.ore, 1, 20)); },
       false},
      {"a stack past its item's stack size",
       [&](PlayerCharacterData& r) { r.NonEquipItems().Add(CharacterItem::Create(*host.ore, 1, 21)); }, true},
      {"an attribute at its cap",
       [&](PlayerCharacterData& r) { r.Attributes().Add(CharacterAttribute::Create(*strength, 5)); }, false},
      {"an attribute past its cap",
       [&](PlayerCharacterData& r) { r.Attributes().Add(CharacterAttribute::Create(*strength, 6)); }, true},
  };
  std::vector<SessionPeer*> joined;
  for (size_t i = 0; i < cases.size(); ++i) {
    auto record = host.Record("forged-" + std::to_string(i), "Forged" + std::to_string(i));
    cases[i].forge(*record);
    // Problem gives an empty text for a record that may play. The check is run directly first, so
    // a failure here lies in the rule itself, and one further down lies in the way through the
    // network.
    ASSERT_EQ(ReadyRecordCheck::Problem(*record).empty(), !cases[i].refused) << cases[i].what;
    joined.push_back(&worlds.Join(record));
  }
  ASSERT_TRUE(StepUntilPlayersAllowed());
  worlds.clock.StepFrames(5);
  // The two allowed cases must still be connected, so a host that refused everybody would fail
  // here.
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Connected(*joined[i]), !cases[i].refused) << cases[i].what;

  // The record reader keeps only the skills the character's class has, so a forged skill level
  // is checked on the record itself.
  auto skilled = host.Record("forged-skill", "Skilled");
  // Level 3 is the highest that dash allows and passes. The same entry is then raised to 4 in
  // place.
  skilled->Skills().Add(CharacterSkill::Create(*dash, 3));
  EXPECT_TRUE(ReadyRecordCheck::Problem(*skilled).empty());
  skilled->Skills().At(0)->level = 4;
  EXPECT_EQ(ReadyRecordCheck::Problem(*skilled), "skill " + std::to_string(dash->DataId()) + " past its highest level");
}

// A ready record past the top of the experience table, or with vitals past the character's
// maxima, is no forgery a player could help: the character plays, brought within them.
TEST_F(LanSessionTest, AReadyRecordPastTheTopLevelOrItsVitalMaximaPlaysBroughtWithinThem) {
  const std::vector<int32_t> table = {100, 200};  // levels 1 and 2 need experience; 3 is the top
  host.gameInstance->SetExpTree(&table);
  // These maxima of the character's class are what the vitals are brought down to. They are set
  // before the host starts and takes any record.
  CharacterStats& base = host.characterClass->stats.baseStats;
  base.hp = 50;
  base.mp = 20;
  base.stamina = 30;
  base.food = 40;
  base.water = 45;
  host.gameInstance->networkSetting->maxConnections = 8;  // every case joins and stays
  StartHost();

  // The change is made to the record before it joins, and the remaining members are what the
  // host's character must then have.
  struct Case {
    const char* what;
    std::function<void(PlayerCharacterData&)> change;
    int16_t level;
    int32_t exp, hp, mp, stamina, food, water;
  };
  const auto vitals = [](int32_t hp, int32_t mp, int32_t stamina, int32_t food, int32_t water) {
    // Captures by copy, because the parameters are gone by the time a case calls the function.
    return [=](PlayerCharacterData& r) {
      r.SetCurrentHp(hp);
      r.SetCurrentMp(mp);
      r.SetCurrentStamina(stamina);
      r.SetCurrentFood(food);
      r.SetCurrentWater(water);
    };
  };
  // A record starts at level 3 with no experience, 10 hp and the other vitals at 0, which is what
  // the cases that do not touch them expect. Level 9 comes down to 3 and its 150 experience to 0,
  // as the top level needs none. Level 2 is below the top and keeps the 150.
  const std::vector<Case> cases = {
      {"within every maximum", vitals(10, 5, 6, 7, 8), 3, 0, 10, 5, 6, 7, 8},
      {"at every maximum", vitals(50, 20, 30, 40, 45), 3, 0, 50, 20, 30, 40, 45},
      {"every vital past its maximum", vitals(51, 999, 31, 41, 2'000'000'000), 3, 0, 50, 20, 30, 40, 45},
      {"a level past the top",
       [](PlayerCharacterData& r) {
         r.SetLevel(9);
         r.SetExp(150);
       },
       3, 0, 10, 0, 0, 0, 0},
      {"a level below the top keeps its experience",
       [](PlayerCharacterData& r) {
         r.SetLevel(2);
         r.SetExp(150);
       },
       2, 150, 10, 0, 0, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string id = "mended-" + std::to_string(i);
    auto record = host.Record(id, "Mended" + std::to_string(i));
    cases[i].change(*record);
    // Values past these maxima must not count as a problem, or the host would refuse the record
    // before it could mend it.
    ASSERT_TRUE(ReadyRecordCheck::Problem(*record).empty());
    SessionPeer& client = worlds.Join(record);
    Varkendel::INetPlayerCharacter* joined = nullptr;
    // The first case waits for the world to be spawned, and the later ones join the running game,
    // so the mending is seen on both ways in.
    ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.manager->TryGetPlayerCharacterById(id, joined); }));
    EXPECT_TRUE(Connected(client));
    // The lookup gives the general interface. The cast reaches the test character's record, and
    // gives null if the object is of another type.
    const auto* character = dynamic_cast<TestSessionCharacter*>(joined);
    ASSERT_NE(character, nullptr);
    const PlayerCharacterData& played = character->record;
    EXPECT_EQ(played.Level(), cases[i].level);
    EXPECT_EQ(played.Exp(), cases[i].exp);
    EXPECT_EQ(played.CurrentHp(), cases[i].hp);
    EXPECT_EQ(played.CurrentMp(), cases[i].mp);
    EXPECT_EQ(played.CurrentStamina(), cases[i].stamina);
    EXPECT_EQ(played.CurrentFood(), cases[i].food);
    EXPECT_EQ(played.CurrentWater(), cases[i].water);
  }
}

// A game whose experience table raises no level has no top to bring a level to, and a class
// with no maximum of a vital none to bring the vital to: a stored character keeps them.
TEST(ReadyRecordMend, WithoutATableOrAMaximumNothingIsBroughtDown) {
  SessionPeer peer("Host");
  Engine::World::Scope scope(peer.world);
  // Without a table the top level reads 1, which Mend must take as no top at all, or the level 40
  // below would drop to 1.
  EXPECT_EQ(ReadyRecordCheck::TopLevel(), 1);
  auto record = peer.Record("kept-1", "Kept");
  record->SetLevel(40);
  record->SetExp(7);
  record->SetCurrentWater(500);
  // Mend returns one line for each thing it changed, so an empty list means that the record was
  // left alone.
  EXPECT_TRUE(ReadyRecordCheck::Mend(*record).empty());
  EXPECT_EQ(record->Level(), 40);
  EXPECT_EQ(record->Exp(), 7);
  EXPECT_EQ(record->CurrentWater(), 500);
  const std::vector<int32_t> table = {100, 0, 300};  // a 0 entry ends the table: 2 is the top
  peer.gameInstance->SetExpTree(&table);
  // Level 1 needs 100 experience to reach level 2, and the 0 stops the count there, so the 300
  // behind it does not matter.
  EXPECT_EQ(ReadyRecordCheck::TopLevel(), 2);
  // The water of 500 is missing from the list because the class has no maximum for it. The
  // experience drops from 7 to 0 with the level and gets no line of its own.
  EXPECT_EQ(ReadyRecordCheck::Mend(*record), (std::vector<std::string>{"level 40 brought to the top level 2"}));
  EXPECT_EQ(record->Level(), 2);
  EXPECT_EQ(record->Exp(), 0);
}

// Calls WarpCharacter for Ann's character and for the host's: to another map the first is ignored
// and the second takes everybody along, while a point on the current map moves the one character.
TEST_F(LanSessionTest, OnlyTheHostsWarpMovesTheGameAndItsClientsToTheOtherMap) {
  StartHost();
  SessionPeer& ann = worlds.Join(host.Record("ann-1", "Ann"));
  SessionPeer& bob = worlds.Join(host.Record("bob-1", "Bob"));
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->characters.size() == 3; }));
  Engine::World::Scope scope(host.world);
  TestSessionCharacter* hero = host.CharacterOf(host.manager->ClientConnectionId());
  // Ann joined first and so is the second to spawn, after Hero.
  TestSessionCharacter* annOnHost = host.CharacterOf(host.spawner->characters[1].connection);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(annOnHost, nullptr);

  // A client's character at a portal to another map stays where it is.
  host.manager->WarpCharacter(*annOnHost, "Highlands", {1, 1, 1}, false, {});
  EXPECT_EQ(BaseMapInfoId(host), "Meadow");
  EXPECT_NE(host.CharacterOf(host.spawner->characters[1].connection), nullptr);
  // A point of this map is a teleport.
  host.manager->WarpCharacter(*annOnHost, "Meadow", {4, 0, 4}, true, {0, 90, 0});
  // The position is read from the object and the rotation from its record, so the teleport has to
  // reach both.
  EXPECT_EQ(annOnHost->GetTransform().Position(), (Engine::Vector3{4, 0, 4}));
  EXPECT_EQ(annOnHost->record.CurrentRotation(), (Engine::Vector3{0, 90, 0}));

  host.manager->WarpCharacter(*hero, "Highlands", {7, 0, 7}, false, {});
  // No frame has been stepped since the warp, so the files of the map being left are written
  // within the call, before the scene changes.
  EXPECT_TRUE(host.Folder().Exists("Hero_world_Meadow.sav"));
  EXPECT_TRUE(host.Folder().Exists("Hero_storage.sav"));
  PlayerCharacterData saved;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(host.Folder(), saved, "Hero.sav");
  // The saved character already stands at the destination, so loading this file leads to Highlands
  // and not back to Meadow.
  EXPECT_EQ(saved.CurrentMapName(), "Highlands");
  EXPECT_EQ(saved.CurrentPosition(), (Engine::Vector3{7, 0, 7}));
  EXPECT_EQ(host.world.ActiveScene().Name(), "Highlands");
  // The characters of the old map are gone at this point, so hero and annOnHost are not used any
  // further.
  EXPECT_TRUE(host.manager->GetPlayerCharacters().empty());

  // The spawner's record goes on counting: three characters on Meadow and the same three again on
  // Highlands. The clients kept their connections, and each got a second map message.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return host.spawner->characters.size() == 6; }));
  EXPECT_EQ(ann.manager->mapInfoMessages, 2);
  EXPECT_EQ(bob.manager->mapInfoMessages, 2);
  EXPECT_EQ(BaseMapInfoId(ann), "Highlands");
  EXPECT_EQ(ann.world.ActiveScene().Name(), "Highlands");
  EXPECT_EQ(bob.world.ActiveScene().Name(), "Highlands");
  // One car for each of the two maps.
  EXPECT_EQ(host.spawner->vehicles, 2);
  EXPECT_TRUE(Connected(ann));
  EXPECT_TRUE(Connected(bob));
}

}  // namespace
