#pragma once

// A small world for the class and damage record tests: records owned by the test, a scripted
// random source that records its draws, and plain items to drop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "engine/core/Engine.h"

namespace Varkendel::StatsTesting {

// An item of a fixed kind with nothing else to it.
class PlainItem : public BaseItem {
 public:
  ItemType type = ItemType::Junk;
  ItemType GetItemType() const override { return type; }
  std::string TypeTitle() const override { return "Plain"; }
};

class PlainSkill : public BaseSkill {};

class StatsTest : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::ScriptedRandom* rng = nullptr;

  StatsTest() {
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    rng = scripted.get();
    world.SetRandom(std::move(scripted));
  }

  template <class T>
  T* Make(const std::string& name) {
    auto r = std::make_unique<T>();
    r->SetName(name);
    T* raw = r.get();
    records.push_back(std::move(r));
    return raw;
  }

  BaseItem* MakeItem(const std::string& name, ItemType type = ItemType::Junk) {
    PlainItem* item = Make<PlainItem>(name);
    item->type = type;
    return item;
  }

  // The draws so far as (kind, result) pairs.
  std::vector<std::pair<Engine::ScriptedRandom::DrawKind, double>> Draws() const {
    std::vector<std::pair<Engine::ScriptedRandom::DrawKind, double>> out;
    for (const auto& d : rng->Draws()) out.emplace_back(d.kind, d.result);
    return out;
  }
};

using Kind = Engine::ScriptedRandom::DrawKind;

}  // namespace Varkendel::StatsTesting
