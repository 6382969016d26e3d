/*
 * Tests two UI helpers of GenericUtils inside a small world: the check for a focused input field,
 * and the stretching of one rectangle over its parent. The focus check remembers the fields it
 * found, so the order of creating fields, calling it and switching scenes decides the results.
 */
#include <gtest/gtest.h>

#include "base/utils/GenericUtils.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Varkendel {
namespace {

class GenericUtilsUiTest : public ::testing::Test {
 protected:
  Engine::InputField* MakeField(const char* name, Engine::Scene* scene = nullptr, bool active = true) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name, scene);
    // The active state is set before the field is added, so a hidden field never exists on an
    // active object.
    go->SetActive(active);
    return go->AddComponent<Engine::InputField>();
  }
  Engine::World world;
  // Takes world by reference, so it is declared after it and is destroyed first.
  Engine::World::Scope scope{world};
};

TEST_F(GenericUtilsUiTest, FocusTestKeepsItsListUntilTheActiveSceneChanges) {
  Engine::InputField* first = MakeField("Name");
  Engine::InputField* hidden = MakeField("Hidden", nullptr, false);
  // This first call builds the remembered list, so both fields have to exist by now.
  EXPECT_FALSE(GenericUtils::IsFocusInputField());
  first->ActivateInputField();
  EXPECT_TRUE(GenericUtils::IsFocusInputField());
  first->DeactivateInputField();

  // Fields of inactive objects are listed too.
  hidden->GetGameObject().SetActive(true);
  hidden->ActivateInputField();
  EXPECT_TRUE(GenericUtils::IsFocusInputField());
  hidden->DeactivateInputField();

  // Made after the list was built: not seen while the scene stays active.
  Engine::InputField* late = MakeField("Late");
  late->ActivateInputField();
  EXPECT_FALSE(GenericUtils::IsFocusInputField());

  Engine::Scene& other = world.CreateScene("Other");
  Engine::InputField* there = MakeField("There", &other);
  // Changing the active scene makes the next call build a new list, which then includes the field
  // made in the new scene.
  world.SetActiveScene(other);
  EXPECT_FALSE(GenericUtils::IsFocusInputField());  // the late field belongs to the old scene
  there->ActivateInputField();
  EXPECT_TRUE(GenericUtils::IsFocusInputField());
}

TEST_F(GenericUtilsUiTest, StretchToParentCoversIt) {
  Engine::GameObject* parentObject = Engine::GameObject::Create(world, "Panel");
  Engine::RectTransform& parent = Engine::RectTransform::Ensure(*parentObject);
  parent.SetSizeDelta({300, 200});
  Engine::GameObject* childObject = Engine::GameObject::Create(world, "Cover");
  Engine::RectTransform& child = Engine::RectTransform::Ensure(*childObject);
  // Size, pivot and position start away from the expected results, so the helper has to reset each
  // of them.
  child.SetSizeDelta({10, 10});
  child.SetPivot({0, 1});
  childObject->GetTransform().SetPosition({500, 500, 0});

  GenericUtils::SetAndStretchToParentSize(&child, &parent);
  EXPECT_EQ(childObject->GetTransform().Parent(), &parentObject->GetTransform());
  EXPECT_EQ(childObject->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 0}));
  EXPECT_EQ(child.AnchorMin(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(child.AnchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(child.Pivot(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(child.SizeDelta(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(child.AnchoredPosition(), (Engine::Vector2{0, 0}));
  // With the anchors at the parent's corners and a zero size delta, the size is the parent's own
  // 300 by 200.
  EXPECT_EQ(child.Size(), (Engine::Vector2{300, 200}));

  // Either argument may be null; the calls only have to return normally.
  GenericUtils::SetAndStretchToParentSize(nullptr, &parent);
  GenericUtils::SetAndStretchToParentSize(&child, nullptr);
}

}  // namespace
}  // namespace Varkendel
