/*
 * Drives a ZoomWeaponAbility through a WeaponAbilityDriver and a test controller, and checks what
 * the zoom changes on that controller. Equipping a weapon sets the ability up, a toggle starts or
 * reverses the zoom, world steps advance it, and death, a weapon change or a release ends it. The
 * ability object is shared by several weapons and itself keeps the controller and the zoom
 * progress, so tests with several controllers release one before the next takes over.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ItemTestWorld.h"
#include "TestZoomController.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/items/ZoomWeaponAbility.h"

namespace ItemTesting {
namespace {

using Varkendel::GameInstance;
using State = WeaponAbilityState;
using View = ShooterControllerViewMode;

class ZoomWeaponAbilityTest : public ItemTestWorld {
 protected:
  // These initializers run in declaration order. rifles and zoom must stay above the weapons,
  // because MakeWeapon reads rifles and is handed zoom.
  WeaponType* rifles = Make<WeaponType>("Rifle");
  ZoomWeaponAbility* zoom = MakeZoom("RifleScope", "ScopeReticle", true);
  WeaponItem* scopedRifle = MakeWeapon("ScopedRifle", zoom);
  WeaponItem* otherScopedRifle = MakeWeapon("OtherScopedRifle", zoom);
  WeaponItem* plainRifle = MakeWeapon("PlainRifle", nullptr);
  WeaponItem* pistol = MakeWeapon("Pistol", nullptr);
  CharacterItemPtr emptyHand = std::make_shared<CharacterItem>();

  ZoomWeaponAbility* MakeZoom(const std::string& name, const std::string& reticle, bool hideModel) {
    auto* z = Make<ZoomWeaponAbility>(name);
    z->zoomCrosshair = Engine::AssetReference(reticle);
    z->disableRenderersOnZoom = hideModel;
    return z;
  }
  WeaponItem* MakeWeapon(const std::string& name, BaseWeaponAbility* ability) {
    auto* w = Make<WeaponItem>(name);
    w->weaponType = rifles;
    w->weaponAbility = ability;
    GameInstance::AddItems(std::vector<BaseItem*>{w});
    return w;
  }
  TestZoomController* MakeController(bool withScopeImage = true) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "PlayerController");
    auto* c = go->AddComponent<TestZoomController>();
    c->Build(withScopeImage);
    return c;
  }
  // A controller holding `weapon` alone, stepped once so it is running.
  TestZoomController* Holding(WeaponItem* weapon, bool withScopeImage = true) {
    TestZoomController* c = MakeController(withScopeImage);
    c->driver.OnEquipWeaponsChanged(*c, *CharacterItem::Create(*weapon), *emptyHand);
    world.Step(0.1f);
    return c;
  }
  // A failed ASSERT leaves this helper but not the calling test, so the test's own checks still
  // run afterwards.
  void ZoomFully(TestZoomController& c) {
    c.driver.ToggleWeaponAbility();
    world.StepFrames(8, 0.1f);
    ASSERT_EQ(c.driver.GetWeaponAbilityState(), State::Activated);
  }
  // Everything the zoom touches is as it was before it started.
  static void ExpectAtRest(const TestZoomController& c) {
    EXPECT_EQ(c.driver.GetWeaponAbilityState(), State::Deactivated);
    // 60 is the controller's third-person value, so this check fits controllers that were in Tps
    // before the zoom.
    EXPECT_EQ(c.Fov(), 60.0f);
    EXPECT_EQ(c.viewMode, View::Tps);
    EXPECT_EQ(c.rotationSpeedScale, 1.0f);
    EXPECT_FALSE(c.ScopeShown());
    EXPECT_FALSE(c.hideCrosshair);
    EXPECT_FALSE(c.ModelHidden());
  }
};

// Frames of 0.1 s: each zoom lasts 8 frames, accelerating from the field of view reached so far.
TEST_F(ZoomWeaponAbilityTest, ScriptedZoomInOutReversalsAndDeath) {
  enum class Act : uint8_t { Frame, Input, Die };
  // One act and the values expected right after it. The table is a single script: each row starts
  // from the state that the row above left behind.
  struct Row {
    Act act;
    State state;
    float fov;
    View view;
    float rotation;
    bool scope;  // scope image shown and the normal crosshair hidden
    bool modelHidden;
    bool exact;  // a landing: the field of view is the target itself
  };
  // Each 0.1 s frame adds 0.125 to the interpolation time, and the field of view moves by that
  // fraction of the distance left. From 60 towards 20 this gives 60 - 40 * 0.125 = 55, then 55 -
  // 35 * 0.25 = 46.25, then 46.25 - 26.25 * 0.375 = 36.40625, and the eighth frame reaches 1 and
  // lands on 20. A reversal restarts the time but keeps the current field of view: 36.40625 +
  // 23.59375 * 0.125 = 39.355469.
  const Row rows[] = {
      // zoom in
      {Act::Input, State::Activating, 60, View::Fps, 0.5f, false, false, true},
      {Act::Frame, State::Activating, 55, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 46.25f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 36.40625f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 28.203125f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 23.076172f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 20.769043f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 20.096130f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activated, 20, View::Fps, 0.5f, true, true, true},
      {Act::Frame, State::Activated, 20, View::Fps, 0.5f, true, true, true},
      // zoom out: the view mode and rotation come back at once, the scope on the next frame
      {Act::Input, State::Deactivating, 20, View::Tps, 1, true, true, true},
      {Act::Frame, State::Deactivating, 25, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 33.75f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 43.59375f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 51.796875f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 56.923828f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 59.230957f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 59.903870f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivated, 60, View::Tps, 1, false, false, true},
      // zoom in again, reversed mid-way twice
      {Act::Input, State::Activating, 60, View::Fps, 0.5f, false, false, true},
      {Act::Frame, State::Activating, 55, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 46.25f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 36.40625f, View::Fps, 0.5f, true, true, false},
      {Act::Input, State::Deactivating, 36.40625f, View::Tps, 1, true, true, false},
      {Act::Frame, State::Deactivating, 39.355469f, View::Tps, 1, false, false, false},
      {Act::Frame, State::Deactivating, 44.516602f, View::Tps, 1, false, false, false},
      {Act::Input, State::Activating, 44.516602f, View::Fps, 0.5f, false, false, false},
      {Act::Frame, State::Activating, 41.452026f, View::Fps, 0.5f, true, true, false},
      {Act::Frame, State::Activating, 36.089020f, View::Fps, 0.5f, true, true, false},
      // death mid-zoom ends it at once
      {Act::Die, State::Deactivated, 60, View::Tps, 1, false, false, true},
      {Act::Frame, State::Deactivated, 60, View::Tps, 1, false, false, true},
  };
  TestZoomController* c = Holding(scopedRifle);
  ExpectAtRest(*c);
  int32_t index = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << index++);
    switch (row.act) {
      case Act::Frame: world.Step(0.1f); break;
      case Act::Input: c->driver.ToggleWeaponAbility(); break;
      case Act::Die: c->driver.OnDead(); break;
    }
    EXPECT_EQ(c->driver.GetWeaponAbilityState(), row.state);
    // Values on the way carry rounding, but a landing must hit the target exactly, so errors
    // cannot build up over repeated zooms.
    if (row.exact) EXPECT_EQ(c->Fov(), row.fov);
    else EXPECT_NEAR(c->Fov(), row.fov, 1e-3f);
    EXPECT_EQ(c->viewMode, row.view);
    EXPECT_EQ(c->rotationSpeedScale, row.rotation);
    EXPECT_EQ(c->ScopeShown(), row.scope);
    EXPECT_EQ(c->hideCrosshair, row.scope);
    EXPECT_EQ(c->ModelHidden(), row.modelHidden);
  }
  // The picture stays set after the zoom ends; the inactive image object is what hides it.
  EXPECT_EQ(c->zoomCrosshair->sprite, "ScopeReticle");
}

// A 1.0 s step would carry the interpolation time to 1.25. The zoom must stop on 20 without
// overshoot and reset the time to 0, so that zooming out starts from the beginning.
TEST_F(ZoomWeaponAbilityTest, OneLongFrameFinishesTheTransitionOnTheTarget) {
  TestZoomController* c = Holding(scopedRifle);
  c->driver.ToggleWeaponAbility();
  world.Step(1.0f);
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Activated);
  EXPECT_EQ(c->Fov(), 20.0f);
  EXPECT_EQ(zoom->currentZoomInterpTime, 0.0f);
  c->driver.ToggleWeaponAbility();
  world.Step(0.5f);  // 0.625 of the way
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Deactivating);
  world.Step(0.5f);
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Deactivated);
  EXPECT_EQ(c->Fov(), 60.0f);
}

// The controller passes the world's scaled deltaTime to its driver. At time scale 0.5 a 0.1 s
// frame counts as 0.05 s and adds 0.0625, so 8 frames reach 0.5 and 16 reach 1.
TEST_F(ZoomWeaponAbilityTest, ZoomRunsOnScaledFrameTime) {
  TestZoomController* c = Holding(scopedRifle);
  world.GetTime().timeScale = 0.5f;
  c->driver.ToggleWeaponAbility();
  world.StepFrames(8, 0.1f);  // 0.4 s of game time: half-way in time
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Activating);
  world.StepFrames(8, 0.1f);
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Activated);
}

// Without a scope image only the field of view and the rotation speed change.
TEST_F(ZoomWeaponAbilityTest, WithoutAScopeImageTheViewAndCrosshairStay) {
  zoom->zoomCrosshair = Engine::AssetReference();
  TestZoomController* c = Holding(scopedRifle);
  c->driver.ToggleWeaponAbility();
  for (int32_t frame = 1; frame <= 8; ++frame) {
    SCOPED_TRACE(frame);
    world.Step(0.1f);
    EXPECT_EQ(c->viewMode, View::Tps);
    EXPECT_FALSE(c->hideCrosshair);
    EXPECT_FALSE(c->ScopeShown());
    EXPECT_EQ(c->rotationSpeedScale, 0.5f);
    EXPECT_TRUE(c->ModelHidden());  // hiding the model does not depend on the scope image
  }
  EXPECT_EQ(c->Fov(), 20.0f);
  EXPECT_EQ(c->zoomCrosshair->sprite, "");
  c->driver.ToggleWeaponAbility();
  world.StepFrames(8, 0.1f);
  ExpectAtRest(*c);
}

// The mode is remembered when the zoom starts, so it has to be set before the toggle. With a scope
// image the zoom forces Fps; without one the mode stays. Either way the second toggle restores it
// at once, before a frame has run.
TEST_F(ZoomWeaponAbilityTest, ZoomingOutRestoresTheViewModeFromBeforeTheZoom) {
  struct Case {
    View before;
    bool scopeImage;
    View whileZoomed;
  };
  const Case cases[] = {
      {View::Tps, true, View::Fps},
      {View::Fps, true, View::Fps},
      {View::Tps, false, View::Tps},
      {View::Fps, false, View::Fps},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "before " << static_cast<int>(k.before) << " scope " << k.scopeImage);
    zoom->zoomCrosshair = k.scopeImage ? Engine::AssetReference("ScopeReticle") : Engine::AssetReference();
    TestZoomController* c = Holding(scopedRifle);
    // Sets the mode alone, while the camera stays at 60. Zooming out aims at the field of view of
    // the restored mode, so the Fps rows end on 45 and not where they began.
    c->viewMode = k.before;
    c->driver.ToggleWeaponAbility();
    world.StepFrames(8, 0.1f);
    EXPECT_EQ(c->viewMode, k.whileZoomed);
    c->driver.ToggleWeaponAbility();
    EXPECT_EQ(c->viewMode, k.before);
    world.StepFrames(8, 0.1f);
    EXPECT_EQ(c->viewMode, k.before);
    // Zooming out lands on the normal field of view of the restored mode.
    EXPECT_EQ(c->Fov(), k.before == View::Fps ? 45.0f : 60.0f);
    // Earlier controllers stay in the world and keep being stepped, so each lets go of the shared
    // ability before the next row.
    c->driver.Release();
  }
}

TEST_F(ZoomWeaponAbilityTest, DyingWhileZoomedRestoresEverything) {
  TestZoomController* c = Holding(scopedRifle);
  ZoomFully(*c);
  EXPECT_TRUE(c->ScopeShown());
  EXPECT_TRUE(c->ModelHidden());
  const int32_t updates = c->updateCameraSettingsCalls;
  c->driver.OnDead();
  // No frame runs in between: death must restore everything within the call.
  ExpectAtRest(*c);
  EXPECT_EQ(c->updateCameraSettingsCalls, updates + 1);
  // Dying again with nothing under way does not reach the ability.
  c->driver.OnDead();
  EXPECT_EQ(c->updateCameraSettingsCalls, updates + 1);
  // The ability stays set up: the next zoom works as the first.
  c->driver.ToggleWeaponAbility();
  world.StepFrames(8, 0.1f);
  EXPECT_EQ(c->driver.GetWeaponAbilityState(), State::Activated);
  EXPECT_EQ(c->Fov(), 20.0f);
}

// The ability is given for a weapon in the right hand while the left hand is empty. A second
// weapon takes it away, and a scoped weapon in the left hand does not count.
TEST_F(ZoomWeaponAbilityTest, OnlyALoneRightHandWeaponGivesItsAbility) {
  struct Case {
    const char* name;
    WeaponItem* right;
    WeaponItem* left;
    bool hasAbility;
  };
  const Case cases[] = {
      {"scoped rifle alone", scopedRifle, nullptr, true},
      {"scoped rifle with a pistol", scopedRifle, pistol, false},
      {"scoped rifle in the left hand", nullptr, scopedRifle, false},
      {"rifle without ability", plainRifle, nullptr, false},
      {"empty hands", nullptr, nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestZoomController* c = MakeController();
    CharacterItemPtr right = k.right ? CharacterItem::Create(*k.right) : emptyHand;
    CharacterItemPtr left = k.left ? CharacterItem::Create(*k.left) : emptyHand;
    c->driver.OnEquipWeaponsChanged(*c, *right, *left);
    EXPECT_EQ(c->driver.GetWeaponAbility(), k.hasAbility ? zoom : nullptr);
    EXPECT_EQ(c->initialZoomCrosshairCalls, k.hasAbility ? 1 : 0);
    if (k.hasAbility) {
      EXPECT_EQ(zoom->Controller(), c);
      EXPECT_EQ(zoom->Weapon().id, right->id);
    }
    // The input does nothing without an ability.
    c->driver.ToggleWeaponAbility();
    EXPECT_EQ(c->driver.GetWeaponAbilityState(), k.hasAbility ? State::Activating : State::Deactivated);
    c->driver.Release();
    EXPECT_EQ(zoom->Controller(), nullptr);
  }
}

// A weapon change ends a zoom under way, whatever the new weapons give.
TEST_F(ZoomWeaponAbilityTest, ChangingWeaponsMidZoomEndsTheZoom) {
  struct Case {
    const char* name;
    WeaponItem* right;
    WeaponItem* left;
    bool keepsAbility;
  };
  // In the second row the new weapon brings the same ability object. The driver keeps it and its
  // controller, but the running zoom must still end.
  const Case cases[] = {
      {"rifle without ability", plainRifle, nullptr, false},
      {"another rifle with the same scope", otherScopedRifle, nullptr, true},
      {"the scoped rifle and a pistol", scopedRifle, pistol, false},
      {"empty hands", nullptr, nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestZoomController* c = Holding(scopedRifle);
    c->driver.ToggleWeaponAbility();
    // Three frames bring the field of view to about 36.4, so a zoom that was not ended would show
    // in the checks.
    world.StepFrames(3, 0.1f);
    ASSERT_EQ(c->driver.GetWeaponAbilityState(), State::Activating);
    CharacterItemPtr right = k.right ? CharacterItem::Create(*k.right) : emptyHand;
    CharacterItemPtr left = k.left ? CharacterItem::Create(*k.left) : emptyHand;
    c->driver.OnEquipWeaponsChanged(*c, *right, *left);
    ExpectAtRest(*c);
    EXPECT_EQ(c->driver.GetWeaponAbility(), k.keepsAbility ? zoom : nullptr);
    EXPECT_EQ(zoom->Controller(), k.keepsAbility ? c : nullptr);
    EXPECT_EQ(c->initialZoomCrosshairCalls, 1);  // the shared ability is not set up again
    // Further frames must not resume the old transition.
    world.StepFrames(3, 0.1f);
    ExpectAtRest(*c);
    c->driver.Release();
  }
}

// The mode remembered at a zoom's start is used once; a later weapon change keeps the mode the
// player chose after that zoom.
TEST_F(ZoomWeaponAbilityTest, AViewModeChosenAfterAZoomSurvivesAWeaponChange) {
  TestZoomController* c = Holding(scopedRifle);
  ZoomFully(*c);
  c->driver.ToggleWeaponAbility();
  world.StepFrames(8, 0.1f);
  // Mimics a player who switched to first person. The test camera does not follow viewMode, so its
  // field of view is set by hand.
  c->viewMode = View::Fps;
  c->camera->fieldOfView = 45;
  c->driver.OnEquipWeaponsChanged(*c, *CharacterItem::Create(*plainRifle), *emptyHand);
  // A mode still remembered from the finished zoom would bring Tps back here.
  EXPECT_EQ(c->viewMode, View::Fps);
  EXPECT_EQ(c->Fov(), 45.0f);
}

TEST_F(ZoomWeaponAbilityTest, SetupPreparesTheScopeImage) {
  TestZoomController* c = Holding(scopedRifle);
  EXPECT_EQ(c->initialZoomCrosshairCalls, 1);
  EXPECT_TRUE(c->zoomCrosshair->preserveAspect);
  EXPECT_FALSE(c->zoomCrosshair->raycastTarget);
  EXPECT_FALSE(c->ScopeShown());
  EXPECT_EQ(c->zoomCrosshair->sprite, "");  // the picture is handed over when a zoom starts
  // No frame is stepped: the toggle itself hands over the sprite, while the image is not shown
  // until the next frame.
  c->driver.ToggleWeaponAbility();
  EXPECT_EQ(c->zoomCrosshair->sprite, "ScopeReticle");
}

// Switching to Fps and hiding the crosshair depend on the ability's own scope reference, not on
// whether the controller has an image to show it in. Both changes therefore happen here with
// zoomCrosshair null.
TEST_F(ZoomWeaponAbilityTest, AControllerWithoutAScopeImageStillZooms) {
  TestZoomController* c = Holding(scopedRifle, false);
  ZoomFully(*c);
  EXPECT_EQ(c->Fov(), 20.0f);
  EXPECT_EQ(c->viewMode, View::Fps);
  EXPECT_TRUE(c->hideCrosshair);
}

// Setup rejects a controller that is null or lacks the zoom interface, and must leave no
// controller behind. The activation steps that need one then throw logic_error, while the two
// cleanup calls are allowed without a setup.
TEST_F(ZoomWeaponAbilityTest, MisuseIsAFaultInCode) {
  TestPlainController plain;
  CharacterItemPtr rifle = CharacterItem::Create(*scopedRifle);
  EXPECT_THROW(zoom->Setup(&plain, *rifle), std::invalid_argument);
  EXPECT_THROW(zoom->Setup(nullptr, *rifle), std::invalid_argument);
  EXPECT_EQ(zoom->Controller(), nullptr);
  EXPECT_THROW(zoom->OnPreActivate(), std::logic_error);
  EXPECT_THROW(zoom->UpdateActivation(State::Activating, 0.1f), std::logic_error);
  EXPECT_THROW(zoom->OnPreDeactivate(), std::logic_error);
  EXPECT_NO_THROW(zoom->ForceDeactivated());  // nothing was changed, nothing to restore
  EXPECT_NO_THROW(zoom->Desetup());

  // A controller that cannot zoom gets no ability from the driver either.
  WeaponAbilityDriver driver;
  // The driver lets the exception through and must end up with no ability, so that a later toggle
  // or death finds nothing half set up.
  EXPECT_THROW(driver.OnEquipWeaponsChanged(plain, *rifle, *emptyHand), std::invalid_argument);
  EXPECT_EQ(driver.GetWeaponAbility(), nullptr);
  EXPECT_EQ(driver.GetWeaponAbilityState(), State::Deactivated);
}

// A controller that goes away drops its ability, which another controller can then take.
TEST_F(ZoomWeaponAbilityTest, ADestroyedControllerReleasesItsAbility) {
  TestZoomController* first = Holding(scopedRifle);
  ZoomFully(*first);
  // The controller's OnDestroy releases the driver, which ends the zoom and frees the shared
  // ability.
  world.Destroy(&first->GetGameObject());
  world.Step(0.1f);
  EXPECT_EQ(zoom->Controller(), nullptr);
  // A mode left over from the first controller could otherwise be applied to the second one.
  EXPECT_FALSE(zoom->preActivateViewMode.has_value());

  TestZoomController* second = Holding(scopedRifle);
  EXPECT_EQ(zoom->Controller(), second);
  ZoomFully(*second);
  EXPECT_EQ(second->Fov(), 20.0f);
}

}  // namespace
}  // namespace ItemTesting
