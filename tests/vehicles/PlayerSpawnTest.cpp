// Single player in one process on the game's content: an offline host spawns the profile's
// character and then its car at the car's location, and the player boards, drives, teleports,
// resets and jumps out, the clock driven by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/driving/LocationData.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/TextHash.h"
#include "engine/core/Transform.h"
#include "engine/net/LoopbackTransport.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/PersistentDataFolder.h"
#include "kinds/types/VehicleEntity.h"
#include "net/GameNetworkState.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/ProfileSaveName.h"
#include "support/HostClientWorlds.h"
#include "support/PlayerContentWorld.h"
#include "systems/camera/CameraController.h"
#include "systems/economy/EconomyManager.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/framework/OverlayScreen.h"

namespace GameAssets::Scripts::Managers {
namespace {

using TestSupport::PlayerContentWorld;

constexpr const char* kProfile = "Bob's car";

float Distance(const Engine::Vector3& a, const Engine::Vector3& b) { return (a - b).magnitude(); }
bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
  return std::abs(Engine::Quaternion::Dot(a, b)) > 0.9999f;
}
std::string FileOf(const std::string& profile) { return Progress::ProfileSaveName::Escape(profile) + ".sav"; }

// A character file of the profile left by an earlier run with no energy and no health.
void LeaveSpentCharacter(const std::filesystem::path& folder) {
  PlayerCharacterData spent;
  ASSERT_GT(Varkendel::GameInstance::PlayerCharacters().Count(), 0u);
  PlayerCharacterDataExtension::SetNewPlayerCharacterData(
      spent, kProfile, Varkendel::GameInstance::PlayerCharacters().begin()->first, 0);
  spent.SetId("bobcar01");
  spent.SetCurrentHp(0);
  spent.SetCurrentMp(0);
  ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(Engine::PersistentDataFolder(folder),
                                                                               spent, FileOf(kProfile)));
}

