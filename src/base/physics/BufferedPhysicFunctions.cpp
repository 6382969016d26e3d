/*
 * Holds the result buffers shared by the 3D and 2D query objects and reads single entries back out
 * of them. Derived classes write hits and overlapColliders in their queries, and the getters then
 * look up an entry by index. Both index paths are bounds-checked against the buffer length, not
 * against the count the last query returned, so callers must stay below that count themselves.
 */
#include "base/physics/BufferedPhysicFunctions.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Varkendel {

namespace {

size_t BufferSize(int32_t allocSize, const char* owner) {
  // Rejected before the cast, which would turn -1 into an enormous size.
  if (allocSize < 0) throw std::invalid_argument(std::string(owner) + ": negative buffer length");
  return static_cast<size_t>(allocSize);
}

}  // namespace

template <class Hit, class C>
BufferedPhysicFunctions<Hit, C>::BufferedPhysicFunctions(int32_t allocSize, const char* owner)
    : hits(BufferSize(allocSize, owner)), overlapColliders(BufferSize(allocSize, owner)) {}

template <class Hit, class C>
const Hit& BufferedPhysicFunctions<Hit, C>::HitAt(int32_t index) const {
  // A negative index wraps to a huge size_t, so at() throws for it just as for one past the end.
  return hits.at(static_cast<size_t>(index));
}

template <class Hit, class C>
bool BufferedPhysicFunctions<Hit, C>::GetRaycastIsTrigger(int32_t index) const {
  const C* c = HitAt(index).collider;
  // An entry without a collider reads as not a trigger.
  return c && c->IsTrigger();
}

template <class Hit, class C>
Engine::Vector3 BufferedPhysicFunctions<Hit, C>::GetRaycastPoint(int32_t index) const {
  return Engine::Vector3(HitAt(index).point);
}

template <class Hit, class C>
Engine::Vector3 BufferedPhysicFunctions<Hit, C>::GetRaycastNormal(int32_t index) const {
  return Engine::Vector3(HitAt(index).normal);
}

template <class Hit, class C>
float BufferedPhysicFunctions<Hit, C>::GetRaycastDistance(int32_t index) const {
  return HitAt(index).distance;
}

template <class Hit, class C>
Engine::Transform* BufferedPhysicFunctions<Hit, C>::GetRaycastTransform(int32_t index) const {
  // Asks the hit itself, whereas GetRaycastColliderTransform goes through the collider; the two
  // can differ when a collider belongs to a larger body.
  return HitAt(index).GetTransform();
}

template <class Hit, class C>
Engine::Transform* BufferedPhysicFunctions<Hit, C>::GetRaycastColliderTransform(int32_t index) const {
  const C* c = HitAt(index).collider;
  return c ? &c->GetTransform() : nullptr;
}

template <class Hit, class C>
Engine::GameObject* BufferedPhysicFunctions<Hit, C>::GetRaycastObject(int32_t index) const {
  Engine::Transform* t = GetRaycastTransform(index);
  return t ? &t->GetGameObject() : nullptr;
}

template <class Hit, class C>
Engine::GameObject* BufferedPhysicFunctions<Hit, C>::GetRaycastColliderGameObject(int32_t index) const {
  const C* c = HitAt(index).collider;
  return c ? &c->GetGameObject() : nullptr;
}

template <class Hit, class C>
Engine::GameObject* BufferedPhysicFunctions<Hit, C>::GetOverlapObject(int32_t index) const {
  const C* c = overlapColliders.at(static_cast<size_t>(index));
  return c ? &c->GetGameObject() : nullptr;
}

template <class Hit, class C>
Engine::Collider* BufferedPhysicFunctions<Hit, C>::GetOverlapCollider(int32_t index) const {
  C* c = overlapColliders.at(static_cast<size_t>(index));
  // Only the 3D instantiation can return its pointer as Engine::Collider. The 2D one still
  // performs the checked read above, so a bad index throws there too.
  if constexpr (std::is_same_v<C, Engine::Collider>) return c;
  return nullptr;
}

// The member definitions live in this source file, so these two instantiations are what other
// files link against; another hit and collider pair needs its own line here.
template class BufferedPhysicFunctions<Engine::RaycastHit, Engine::Collider>;
template class BufferedPhysicFunctions<Engine::RaycastHit2D, Engine::Collider2D>;

}  // namespace Varkendel
