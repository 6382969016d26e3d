#pragma once

// A small world for the item tests: records made in code, an optional game instance and an
// English table of the item title terms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/services/Localization.h"

namespace ItemTesting {

class ItemTestWorld : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  Engine::World::Scope scope{world};

  template <class T>
  T* Make(const std::string& name) {
    auto r = std::make_unique<T>();
    r->SetName(name);
    T* raw = r.get();
    records.push_back(std::move(r));
    return raw;
  }

  // A spawnable template whose root carries a T.
  template <class T>
  T* MakeTemplate(const std::string& name) {
    world.Service<Engine::ContentStore>().RegisterTemplate(name,
                                                           [](Engine::GameObject& root) { root.AddComponent<T>(); });
    return Engine::Resources::Load<T>(world, name);
  }

  Varkendel::GameInstance* MakeInstance() {
    Engine::GameObject* go = Engine::GameObject::Create(world, "GameInstance");
    return go->AddComponent<Varkendel::GameInstance>();
  }

  void AddEnglishTitles() {
    Engine::LanguageTable english;
    english.name = "English";
    english.code = "en";
    english.terms = {{"_Regular", "Regular"},
                     {"_Error", "Error"},
                     {"_Resource for crafting", "Resource for crafting"},
                     {"_Shield", "Shield"},
                     {"_Medicine", "Medicine"},
                     {"_Ammo", "Ammo"},
                     {"_Building structure", "Building structure"},
                     {"_Pet", "Pet"},
                     {"_Socket enhancer", "Socket enhancer"},
                     {"_Vehicle", "Vehicle"},
                     {"_Skill", "Skill"}};
    world.Service<Engine::Localization>().AddLanguage(english);
  }
};

}  // namespace ItemTesting