TEST(PlayerSpawn, SinglePlayerFromProfileToDrivingTeleportResetAndJumpOut) {
  PlayerContentWorld w(kProfile, LeaveSpentCharacter);
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  PlayerManager* players = w.players;
  ASSERT_NE(players, nullptr);
  Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  ASSERT_TRUE(economy && holder && players->currentVehicleData && players->playerCharacterData);

  // The profile's character comes back with its floors, and the file holds them.
  const int32_t energyPrice = economy->Prices().RaceEnergyPrice(Data::EnergyPriceTier::EnergyT2);
  ASSERT_GT(energyPrice, 0);
  EXPECT_EQ(players->playerCharacterData->CurrentMp(), energyPrice);
  EXPECT_EQ(players->playerCharacterData->CurrentHp(), PlayerManager::kHpFloor);
  PlayerCharacterData stored;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(Engine::PersistentDataFolder(w.data.Path()), stored,
                                                                   FileOf(kProfile));
  EXPECT_EQ(stored.Id(), "bobcar01");
  EXPECT_EQ(stored.CurrentMp(), energyPrice);
  EXPECT_EQ(stored.CurrentHp(), PlayerManager::kHpFloor);

  // Character, then car, at the poses of the location where the car is parked.
  const std::optional<Data::WorldPosition> characterPose = players->CurrentCharacterSpawnPoint();
  const std::optional<Data::WorldPosition> vehiclePose = players->CurrentVehicleSpawnPoint();
  ASSERT_TRUE(characterPose && vehiclePose);
  ASSERT_NE(w.StartSinglePlayer(), nullptr);
  ASSERT_NE(w.routines, nullptr) << "the network manager's template carries the spawn routines";
  ASSERT_TRUE(w.StepUntil([&] { return !w.cars.empty(); }));
  EXPECT_EQ(w.spawnOrder, (std::vector<std::string>{"character", "car"}));
  auto* character = dynamic_cast<TestSupport::TestSpawnedCharacter*>(w.controller.character.Get());
  ASSERT_NE(character, nullptr);
  EXPECT_LT(Distance(character->GetTransform().Position(), characterPose->position), 0.001f);
  EXPECT_TRUE(SameRotation(character->GetTransform().Rotation(), characterPose->rotation));
  const Engine::Vector3 degrees = character->record.CurrentRotation();
  for (float angle : {degrees.x, degrees.y, degrees.z}) {
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
  EXPECT_TRUE(SameRotation(Engine::Quaternion::Euler(degrees), characterPose->rotation));
  EXPECT_EQ(character->userId, "bobcar01");
  EXPECT_EQ(character->userLevel, 1) << "HostOnly: the host's own character is the game master";
  EXPECT_EQ(character->ownerNotices, std::vector<std::string>{"respawn"});
  EXPECT_EQ(character->OwnerConnectionId(), w.manager->ClientConnectionId());
  // The stand-in keeps its record apart from the entity's own vitals: the entity takes them.
  character->SetCurrentHp(character->record.CurrentHp());
  character->SetCurrentMp(character->record.CurrentMp());

  Engine::GameObject* car = w.cars.front().Get();
  ASSERT_NE(car, nullptr);
  auto* handler = car->GetComponent<Vehicles::VehicleHandler>();
  auto* entity = car->GetComponent<Varkendel::VehicleEntity>();
  ASSERT_TRUE(handler && entity);
  EXPECT_EQ(players->currentVehicleHandler.Get(), handler);
  EXPECT_LT(Distance(car->GetTransform().Position(), vehiclePose->position), 0.001f);
  EXPECT_NE(entity->ObjectId(), 0u);
  ASSERT_EQ(entity->PassengerIds().size(), entity->seats.size());

  // Boarding fills seat 0; riding makes the state Driving.
  ASSERT_TRUE(character->EnterVehicle(entity, 0));
  EXPECT_EQ(entity->PassengerIds()[0], character->ObjectId());
  EXPECT_TRUE(entity->HasDriver());
  w.world.Step(PlayerContentWorld::kFrame);
  EXPECT_EQ(players->characterState, CharacterState::Driving);

  // 3 m a frame counts one metre a frame; the profile's fuel is written only after 0.1 burnt.
  const int32_t carIndex = players->currentVehicleData->entityIndex;
  const float perMetre = economy->FuelPerMeter();
  const float startFuel = players->currentFuel;
  ASSERT_GT(startFuel, 1.0f);
  const auto drive = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      car->GetTransform().SetPosition(car->GetTransform().Position() + Engine::Vector3{3, 0, 0});
      w.world.Step(PlayerContentWorld::kFrame);
    }
  };
  drive(5);
  EXPECT_NEAR(players->currentFuel, startFuel - 5 * perMetre, 1e-4f);
  EXPECT_NEAR(players->currentDistance, 0.005f, 1e-5f);
  EXPECT_FLOAT_EQ(holder->GetVehicleFuel(carIndex), startFuel);
  const int framesToSave = static_cast<int>(std::ceil(PlayerManager::kFuelSaveAfter / perMetre)) + 2;
  drive(framesToSave);
  const float savedFuel = holder->GetVehicleFuel(carIndex);
  EXPECT_LT(savedFuel, startFuel);
  EXPECT_GE(savedFuel, players->currentFuel);

  // A teleport burns nothing for the jump: fuel and distance start again from the stored values.
  Data::WorldPosition far = *vehiclePose;
  far.position = far.position + Engine::Vector3{500, 0, 0};
  players->Teleport(std::nullopt, far);
  EXPECT_LT(Distance(car->GetTransform().Position(), far.position), 0.001f);
  const float afterTeleport = players->currentFuel;
  EXPECT_FLOAT_EQ(afterTeleport, holder->GetVehicleFuel(carIndex));
  w.world.StepFrames(3, PlayerContentWorld::kFrame);
  EXPECT_FLOAT_EQ(players->currentFuel, afterTeleport);
  EXPECT_FLOAT_EQ(players->currentDistance, 0.0f);

  // A driving event's restart brings the car back with its seated driver still at the wheel;
  // the teleport of fast travel puts the same driver out at the character's pose.
  ASSERT_TRUE(w.StepUntil([&] { return character->PlayerMountingStatus() == 5; }));
  const std::optional<Data::WorldPosition> characterSpot = players->CurrentCharacterSpawnPoint();
  ASSERT_TRUE(characterSpot.has_value());
  players->ReturnToEventStart(*characterSpot, *vehiclePose);
  w.world.StepFrames(2, PlayerContentWorld::kFrame);
  EXPECT_LT(Distance(car->GetTransform().Position(), vehiclePose->position), 0.001f);
  EXPECT_EQ(character->PlayerMountingStatus(), 5);
  EXPECT_EQ(entity->PassengerIds()[0], character->ObjectId());
  const Engine::Transform* seat = entity->seats.front().passengingTransform.Get();
  ASSERT_NE(seat, nullptr);
  EXPECT_LT(Distance(character->GetTransform().Position(), seat->Position()), 0.01f);
  players->Teleport(characterSpot, far);
  w.world.StepFrames(2, PlayerContentWorld::kFrame);
  EXPECT_LT(Distance(character->GetTransform().Position(), characterSpot->position), 0.5f);
  EXPECT_NE(character->PlayerMountingStatus(), 5);
  ASSERT_TRUE(w.StepUntil([&] { return character->PlayerMountingStatus() == 0; }));
  ASSERT_TRUE(character->EnterVehicle(entity, 0));
  ASSERT_TRUE(w.StepUntil([&] { return character->PlayerMountingStatus() == 5; }));

  // Resets: without a stable pose the car goes back to the location; with one, to that pose.
  handler->stablePosition = Data::WorldPosition{Engine::Vector3::zero, Engine::Quaternion::identity};
  players->ResetCarPosition();
  EXPECT_LT(Distance(car->GetTransform().Position(), vehiclePose->position), 0.001f);
  const Data::WorldPosition stable{vehiclePose->position + Engine::Vector3{0, 0, 40},
                                   Engine::Quaternion::Euler(0, 30, 0)};
  handler->stablePosition = stable;
  players->ResetCarPosition();
  EXPECT_LT(Distance(car->GetTransform().Position(), stable.position), 0.001f);
  EXPECT_TRUE(SameRotation(car->GetTransform().Rotation(), stable.rotation));

  // Leaving the moving car faster than the rule's jump-out speed (50) kills the character.
  handler->EnableVehiclePhysics(true);
  auto* body = car->GetComponent<Engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity({60, 0, 0});
  ASSERT_GT(character->CurrentHp(), 0);
  character->ExitVehicle();
  EXPECT_EQ(character->CurrentHp(), 0);
  EXPECT_EQ(entity->PassengerIds()[0], 0u);
  EXPECT_FALSE(entity->HasDriver());
  w.world.Step(PlayerContentWorld::kFrame);
  EXPECT_EQ(players->characterState, CharacterState::Dead);
}

