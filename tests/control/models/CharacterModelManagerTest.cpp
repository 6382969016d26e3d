/*
 * Checks how a character's manager chooses which of its models is active and how that model is
 * shown. Build assembles a character with a main model, two seat models and, on request, a
 * first-person template. The tests then change seat, hide wishes or first-person mode on the
 * manager and read the effect from the stub models. The last test covers a model that has no
 * manager at all.
 */
#include <gtest/gtest.h>

#include <memory>

#include "definitions/driving/VehicleData.h"
#include "engine/assets/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "entities/models/CharacterModelKinds.h"
#include "entities/models/CharacterModelManager.h"
#include "kinds/types/GameEntityTypes.h"
#include "support/StubCharacterModel.h"

namespace {

using GameAssets::Scripts::Data::VehicleData;
using TestSupport::StubCharacterModel;
using Varkendel::CharacterModelManager;
using Varkendel::EVisibleState;

// A character with its main model, two seat models for a sedan and an optional first-person
// template.
class CharacterModelManagerTest : public ::testing::Test {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  std::unique_ptr<VehicleData> sedan = std::make_unique<VehicleData>();
  // The van is left out of vehicleModels on purpose, so it stands for a vehicle without seat
  // models.
  std::unique_ptr<VehicleData> van = std::make_unique<VehicleData>();
  Engine::GameObject* root = nullptr;
  CharacterModelManager* manager = nullptr;
  StubCharacterModel* main = nullptr;
  StubCharacterModel* driver = nullptr;
  StubCharacterModel* passenger = nullptr;
  Engine::GameObject* fpsTemplate = nullptr;

  // Needs root to exist already, since the new object is parented to it before the model component
  // is added.
  StubCharacterModel* AddModel(const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&root->GetTransform());
    return go->AddComponent<StubCharacterModel>();
  }

  // Called by the tests instead of SetUp because they differ on the first-person template, and the
  // missing main model test assembles its own character.
  void Build(bool withFpsTemplate) {
    static const bool registered = [] {
      Varkendel::RegisterCharacterModelKinds();
      Engine::Content::RegisterComponent<StubCharacterModel>("ManagerTestModel");
      return true;
    }();
    (void)registered;
    sedan->SetName("Sedan");
    van->SetName("Van");
    if (withFpsTemplate) {
      // Made before the manager is configured, because fpsModelPrefab is copied from this pointer.
      // Without a template the pointer stays null.
      fpsTemplate = Engine::GameObject::Create(world, "Arms");
      fpsTemplate->SetActive(false);
      fpsTemplate->AddComponent<StubCharacterModel>();
    }
    root = Engine::GameObject::Create(world, "Character");
    // The character stays off until the manager's fields are set. Switched on earlier, the manager
    // could start without its main model, which it reports as an error.
    root->SetActive(false);
    root->AddComponent<Engine::NetworkIdentity>()->SetAssetId("Character");
    root->AddComponent<Varkendel::BaseCharacterEntity>();
    manager = root->AddComponent<CharacterModelManager>();
    main = AddModel("Main");
    driver = AddModel("Driver");
    passenger = AddModel("Passenger");
    manager->mainModel = main;
    manager->fpsModelPrefab = fpsTemplate;
    manager->fpsModelPositionOffsets = {0, 1.5f, 0.2f};
    // The position in the list is the seat number: in the sedan, seat 0 is the driver and seat 1
    // the passenger. The second entry has a null vehicle, which the manager has to cope with.
    manager->vehicleModels = {{sedan.get(), {driver, passenger}}, {nullptr, {passenger}}};
    root->SetActive(true);
  }
};

// Sets a dead, walking look at speed 1.5 on the main model, then moves between seats to see that
// look carried over and each switch made once.
TEST_F(CharacterModelManagerTest, SeatsSwitchModelsOnceAndHandTheLookOver) {
  Build(false);
  ASSERT_EQ(manager->ActiveModel(), main);
  main->SetIsDead(true);
  main->SetMoveAnimationSpeedMultiplier(1.5f);
  main->SetMovementState(Varkendel::MovementState::Forward, Varkendel::ExtraMovementState::IsWalking, {});

  manager->UpdatePassengingVehicle(sedan.get(), 1);
  EXPECT_EQ(manager->ActiveModel(), passenger);
  EXPECT_TRUE(passenger->IsDead());
  EXPECT_EQ(passenger->MoveSpeedMultiplier(), 1.5f);
  EXPECT_EQ(passenger->GetExtraMovementState(), Varkendel::ExtraMovementState::IsWalking);
  EXPECT_EQ(passenger->equipmentContainers.size(), main->equipmentContainers.size())
      << "a seat model uses the main model's containers";

  manager->UpdatePassengingVehicle(sedan.get(), 0);
  EXPECT_EQ(manager->ActiveModel(), driver);

  // Read just before leaving the sedan, so the single extra movement update below can come only
  // from the return to foot.
  const int32_t moves = main->moveAnimations;
  manager->UpdatePassengingVehicle(nullptr, 0);
  EXPECT_EQ(manager->ActiveModel(), main);
  EXPECT_EQ(main->moveAnimations, moves + 1) << "handed back once";
  manager->UpdatePassengingVehicle(nullptr, 0);
  manager->UpdatePassengingVehicle(nullptr, 0);
  EXPECT_EQ(main->moveAnimations, moves + 1) << "further on-foot frames do nothing";
}

