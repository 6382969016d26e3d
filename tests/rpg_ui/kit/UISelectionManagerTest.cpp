/*
 * Checks how a selection manager reacts to clicks, index calls and rebuilds in its three modes,
 * and when a row recomputes, redraws and runs its hooks. Most of the selection rules sit in one
 * table: each case fills a manager with three rows, runs a few actions and compares the event log,
 * the selected row and the markers. Separate tests cover lookups, the click sound, restoring a
 * selection after a rebuild, untyped data and the redraw timing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "rpg_ui/kit/SelectionTestRows.h"
#include "support/FakeAudioManager.h"
#include "ui/kit/UISelectionRebuild.h"

namespace SelectionTesting {
namespace {

using Varkendel::UISelectionMode;

// Three rows with markers under one manager, and the counting audio stand-in.
class SelectionTest : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last; the pointers below refer to objects created in
  // it.
  Engine::World world;
  Engine::World::Scope scope{world};
  TestRowManager* manager = nullptr;
  FakeAudioManager* audio = nullptr;
  std::vector<TestRow*> rows;

  void SetUp() override {
    TestRow::RegisterHooks();
    audio = Engine::GameObject::Create(world, "Audio")->AddComponent<FakeAudioManager>();
    manager = Engine::GameObject::Create(world, "List")->AddComponent<TestRowManager>();
  }

  // Makes a row but does not add it to the manager, so tests can also use it for rows the manager
  // has never seen. SetData has already run when it returns, which is why the counting tests
  // compare with a starting value and not with zero.
  TestRow* MakeRow(int id) {
    Engine::GameObject* go = Engine::GameObject::Create(world, "Row" + std::to_string(id));
    TestRow* row = go->AddComponent<TestRow>();
    row->objectSelected = Engine::GameObject::Create(world, "Marker" + std::to_string(id));
    row->SetData(TestRecord{id, "r" + std::to_string(id)});
    return row;
  }

  // The mode and the listeners are set before the first row is added, because in Toggle mode that
  // very add selects the row and raises events.
  void Fill(UISelectionMode mode, int count) {
    manager->selectionMode = mode;
    manager->Watch();
    for (int i = 0; i < count; ++i) {
      rows.push_back(MakeRow(i));
      manager->Add(rows.back());
    }
  }

  // Gives one digit per row in the order they were added: 011 means that rows 1 and 2 are marked
  // and row 0 is not.
  std::string Markers() const {
    std::string s;
    for (TestRow* r : rows) s += r->objectSelected->ActiveSelf() ? '1' : '0';
    return s;
  }
};

// One case of the selection table. The events must match the log exactly, in order and in number.
struct ManagerCase {
  const char* name;
  UISelectionMode mode;
  // Runs after the rows are added. Cases that care only about their last step clear the log just
  // before it.
  std::function<void(std::vector<TestRow*>&, TestRowManager&)> actions;
  std::vector<std::string> events;
  int selectedUI;  // id of SelectedUI, -1 for none
  const char* markers;
};

class ManagerTable : public SelectionTest, public ::testing::WithParamInterface<ManagerCase> {};

TEST_P(ManagerTable, EventsSelectionAndMarkers) {
  const ManagerCase& c = GetParam();
  Fill(c.mode, 3);
  c.actions(rows, *manager);
  EXPECT_EQ(manager->log, c.events);
  // Ids start at 0, so -1 cannot be mistaken for a row.
  EXPECT_EQ(manager->SelectedUI() ? manager->SelectedUI()->Data().id : -1, c.selectedUI);
  EXPECT_EQ(Markers(), c.markers);
}

using Rows = std::vector<TestRow*>;
// A selection raises four events: the two select events come before the two selected events, and
// within each pair the row event comes before the data event.
const std::vector<std::string> kSelect0 = {"select 0", "dataSelect 0", "selected 0", "dataSelected 0"};

INSTANTIATE_TEST_SUITE_P(
    Cases, ManagerTable,
    ::testing::Values(ManagerCase{"ToggleSelectsFirstAddedOnly", UISelectionMode::Toggle, [](Rows&, TestRowManager&) {},
                                  kSelect0, 0, "100"},
                      ManagerCase{"ToggleClickOnSelectedChangesNothing",
                                  UISelectionMode::Toggle,
                                  [](Rows& r, TestRowManager& m) {
                                    // Drops the four events raised when row 0 was selected on
                                    // being added.
                                    m.log.clear();
                                    r[0]->OnClickSelect();
                                  },
                                  {},
                                  0,
                                  "100"},
                      ManagerCase{"ToggleMovesToAnother",
                                  UISelectionMode::Toggle,
                                  [](Rows& r, TestRowManager& m) {
                                    m.log.clear();
                                    // Moving the selection raises events for the new row only; row
                                    // 0 loses its marker without a deselect event.
                                    r[2]->OnClickSelect();
                                  },
                                  {"select 2", "dataSelect 2", "selected 2", "dataSelected 2"},
                                  2,
                                  "001"},
                      ManagerCase{"SingleClickTwiceDeselects",
                                  UISelectionMode::SelectSingle,
                                  [](Rows& r, TestRowManager&) {
                                    r[1]->OnClickSelect();
                                    // In single mode a second click on the selected row undoes the
                                    // selection, with a full set of four deselect events.
                                    r[1]->OnClickSelect();
                                  },
                                  {"select 1", "dataSelect 1", "selected 1", "dataSelected 1", "deselect 1",
                                   "dataDeselect 1", "deselected 1", "dataDeselected 1"},
                                  -1,
                                  "000"},
                      ManagerCase{"SingleOtherClickDeselectsSilently",
                                  UISelectionMode::SelectSingle,
                                  [](Rows& r, TestRowManager& m) {
                                    r[0]->OnClickSelect();
                                    m.log.clear();
                                    // Deselect events belong to a click on the selected row
                                    // itself. Here row 0 is pushed out by row 2, so only its
                                    // marker changes.
                                    r[2]->OnClickSelect();
                                  },
                                  {"select 2", "dataSelect 2", "selected 2", "dataSelected 2"},
                                  2,
                                  "001"},
                      ManagerCase{"MultipleKeepsOthersAndDeselectEmptiesSelected",
                                  UISelectionMode::SelectMultiple,
                                  [](Rows& r, TestRowManager& m) {
                                    r[0]->OnClickSelect();
                                    r[2]->OnClickSelect();
                                    r[1]->OnClickSelect();
                                    m.log.clear();
                                    // Rows 1 and 2 stay marked, yet SelectedUI becomes empty
                                    // instead of moving to one of them. Code that needs the
                                    // remaining rows has to ask for the selected list.
                                    r[0]->OnClickSelect();
                                  },
                                  {"deselect 0", "dataDeselect 0", "deselected 0", "dataDeselected 0"},
                                  -1,
                                  "011"},
                      ManagerCase{"IndexOutOfRangeDoesNothing",
                                  UISelectionMode::SelectSingle,
                                  [](Rows&, TestRowManager& m) {
                                    // With three rows the valid indexes are 0 to 2, so the calls
                                    // try the values just outside at both ends.
                                    m.Select(-1);
                                    m.Select(m.Count());
                                    m.Deselect(3);
                                  },
                                  {},
                                  -1,
                                  "000"},
                      ManagerCase{"SelectByIndex", UISelectionMode::SelectSingle,
                                  [](Rows&, TestRowManager& m) { m.Select(0); }, kSelect0, 0, "100"},
                      ManagerCase{"DeselectAllRaisesNothing",
                                  UISelectionMode::SelectMultiple,
                                  [](Rows&, TestRowManager& m) {
                                    m.Select(0);
                                    m.Select(1);
                                    m.log.clear();
                                    // Both markers go off without an event, so a listener that
                                    // mirrors the selection is not told of this change.
                                    m.DeselectAll();
                                  },
                                  {},
                                  -1,
                                  "000"},
                      ManagerCase{"ClearKeepsMarkers",
                                  UISelectionMode::SelectSingle,
                                  [](Rows&, TestRowManager& m) {
                                    m.Select(1);
                                    m.log.clear();
                                    // Clear forgets the rows and the selection but does not touch
                                    // the rows themselves, so the marker of row 1 stays on. The
                                    // deselect that follows finds nothing selected and changes
                                    // nothing.
                                    m.Clear();
                                    m.DeselectSelectedUI();
                                  },
                                  {},
                                  -1,
                                  "010"},
                      ManagerCase{"RemoveLeavesSelection",
                                  UISelectionMode::SelectSingle,
                                  [](Rows& r, TestRowManager& m) {
                                    m.Select(1);
                                    m.log.clear();
                                    // The first Remove takes the row out and the second finds it
                                    // gone. Neither touches the selection, so SelectedUI still
                                    // returns a row that is no longer in the list.
                                    EXPECT_TRUE(m.Remove(r[1]));
                                    EXPECT_FALSE(m.Remove(r[1]));
                                  },
                                  {},
                                  1,
                                  "010"},
                      ManagerCase{"ReselectRaisesAgain", UISelectionMode::SelectSingle,
                                  [](Rows&, TestRowManager& m) {
                                    m.Select(0);
                                    m.log.clear();
                                    // Selecting by index does not toggle as a click does: the row
                                    // stays selected and all four events are raised again.
                                    m.Select(0);
                                  },
                                  kSelect0, 0, "100"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, SelectedListsContainsAndIndexes) {
  Fill(UISelectionMode::SelectMultiple, 4);
  rows[3]->OnClickSelect();
  rows[1]->OnClickSelect();
  // Row 3 was clicked first, but the result follows the order of the list and not of the clicks,
  // so the single lookup below returns row 1.
  EXPECT_EQ(manager->GetSelectedUIs(), (std::vector<TestRow*>{rows[1], rows[3]}));
  EXPECT_EQ(manager->GetSelectedUI(), rows[1]);
  EXPECT_EQ(manager->IndexOf(rows[2]), 2);
  EXPECT_TRUE(manager->Contains(rows[0]));
  OtherRow* other = Engine::GameObject::Create(world, "Other")->AddComponent<OtherRow>();
  EXPECT_FALSE(manager->Contains(other));
  EXPECT_FALSE(manager->Contains(nullptr));
  // An entry of another type is simply not contained, but asking to select it throws.
  EXPECT_THROW(manager->Select(other), std::bad_cast);
  // This row has the right type but was never added, so it is reported as absent, with index -1.
  TestRow* stranger = MakeRow(9);
  EXPECT_FALSE(manager->Contains(stranger));
  EXPECT_EQ(manager->IndexOf(stranger), -1);
}

TEST_F(SelectionTest, ClickSoundOnlyThroughAManager) {
  Fill(UISelectionMode::Toggle, 2);
  rows[0]->OnClickSelect();  // already selected: no change, still a click
  rows[1]->OnClickSelect();
  TestRow* loose = MakeRow(7);
  // With no manager behind it, the click neither selects the row nor plays a sound, and the count
  // stays at the two clicks above.
  loose->OnClickSelect();
  EXPECT_FALSE(loose->IsSelected());
  EXPECT_EQ(audio->Count("Click"), 2u);
}

TEST_F(SelectionTest, RebuildReselectsByKeyAndClosesTheDetail) {
  Fill(UISelectionMode::SelectSingle, 3);
  rows[1]->OnClickSelect();
  manager->log.clear();
  std::vector<TestRow*> fresh;
  // The key is the record's name, so the selection r1 can be found again among new rows that share
  // no object with the old ones.
  Varkendel::RebuildSelection(
      *manager, [](const TestRecord& r) { return r.name; },
      [&] {
        // Id 1 moves to the middle of a different set, where a match by key and not by object has
        // to find it.
        for (int id : {5, 1, 6}) {
          fresh.push_back(MakeRow(id));
          manager->Add(fresh.back());
        }
      });
  EXPECT_EQ(manager->SelectedUI(), fresh[1]);
  // The old row is deselected with its events before the new one is selected. Both log as 1
  // because the log writes ids.
  EXPECT_EQ(manager->log, (std::vector<std::string>{"deselect 1", "dataDeselect 1", "deselected 1", "dataDeselected 1",
                                                    "select 1", "dataSelect 1", "selected 1", "dataSelected 1"}));
  // One sound comes from the click at the start and the other from the rebuild.
  EXPECT_EQ(audio->Count("Click"), 2u);
}

TEST_F(SelectionTest, UntypedSetDataTakesOnlyTheRecordType) {
  TestRow* row = MakeRow(3);
  const int computed = row->updateDataCalls;
  const int drawn = row->updateUiCalls;
  // Through the base interface the data arrives as std::any, so its type is checked only at run
  // time.
  Varkendel::IUISelectionEntry& untyped = *row;
  const int hooked = row->updateDataHooks;
  // An empty value and an int are both ignored: the record stays, and nothing is recomputed,
  // redrawn or hooked.
  untyped.SetData(std::any{});
  untyped.SetData(std::any{42});
  EXPECT_EQ(row->Data().id, 3);
  EXPECT_EQ(row->updateDataCalls, computed);
  EXPECT_EQ(row->updateUiCalls, drawn);
  EXPECT_EQ(row->updateDataHooks, hooked);
  untyped.SetData(std::any{TestRecord{4, "r4"}});
  // A matching record is taken over and causes exactly one recompute, one redraw and one data
  // hook.
  EXPECT_EQ(std::any_cast<TestRecord>(row->GetData()).id, 4);
  EXPECT_EQ(row->updateDataCalls, computed + 1);
  EXPECT_EQ(row->updateUiCalls, drawn + 1);
  EXPECT_EQ(row->updateDataHooks, hooked + 1);
}

// Periodic redraws run on game time: a halved time scale halves them; after a deactivation the
// entry redraws at once and the next periodic redraw follows a full period later.
TEST_F(SelectionTest, RedrawCadenceOnScaledTimeAcrossADeactivation) {
  TestRow* row = MakeRow(1);
  const int computed = row->updateDataCalls;
  // Each quarter-second step now adds only 0.125 s of game time.
  world.GetTime().timeScale = 0.5f;
  const int before = row->updateUiCalls;
  for (int i = 0; i < 10; ++i) world.Step(0.25f);  // 1.25 s of game time: frames at 0, 0.5, 1.0
  // At half speed the ten steps last 2.5 s but cover 1.25 s of game time, which holds three
  // redraws, half a second apart.
  EXPECT_EQ(row->updateUiCalls - before, 3);
  world.GetTime().timeScale = 1;
  row->GetGameObject().SetActive(false);
  world.Step(0.25f);
  // Read after a step with the row inactive, so the checks below count only what happens from the
  // reactivation on.
  const int atReactivation = row->updateUiCalls;
  row->GetGameObject().SetActive(true);
  // No step lies between the activation and this check, so the redraw happens inside SetActive.
  EXPECT_EQ(row->updateUiCalls, atReactivation + 1);
  world.Step(0.25f);
  // Only 0.25 s have passed since the reactivation, half of the period; the next step completes
  // it.
  EXPECT_EQ(row->updateUiCalls, atReactivation + 1);
  world.Step(0.25f);
  EXPECT_EQ(row->updateUiCalls, atReactivation + 2);
  // However often the row redraws, its data is not recomputed.
  EXPECT_EQ(row->updateDataCalls, computed);
  // "UpdateUI" follows the periodic redraws only, "UpdateData" only the data sets.
  EXPECT_EQ(row->updateUiHooks, 4);
  // Each UpdateData call so far came from a data set and ran one hook, so the two counts agree.
  EXPECT_EQ(row->updateDataHooks, computed);
}

}  // namespace
}  // namespace SelectionTesting