// Wherever the open world starts, the player's car stands a few metres ahead of the figure in the
// camera's first view (the rig starts looking along its start yaw), not behind it.
TEST(PlayerSpawn, EveryLocationPutsTheCarAheadOfTheStartingCamera) {
  PlayerContentWorld w;
  const LocationsManager* locations = LocationsManager::Instance();
  ASSERT_NE(locations, nullptr);
  ASSERT_FALSE(locations->locationsData.empty());
  const Engine::Vector3 view =
      Engine::Quaternion::Euler(0, Cameras::CameraController::StartOrbitY, 0) * Engine::Vector3::forward;
  for (const Data::LocationData* location : locations->locationsData) {
    ASSERT_NE(location, nullptr);
    SCOPED_TRACE(location->entityName);
    Engine::Vector3 toCar = location->eventVehicleSpawn.position - location->eventCharacterSpawn.position;
    toCar.y = 0;
    EXPECT_LT(toCar.magnitude(), 8.0f) << "the car stands far from the figure";
    const float degrees = Engine::Vector3::Angle(view, toCar);
    EXPECT_LT(degrees, 35.0f) << "the car is out of the camera's first view";
  }
}

// Each spawn of a record: the owner hears whether its character is dead, a guild or party that
// lists the character names it again, and every spawn is a character of its own.
TEST(PlayerSpawn, RecordsComeBackDeadOrAliveAndFindTheirGroups) {
  PlayerContentWorld w;
  ASSERT_NE(w.StartSinglePlayer(), nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return !w.cars.empty(); }));
  Varkendel::GameNetworkState& state = w.manager->State();
  Varkendel::SocialCharacterData member;
  member.id = "guilded1";
  state.guilds.emplace(2, Varkendel::GuildData(2));
  state.guilds.at(2).AddMember(member);
  state.parties.emplace(5, Varkendel::PartyData(5));
  state.parties.at(5).AddMember(member);

  struct Case {
    const char* id;
    int32_t hp, guildInRecord, wantGuild, wantParty;
    const char* notice;
  };
  std::vector<TestSupport::TestSpawnedCharacter*> spawned;
  TestSupport::TestSpawnedCharacter* latest = nullptr;
  w.routines->onCharacterSpawned.Add([&](Engine::ConnectionId, Engine::GameObject& object, const Data::WorldPosition&) {
    latest = object.GetComponent<TestSupport::TestSpawnedCharacter>();
  });
  const int32_t classId = Varkendel::GameInstance::PlayerCharacters().begin()->first;
  for (const Case& c : {Case{"guilded1", 30, 0, 2, 5, "respawn"}, Case{"deadone1", 0, 0, 0, 0, "dead"},
                        Case{"keeps001", 12, 7, 7, 0, "respawn"}}) {
    SCOPED_TRACE(c.id);
    auto record = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::SetNewPlayerCharacterData(*record, c.id, classId, 0);
    record->SetId(c.id);
    record->SetCurrentHp(c.hp);
    record->SetGuildId(c.guildInRecord);
    latest = nullptr;
    w.routines->SpawnPlayerCharacter(w.manager->ClientConnectionId(), record);
    ASSERT_TRUE(w.StepUntil([&] { return latest != nullptr; }));
    TestSupport::TestSpawnedCharacter* character = latest;
    EXPECT_EQ(character->ownerNotices, std::vector<std::string>{c.notice});
    EXPECT_EQ(character->record.GuildId(), c.wantGuild);
    EXPECT_EQ(character->record.PartyId(), c.wantParty);
    for (const TestSupport::TestSpawnedCharacter* other : spawned) EXPECT_NE(other, character);
    spawned.push_back(character);
  }
}

