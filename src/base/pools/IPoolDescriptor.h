#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace Varkendel {

// What the pool system needs of a pooled object. Templates and instances are compared by
// identity; a template's ObjectPrefab is null, an instance's is the template it was made from.
class IPoolDescriptor {
 public:
  virtual ~IPoolDescriptor() = default;
  virtual IPoolDescriptor* ObjectPrefab() const = 0;
  virtual void SetObjectPrefab(IPoolDescriptor* prefab) = 0;
  // The scene object the instance lives on, and its transform.
  virtual Engine::GameObject* PoolObject() const = 0;
  virtual Engine::Transform* PoolTransform() const = 0;
  // The descriptor itself when it is an engine object (a component), so the pool notices it being
  // destroyed on its own; null otherwise.
  virtual Engine::Object* PoolSelf() { return nullptr; }
  // How many instances the pool makes up front.
  virtual int32_t PoolSize() const = 0;
  // Once on the template, when its pool is made.
  virtual void InitPrefab() = 0;
  // On an instance, each time it is taken from the pool.
  virtual void OnGetInstance() = 0;
};

// A source of pooled templates, e.g. an equipment model's effects; may hold null entries.
class IPoolDescriptorCollection {
 public:
  virtual ~IPoolDescriptorCollection() = default;
  virtual std::vector<IPoolDescriptor*> PoolDescriptors() const = 0;
};

}  // namespace Varkendel
