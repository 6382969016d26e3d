/*
 * Builds the named objects with colliders that the physics query tests place in their worlds, and
 * the layer masks they filter by. The layer numbers are distinct, so a mask can pick out one group
 * of objects.
 */
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PrimitiveColliders.h"

namespace Varkendel::Test {

// Layers of the query scenes.
constexpr int32_t kGroundLayer = 8;
constexpr int32_t kLedgeLayer = 9;
constexpr int32_t kPropLayer = 10;
constexpr int32_t kTriggerLayer = 11;
constexpr int32_t kOtherLayer = 12;

// Combines the layers with a bitwise or, so repeating a layer changes nothing and an empty list
// gives 0.
inline int32_t MaskOf(std::initializer_list<int32_t> layers) {
  int32_t mask = 0;
  for (int32_t l : layers) mask |= Engine::LayerMasks::Of(l);
  return mask;
}

inline Engine::GameObject* MakeObject(Engine::World& world, const std::string& name, const Engine::Vector3& at,
                                      int32_t layer) {
  Engine::GameObject* go = Engine::GameObject::Create(world, name);
  go->SetLayer(layer);
  go->GetTransform().SetPosition(at);
  return go;
}

inline Engine::GameObject* MakeBox(Engine::World& world, const std::string& name, const Engine::Vector3& centre,
                                   const Engine::Vector3& size, int32_t layer, bool trigger = false) {
  Engine::GameObject* go = MakeObject(world, name, centre, layer);
  auto* box = go->AddComponent<Engine::BoxCollider>();
  // The size goes on the collider and the object's scale is left alone.
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline Engine::GameObject* MakeBox2D(Engine::World& world, const std::string& name, const Engine::Vector2& centre,
                                     int32_t layer, bool trigger = false) {
  Engine::GameObject* go = MakeObject(world, name, Engine::Vector3(centre), layer);
  // No size is set, so the box keeps the component's default, which the 2D tests rely on being one
  // unit.
  go->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(trigger);
  return go;
}

}  // namespace Varkendel::Test