// The spawn pose's rotation as the record stores it: Euler degrees, each in [0, 360).
TEST(PlayerSpawn, TheStoredRotationIsInDegreesFromZeroToUnder360) {
  using Avatar::LanGame::Networking::PlayerSpawnRoutines;
  struct Case {
    Engine::Quaternion rotation;
    Engine::Vector3 want;
  };
  for (const Case& c :
       {Case{Engine::Quaternion::Euler(0, 90, 0), {0, 90, 0}}, Case{Engine::Quaternion::Euler(0, -90, 0), {0, 270, 0}},
        Case{Engine::Quaternion::identity, {0, 0, 0}}, Case{Engine::Quaternion::Euler(0, 359.99999f, 0), {0, 0, 0}},
        Case{Engine::Quaternion::Euler(10, 200, 0), {10, 200, 0}}}) {
    const Engine::Vector3 stored = PlayerSpawnRoutines::StoredRotation(c.rotation);
    SCOPED_TRACE(std::to_string(stored.x) + ", " + std::to_string(stored.y) + ", " + std::to_string(stored.z));
    EXPECT_NEAR(stored.x, c.want.x, 0.01f);
    EXPECT_NEAR(stored.y, c.want.y, 0.01f);
    EXPECT_NEAR(stored.z, c.want.z, 0.01f);
    for (float angle : {stored.x, stored.y, stored.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
  }
}

// A second car spawn takes the first car off the network: one player car is left.
TEST(PlayerSpawn, ASecondCarSpawnLeavesOneCar) {
  PlayerContentWorld w;
  ASSERT_NE(w.StartSinglePlayer(), nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return w.cars.size() == 1; }));
  w.routines->SpawnPlayerVehicle();
  ASSERT_TRUE(w.StepUntil([&] { return w.cars.size() == 2; }));
  w.world.Step(PlayerContentWorld::kFrame);
  EXPECT_FALSE(w.cars[0]) << "the first car is gone";
  ASSERT_TRUE(w.cars[1]);
  int playerCars = 0;
  for (const auto& [id, identity] : w.manager->Spawned())
    if (identity && identity->GetGameObject().GetComponent<Varkendel::VehicleEntity>()) ++playerCars;
  EXPECT_EQ(playerCars, 1);
  EXPECT_EQ(&w.players->currentVehicleHandler->GetGameObject(), w.cars[1].Get());
}

