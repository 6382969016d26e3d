#include "kinds/damageable/HitBoxLinks.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace Varkendel {
namespace {

std::unordered_map<const Engine::GameObject*, DamageableHitBox*>& Links() {
  static std::unordered_map<const Engine::GameObject*, DamageableHitBox*> links;
  return links;
}

// Moves on whenever an entry of the table is dropped or names another box: a collider's slot
// holds what the table held under the mark it carries, so while the mark stands the box in it is
// its object's link and still in memory (a box's going away drops its entry first). No slot is
// cleared when a box goes, as that happens while its object's component list is being changed.
uint64_t& Mark() {
  static uint64_t mark = 1;
  return mark;
}

}  // namespace

void HitBoxLinks::Link(DamageableHitBox& box) {
  if (!box.IsAttached()) return;
  auto* first = box.GetGameObject().GetComponent<DamageableHitBox>();
  if (!first) return;
  const Engine::GameObject& object = first->GetGameObject();
  auto [it, added] = Links().try_emplace(&object, first);
  if (!added && it->second != first) {
    it->second = first;
    ++Mark();
  }
  for (Engine::Collider* collider : object.GetComponents<Engine::Collider>()) collider->SetOwnerSlot(first, Mark());
}

void HitBoxLinks::Unlink(const DamageableHitBox& box) {
  if (!box.IsAttached()) return;
  auto& links = Links();
  const auto it = links.find(&box.GetGameObject());
  if (it != links.end() && it->second == &box) {
    links.erase(it);
    ++Mark();
  }
}

DamageableHitBox* HitBoxLinks::Find(const Engine::GameObject& object) {
  const auto& links = Links();
  const auto it = links.find(&object);
  return it == links.end() || it->second->IsDestroyed() ? nullptr : it->second;
}

DamageableHitBox* HitBoxLinks::FirstOn(const Engine::GameObject& object) {
  if (DamageableHitBox* box = Find(object)) return box;
  return object.GetComponent<DamageableHitBox>();
}

// As FirstOn of the collider's object; a collider whose slot is stale (or that came after the
// link) takes its object's link from the table again. An unlinked object is not remembered: a
// link made later would not move the mark.
DamageableHitBox* HitBoxLinks::FirstOn(Engine::Collider& collider) {
  const Engine::GameObject& object = collider.GetGameObject();
  DamageableHitBox* linked = nullptr;
  if (collider.OwnerMark() == Mark()) {
    linked = static_cast<DamageableHitBox*>(collider.OwnerSlot());
  } else {
    const auto& links = Links();
    const auto it = links.find(&object);
    if (it != links.end()) {
      linked = it->second;
      collider.SetOwnerSlot(linked, Mark());
    }
  }
  if (linked && !linked->IsDestroyed()) return linked;
  return object.GetComponent<DamageableHitBox>();
}

}  // namespace Varkendel
