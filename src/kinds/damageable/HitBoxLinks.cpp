#include "kinds/damageable/HitBoxLinks.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "kinds/damageable/DamageableHitBox.h"

namespace Varkendel {
namespace {

std::unordered_map<const Engine::GameObject*, DamageableHitBox*>& Links() {
  static std::unordered_map<const Engine::GameObject*, DamageableHitBox*> links;
  return links;
}

}  // namespace

void HitBoxLinks::Link(DamageableHitBox& box) {
  if (!box.IsAttached()) return;
  if (auto* first = box.GetGameObject().GetComponent<DamageableHitBox>()) Links()[&first->GetGameObject()] = first;
}

void HitBoxLinks::Unlink(const DamageableHitBox& box) {
  if (!box.IsAttached()) return;
  auto& links = Links();
  const auto it = links.find(&box.GetGameObject());
  if (it != links.end() && it->second == &box) links.erase(it);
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

}  // namespace Varkendel