// A LAN client joining a running single-player host: its character's template is its record's
// avatar when the host knows that avatar, else the host's, and with HostOnly it is no game master.
TEST(PlayerSpawn, ALateLanClientGetsItsOwnAvatarAndNoGameMasterLevel) {
  using Avatar::LanGame::Networking::EnableGmCommandType;
  constexpr const char* kOtherTemplate = "TestSpawnedCharacterB";
  struct Case {
    const char* name;
    std::string prefabName;
    EnableGmCommandType gm;
    std::string wantTemplate;
    uint8_t wantLevel;
  };
  for (const Case& c :
       {Case{"a registered avatar", kOtherTemplate, EnableGmCommandType::HostOnly, kOtherTemplate, 0},
        Case{"an unknown avatar", "NoSuchAvatar", EnableGmCommandType::HostOnly,
             TestSupport::TestSpawnedCharacter::kTemplate, 0},
        Case{"no avatar", "", EnableGmCommandType::HostOnly, TestSupport::TestSpawnedCharacter::kTemplate, 0},
        Case{"everyone a game master", kOtherTemplate, EnableGmCommandType::Everyone, kOtherTemplate, 1}}) {
    SCOPED_TRACE(c.name);
    PlayerContentWorld w;
    // A second avatar of the host's game, on a template of its own.
    const TestSupport::EntityTemplate made = TestSupport::TestSpawnedCharacter::Template();
    w.world.Service<Engine::ContentStore>().RegisterTemplate(kOtherTemplate, [made](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkIdentity>()->SetAssetId(kOtherTemplate);
      made.fill(root);
    });
    ASSERT_GE(w.players->avatarsDataBase.size(), 2u);
    Data::AvatarData* other = w.players->avatarsDataBase[1];
    ASSERT_NE(other, w.players->currentAvatarData);
    other->entityPrefabName = kOtherTemplate;
    w.players->RegisterNetworkTemplates();

    ASSERT_NE(w.StartSinglePlayer(), nullptr);
    w.manager->enableGmCommands = c.gm;
    ASSERT_TRUE(w.StepUntil([&] { return !w.cars.empty(); }));
    std::vector<std::pair<Engine::ConnectionId, Engine::Ref<Engine::GameObject>>> spawned;
    w.routines->onCharacterSpawned.Add(
        [&spawned](Engine::ConnectionId connection, Engine::GameObject& object, const Data::WorldPosition&) {
          spawned.emplace_back(connection, &object);
        });

    // The LAN client joins over an in-process pair and its ready record arrives.
    Engine::World clientWorld;
    auto* client = Engine::GameObject::Create(clientWorld, "Client")->AddComponent<Engine::NetGameManager>();
    auto [serverEnd, clientEnd] = Engine::LoopbackTransport::CreatePair();
    ASSERT_TRUE(w.manager->AddServerTransport(std::move(serverEnd)));
    {
      Engine::World::Scope clientScope(clientWorld);
      ASSERT_TRUE(client->StartClient(std::move(clientEnd)));
    }
    Engine::ConnectionId lan = Engine::kNoConnection;
    for (int frame = 0; frame < 300 && lan == Engine::kNoConnection; ++frame) {
      for (Engine::ConnectionId id : w.manager->ConnectionIds())
        if (id != w.manager->ClientConnectionId()) lan = id;
      w.world.Step(PlayerContentWorld::kFrame);
      clientWorld.Step(PlayerContentWorld::kFrame);
    }
    ASSERT_NE(lan, Engine::kNoConnection);
    auto record = std::make_shared<PlayerCharacterData>();
    PlayerCharacterDataExtension::CloneTo(*w.players->playerCharacterData, *record);
    record->SetId("lanfriend");
    record->SetCharacterName("Friend");
    record->SetPrefabName(c.prefabName);
    w.routines->SpawnPlayerCharacter(lan, record);
    ASSERT_TRUE(w.StepUntil([&] { return !spawned.empty(); }));
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].first, lan);
    Engine::GameObject* object = spawned[0].second.Get();
    ASSERT_NE(object, nullptr);
    auto* identity = object->GetComponent<Engine::NetworkIdentity>();
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->AssetId(), Engine::TextHash32(c.wantTemplate)) << "built from " << c.wantTemplate;
    auto* character = object->GetComponent<TestSupport::TestSpawnedCharacter>();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->userLevel, c.wantLevel);
    EXPECT_EQ(character->OwnerConnectionId(), lan);
    {
      Engine::World::Scope clientScope(clientWorld);
      client->StopClient();
    }
    w.manager->StopHost();
  }
}

