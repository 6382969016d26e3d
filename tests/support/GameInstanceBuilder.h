#pragma once

#include <functional>

#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace TestSupport {

// Makes a world's game instance with the settings a test names; the rest keep their defaults.
class GameInstanceBuilder {
 public:
  GameInstanceBuilder& Dimension2D() {
    dimension_ = ::DimensionType::Dimension2D;
    return *this;
  }
  GameInstanceBuilder& Rule(::BaseGameplayRule* rule) {
    rule_ = rule;
    return *this;
  }
  GameInstanceBuilder& Configure(std::function<void(Varkendel::GameInstance&)> configure) {
    configure_ = std::move(configure);
    return *this;
  }

  // Authored fields are set before the instance wakes, as a template would have them.
  Varkendel::GameInstance* Build(Engine::World& world) const {
    Engine::World::Scope scope(world);
    Engine::GameObject* go = Engine::GameObject::Create(world, "GameInstance");
    go->SetActive(false);
    auto* instance = go->AddComponent<Varkendel::GameInstance>();
    instance->dimensionType = dimension_;
    instance->gameplayRule = rule_;
    if (configure_) configure_(*instance);
    go->SetActive(true);
    return instance;
  }

 private:
  ::DimensionType dimension_ = ::DimensionType::Dimension3D;
  ::BaseGameplayRule* rule_ = nullptr;
  std::function<void(Varkendel::GameInstance&)> configure_;
};

}  // namespace TestSupport
