#pragma once

// A world with a game instance (for the default damage element and the registries), records
// that outlive it, and spawnable templates.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"

namespace SkillTesting {

class SkillFixture : public ::testing::Test {
 protected:
  // Records outlive the world that registers them.
  std::vector<std::unique_ptr<Engine::DataAsset>> records;
  Engine::World world;
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* gameInstance = nullptr;

  void SetUp() override {
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
  }

  DamageElement* DefaultElement() const { return gameInstance->DefaultDamageElement(); }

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

  // A character in the scene, for the operations that take the skill's user.
  Varkendel::BaseCharacterEntity* MakeUser() {
    return Engine::GameObject::Create(world, "User")->AddComponent<Varkendel::BaseCharacterEntity>();
  }
};

}  // namespace SkillTesting
