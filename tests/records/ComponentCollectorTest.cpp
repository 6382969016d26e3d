/*
 * Checks that a register component files the text components of its own object in lists kept by
 * actual type, and that those lists forget destroyed entries. The collector is reached through
 * static calls and is not tied to one World, so exact sizes in one test depend on components of an
 * earlier world having dropped out.
 */
#include <gtest/gtest.h>

#include "base/utils/ComponentCollector.h"
#include "engine/core/Engine.h"

namespace Varkendel {
namespace {

class TextWrapper : public Engine::Behaviour {};
class FancyTextWrapper : public TextWrapper {};
// Registers for the base type, yet must also pick up FancyTextWrapper and file it under the
// derived type.
class TextWrapperRegister : public BaseComponentRegister<TextWrapper> {};

TEST(ComponentCollectorTest, RegisterFilesComponentsUnderTheirActualType) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* go = Engine::GameObject::Create(world, "Texts");
  // Kept inactive while it is put together, so the register starts work with both texts and the
  // child already in place.
  go->SetActive(false);
  auto* plain = go->AddComponent<TextWrapper>();
  auto* fancy = go->AddComponent<FancyTextWrapper>();
  Engine::GameObject* child = Engine::GameObject::Create(world, "Child");
  child->GetTransform().SetParent(&go->GetTransform());
  child->AddComponent<TextWrapper>();
  go->AddComponent<TextWrapperRegister>();
  go->SetActive(true);

  auto& plainList = ComponentCollector::Get(typeid(TextWrapper));
  auto& fancyList = ComponentCollector::Get(typeid(FancyTextWrapper));
  ASSERT_EQ(plainList.size(), 1u);  // not the child's
  EXPECT_EQ(plainList[0].Get(), plain);
  ASSERT_EQ(fancyList.size(), 1u);
  EXPECT_EQ(fancyList[0].Get(), fancy);

  EXPECT_TRUE(ComponentCollector::Remove(fancy));
  EXPECT_TRUE(ComponentCollector::Get(typeid(FancyTextWrapper)).empty());
  // The child's text was never filed, so removing it reports false and leaves the list of its type
  // as it was. Asking for a type nobody filed gives an empty list.
  auto* stranger = child->GetComponent<TextWrapper>();
  EXPECT_FALSE(ComponentCollector::Remove(stranger));
  EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 1u);
  EXPECT_TRUE(ComponentCollector::Get(typeid(int)).empty());
}

// Registers never take their components back, so a list read after one is destroyed has lost
// it: rows made and destroyed again and again never grow the list.
TEST(ComponentCollectorTest, ReadingAListDropsDestroyedComponents) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::GameObject* kept = Engine::GameObject::Create(world, "Kept");
  auto* keptText = kept->AddComponent<TextWrapper>();
  kept->AddComponent<TextWrapperRegister>();
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* row = Engine::GameObject::Create(world, "Row");
    row->AddComponent<TextWrapper>();
    row->AddComponent<TextWrapperRegister>();
    EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 2u);
    Engine::Destroy(row);
    // The step lets the destruction take effect before the list is read. The size goes from 2,
    // kept and row, back to 1 in every round.
    world.Step(1.0f / 60);
    EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 1u);
  }
  ASSERT_EQ(ComponentCollector::Get(typeid(TextWrapper)).size(), 1u);
  EXPECT_EQ(ComponentCollector::Get(typeid(TextWrapper))[0].Get(), keptText);
}

}  // namespace
}  // namespace Varkendel