// Leaving the car: the damage flash of a jump-out is for this process's player only, and a
// driver's seat without an exit point lets the driver out at the location's character pose.
TEST(PlayerSpawn, TheJumpOutFlashIsThePlayersAndSeatZeroFallsBackToTheSpawnPose) {
  PlayerContentWorld w;
  auto* overlay = Engine::GameObject::Create(w.world, "Overlay")->AddComponent<Interface::OverlayScreen>();
  ASSERT_NE(w.StartSinglePlayer(), nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return !w.cars.empty() && w.controller.character; }));
  auto* player = dynamic_cast<TestSupport::TestSpawnedCharacter*>(w.controller.character.Get());
  Engine::GameObject* car = w.cars.front().Get();
  ASSERT_TRUE(player && car);
  auto* entity = car->GetComponent<Varkendel::VehicleEntity>();
  auto* handler = car->GetComponent<Vehicles::VehicleHandler>();
  ASSERT_TRUE(entity && handler && entity->seats.size() >= 2);
  const std::optional<Data::WorldPosition> spawnPose = w.players->CurrentCharacterSpawnPoint();
  ASSERT_TRUE(spawnPose);

  // Another character of this host, in the passenger seat: it dies leaving fast, unseen here.
  Engine::GameObject* prototype = Engine::Resources::Load(w.world, TestSupport::TestSpawnedCharacter::kTemplate);
  ASSERT_NE(prototype, nullptr);
  Engine::GameObject* otherObject = Engine::Instantiate(*prototype);
  ASSERT_NE(otherObject, nullptr);
  ASSERT_TRUE(w.manager->Spawn(*otherObject));
  auto* other = otherObject->GetComponent<TestSupport::TestSpawnedCharacter>();
  other->SetCurrentHp(30);
  player->SetCurrentHp(30);
  ASSERT_TRUE(other->EnterVehicle(entity, 1));
  handler->EnableVehiclePhysics(true);
  auto* body = car->GetComponent<Engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity({60, 0, 0});
  other->ExitVehicle();
  EXPECT_EQ(other->CurrentHp(), 0);
  EXPECT_FLOAT_EQ(overlay->DamageAlpha(), 0.0f) << "another player's death flashes nothing here";

  // The driver's seat loses its exit point; a slow exit lets the player out at the spawn pose.
  entity->seats[0].exitTransform = nullptr;
  body->SetVelocity({0, 0, 0});
  car->GetTransform().SetPosition(spawnPose->position + Engine::Vector3{300, 0, 0});
  ASSERT_TRUE(player->EnterVehicle(entity, 0));
  player->GetTransform().SetPosition(car->GetTransform().Position());  // riding along
  player->ExitVehicle();
  ASSERT_EQ(player->exitPositions.size(), 1u);
  EXPECT_LT(Distance(player->exitPositions[0], spawnPose->position), 0.001f);
  EXPECT_GT(player->CurrentHp(), 0);

  // The player's own jump-out flashes.
  ASSERT_TRUE(player->EnterVehicle(entity, 0));
  body->SetVelocity({60, 0, 0});
  player->ExitVehicle();
  EXPECT_EQ(player->CurrentHp(), 0);
  EXPECT_FLOAT_EQ(overlay->DamageAlpha(), 1.0f);
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
