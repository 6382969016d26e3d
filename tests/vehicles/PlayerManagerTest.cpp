// The player manager on the game's content: the character file and its floors, the part look-ups
// with their log lines, and the AI racers' cars and drivers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/anim/AimIk.h"
#include "engine/anim/InteractionSystem.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/LookAtIk.h"
#include "engine/assets/ContentStore.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PersistentDataFolder.h"
#include "progress/save/DataHolder.h"
#include "progress/save/ProfileSaveName.h"
#include "support/CapturedLog.h"
#include "support/PlayerContentWorld.h"
#include "systems/camera/PreviewCameraController.h"
#include "systems/camera/VisibilityController.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Managers {
namespace {

using TestSupport::PlayerContentWorld;

TEST(PlayerManager, NewProfileGetsItsOwnCharacterFile) {
  PlayerContentWorld w("Bob's car");
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  PlayerManager* players = w.players;
  // The expected name is built with the same Escape the saves use, as the profile name holds an
  // apostrophe and a space.
  const std::string file = Progress::ProfileSaveName::Escape("Bob's car") + ".sav";
  EXPECT_EQ(players->CurrentSaveFilePath(), (w.data.Path() / file).string());
  ASSERT_TRUE(std::filesystem::exists(w.data.Path() / file));
  ASSERT_TRUE(players->playerCharacterData);
  EXPECT_EQ(players->playerCharacterData->Id().size(), 8u);
  EXPECT_EQ(players->playerCharacterData->CharacterName(), "Bob's car");
  EXPECT_EQ(players->playerCharacterData->PrefabName(), players->currentAvatarData->entityPrefabName);
  EXPECT_NE(players->playerCharacterData->FactionId(), 0);
  // Found again: the file is not made anew, and a name differing in case is another profile.
  EXPECT_TRUE(players->IsCharacterDataExist("Bob's car"));
  // On a file system that ignores case this can hold only if Escape gives the two names files that
  // differ in more than case.
  EXPECT_FALSE(std::filesystem::exists(w.data.Path() / (Progress::ProfileSaveName::Escape("bob's car") + ".sav")));
}

// Loading lifts energy to the price of an EnergyT2 race and health to 5, each by itself, and never
// lowers a value. With price + 7 and 1 the energy stays and the health becomes 5; with 3 and 80
// the health stays and the energy becomes the price.
TEST(PlayerManager, LoadingTheCharacterRaisesEnergyAndHealthToTheirFloors) {
  PlayerContentWorld w;
  PlayerManager* players = w.players;
  const int32_t price = Economy::EconomyManager::Instance()->Prices().RaceEnergyPrice(Data::EnergyPriceTier::EnergyT2);
  // Keeps price - 1 at 1 or more, so the row just below the floor differs from the row that starts
  // at zero.
  ASSERT_GT(price, 1);
  const Engine::PersistentDataFolder folder(w.data.Path());
  const std::string file = Progress::ProfileSaveName::Escape("Bob's car") + ".sav";
  struct Case {
    int32_t mp, hp, wantMp, wantHp;
  };
  for (const Case& c : {Case{0, 0, price, 5}, Case{price, 5, price, 5}, Case{price - 1, 4, price, 5},
                        Case{price + 7, 1, price + 7, 5}, Case{3, 80, price, 80}}) {
    SCOPED_TRACE("MP " + std::to_string(c.mp) + ", HP " + std::to_string(c.hp));
    PlayerCharacterData record;
    record.SetId("floor001");
    record.SetCurrentMp(c.mp);
    record.SetCurrentHp(c.hp);
    // Replaces the profile's own file, so the load that follows reads this record and not the
    // character made with the world.
    ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, record, file));
    players->LoadCurrentCharacterData();
    EXPECT_EQ(players->playerCharacterData->CurrentMp(), c.wantMp);
    EXPECT_EQ(players->playerCharacterData->CurrentHp(), c.wantHp);
    // Read back from disk to show that the raised values were also saved, not just set in memory.
    PlayerCharacterData stored;
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, stored, file);
    EXPECT_EQ(stored.CurrentMp(), c.wantMp);
    EXPECT_EQ(stored.CurrentHp(), c.wantHp);
  }
}

