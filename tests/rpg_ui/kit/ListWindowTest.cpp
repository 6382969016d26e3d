#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "rpg_ui/kit/SelectionTestRows.h"
#include "support/FakeAudioManager.h"
#include "ui/kit/KitComponentKinds.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UISelectionRebuild.h"

namespace SelectionTesting {
namespace {

using Varkendel::UISelectionMode;

// A row that selects itself when its button is clicked, as a list window's rows do.
class ClickRow : public TestRow {
 public:
  template <class V>
  void Fields(V& v) {
    TestRow::Fields(v);
  }

 protected:
  void Awake() override {
    TestRow::Awake();
    // Added in Awake and not in Generate, so a row that is reused for another record keeps a
    // single listener and one click selects once. A row without a button is left without a
    // listener.
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickSelect(); });
  }
};

// Ties the manager to this record and row type, so its selected rows come back as ClickRow and
// their Data() can be read without a cast.
class RowManager : public Varkendel::UISelectionManagerT<TestRecord, ClickRow> {
 public:
  template <class V>
  void Fields(V& v) {
    UISelectionManager::Fields(v);
  }
};

// A list window over pooled rows made from a template with a marker child; every action goes
// through the UI driver, and the audio stand-in counts the clicks.
class ListWindow : public ::testing::TestWithParam<UISelectionMode> {
 protected:
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  FakeAudioManager* audio = nullptr;
  RowManager* manager = nullptr;
  Varkendel::UIList* list = nullptr;

  void SetUp() override {
    Varkendel::RegisterKitComponentKinds();
    // Component kinds outlive a fixture, and SetUp runs again for each mode, so the row's kind is
    // registered only when it is not yet known.
    if (!Engine::ComponentTypes::Find("ClickRow")) Engine::Content::RegisterComponent<ClickRow>("ClickRow");
    audio = Engine::GameObject::Create(world, "Audio")->AddComponent<FakeAudioManager>();
    Engine::GameObject* window = Engine::GameObject::Create(world, "Window");
    Engine::RectTransform::Ensure(*window).SetSizeDelta({800, 600});
    window->AddComponent<Engine::Canvas>();
    Engine::GameObject* rows = Engine::GameObject::Create(world, "Rows");
    rows->GetTransform().SetParent(&window->GetTransform(), false);
    Engine::RectTransform::Ensure(*rows).SetSizeDelta({800, 600});

    Engine::GameObject* prefab = Engine::GameObject::Create(world, "RowTemplate");
    // The template stays switched off and outside the window; the rows that are clicked are its
    // copies under Rows.
    prefab->SetActive(false);
    Engine::RectTransform::Ensure(*prefab).SetSizeDelta({300, 50});
    prefab->AddComponent<Engine::Image>();
    prefab->AddComponent<Engine::Button>();
    Engine::GameObject* marker = Engine::GameObject::Create(world, "Selected");
    marker->GetTransform().SetParent(&prefab->GetTransform(), false);
    // The marker is a child of the template, so a copied row must point at its own copy of it:
    // Markers() reads one below each row.
    prefab->AddComponent<ClickRow>()->objectSelected = marker;

    manager = window->AddComponent<RowManager>();
    manager->selectionMode = GetParam();
    list = window->AddComponent<Varkendel::UIList>();
    list->uiPrefab = prefab;
    list->uiContainer = &rows->GetTransform();
  }

  // The window's list: one row per record, named by its id and laid out top down.
  void Generate(const std::vector<int>& ids) {
    std::vector<TestRecord> records;
    for (int id : ids) records.push_back({id, "record" + std::to_string(id)});
    list->Generate<TestRecord>(
        records, FilterCategory::None, [this](int32_t index, const TestRecord& record, Engine::GameObject* row) {
          // Named anew on each run because rows are reused by position: the first row is Row1 at
          // first and Row5 after the rebuild. With the old name a click by id would reach another
          // record.
          row->SetName("Row" + std::to_string(record.id));
          // Index 0 lies at 250 and index 4 at 10. The step of 60 leaves a gap of 10 between rows
          // 50 high, so a click cannot land on a neighbour.
          Engine::RectTransform::Ensure(*row).SetAnchoredPosition({0, 250.0f - 60.0f * static_cast<float>(index)});
          auto* entry = row->GetComponent<ClickRow>();
          entry->SetData(record);
          manager->Add(entry);
        });
    // Part of Generate, so the rebuild too has its rows through a frame before the remembered
    // record is selected.
    world.Step(1.0f / 60);
  }

