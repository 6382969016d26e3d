#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "base/pools/IPoolDescriptor.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Varkendel {

// A kind asked for by name over an interface pointer; the interface itself goes through the
// deduced overloads.
template <class T>
concept PooledKindOtherThanInterface = !std::is_same_v<T, IPoolDescriptor>;

// The pools of short-lived objects, one first-in first-out queue of inactive instances per
// template (compared by identity). Instances are copies of the template's scene object made with
// the engine's Instantiate; the table owns the queued ones, an instance taken out belongs to its
// user until it is pushed back. The table is the current world's, so worlds stepped in one
// process keep their pools apart. Main loop only.
class PoolSystem {
 public:
  // Makes the template's pool: InitPrefab on the template, then PoolSize inactive instances.
  // Nothing for null or for a template that already has a pool.
  static void InitPool(IPoolDescriptor* prefab);

  // The instance that has waited longest (a new one when the queue is empty; the pool is made on
  // first use), placed, activated and told OnGetInstance. Null for a null template, and when the
  // instance is not a T (it is still taken out and active then).
  template <std::derived_from<IPoolDescriptor> T>
  static T* GetInstance(T* prefab, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    return As<T>(TakeInstance(prefab, position, rotation));
  }
  template <PooledKindOtherThanInterface T>
  static T* GetInstance(IPoolDescriptor* prefab, const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    return As<T>(TakeInstance(prefab, position, rotation));
  }
  // At the origin with no rotation.
  template <std::derived_from<IPoolDescriptor> T>
  static T* GetInstance(T* prefab) {
    return GetInstance(prefab, Engine::Vector3::zero, Engine::Quaternion::identity);
  }
  template <PooledKindOtherThanInterface T>
  static T* GetInstance(IPoolDescriptor* prefab) {
    return GetInstance<T>(prefab, Engine::Vector3::zero, Engine::Quaternion::identity);
  }

  // Deactivates the instance and queues it in its template's pool. An instance with no template,
  // or whose template has no pool (e.g. after Clear), is only warned about and stays as it is; so
  // is one already waiting in its pool, which must not go to two users.
  static void PushBack(IPoolDescriptor* instance);

  // Destroys every queued instance and forgets every pool; instances in use are not touched.
  static void Clear();

  // Every pool made again before a server or client starts: Clear, then a pool for each of the
  // templates (a range of IPoolDescriptor pointers; null entries are skipped).
  template <class Templates>
  static void Rebuild(const Templates& templates) {
    Clear();
    for (IPoolDescriptor* prefab : templates) InitPool(prefab);
  }

  // Whether the instance waits in its template's pool.
  static bool IsQueued(const IPoolDescriptor* instance);

  // Queued instances of the template's pool; -1 when it has none.
  static int32_t QueuedCount(const IPoolDescriptor* prefab);

 private:
  static IPoolDescriptor* TakeInstance(IPoolDescriptor* prefab, const Engine::Vector3& position,
                                       const Engine::Quaternion& rotation);
  template <class T>
  static T* As(IPoolDescriptor* instance) {
    if constexpr (std::is_same_v<T, IPoolDescriptor>) return instance;
    else return dynamic_cast<T*>(instance);
  }
};

}  // namespace Varkendel