// The unreadable file is never written over: it is kept aside, and the profile goes on with a new
// character (with an id, so a session takes its ready record) that is saved as the profile's file.
TEST(PlayerManager, AnUnreadableCharacterFileIsNeverWrittenOver) {
  PlayerContentWorld w;
  const Engine::PersistentDataFolder folder(w.data.Path());
  const std::string file = Progress::ProfileSaveName::Escape("Bob's car") + ".sav";
  folder.Write(file, std::string_view("not a character"));
  // Made right before the load, so that it catches the lines of this load.
  TestSupport::CapturedLog log;
  w.players->LoadCurrentCharacterData();
  EXPECT_TRUE(log.Has("cannot be read"));
  EXPECT_TRUE(log.Has("it is kept as '" + file + ".unreadable'"));
  ASSERT_TRUE(w.players->playerCharacterData);
  EXPECT_EQ(w.players->playerCharacterData->Id().size(), 8u);
  // The bytes must come through unchanged, which shows that the old file was set aside before the
  // new character was saved under its name.
  const auto bytes = folder.Read(file + ".unreadable");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "not a character");
  PlayerCharacterData stored;
  Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, stored, file);
  // The same id on disk and in memory means the new character was written as the profile's file
  // and the next load finds it.
  EXPECT_EQ(stored.Id(), w.players->playerCharacterData->Id());
}

TEST(PlayerManager, PartLookUpsFallBackToTheDefaultAndSaySo) {
  PlayerContentWorld w;
  PlayerManager* players = w.players;
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const int32_t car = players->currentVehicleData->entityIndex;
  ASSERT_GE(players->engineData.size(), 3u);
  // The chosen part is the third entry and the fallback the first, so a look-up that ignored the
  // active index would return the wrong pointer in the first row.
  const int32_t chosen = players->engineData[2]->entityIndex;
  const int32_t fallback = players->engineData[0]->entityIndex;
  struct Case {
    int32_t active, defaultIndex;
    const Data::EngineCustomizationData* want;
    long missingLines, nullLines;
  };
  // The rows go from found, through a missing active part with a good default, to both missing.
  // 777 and 778 stand for indices that no part has. The short log text is also the start of the
  // long one, so a search for it matches the long line too and the two counts overlap.
  for (const Case& c : {Case{chosen, fallback, players->engineData[2], 0, 0},
                        Case{777, fallback, players->engineData[0], 1, 0}, Case{777, 778, nullptr, 1, 1}}) {
    SCOPED_TRACE("active " + std::to_string(c.active) + ", default " + std::to_string(c.defaultIndex));
    holder->SetEngineActive(car, c.active);
    // A new log for each row, so the counts start from zero.
    TestSupport::CapturedLog log;
    EXPECT_EQ(players->GetEngineData(car, c.defaultIndex), c.want);
    EXPECT_EQ(log.Count("Couldn't find ENGINE data"), c.missingLines);
    EXPECT_EQ(log.Count("Couldn't find ENGINE data and default data, result NULL"), c.nullLines);
  }
  // The other kinds say their own word.
  holder->SetWheelsActive(car, 777);
  TestSupport::CapturedLog log;
  EXPECT_EQ(players->GetWheelsData(car, 778), nullptr);
  EXPECT_EQ(log.Count("Couldn't find WHEELS data and default data, result NULL"), 1);
}

TEST(PlayerManager, OpponentsComeFromTheCurrentCarsClubAndClass) {
  PlayerContentWorld w;
  PlayerManager* players = w.players;
  // Owns the cars for the whole test, because the manager's database holds plain pointers to them.
  // Growing this vector moves the unique_ptrs but not the cars, so pointers returned by make stay
  // valid.
  std::vector<std::unique_ptr<Data::VehicleData>> owned;
  auto make = [&](const std::string& prefab, Data::RacingClubType club, Data::VehicleSubClassType subClass) {
    owned.push_back(std::make_unique<Data::VehicleData>());
    owned.back()->entityPrefabName = prefab;
    owned.back()->racingClubType = club;
    owned.back()->subClass = subClass;
    return owned.back().get();
  };
  using Club = Data::RacingClubType;
  using Class = Data::VehicleSubClassType;
  Data::VehicleData* first = make("CarFirst", Club::Prime, Class::C2);
  make("CarOtherClass", Club::Prime, Class::C1);
  make("CarSecond", Club::Prime, Class::C2);
  // Left out of the database below, so its club and class have no list entry even though it can be
  // the current car.
  Data::VehicleData* alone = make("CarAlone", Club::Blaze, Class::C1);
  players->vehiclesDataBase.clear();
  for (const auto& car : owned)
    if (car.get() != alone) players->vehiclesDataBase.push_back(car.get());
  // The look-ups work on lists built from the database, so they have to be rebuilt after it is
  // changed by hand and before an opponent is asked for.
  players->BuildClubClassLists();
  players->currentVehicleData = first;

  // Positions count from 1 within the current car's club and class, and the player's own car is
  // part of that list. CarOtherClass shares the club but is skipped, so position 2 is CarSecond.
  EXPECT_EQ(players->GetOpponentVehicle(1), "CarFirst");
  EXPECT_EQ(players->GetOpponentVehicle(2), "CarSecond");
  std::set<std::string> third;
  // Past the end the pick is random, so one draw proves little. If both cars are equally likely,
  // the chance that 40 draws miss one of them is 2 x 0.5^40.
  for (int i = 0; i < 40; ++i) third.insert(players->GetOpponentVehicle(3));
  EXPECT_EQ(third, (std::set<std::string>{"CarFirst", "CarSecond"})) << "past the list: any car of it";

  // An empty list races the player's own car; no driver models give none. Both say so.
  players->currentVehicleData = alone;
  TestSupport::CapturedLog log;
  EXPECT_EQ(players->GetOpponentVehicle(1), "CarAlone");
  players->aiDriverModels.clear();
  EXPECT_EQ(players->GetRandomAiDriver(), "");
  EXPECT_TRUE(log.Has("No opponent car"));
  EXPECT_TRUE(log.Has("No AI driver models"));
  players->aiDriverModels = {"DriverA", "DriverB"};
  const std::string driver = players->GetRandomAiDriver();
  EXPECT_TRUE(driver == "DriverA" || driver == "DriverB");
}