TEST_F(CharacterModelManagerTest, UnlistedVehiclesAndSeatsShowTheMainModel) {
  Build(false);
  manager->ActiveModel();
  struct Case {
    VehicleData* vehicle;
    uint8_t seat;
  };
  // The van has no entry, and seat 2 lies past the sedan's two models, seats 0 and 1. Both must
  // fall back to the main model.
  for (const Case& c : {Case{van.get(), 0}, Case{sedan.get(), 2}}) {
    // Each case starts from the passenger model, so reaching the main model takes a real switch
    // and cannot pass just by staying there.
    manager->UpdatePassengingVehicle(sedan.get(), 1);
    manager->UpdatePassengingVehicle(c.vehicle, c.seat);
    EXPECT_EQ(manager->ActiveModel(), main) << c.vehicle->Name() << " seat " << int{c.seat};
  }
}

TEST_F(CharacterModelManagerTest, AnyHideWishHidesTheCharacter) {
  Build(false);
  manager->SetIsHide(CharacterModelManager::HIDE_SETTER_ENTITY, true);
  // Each setter keeps its own wish, so a false from the controller must not cancel the entity's
  // true.
  manager->SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, false);
  EXPECT_TRUE(manager->IsHide());
  EXPECT_EQ(main->VisibleState(), EVisibleState::Invisible);
  manager->SetIsHide(CharacterModelManager::HIDE_SETTER_ENTITY, false);
  EXPECT_EQ(main->VisibleState(), EVisibleState::Visible);
  manager->SetIsFps(true);
  // First person is already on here, so the result shows that hiding takes priority over the Fps
  // state.
  manager->SetIsHide(CharacterModelManager::HIDE_SETTER_CONTROLLER, true);
  EXPECT_EQ(main->VisibleState(), EVisibleState::Invisible) << "hidden wins over first person";
}

// With no template there is nothing to instantiate and the call returns null, but switching first
// person on and off must still change the main model's visible state.
TEST_F(CharacterModelManagerTest, FirstPersonWithoutAModelOnlyHidesTheFirstPersonGroup) {
  Build(false);
  EXPECT_EQ(manager->InstantiateFpsModel(&root->GetTransform()), nullptr);
  manager->SetIsFps(true);
  EXPECT_EQ(main->VisibleState(), EVisibleState::Fps);
  EXPECT_EQ(manager->FpsModel(), nullptr);
  manager->SetIsFps(false);
  EXPECT_EQ(main->VisibleState(), EVisibleState::Visible);
}

TEST_F(CharacterModelManagerTest, FirstPersonModelIsPlacedFedAndShownOnlyInFirstPerson) {
  Build(true);
  auto weapons = std::make_shared<EquipWeapons>();
  // The weapons go to the main model before the first-person model exists, so the new model can
  // get them only by being fed the current look.
  main->SetEquipWeapons(weapons);
  Varkendel::BaseCharacterModel* fps = manager->InstantiateFpsModel(&root->GetTransform());
  ASSERT_NE(fps, nullptr);
  EXPECT_EQ(manager->FpsModel(), fps);
  EXPECT_TRUE(fps->IsFpsModel());
  EXPECT_FALSE(fps->IsMainModel());
  // The expected position is the offset assigned in Build, measured from the parent passed in.
  EXPECT_EQ(fps->GetTransform().LocalPosition(), (Engine::Vector3{0, 1.5f, 0.2f}));
  // Compares shared pointers, so the first-person model must hold the very same weapons object,
  // not an equal copy.
  EXPECT_EQ(fps->EquipWeaponsState(), weapons);

  manager->SetIsFps(true);
  EXPECT_TRUE(fps->GetGameObject().ActiveSelf());
  EXPECT_EQ(main->VisibleState(), EVisibleState::Fps);
  manager->SetIsFps(false);
  EXPECT_FALSE(fps->GetGameObject().ActiveSelf());
}

// Skips Build to leave mainModel unset. Switching the object on must log exactly one error, and
// neither reading the active model nor updating the seat may log another.
TEST_F(CharacterModelManagerTest, AMissingMainModelIsReportedOnceAtCreation) {
  Engine::LogCapture log;
  root = Engine::GameObject::Create(world, "Nobody");
  root->SetActive(false);
  root->AddComponent<Engine::NetworkIdentity>()->SetAssetId("Nobody");
  root->AddComponent<Varkendel::BaseCharacterEntity>();
  manager = root->AddComponent<CharacterModelManager>();
  root->SetActive(true);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't find main model"));
  EXPECT_EQ(manager->ActiveModel(), nullptr);
  manager->UpdatePassengingVehicle(sedan.get(), 0);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

// A model used on its own must answer yes to both questions, whereas the instantiated first-person
// model above says it is not the main one.
TEST(CharacterModelWithoutManagerTest, CountsAsMainAndFirstPersonModel) {
  Engine::World world;
  Engine::World::Scope scope(world);
  auto* model = Engine::GameObject::Create(world, "Loose")->AddComponent<StubCharacterModel>();
  EXPECT_TRUE(model->IsMainModel());
  EXPECT_TRUE(model->IsFpsModel());
}

}  // namespace
