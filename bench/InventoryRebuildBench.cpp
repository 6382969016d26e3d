// The inventory's rebuild as on every change of the owner's items: 500 items listed in the pooled
// item cards of the shipped row's parts (title, level, stack), the selected card found again by
// its record's id, against a plain loop writing the same texts (a stack's title and amount; its
// level stays hidden) into the same rows' texts. Before each iteration one record's amount
// changes, as the change the rebuild answers; a card makes again only the texts whose values
// changed since it last showed them, so the other rows keep theirs while the plain loop writes
// every row. Both run in each iteration, timed on the thread's processor clock; the counter
// rebuild_x_plain is the window's rebuild over the plain loop (goal: within 2; a release build
// pinned to one core shows about 1.5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/JunkItem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UICharacterItemSelectionManager.h"
#include "screens/items/UINonEquipItems.h"
#include "support/NamedRecord.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

namespace {

using Varkendel::TextWrapper;
using Varkendel::UICharacterItem;

constexpr int kItems = 500;
constexpr int kKinds = 20;
constexpr int kSelected = 250;

struct Inventory {
  Engine::World world;
  Engine::World::Scope scope{world};
  std::vector<std::unique_ptr<JunkItem>> kinds;
  PlayerCharacterData data;
  Varkendel::UINonEquipItems* window = nullptr;

  Engine::GameObject* Child(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform());
    return go;
  }
  void Label(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* go = Child(parent, name);
    go->AddComponent<Engine::Text>();
    go->AddComponent<TextWrapper>();
  }

  Inventory() {
    Varkendel::RegisterItemsComponentKinds();
    Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    std::vector<BaseItem*> defs;
    for (int i = 0; i < kKinds; ++i) {
      kinds.push_back(TestSupport::Named<JunkItem>("Ore" + std::to_string(i)));
      kinds.back()->maxStack = 50;
      defs.push_back(kinds.back().get());
    }
    Varkendel::GameInstance::AddItems(defs);
    for (int i = 0; i < kItems; ++i)
      data.nonEquipItems.Add(CharacterItem::Create(*kinds[i % kKinds], 1, static_cast<int16_t>(1 + i % 40)));

    // The row as the shipped card template has it.
    Engine::GameObject* row = Engine::GameObject::Create(world, "ItemCard");
    row->SetActive(false);
    for (const char* name : {"Title", "Level", "Stack"}) Label(*row, name);
    auto* prefab = row->AddComponent<UICharacterItem>();
    Engine::GameObject* root = Engine::GameObject::Create(world, "Inventory");
    root->SetActive(false);
    Child(*root, "Container");
    window = root->AddComponent<Varkendel::UINonEquipItems>();
    window->uiCharacterItemPrefab = prefab;
    root->SetActive(true);
    window->UpdateData(&data);
    Card(kSelected)->OnClickSelect();
  }

  UICharacterItem* Card(int index) const {
    return window->uiCharacterItemContainer->Children()[static_cast<size_t>(index)]
        ->GetGameObject()
        .GetComponent<UICharacterItem>();
  }
};

void BM_InventoryRebuild(benchmark::State& state) {
  Inventory inventory;
  // The plain loop's rows: the same text objects the cards write.
  struct Row {
    TextWrapper *title, *stack;
  };
  std::vector<Row> rows;
  for (int i = 0; i < kItems; ++i) {
    UICharacterItem* card = inventory.Card(i);
    rows.push_back({card->uiTextTitle.Get(), card->uiTextStack.Get()});
  }
  const std::string selectedId = inventory.data.nonEquipItems[kSelected]->id;
  using Clock = BenchTiming::ThreadCpuClock;
  Clock::duration windowTime{}, plainTime{};
  bool kept = true, shown = true;
  int changed = 0;
  for (auto _ : state) {
    // The list change: one stack grows or shrinks by one, never leaving 1 to its most.
    const int changedIndex = changed;
    CharacterItem& changedRecord = *inventory.data.nonEquipItems[changedIndex];
    changedRecord.amount =
        static_cast<int16_t>(changedRecord.amount < 40 ? changedRecord.amount + 1 : changedRecord.amount - 1);
    changed = (changed + 7) % kItems;

    auto start = Clock::now();
    inventory.window->UpdateData(&inventory.data);
    windowTime += Clock::now() - start;
    UICharacterItem* selected = inventory.window->CacheItemSelectionManager()->SelectedUI();
    kept = kept && selected && selected->GetCharacterItem()->id == selectedId;
    shown = shown && rows[changedIndex].stack->Text() == Varkendel::UiTexts::Number(changedRecord.amount) + "/50";

    start = Clock::now();
    for (int i = 0; i < kItems; ++i) {
      const CharacterItem& record = *inventory.data.nonEquipItems[i];
      const BaseItem* item = record.GetItem();
      rows[i].title->SetText(Varkendel::UiTexts::Format("{0}", Varkendel::UiTexts::Translate(item->EntityName())));
      rows[i].stack->SetText(Varkendel::UiTexts::Format(
          "{0}/{1}", {Varkendel::UiTexts::Number(record.amount), std::to_string(item->GetMaxStack())}));
    }
    plainTime += Clock::now() - start;
    benchmark::ClobberMemory();
  }
  if (!kept) state.SkipWithError("the selection was not restored");
  if (!shown) state.SkipWithError("a changed amount was not shown");
  const double n = static_cast<double>(state.iterations());
  const double windowNs = std::chrono::duration<double, std::nano>(windowTime).count() / n;
  const double plainNs = std::chrono::duration<double, std::nano>(plainTime).count() / n;
  state.counters["rebuild_ns"] = windowNs;
  state.counters["plain_ns"] = plainNs;
  state.counters["rebuild_x_plain"] = plainNs > 0 ? windowNs / plainNs : 0;
}
BENCHMARK(BM_InventoryRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
