/*
 * Steps a small world by hand to check two things: that an AI driver is placed in a seat and takes
 * hold of the controls, and that an avatar's ragdoll is bound to its skeleton, laid down, put away
 * and destroyed. The base fixture supplies the world and helpers for child objects and controls.
 * The second fixture derives from it and builds an avatar with a ragdoll template before its tests
 * run. Effects that belong to an update are read after world.Step, while the results of direct
 * state calls are read straight away.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/InteractionSystem.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/SeatedVehicle.h"
#include "systems/avatar/AiDriver.h"
#include "systems/avatar/AvatarComponentKinds.h"
#include "systems/avatar/CharacterRagdoll.h"
#include "systems/avatar/SeatLimbs.h"
#include "systems/camera/VisibilityController.h"

namespace GameAssets::Scripts::Avatar::Character {
namespace {

using Engine::LimbEffector;
using Engine::Vector3;

struct AvatarWorld : ::testing::Test {
  Engine::World world;
  // Members are destroyed in reverse order, so the scope ends while the world it refers to still
  // exists. Keep it below world.
  Engine::World::Scope scope{world};

  AvatarWorld() { RegisterAvatarComponentKinds(); }
  Engine::GameObject* Child(Engine::GameObject& parent, const char* name, const Vector3& local = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    // The parent is set before the position, so local is measured from the parent.
    go->GetTransform().SetParent(&parent.GetTransform(), false);
    go->GetTransform().SetLocalPosition(local);
    return go;
  }
  Engine::InteractionObject* Control(const char* name) {
    return Engine::GameObject::Create(world, name)->AddComponent<Engine::InteractionObject>();
  }
};

TEST_F(AvatarWorld, ADriverTakesOnlyTheControlsItsSeatHasAndLetsGoOnTheFollowingFrame) {
  TestSupport::SeatedVehicle& car = TestSupport::SeatedVehicle::Create(world, 1);
  car.Root().SetPosition({10, 0, 0});
  Varkendel::VehicleSeat& seat = car.Seat(0);
  seat.passengingTransform = car.Anchor("Seat", {-0.4f, 0.5f, 0});
  seat.leftHandInteractionObject = Control("WheelLeft");
  seat.rightHandInteractionObject = Control("WheelRight");

  Engine::GameObject* model = Engine::GameObject::Create(world, "Driver");
  model->AddComponent<Engine::LimbIk>();
  auto* system = model->AddComponent<Engine::InteractionSystem>();
  auto* driver = model->AddComponent<AiDriver>();
  world.Step(0.02f);
  EXPECT_EQ(model->GetTransform().Position(), Vector3::zero) << "no car yet: left where it is";
  driver->SetVehicleEntity(&car);
  world.Step(0.02f);
  EXPECT_LT((model->GetTransform().Position() - seat.passengingTransform->Position()).magnitude(), 1e-5f);
  // The car stands at x = 10 and the seat anchor at local x = -0.4, so the driver ends at 9.6.
  EXPECT_NEAR(model->GetTransform().Position().x, 9.6f, 1e-5f);
  EXPECT_EQ(system->Holding(LimbEffector::LeftHand), seat.leftHandInteractionObject.Get());
  EXPECT_TRUE(system->IsInInteraction(LimbEffector::RightHand));
  // The seat was given objects for the two hands and none for the feet, so no foot interaction may
  // start.
  EXPECT_FALSE(system->IsInInteraction(LimbEffector::LeftFoot));
  EXPECT_FALSE(system->IsInInteraction(LimbEffector::RightFoot));
  EXPECT_TRUE(model->GetComponent<Engine::LimbIk>()->IsActive(LimbEffector::LeftHand));

  // Getting out: the running limbs lose their objects; the interactions stop at the next update.
  SeatLimbs limbs = driver->Limbs();
  // The update is called by hand below, not through world.Step, so that the state between the
  // release and the update can be seen: the hand still counts as interacting.
  limbs.ReleaseRunning();
  EXPECT_TRUE(system->IsInInteraction(LimbEffector::LeftHand));
  limbs.UpdateIkInteraction(*system);
  EXPECT_FALSE(system->IsInInteraction(LimbEffector::LeftHand));
  EXPECT_FALSE(system->IsInInteraction(LimbEffector::RightHand));
}

// An avatar with a skeleton (two objects named "Spine": the deeper one is the later match) and a
// ragdoll template whose first child is its hips.
struct RagdollWorld : AvatarWorld {
  // The base fixture is complete before these initialisers run, so world can already be used here.
  Engine::GameObject* avatar = Engine::GameObject::Create(world, "Avatar");
  Engine::GameObject* cameraTarget = Engine::GameObject::Create(world, "RagdollCameraTarget");
  Engine::GameObject* firstSpine = nullptr;
  Engine::GameObject* lastSpine = nullptr;
  Cameras::VisibilityController* visibility = nullptr;
  CharacterRagdoll* ragdoll = nullptr;

  RagdollWorld() {
    Engine::GameObject* hips = Child(*avatar, "Hips", {0, 1, 0});
    firstSpine = Child(*hips, "Spine");
    lastSpine = Child(*firstSpine, "Spine");
    visibility = avatar->AddComponent<Cameras::VisibilityController>();

    Engine::GameObject* prefab = Engine::GameObject::Create(world, "AvatarRagdoll");
    // The template stays inactive; the tests look at the instance that the component reports, not
    // at this object.
    prefab->SetActive(false);
    auto* body = prefab->AddComponent<Engine::Ragdoll>();
    Engine::GameObject* bodyHips = Child(*prefab, "Hips", {0, 1, 0});
    Engine::GameObject* bodySpine = Child(*bodyHips, "Spine", {0, 0.3f, 0});
    // The avatar's skeleton has no "Tail", so this muscle covers the case of a joint that finds no
    // bone.
    Engine::GameObject* tail = Child(*bodyHips, "Tail");
    // The targets start as null, so one that is set later must have come from the binding.
    body->muscles = {
        {&bodyHips->GetTransform(), nullptr}, {&bodySpine->GetTransform(), nullptr}, {&tail->GetTransform(), nullptr}};

    avatar->GetTransform().SetPosition({5, 0, 5});
    // The turn gives the followed bone a rotation other than identity. Without it, the check that
    // the camera target does not turn would prove nothing.
    avatar->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The component is added and its fields filled while the avatar is inactive, so its start-up
    // finds the prefab, visibility controller and camera target in place once the avatar is
    // activated.
    avatar->SetActive(false);
    ragdoll = avatar->AddComponent<CharacterRagdoll>();
    ragdoll->ragdollPrefab = prefab;
    ragdoll->visibilityController = visibility;
    ragdoll->ragdollCameraTarget = &cameraTarget->GetTransform();
    avatar->SetActive(true);
    world.Step(0.02f);
  }
  // Dereferences without a check, so call it while the ragdoll instance exists: after the
  // fixture's first step and before the avatar is destroyed.
  Engine::Ragdoll& Body() const { return *ragdoll->RagdollInstance(); }
};

TEST_F(RagdollWorld, TheReadyRagdollIsBoundByJointNameAndPutAway) {
  // An ASSERT, because Body() below needs the instance and the test must stop here if there is
  // none.
  ASSERT_TRUE(ragdoll->Initiated());
  Engine::Ragdoll& body = Body();
  EXPECT_FALSE(body.GetGameObject().ActiveSelf());
  EXPECT_EQ(body.State(), Engine::RagdollState::Alive);
  EXPECT_EQ(body.targetRoot.Get(), &avatar->GetTransform());
  EXPECT_EQ(body.muscles[0].target->GetGameObject().Name(), "Hips");
  EXPECT_EQ(body.muscles[1].target.Get(), &lastSpine->GetTransform()) << "the last match wins";
  EXPECT_EQ(body.muscles[2].target.Get(), nullptr) << "no bone of that name";
  EXPECT_EQ(ragdoll->cameraFollowBone->GetGameObject().Name(), "Hips");
  EXPECT_EQ(body.GetGameObject().Layer(), CharacterRagdoll::kRagdollLayer);
  EXPECT_EQ(ragdoll->cameraFollowBone->GetGameObject().Layer(), CharacterRagdoll::kRagdollLayer);
}

TEST_F(RagdollWorld, DeathLaysTheRagdollDownOnceAndTheCameraFollowsItsHipsWithoutTurning) {
  // States are passed as numbers: 1 is dead, 2 is frozen, 0 is alive again, and 3 is out of range
  // and throws.
  ragdoll->SetRagdollState(1);
  EXPECT_TRUE(Body().GetGameObject().ActiveSelf());
  EXPECT_TRUE(Body().IsDead());
  EXPECT_TRUE(visibility->disabled);
  world.Step(0.02f);
  // Read after a step, since following the bone is part of the frame update and not of the state
  // call.
  EXPECT_EQ(cameraTarget->GetTransform().Position(), ragdoll->cameraFollowBone->Position());
  EXPECT_EQ(cameraTarget->GetTransform().Rotation(), Engine::Quaternion::identity);
  EXPECT_NE(ragdoll->cameraFollowBone->Rotation(), Engine::Quaternion::identity);

  // Dead again changes nothing; frozen is only recorded.
  visibility->disabled = false;
  // The flag was cleared by hand just before. If the repeated call ran the death handling again,
  // it would be set once more.
  ragdoll->SetRagdollState(1);
  EXPECT_FALSE(visibility->disabled);
  ragdoll->SetRagdollState(2);
  EXPECT_EQ(ragdoll->currentState, Engine::RagdollState::Frozen);
  EXPECT_TRUE(Body().IsDead());
  EXPECT_TRUE(Body().GetGameObject().ActiveSelf());

  ragdoll->SetRagdollState(0);
  EXPECT_FALSE(Body().GetGameObject().ActiveSelf());
  EXPECT_FALSE(Body().IsDead());
  EXPECT_FALSE(visibility->disabled);
  EXPECT_THROW(ragdoll->SetRagdollState(3), std::out_of_range);

  // The ragdoll goes with the avatar.
  Engine::Ref<Engine::GameObject> instance = &Body().GetGameObject();
  // The reference is taken before this call because Body() goes through the avatar's component. A
  // Ref tests false once its object is destroyed, which shows after the step.
  Engine::Destroy(avatar);
  world.Step(0.02f);
  EXPECT_FALSE(instance);
}

}  // namespace
}  // namespace GameAssets::Scripts::Avatar::Character