// The showroom avatar: its full-body solvers stop, it looks at the menu camera, and it stays out
// of sight until it stands at its pose.
TEST(PlayerManager, TheMenuAvatarLooksAtTheCameraAndAppearsOnlyAtItsPose) {
  PlayerContentWorld w;
  ASSERT_TRUE(w.report.Ok()) << w.report.ToString();
  constexpr const char* kShowroomAvatar = "ShowroomAvatar";
  // Gives the avatar just the parts the checks look at: the solvers that must stop, the look-at
  // solver that must keep a target, and a renderer that the visibility controller can hide.
  w.world.Service<Engine::ContentStore>().RegisterTemplate(kShowroomAvatar, [](Engine::GameObject& root) {
    root.AddComponent<Engine::LimbIk>();
    root.AddComponent<Engine::AimIk>();
    root.AddComponent<Engine::InteractionSystem>();
    root.AddComponent<Engine::LookAtIk>();
    root.AddComponent<Engine::BoxCollider>();
    auto* renderer = root.AddComponent<Engine::Renderer>();
    auto* visibility = root.AddComponent<Cameras::VisibilityController>();
    visibility->entityRenderers.push_back({renderer, false});
  });
  // Made before the avatar is spawned, so there is a menu camera to look at when its target is
  // set.
  Engine::GameObject* menuCamera = Engine::GameObject::Create(w.world, "MenuCamera");
  menuCamera->AddComponent<Cameras::PreviewCameraController>();
  Data::AvatarData avatar;
  avatar.entityPrefabName = kShowroomAvatar;
  const Data::WorldPosition pose{{4, 0, -2}, Engine::Quaternion::Euler(0, 200, 0)};
  // The coroutine gets a pointer to the local avatar and runs over many steps, so avatar has to
  // live until processingCharacter has turned false.
  w.players->StartCoroutine(w.players->SpawnPlayerAvatar(pose, &avatar));
  ASSERT_TRUE(w.StepUntil([&] { return w.players->characterHandler->instance.Get() != nullptr; }));
  Engine::GameObject* shown = w.players->characterHandler->instance.Get();
  auto* renderer = shown->GetComponent<Engine::Renderer>();
  ASSERT_TRUE(w.StepUntil([&] { return !w.players->characterHandler->processing; }));
  w.world.Step(PlayerContentWorld::kFrame);
  // The checks below hold only in the gap between the end of the handler's loading and the placing
  // at the pose. If the avatar were already placed they would test the wrong moment, so the test
  // stops here.
  ASSERT_TRUE(w.players->processingCharacter) << "the avatar waits before it is placed";
  EXPECT_FALSE(renderer->Enabled()) << "hidden while it waits at the origin";
  EXPECT_FALSE(shown->GetComponent<Engine::LimbIk>()->Enabled());
  EXPECT_FALSE(shown->GetComponent<Engine::AimIk>()->Enabled());
  EXPECT_FALSE(shown->GetComponent<Engine::InteractionSystem>()->Enabled());
  EXPECT_EQ(shown->GetComponent<Engine::LookAtIk>()->target.Get(), &menuCamera->GetTransform());

  ASSERT_TRUE(w.StepUntil([&] { return !w.players->processingCharacter; }));
  EXPECT_TRUE(renderer->Enabled()) << "shown again at its pose";
  // Compared by distance with a small tolerance, as the placed position need not match the pose to
  // the last bit.
  EXPECT_LT((shown->GetTransform().Position() - pose.position).magnitude(), 0.001f);
}

}  // namespace
}  // namespace GameAssets::Scripts::Managers
