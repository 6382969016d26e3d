/*
 * Tests the player controller on a client that is connected to a host: input, targets, buildings,
 * view, crosshair and model hiding. Actions are called in the client's world, and their effects
 * are read from recorded server requests, recorded UI calls or the controller's own state. State
 * that the server owns, such as hit points and items, is set on the host's copy of the player, and
 * frames are stepped until the client has seen it. The last test leaves the worlds out and drives
 * ControllerWeaponAbility directly with a recording ability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/controller/ControllerWeaponAbility.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/items/BaseWeaponAbility.h"
#include "definitions/items/BuildingItem.h"
#include "definitions/items/IWeaponAbilityController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "entities/models/CharacterModelManager.h"
#include "support/ControllerWorlds.h"
#include "support/FakeControllerBuilding.h"
#include "support/NamedRecord.h"

namespace {

using TestSupport::FakeControllerBuilding;
using TestSupport::InputTape;
using Varkendel::PlayerCharacterController;
using Kind = Varkendel::IControllerBuilding::Kind;

// Keeps both copies of the one player: the client's, which the controller owns, and the host's,
// through which the tests change hit points and items.
class PlayerControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.SetReach(5, 2);
    ASSERT_TRUE(w.Start());
    // Returns the client's copy and fills in the host's through the pointer, so both have to be
    // checked before a test goes on.
    client = w.SpawnPlayer({0, 0, 0}, &host);
    ASSERT_TRUE(client && host);
    controller = w.controller;
  }
  template <class Fn>
  void OnClient(Fn&& fn) {
    Engine::World::Scope scope(w.worlds.client.world);
    fn();
  }
  // A local building piece on the client with the given kind and state.
  FakeControllerBuilding* Building(Kind kind, bool open = false, bool lockable = false, bool locked = false) {
    // The object is inactive while its components are added and its fields are set, so nothing
    // that runs on activation sees a half-prepared piece.
    Engine::World::Scope scope(w.worlds.client.world);
    FakeControllerBuilding::Register();
    Engine::GameObject* go = Engine::GameObject::Create(w.worlds.client.world, "Piece");
    go->SetActive(false);
    go->AddComponent<Varkendel::BuildingEntity>();
    auto* b = go->AddComponent<FakeControllerBuilding>();
    b->kind = kind;
    b->open = open;
    b->lockable = lockable;
    b->locked = locked;
    go->SetActive(true);
    return b;
  }
  // The controller takes entities, not the fake building part. Both sit on the same object, so one
  // leads to the other.
  static Varkendel::BaseGameEntity* EntityOf(FakeControllerBuilding* b) {
    return b->GetGameObject().GetComponent<Varkendel::BuildingEntity>();
  }
  // Holds one input frame for the given number of frames. The tape is cleared first, so nothing
  // from an earlier call is played again.
  void Play(const InputTape::Frame& frame, int frames) {
    w.tape->Clear().Add(frame, static_cast<size_t>(frames));
    w.tape->Start();
    w.worlds.clock.StepFrames(frames);
  }

  TestSupport::ControllerWorlds w;
  Varkendel::PlayerCharacterEntity* client = nullptr;
  Varkendel::PlayerCharacterEntity* host = nullptr;
  PlayerCharacterController* controller = nullptr;
};

// A refused binding must leave the current one alone: neither a foreign player nor null may raise
// an event or change the owned character.
TEST_F(PlayerControllerTest, OnlyAnOwnedEntityIsBoundAndTheControllerAnswersForIt) {
  int setups = 0, desetups = 0;
  const auto setupHandle = controller->onSetup.Add([&](Varkendel::BasePlayerCharacterController*) { ++setups; });
  const auto desetupHandle = controller->onDesetup.Add([&](Varkendel::BasePlayerCharacterController*) { ++desetups; });
  // A player of another connection: its client copy is not owned here.
  Varkendel::PlayerCharacterEntity* other = nullptr;
  // Spawned on the host without being given to this client, so the client finds a copy under the
  // same id that it does not own.
  const uint32_t otherId = w.SpawnAt<Varkendel::PlayerCharacterEntity>(w.playerTemplate, {3, 0, 0}, &other);
  OnClient([&] {
    controller->SetPlayerCharacterEntity(w.worlds.client.Find<Varkendel::PlayerCharacterEntity>(otherId));
    controller->SetPlayerCharacterEntity(nullptr);
  });
  EXPECT_EQ(setups, 0);
  EXPECT_EQ(desetups, 0);
  EXPECT_EQ(controller->OwningCharacter(), client);
  // Instance() without an argument looks in the world that is in scope, and none is here. The next
  // two checks name the client's world and do find the controller.
  EXPECT_EQ(Varkendel::IOwningCharacterController::Instance(), nullptr);  // no world in scope here
  EXPECT_EQ(w.worlds.client.world.Single<Varkendel::IOwningCharacterController>(), controller);
  EXPECT_EQ(GameAssets::Scripts::Managers::IPlayerController::Instance(w.worlds.client.world)->PlayerCharacterEntity(),
            client);
  // Binding the same owned entity again tears down before setting up.
  OnClient([&] { controller->SetPlayerCharacterEntity(client); });
  // The counters were still zero after the refused calls, so one each means that binding again is
  // a full teardown and a full setup.
  EXPECT_EQ(desetups, 1);
  EXPECT_EQ(setups, 1);
  controller->onSetup.Remove(setupHandle);
  controller->onDesetup.Remove(desetupHandle);
}

// Covers the order of the decisions: an open door is closed whatever its lock says, and the PIN is
// asked for only when the piece is closed, lockable and locked.
TEST_F(PlayerControllerTest, ActivatingABuildingOpensClosesOrAsksForThePinByItsKindAndLock) {
  struct Case {
    std::string name;
    Kind kind;
    bool open, lockable, locked;
    std::vector<std::string> requests;  // before the PIN is confirmed
    std::vector<std::string> hud;
  };
  // Two rows hold a flag that must not count. The first door is locked but open, so it closes
  // without a PIN; the second is marked locked but is not lockable, so it opens with an empty
  // password.
  const std::vector<Case> cases{
      {"open door closes", Kind::Door, true, true, true, {"CloseDoor(0)"}, {}},
      {"door without a lock opens", Kind::Door, false, false, true, {"OpenDoor(0,\"\")"}, {}},
      {"unlocked lockable door opens", Kind::Door, false, true, false, {"OpenDoor(0,\"\")"}, {}},
      {"locked door asks", Kind::Door, false, true, true, {}, {"ShowPinDialog(Enter,6)"}},
      {"storage without a lock opens", Kind::Storage, false, false, false, {"OpenStorage(0,\"\")"}, {}},
      {"locked storage asks", Kind::Storage, false, true, true, {}, {"ShowPinDialog(Enter,6)"}},
      {"workbench shows its dialog", Kind::Workbench, false, false, false, {}, {"ShowWorkbenchDialog"}},
  };
  for (const Case& c : cases) {
    FakeControllerBuilding* b = Building(c.kind, c.open, c.lockable, c.locked);
    int raised = 0;
    const auto handle = controller->onActivateBuilding.Add([&](Varkendel::BaseGameEntity*) { ++raised; });
    // Both recordings are emptied for each case, so the comparison covers the calls of this
    // activation and no older ones.
    w.requests->calls.clear();
    w.ui->calls.clear();
    OnClient([&] { controller->ActivateBuilding(EntityOf(b)); });
    EXPECT_EQ(w.requests->calls, c.requests) << c.name;
    EXPECT_EQ(w.ui->calls, c.hud) << c.name;
    // The event is raised once per activation, also when the result is only a dialog and no
    // request has been sent yet.
    EXPECT_EQ(raised, 1) << c.name;
    controller->onActivateBuilding.Remove(handle);
    // The same condition as in the rows that ask for the PIN. Confirming must send the request
    // with the typed PIN, to the door or the storage according to the kind.
    if (c.locked && !c.open && c.lockable) {
      ASSERT_TRUE(w.ui->ConfirmPin("123456")) << c.name;
      EXPECT_EQ(w.requests->calls.back(),
                std::string(c.kind == Kind::Door ? "OpenDoor" : "OpenStorage") + "(0,\"123456\")")
          << c.name;
    }
  }
}

TEST_F(PlayerControllerTest, SettingThePinDeselectsAtOnceAndSendsOnConfirm) {
  FakeControllerBuilding* b = Building(Kind::Door);
  OnClient([&] {
    controller->SetTargetEntity(EntityOf(b));
    controller->SetBuildingPassword();
  });
  // The selection is gone as soon as the dialog is up. The confirm step still reaches the right
  // building, so it cannot depend on the target at that time.
  EXPECT_EQ(controller->TargetEntity(), nullptr);
  EXPECT_EQ(w.ui->calls.back(), "ShowPinDialog(Set,6)");
  EXPECT_TRUE(w.requests->calls.empty());
  ASSERT_TRUE(w.ui->ConfirmPin("000111"));
  EXPECT_EQ(w.requests->calls, (std::vector<std::string>{"SetBuildingPassword(0,\"000111\")"}));
  // Without a selected building every action does nothing.
  w.requests->calls.clear();
  // SetBuildingPassword above has already cleared the target, so these four calls have no building
  // to act on.
  OnClient([&] {
    controller->DestroyBuilding();
    controller->LockBuilding();
    controller->UnlockBuilding();
    controller->SetBuildingPassword();
  });
  EXPECT_TRUE(w.requests->calls.empty());
}

// Confirming does not end build mode by itself. The mode ends when the item slot turns out to be
// empty, and that is noticed while frames run.
TEST_F(PlayerControllerTest, TheLastBuildingItemInSlotZeroEndsBuildModeOnTheNextFrame) {
  std::unique_ptr<BuildingItem> wall = TestSupport::Named<BuildingItem>("Wall");
  wall->maxStack = 2;
  // Host and client each have their own game data, so the item has to be added in both worlds for
  // the id to resolve on either side.
  for (TestSupport::GamePeer* peer : {&w.worlds.host, &w.worlds.client}) {
    Engine::World::Scope scope(peer->world);
    Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{wall.get()});
  }
  // One slot with a stack of two, which is why two confirmations are made below and both name slot
  // 0.
  host->SetNonEquipItems({CharacterItem::Create(*wall, 1, 2)});
  w.worlds.clock.StepFrames(5);
  FakeControllerBuilding* piece = Building(Kind::Other);
  piece->GetGameObject().SetActive(false);  // the template the preview is made from
  Varkendel::BaseGameEntity* preview = nullptr;
  OnClient([&] {
    // The hotkey names the item by its id. The controller finds it in slot 0, which
    // BuildingItemIndex confirms below.
    controller->UseHotkey(2, wall->Id(), std::nullopt);
    preview = controller->InstantiateConstructingBuilding(piece->GetGameObject());
  });
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(controller->BuildingItemIndex(), 0);
  EXPECT_EQ(w.ui->calls.back(), "ShowConstructBuildingDialog");
  OnClient([&] { controller->ConfirmBuild(); });
  // Right after the confirmation the slot is still the current one; frames have to pass before the
  // controller looks at what is left.
  EXPECT_EQ(controller->CurrentBuildingItem(), 0);
  w.worlds.clock.StepFrames(2);
  EXPECT_NE(controller->ConstructingBuildingEntity(), nullptr);  // one wall left: still building
  OnClient([&] { controller->ConfirmBuild(); });
  EXPECT_EQ(w.requests->calls, (std::vector<std::string>{"ConstructBuilding(slot 0)", "ConstructBuilding(slot 0)"}));
  // The server used both walls up.
  host->SetNonEquipItems({CharacterItem::CreateEmptySlot()});
  // Emptied so that the count at the end covers only the frames after the walls were used up.
  w.ui->calls.clear();
  w.worlds.clock.StepFrames(5);
  EXPECT_EQ(controller->ConstructingBuildingEntity(), nullptr);
  EXPECT_EQ(controller->CurrentBuildingItem(), -1);
  // Exactly one call over five frames: leaving build mode must not be repeated each frame while
  // the slot stays empty.
  EXPECT_EQ(std::count(w.ui->calls.begin(), w.ui->calls.end(), "HideConstructBuildingDialog"), 1);
}

// The preview and the remover share one place in the controller, so making either of them has to
// destroy the other.
TEST_F(PlayerControllerTest, APreviewAndTheRemoverReplaceEachOtherAndAPieceThatCannotStandIsNotBuilt) {
  FakeControllerBuilding* piece = Building(Kind::Other);
  piece->canBuild = false;
  piece->GetGameObject().SetActive(false);
  FakeControllerBuilding* remover = Building(Kind::Other);
  remover->GetGameObject().SetActive(false);
  // A Ref turns false when its object is destroyed, so it can be tested after the replacement,
  // where a plain pointer would dangle.
  Engine::Ref<Varkendel::BaseGameEntity> first;
  OnClient([&] {
    first = controller->InstantiateConstructingBuilding(piece->GetGameObject());
    controller->ConfirmBuild();  // cannot stand there
    controller->InstantiateBuildingRemover(remover->GetGameObject());
  });
  // One step is taken before the references are checked, to let the destruction of the replaced
  // object take effect.
  w.worlds.clock.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(controller->IsDestroyBuildingMode());
  // The confirmation above ran while a preview existed, so the missing request comes from canBuild
  // being false.
  EXPECT_TRUE(w.requests->calls.empty());
  Engine::Ref<Varkendel::BaseGameEntity> removerMade = controller->ConstructingBuildingEntity();
  OnClient([&] { controller->InstantiateConstructingBuilding(remover->GetGameObject()); });
  w.worlds.clock.Step();
  EXPECT_FALSE(removerMade);
  // A new preview ends the remover mode, although the piece it is made from was used as the
  // remover before.
  EXPECT_FALSE(controller->IsDestroyBuildingMode());
}

// Several held keys still give one posture: sprint together with crouch gives crouching. Releasing
// everything must not leave the last one standing.
TEST_F(PlayerControllerTest, HeldModifiersGiveOnePostureAndReleasingThemReturnsToNone) {
  struct Case {
    bool sprint, crouch, crawl;
    Varkendel::ExtraMovementState state;
  };
  const std::vector<Case> cases{{true, false, false, Varkendel::ExtraMovementState::IsSprinting},
                                {true, true, false, Varkendel::ExtraMovementState::IsCrouching},
                                {false, false, false, Varkendel::ExtraMovementState::None}};
  // Sprinting needs a character on the ground, so the state is set by hand before any input is
  // played.
  OnClient([&] { client->SetMovement(Varkendel::MovementState::IsGrounded); });  // as a movement on the ground
  for (const Case& c : cases) {
    InputTape::Frame f;
    f.state.sprint = c.sprint;
    f.state.crouch = c.crouch;
    f.state.crawl = c.crawl;
    Play(f, 2);
    EXPECT_EQ(client->LocalExtraMovementState(), c.state) << c.sprint << c.crouch << c.crawl;
  }
}

// The limit of 15 belongs to the clearing side: a target at 14.9 is kept and one at 15.0 is
// dropped.
TEST_F(PlayerControllerTest, MovingKeepsAFollowTargetCloserThanFifteenAndClearsItFromFifteenOn) {
  for (float distance : {14.9f, 15.0f}) {
    Varkendel::NpcEntity* npc = nullptr;
    const uint32_t id = w.SpawnAt<Varkendel::NpcEntity>(w.npcTemplate, {0, 0, distance}, &npc);
    auto* mine = w.worlds.client.Find<Varkendel::NpcEntity>(id);
    ASSERT_NE(mine, nullptr);
    OnClient([&] {
      controller->pointClickSetTargetImmediately = true;
      controller->SetTarget(mine, Varkendel::TargetActionType::Activate);
      controller->SetSelectedEntity(nullptr);  // a move with a selection clears the target at any distance
    });
    InputTape::Frame walk;
    walk.state.moveDelta = {1, 0};
    Play(walk, 1);
    // One expression serves both rounds: with 14.9 the target must still be there, and with 15.0
    // it must not.
    EXPECT_EQ(controller->TargetEntity() == mine, distance < 15) << distance;
    // Clears the target that the 14.9 round kept, so the second round starts without one.
    OnClient([&] { controller->ClearTarget(false); });
  }
}

// The view mode is forced to third person only for as long as the character is dead. The
// controller has to remember the earlier mode to bring it back.
TEST_F(PlayerControllerTest, DeathForcesThirdPersonAndClearsTheQueueAndLifeRestoresTheView) {
  controller->viewMode = ShooterControllerViewMode::Fps;
  w.worlds.clock.StepFrames(2);
  EXPECT_EQ(w.camera->zoomDistance, controller->fpsZoomDistance);
  // Hit points change on the host, and the client's controller acts on its own copy, so several
  // frames are needed before the effect shows.
  host->SetCurrentHp(0);
  w.worlds.clock.StepFrames(5);
  EXPECT_EQ(controller->viewMode, ShooterControllerViewMode::Tps);
  // An empty queue is a null skill together with the item index -1; both halves have to be reset.
  EXPECT_EQ(controller->QueueUsingSkill().skill, nullptr);
  EXPECT_EQ(controller->QueueUsingSkill().itemIndex, -1);
  host->SetCurrentHp(100);
  w.worlds.clock.StepFrames(5);
  EXPECT_EQ(controller->viewMode, ShooterControllerViewMode::Fps);
}

// The controller's own size and the element's size are two values. The first may pass the limit,
// and only what is written to the element is clamped.
TEST_F(PlayerControllerTest, TheCrosshairExpandsPastItsLimitButItsElementStaysClampedAndShowsWhileBuilding) {
  CrosshairSetting setting;
  setting.minSpread = 10;
  setting.maxSpread = 40;
  setting.hidden = true;
  Engine::RectTransform* element = nullptr;
  OnClient([&] {
    element = Engine::GameObject::Create(w.worlds.client.world, "Crosshair")->AddComponent<Engine::RectTransform>();
    // One below the limit of 40, so that adding 5 goes past it: the controller counts 39 + 5 = 44
    // and the element stops at 40.
    element->SetSizeDelta({39, 39});
    controller->crosshairRect = element;
    controller->UpdateCrosshair(setting, 5);
  });
  EXPECT_EQ(controller->CurrentCrosshairSize(), (Engine::Vector2{44, 44}));
  EXPECT_EQ(element->SizeDelta(), (Engine::Vector2{40, 40}));
  EXPECT_FALSE(controller->IsCrosshairShown());
  EXPECT_FALSE(element->GetGameObject().ActiveSelf()) << "a hidden setting hides the element";
  FakeControllerBuilding* piece = Building(Kind::Other);
  piece->GetGameObject().SetActive(false);
  OnClient([&] {
    controller->InstantiateConstructingBuilding(piece->GetGameObject());
    // The setting is still hidden. The preview made just before is what brings the crosshair back,
    // and a power of 0 adds no spread.
    controller->UpdateCrosshair(setting, 0);
  });
  EXPECT_TRUE(controller->IsCrosshairShown());
  EXPECT_TRUE(element->GetGameObject().ActiveSelf());
}

// A scope that hides the owner's model asks through the controller: the controller's wish stands
// beside the character's own one, which the character renews every frame.
TEST_F(PlayerControllerTest, TheControllersHideWishHidesTheOwnedModelUntilItIsWithdrawn) {
  using Models = Varkendel::CharacterModelManager;
  Models* models = client->ModelManager();
  ASSERT_NE(models, nullptr);
  Varkendel::GameEntityModel* shown = models->MainModel();
  ASSERT_NE(shown, nullptr);
  OnClient([&] { controller->SetOwningCharacterIsHide(Models::HIDE_SETTER_CONTROLLER, true); });
  // Several frames are stepped, because the character renews its own wish every frame and must not
  // overwrite the controller's.
  w.worlds.clock.StepFrames(3);
  EXPECT_TRUE(models->IsHide());
  EXPECT_EQ(shown->VisibleState(), Varkendel::EVisibleState::Invisible);
  // Only the entry of this setter is withdrawn. The model shows again because the character's own
  // wish does not hide it.
  OnClient([&] { controller->SetOwningCharacterIsHide(Models::HIDE_SETTER_CONTROLLER, false); });
  w.worlds.clock.StepFrames(3);
  EXPECT_FALSE(models->IsHide());
  EXPECT_EQ(shown->VisibleState(), Varkendel::EVisibleState::Visible);
}

// A weapon ability that records what the controller asks of it and finishes each change at once.
class RecordingAbility : public BaseWeaponAbility {
 public:
  std::vector<std::string> calls;
  void Setup(IWeaponAbilityController* c, const CharacterItem& weapon) override {
    // The base runs first, so the recording is added to the normal setup and does not replace it.
    BaseWeaponAbility::Setup(c, weapon);
    calls.emplace_back("Setup");
  }
  void Desetup() override {
    BaseWeaponAbility::Desetup();
    calls.emplace_back("Desetup");
  }
  void OnPreActivate() override { calls.emplace_back("OnPreActivate"); }
  void OnPreDeactivate() override { calls.emplace_back("OnPreDeactivate"); }
  // A single update ends a change in either direction, so a test needs no timing: Activating
  // becomes Activated, and any other state becomes Deactivated.
  WeaponAbilityState UpdateActivation(WeaponAbilityState state, float) override {
    return state == WeaponAbilityState::Activating ? WeaponAbilityState::Activated : WeaponAbilityState::Deactivated;
  }
};

// The ability needs a controller to be set up with, but this test does not look at hiding, so the
// wish is ignored.
class NoController : public IWeaponAbilityController {
 public:
  void SetOwningCharacterIsHide(uint8_t, bool) override {}
};

// A zoom must last when the equipment is set up again with the same weapon, and must end when a
// second weapon is taken in the other hand.
TEST(ControllerWeaponAbilityTest, AZoomOutlivesReEquippingTheSameWeaponButNotASecondWeapon) {
  RecordingAbility scope;
  std::unique_ptr<WeaponType> type = TestSupport::Named<WeaponType>("RifleType");
  std::unique_ptr<WeaponItem> rifle = TestSupport::Named<WeaponItem>("Rifle");
  std::unique_ptr<WeaponItem> pistol = TestSupport::Named<WeaponItem>("Pistol");
  // Both weapons share one type and only the rifle has an ability, so the pistol can matter only
  // by filling the left hand.
  rifle->weaponType = pistol->weaponType = type.get();
  rifle->weaponAbility = &scope;
  Engine::World world;
  Engine::World::Scope in(world);
  Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{rifle.get(), pistol.get()});
  const CharacterItemPtr right = CharacterItem::Create(*rifle);
  const CharacterItemPtr left = CharacterItem::Create(*pistol);
  const CharacterItem empty;
  NoController controller;
  Varkendel::ControllerWeaponAbility ability;

  ability.SetupEquipWeapons(controller, *right, empty);
  ability.Activate();
  // The first update after Activate is enough, because the recording ability finishes at once.
  ability.Update(0.1f);
  ASSERT_EQ(ability.State(), WeaponAbilityState::Activated);
  // A new CharacterItem of the same rifle, not the same object, so keeping the zoom cannot rest on
  // comparing the item's address.
  ability.SetupEquipWeapons(controller, *CharacterItem::Create(*rifle), empty);  // the same weapon again
  EXPECT_EQ(ability.State(), WeaponAbilityState::Activated);
  // No second Setup and no Desetup between: the ability was left running and was not quietly
  // restarted.
  EXPECT_EQ(scope.calls, (std::vector<std::string>{"Setup", "OnPreActivate"}));

  // The rifle is still in the right hand, so it is the filled left hand that drops the ability,
  // with a Desetup and the state back at Deactivated.
  ability.SetupEquipWeapons(controller, *right, *left);  // a weapon in each hand
  EXPECT_EQ(ability.Ability(), nullptr);
  EXPECT_EQ(ability.State(), WeaponAbilityState::Deactivated);
  EXPECT_EQ(scope.calls.back(), "Desetup");
  ability.Activate();  // nothing to activate
  EXPECT_EQ(ability.State(), WeaponAbilityState::Deactivated);
}

}  // namespace
