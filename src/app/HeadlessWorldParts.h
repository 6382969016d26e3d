#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "net/interest/IGraphicsDeviceQuery.h"

namespace GameAssets::Scripts::Data {

// What the headless runs share: a graphics device that draws nothing, objects made from their
// content templates, and content scenes built in place for the server's online-scene handling.

// A process without a window draws nothing; registered as the world's device while it lives.
class NullGraphicsDevice final : public Porvane::IGraphicsDeviceQuery {
 public:
  explicit NullGraphicsDevice(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Porvane::IGraphicsDeviceQuery>(this);
  }
  ~NullGraphicsDevice() { world_.UnregisterSingle<Porvane::IGraphicsDeviceQuery>(this); }
  NullGraphicsDevice(const NullGraphicsDevice&) = delete;
  NullGraphicsDevice& operator=(const NullGraphicsDevice&) = delete;
  bool IsNullDevice() const override { return true; }

 private:
  Engine::World& world_;
};

// The component T of an object made from the content template `name`; a bare object with a new T
// when the content has no such template.
template <class T>
T* CreateFromTemplate(Engine::World& world, const char* name) {
  if (Engine::GameObject* prototype = Engine::Resources::Load(world, name))
    if (prototype->GetComponent<T>())
      if (Engine::GameObject* made = Engine::Instantiate(*prototype))
        if (T* component = made->GetComponent<T>()) return component;
  return Engine::GameObject::Create(world, name)->AddComponent<T>();
}

// Makes the content scene `name` the active scene, built from the content the first time.
void LoadContentScene(Engine::World& world, const std::string& name);

}  // namespace GameAssets::Scripts::Data
