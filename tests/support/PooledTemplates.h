#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "definitions/core/GameDataKinds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace TestSupport {

// A pooled template of component T (an effect, a projectile, any pool descriptor), kept inactive
// as the content store keeps its prototypes: a root with T and children carrying the given
// particle systems, line renderers and sound sources, each with `elementLoop` as its loop flag
// and play-on-awake on. The game's kinds are registered so instances copy every element.
template <class T>
struct PooledTemplateBuilder {
  std::string name = "Effect";
  int32_t poolSize = 2;
  int32_t particles = 1;
  int32_t lineRenderers = 0;
  int32_t audioSources = 0;
  bool elementLoop = true;
  std::function<void(T&)> configure;

  T* Build(Engine::World& world) const {
    Varkendel::RegisterGameDataKinds();
    Engine::World::Scope scope(world);
    Engine::GameObject* root = Engine::GameObject::Create(world, name);
    root->SetActive(false);
    T* pooled = root->AddComponent<T>();
    pooled->poolSize = poolSize;
    for (int32_t i = 0; i < particles; ++i) {
      auto* p = Child(world, *root, "Particles" + std::to_string(i))->template AddComponent<Engine::ParticleSystem>();
      p->loop = elementLoop;
      p->playOnAwake = true;
    }
    for (int32_t i = 0; i < lineRenderers; ++i)
      Child(world, *root, "Line" + std::to_string(i))->template AddComponent<Engine::LineRenderer>()->loop =
          elementLoop;
    for (int32_t i = 0; i < audioSources; ++i) {
      auto* a = Child(world, *root, "Sound" + std::to_string(i))->template AddComponent<Engine::AudioSource>();
      a->loop = elementLoop;
      a->playOnAwake = true;
      a->volume = 0.5f;
    }
    if (configure) configure(*pooled);
    return pooled;
  }

 private:
  static Engine::GameObject* Child(Engine::World& world, Engine::GameObject& root, const std::string& childName) {
    Engine::GameObject* child = Engine::GameObject::Create(world, childName);
    child->GetTransform().SetParent(&root.GetTransform());
    return child;
  }
};

}  // namespace TestSupport
