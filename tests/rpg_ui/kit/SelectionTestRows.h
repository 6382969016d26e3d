#pragma once

// A row type for selection tests: it counts its recomputes and redraws, and a manager over it
// writes every event it raises into one log ("select 2", "dataSelected 2", ...).

#include <string>
#include <vector>

#include "base/utils/DevExtUtils.h"
#include "ui/kit/UISelectionEntry.h"
#include "ui/kit/UISelectionManager.h"

namespace SelectionTesting {

struct TestRecord {
  int id = 0;
  std::string name;
};

class TestRow : public Varkendel::UISelectionEntry<TestRecord> {
 public:
  int updateDataCalls = 0;
  int updateUiCalls = 0;
  int updateDataHooks = 0;
  int updateUiHooks = 0;
  void UpdateData() override { ++updateDataCalls; }
  void UpdateUi() override { ++updateUiCalls; }
  void OnUpdateDataHook() { ++updateDataHooks; }
  void OnUpdateUiHook() { ++updateUiHooks; }

  // The two hooks an entry runs, counted per row. Call before the first row is made.
  static void RegisterHooks() {
    static const bool registered = [] {
      Varkendel::DevExtUtils::AddInstance<TestRow>("UpdateData", &TestRow::OnUpdateDataHook);
      Varkendel::DevExtUtils::AddInstance<TestRow>("UpdateUI", &TestRow::OnUpdateUiHook);
      return true;
    }();
    (void)registered;
  }
};

class OtherRow : public Varkendel::UISelectionEntry<int> {
 public:
  void UpdateData() override {}
};

class TestRowManager : public Varkendel::UISelectionManagerT<TestRecord, TestRow> {
 public:
  std::vector<std::string> log;

  void Watch() {
    auto ui = [this](const char* name) {
      return [this, name](TestRow* row) { log.push_back(std::string(name) + " " + std::to_string(row->Data().id)); };
    };
    auto data = [this](const char* name) {
      return [this, name](const TestRecord& r) { log.push_back(std::string(name) + " " + std::to_string(r.id)); };
    };
    eventOnSelect.Add(ui("select"));
    eventOnDataSelect.Add(data("dataSelect"));
    eventOnSelected.Add(ui("selected"));
    eventOnDataSelected.Add(data("dataSelected"));
    eventOnDeselect.Add(ui("deselect"));
    eventOnDataDeselect.Add(data("dataDeselect"));
    eventOnDeselected.Add(ui("deselected"));
    eventOnDataDeselected.Add(data("dataDeselected"));
  }
};

}  // namespace SelectionTesting
