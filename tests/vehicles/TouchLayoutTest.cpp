/*
 * Follows a touch control's position, scale and alpha between the screen, the layout editor and
 * the preference store. The fixture builds a HUD control and an editor page whose "Gas" control
 * has the same save key, so an edit can be traced from one to the other. Opening the page starts
 * edit mode; closing it stores the layout and updates the HUD. The tests also cover out-of-range
 * stored values, calls outside edit mode, and dragging with the sliders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "systems/touch/MobileInputConfig.h"
#include "systems/touch/MobileInputConfigManager.h"

namespace GameAssets::Scripts::Input {
namespace {

using Engine::Vector2;

// Touch controls over the preference store of a folder of the test's own: the gameplay HUD's
// "Gas" control, and the layout editor page with "Gas" and "Brake" under it (closed at first).
struct TouchWorld : ::testing::Test {
  // Declared before the world, so the folder is removed after it. It also outlasts each world that
  // Open() replaces, which is how a layout reaches the next game.
  TempFolder folder;
  std::unique_ptr<Engine::World> world;
  MobileInputConfig* hudGas = nullptr;
  MobileInputConfigManager* editor = nullptr;
  MobileInputConfig* editorGas = nullptr;
  MobileInputConfig* editorBrake = nullptr;

  TouchWorld() { Open(); }

  void Open() {
    // Replacing the world ends the previous one, so the control pointers below must all be set
    // again; a pointer copied before a second Open() must not be used after it.
    world = std::make_unique<Engine::World>();
    Engine::World::Scope scope(*world);
    // The root is set before any control exists, so the first load already reads the test's own
    // folder.
    world->Service<Engine::StorageService>().SetRoot(folder.Path());
    hudGas = Control("HudGas", "Gas", {300, 100}, nullptr);
    Engine::GameObject* page = Engine::GameObject::Create(*world, "LayoutPage");
    page->SetActive(false);
    editor = page->AddComponent<MobileInputConfigManager>();
    editorGas = Control("EditGas", "Gas", {300, 100}, page);
    editorBrake = Control("EditBrake", "Brake", {100, 100}, page);
    world->Step(0.02f);
  }
  MobileInputConfig* Control(const char* name, const char* key, Vector2 defaultPosition, Engine::GameObject* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(*world, name);
    // Inactive while its key and default are filled in, so the control wakes with both in place.
    // Under the closed page, the later activation takes effect only when the page opens.
    go->SetActive(false);
    Engine::RectTransform::Ensure(*go);
    if (parent) go->GetTransform().SetParent(&parent->GetTransform(), false);
    auto* control = go->AddComponent<MobileInputConfig>();
    control->saveKey = key;
    control->defaultPosition = defaultPosition;
    go->SetActive(true);
    return control;
  }
  Engine::PreferenceStore& Store() { return world->Service<Engine::StorageService>().Preferences(); }
  void OpenEditor(bool open) {
    Engine::World::Scope scope(*world);
    editor->GetGameObject().SetActive(open);
    world->Step(0.02f);
  }
};

TEST_F(TouchWorld, ALayoutEditedAndClosedIsStoredShownEverywhereAndLoadedNextTime) {
  EXPECT_EQ(hudGas->CurrentPosition(), (Vector2{300, 100}));
  EXPECT_FLOAT_EQ(hudGas->CurrentScale(), 1);
  EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), 0.5f);
  // Showing the defaults writes nothing to the store.
  EXPECT_FALSE(Store().HasKey("Gas_X"));

  OpenEditor(true);
  EXPECT_EQ(MobileInputConfigManager::Instance(*world), editor);
  EXPECT_TRUE(editorGas->isEditMode);
  EXPECT_FALSE(hudGas->isEditMode);
  editorGas->SetCurrentPosition({250, 140});
  editorGas->SetScale(1.5f);
  editorGas->SetAlpha(0.8f);
  OpenEditor(false);
  EXPECT_EQ(MobileInputConfigManager::Instance(*world), nullptr);
  EXPECT_FALSE(editorGas->isEditMode);
  EXPECT_FLOAT_EQ(Store().GetFloat("Gas_X"), 250);
  EXPECT_FLOAT_EQ(Store().GetFloat("Gas_BTN_SCALE"), 1.5f);
  // Brake was not edited, yet its alpha is stored: closing saves the page's other controls too.
  EXPECT_FLOAT_EQ(Store().GetFloat("Brake_BTN_ALPHA"), 0.5f);
  // The HUD's control shares the key: it shows the edited layout at once.
  EXPECT_EQ(hudGas->CurrentPosition(), (Vector2{250, 140}));
  EXPECT_FLOAT_EQ(hudGas->CurrentScale(), 1.5f);
  EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), 0.8f);

  Open();  // the next game
  // `hudGas` is now the new world's control, so these values can only have come from the store.
  EXPECT_EQ(hudGas->CurrentPosition(), (Vector2{250, 140}));
  EXPECT_FLOAT_EQ(hudGas->CurrentScale(), 1.5f);
  EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), 0.8f);

  // A reset shows the defaults; closing the editor stores them.
  OpenEditor(true);
  editor->ResetConfig();
  EXPECT_EQ(editorGas->CurrentPosition(), (Vector2{300, 100}));
  EXPECT_FLOAT_EQ(Store().GetFloat("Gas_X"), 250) << "nothing stored before closing";
  OpenEditor(false);
  EXPECT_FLOAT_EQ(Store().GetFloat("Gas_X"), 300);
  EXPECT_FLOAT_EQ(hudGas->CurrentScale(), 1);
  EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), 0.5f);
}

TEST_F(TouchWorld, StoredScaleAndAlphaLoadInsideTheirRanges) {
  struct Case {
    float scale, alpha;
    float shownScale, shownAlpha;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Scale is held to 0.5 to 2 and alpha to 0.1 to 1, so 3 shows as 2 and 0.05 as 0.1. NaN falls
  // back to the defaults, 1 and 0.5; a plain clamp would let it through, because comparisons with
  // NaN are false.
  for (const Case c : {Case{3, 0.05f, 2, 0.1f}, Case{0.1f, 7, 0.5f, 1}, Case{nan, nan, 1, 0.5f}}) {
    SCOPED_TRACE(c.scale);
    Store().SetFloat("Gas_BTN_SCALE", c.scale);
    Store().SetFloat("Gas_BTN_ALPHA", c.alpha);
    // The values were written straight to the store, so the control has to be told to load them.
    hudGas->LoadScale();
    hudGas->LoadAlpha();
    EXPECT_FLOAT_EQ(hudGas->CurrentScale(), c.shownScale);
    EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), c.shownAlpha);
  }
}

TEST_F(TouchWorld, OutsideEditModeOnlyTheOnScreenSettersWork) {
  hudGas->SetCurrentPosition({10, 10});
  hudGas->SavePosition();
  hudGas->SaveScale();
  hudGas->ResetPosition();
  Engine::PointerEventData drag;
  drag.position = {0, 0};
  hudGas->OnBeginDrag(drag);
  drag.position = {50, 0};
  hudGas->OnDrag(drag);
  // The position set directly stays. A working reset would have put it back at (300, 100), and a
  // working drag would have moved it by 50.
  EXPECT_EQ(hudGas->CurrentPosition(), (Vector2{10, 10}));
  EXPECT_FALSE(Store().HasKey("Gas_X"));
  EXPECT_FALSE(Store().HasKey("Gas_BTN_SCALE"));
  // The setters keep the same ranges as loading: 3 becomes 2 and 0.05 becomes 0.1.
  hudGas->SetScale(3);
  hudGas->SetAlpha(0.05f);
  EXPECT_FLOAT_EQ(hudGas->CurrentScale(), 2);
  EXPECT_FLOAT_EQ(hudGas->CurrentAlpha(), 0.1f);
}

TEST_F(TouchWorld, InTheEditorADragMovesTheControlAndTheSlidersFollowTheSelection) {
  Engine::World::Scope scope(*world);
  auto slider = [&](const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(*world, name);
    Engine::RectTransform::Ensure(*go);
    return go->AddComponent<Engine::Slider>();
  };
  editor->scaleSlider = slider("Scale");
  editor->alphaSlider = slider("Alpha");
  // With this set, the end of a drag stores the position while the page is still open.
  editorBrake->autoSave = true;
  OpenEditor(true);

  const Engine::Vector3 start = editorBrake->GetTransform().Position();
  Engine::PointerEventData e;
  e.position = {10, 10};
  // Pressing a control selects it, which ties the sliders to it.
  editorBrake->OnPointerDown(e);
  editorBrake->OnBeginDrag(e);
  e.position = {40, 30};
  editorBrake->OnDrag(e);
  e.position = {45, 30};
  editorBrake->OnDrag(e);
  editorBrake->OnEndDrag(e);
  // The control moves by the pointer's travel, (30, 20) and then (5, 0), not to the pointer
  // itself, so grabbing it off centre causes no jump.
  EXPECT_EQ(editorBrake->GetTransform().Position(), (start + Engine::Vector3{35, 20, 0}));
  EXPECT_FLOAT_EQ(Store().GetFloat("Brake_X"), editorBrake->CurrentPosition().x) << "stored at the drag's end";

  EXPECT_FLOAT_EQ(editor->scaleSlider->MinValue(), 0.5f);
  EXPECT_FLOAT_EQ(editor->alphaSlider->Value(), 0.5f) << "the selection itself changes nothing";
  editor->scaleSlider->SetValue(1.75f);
  editor->alphaSlider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(editorBrake->CurrentScale(), 1.75f);
  EXPECT_FLOAT_EQ(editorBrake->CurrentAlpha(), 0.3f);

  editorGas->OnPointerDown(e);  // another control: the sliders leave the first one
  editor->scaleSlider->SetValue(0.6f);
  // If the sliders still drove the first control as well, Brake would now be at 0.6.
  EXPECT_FLOAT_EQ(editorBrake->CurrentScale(), 1.75f);
  EXPECT_FLOAT_EQ(editorGas->CurrentScale(), 0.6f);
}

}  // namespace
}  // namespace GameAssets::Scripts::Input