  void Click(int id) { EXPECT_TRUE(ui.Click("Window/Rows/Row" + std::to_string(id))) << id; }

  // Ids 1 to 5: whether each row's marker shows.
  std::string Markers() {
    // Read by id and not by position, so the string for one selection is the same before and after
    // the records change order.
    std::string s;
    for (int id = 1; id <= 5; ++id) s += ui.IsActive("Window/Rows/Row" + std::to_string(id) + "/Selected") ? '1' : '0';
    return s;
  }
  std::vector<int> SelectedIds() const {
    std::vector<int> ids;
    for (ClickRow* row : manager->GetSelectedUIs()) ids.push_back(row->Data().id);
    return ids;
  }
};

TEST_P(ListWindow, ClicksThenARebuildThatReselectsByKey) {
  Generate({1, 2, 3, 4, 5});
  for (int id : {2, 4, 4, 3}) Click(id);
  struct Expected {
    const char* markers;
    std::vector<int> selected;
  };
  // With several allowed, the clicks give 2, then 2 and 4, then 2 alone as the second click on 4
  // takes it out, then 2 and 3. In the other two modes the click on 3 leaves only 3.
  const Expected expected = GetParam() == UISelectionMode::SelectSingle ? Expected{"00100", {3}}
                            : GetParam() == UISelectionMode::Toggle     ? Expected{"00100", {3}}
                                                                        : Expected{"01100", {2, 3}};
  EXPECT_EQ(Markers(), expected.markers);
  EXPECT_EQ(SelectedIds(), expected.selected);
  ASSERT_NE(manager->SelectedUI(), nullptr);
  // The last row clicked is the current one in every mode, also when 2 is still selected beside
  // it.
  EXPECT_EQ(manager->SelectedUI()->Data().id, 3);
  EXPECT_EQ(audio->Count("Click"), 4u);

  // The records come back in another order, one of them new: the rows are reused by position
  // and the record with the remembered key is clicked again.
  Varkendel::RebuildSelection(
      *manager, [](const TestRecord& r) { return r.name; },
      [this] {
        // Record 3 moves from index 2 to index 1, and the row that showed it now shows 1. Only a
        // key taken from the record, here its name, can find it again; a kept row or index would
        // select the wrong one.
        Generate({5, 3, 1, 4, 2});
      });
  ASSERT_NE(manager->SelectedUI(), nullptr);
  EXPECT_EQ(manager->SelectedUI()->Data().id, 3);
  // Just one key is remembered, so after the rebuild 2 is no longer selected even in the mode that
  // allows several.
  EXPECT_EQ(SelectedIds(), std::vector<int>{3});
  EXPECT_EQ(Markers(), "00100");
  // Selecting again goes through the row's click and sounds like one: four by hand and one from
  // the rebuild.
  EXPECT_EQ(audio->Count("Click"), 5u);
  // Five and not ten: the rows added by the second Generate do not pile up on those of the first.
  EXPECT_EQ(manager->Count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Modes, ListWindow,
                         ::testing::Values(UISelectionMode::SelectSingle, UISelectionMode::Toggle,
                                           UISelectionMode::SelectMultiple),
                         [](const auto& info) {
                           switch (info.param) {
                             case UISelectionMode::SelectSingle: return std::string("SelectSingle");
                             case UISelectionMode::Toggle: return std::string("Toggle");
                             // Leaves the switch for the return below, so the function has a value
                             // on every path. The names become part of the test names, which must
                             // be unique and made of letters and digits.
                             case UISelectionMode::SelectMultiple: break;
                           }
                           return std::string("SelectMultiple");
                         });

}  // namespace
}  // namespace SelectionTesting
