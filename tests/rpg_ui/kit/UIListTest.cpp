/*
 * Checks how a list turns a sequence into rows: it keeps a pool, reuses rows by position, makes
 * new ones from a template and hides those left over. The fixture's Generate records each index
 * and row the callback receives, and the tests compare these with the pool and with the
 * container's children. Further tests cover children already in the container, a missing template
 * or container, and the category filter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/ItemOperationsFixture.h"
#include "engine/core/GameObject.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "ui/kit/UIList.h"

namespace Varkendel {
namespace {

// A list over an inactive row template and an empty container; the callback writes down what
// it was handed.
class UIListTest : public ItemOpsTesting::ItemOperationsTest {
 protected:
  Engine::GameObject* prefab = nullptr;
  Engine::GameObject* container = nullptr;
  UIList* list = nullptr;
  // The two lists run in parallel: entry k of each comes from callback number k of the latest
  // Generate. A null row means the element got none.
  std::vector<int32_t> indexes;
  std::vector<Engine::GameObject*> rows;

  void SetUp() override {
    ItemOperationsTest::SetUp();
    RegisterCharacterUiComponentKinds();
    prefab = Engine::GameObject::Create(world, "RowTemplate");
    // The template is inactive, so a row found active was switched on by the list and did not
    // inherit that state.
    prefab->SetActive(false);
    container = Engine::GameObject::Create(world, "Container");
    list = Engine::GameObject::Create(world, "Window")->AddComponent<UIList>();
    list->uiPrefab = prefab;
    list->uiContainer = &container->GetTransform();
  }

  template <class T>
  void Generate(const std::vector<T>& sequence, FilterCategory category = FilterCategory::None) {
    indexes.clear();
    rows.clear();
    list->Generate<T>(sequence, category, [this](int32_t i, const T&, Engine::GameObject* row) {
      indexes.push_back(i);
      rows.push_back(row);
    });
  }
  // Reads the pool in order; an empty or destroyed entry counts as inactive.
  std::vector<bool> PoolActive() const {
    std::vector<bool> out;
    for (const auto& row : list->uis) out.push_back(row && row->ActiveSelf());
    return out;
  }
};

TEST_F(UIListTest, ReusesRowsByPositionAndOnlyGrows) {
  Generate(std::vector<int32_t>{7, 8, 9});
  ASSERT_EQ(list->uis.size(), 3u);
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(container->GetTransform().ChildCount(), 3u);
  // A copy is needed because the next Generate clears the recorded rows.
  const std::vector<Engine::GameObject*> first = rows;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i]->GetTransform().Parent(), &container->GetTransform());
    EXPECT_EQ(first[i]->GetTransform().GetSiblingIndex(), static_cast<int32_t>(i));
  }

  // Going from three elements to one keeps all three rows and only hides the last two.
  Generate(std::vector<int32_t>{1});
  EXPECT_EQ(rows, (std::vector<Engine::GameObject*>{first[0]}));
  EXPECT_EQ(PoolActive(), (std::vector<bool>{true, false, false}));

  // The three pooled rows are used again and only the fourth is new.
  Generate(std::vector<int32_t>{1, 2, 3, 4});
  ASSERT_EQ(list->uis.size(), 4u);
  EXPECT_EQ(rows[2], first[2]);
  EXPECT_EQ(PoolActive(), (std::vector<bool>{true, true, true, true}));

  Generate(std::vector<int32_t>{});
  EXPECT_TRUE(indexes.empty());
  EXPECT_EQ(PoolActive(), (std::vector<bool>{false, false, false, false}));

  Generate(std::vector<int32_t>{5, 6});
  list->HideAll();
  EXPECT_EQ(PoolActive(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(UIListTest, ContainerChildrenLaidOutAheadGoOnceUnlessKept) {
  struct Case {
    bool keep;
    // Two generated rows, plus the sample if it is kept: 2 or 3.
    size_t childrenAfterFrame;
  };
  for (const Case c : {Case{false, 2}, Case{true, 3}}) {
    SCOPED_TRACE(c.keep);
    Engine::GameObject* box = Engine::GameObject::Create(world, "Box");
    Engine::GameObject* sample = Engine::GameObject::Create(world, "Sample");
    sample->GetTransform().SetParent(&box->GetTransform());
    UIList* l = Engine::GameObject::Create(world, "Other")->AddComponent<UIList>();
    l->uiPrefab = prefab;
    l->uiContainer = &box->GetTransform();
    l->doNotRemoveContainerChildren = c.keep;
    // A null callback is accepted; the rows are still made.
    l->Generate<int32_t>({1, 2}, FilterCategory::None, nullptr);
    // The child count is read after a frame because a destroyed object may stay until the frame
    // ends.
    world.Step(0.1f);
    EXPECT_EQ(box->GetTransform().ChildCount(), c.childrenAfterFrame);
    EXPECT_EQ(l->removedContainerChildren, !c.keep);
    // New rows follow whatever stayed.
    EXPECT_EQ(&box->GetTransform().GetChild(c.childrenAfterFrame - 1)->GetGameObject(), l->uis[1].Get());
    // Children placed later are never removed.
    Engine::GameObject* late = Engine::GameObject::Create(world, "Late");
    // Added after the first Generate, so the second one would destroy it if the clean-up ran every
    // time.
    late->GetTransform().SetParent(&box->GetTransform());
    l->Generate<int32_t>({1}, FilterCategory::None, nullptr);
    world.Step(0.1f);
    EXPECT_FALSE(late->IsDestroyed());
  }
}

TEST_F(UIListTest, WithoutTemplateOrContainerElementsStillReachTheCallback) {
  // Leaves one row in the pool, which the first element can still use once the template is gone.
  Generate(std::vector<int32_t>{1});
  list->uiPrefab = nullptr;
  Generate(std::vector<int32_t>{1, 2, 3});
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_NE(rows[0], nullptr);
  EXPECT_EQ(rows[1], nullptr);
  EXPECT_EQ(rows[2], nullptr);
  list->uiPrefab = prefab;
  list->uiContainer = nullptr;
  Generate(std::vector<int32_t>{1, 2});
  // A missing container blocks new rows just as a missing template does, and the pool stays at
  // one.
  EXPECT_EQ(rows[1], nullptr);
  EXPECT_EQ(list->uis.size(), 1u);
}

TEST_F(UIListTest, CategoryDecidesOnlyWhetherNewRowsAreMade) {
  ore->filterCategory = FilterCategory::Material;
  sword->filterCategory = FilterCategory::Weapon;
  const std::vector<CharacterItemPtr> items = {CharacterItem::Create(*sword), CharacterItem::Create(*ore),
                                               CharacterItem::Create(*sword), CharacterItem::Create(*ore)};
  // The pool is empty, so each element depends on the filter: the swords at 0 and 2 get no row,
  // while the ores at 1 and 3 get pool rows 0 and 1.
  Generate(items, FilterCategory::Material);
  EXPECT_EQ(indexes, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(rows[0], nullptr);
  EXPECT_NE(rows[1], nullptr);
  EXPECT_EQ(rows[2], nullptr);
  EXPECT_NE(rows[3], nullptr);
  ASSERT_EQ(list->uis.size(), 2u);  // pool positions drift from element indexes

  // The pool is reused for the leading elements whatever their category.
  Generate(items, FilterCategory::Material);
  // Elements 0 and 1 now take the two pooled rows, although element 0 is a sword. Element 2 finds
  // the pool used up and is filtered out, and element 3, an ore, adds a third row.
  EXPECT_EQ(rows[0], list->uis[0].Get());
  EXPECT_EQ(rows[1], list->uis[1].Get());
  EXPECT_EQ(rows[2], nullptr);
  EXPECT_NE(rows[3], nullptr);
  EXPECT_EQ(list->uis.size(), 3u);

  // Items without a definition and elements that are not character items never make a row.
  list->uis.clear();
  Generate(std::vector<CharacterItemPtr>{CharacterItem::Create(987654, 1, 1), nullptr}, FilterCategory::Material);
  Generate(std::vector<std::string>{"a", "b"}, FilterCategory::Material);
  // This sees only the second Generate, as each call clears the list; the empty pool below covers
  // both.
  EXPECT_EQ(rows, (std::vector<Engine::GameObject*>{nullptr, nullptr}));
  EXPECT_TRUE(list->uis.empty());
}

}  // namespace
}  // namespace Varkendel
