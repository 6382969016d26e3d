#include "engine/core/Instantiate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RefRemap.h"
#include "engine/core/World.h"

namespace Engine {

// What copying one object's tree takes, gathered once and kept on the object: the objects in
// walk order with their components' registry entries, and a slot for every object a reference
// may name. It holds only the tree's shape; names, poses, flags and field values are read from
// the original on every copy. It stays good while no object of the tree gains or loses a
// component or a child (each object's structure version) and no component kind is registered.
struct detail::ClonePlan {
  struct Node {
    const GameObject* object;
    int32_t parent;  // index of the parent node; -1 for the root
    uint32_t structure;
    uint32_t firstPart, partCount;
  };
  struct Part {
    const Component* component;
    const ComponentTypes::Entry* entry;  // null: not registered, reported on every copy
  };
  std::vector<Node> nodes;  // parents before their children, children in their order
  std::vector<Part> parts;
  RefRemap::Slots slots;  // original -> slot: each node's object, then its transform, then its parts
  uint64_t kinds = 0;     // the component registry's generation
  bool remaps = false;    // some part has a remapper

  bool StillFits(uint64_t generation) const {
    if (generation != kinds) return false;
    // A node is only reached once its parent showed an unchanged child list, so it still lives.
    for (const Node& n : nodes)
      if (n.object->StructureVersion() != n.structure) return false;
    return true;
  }
};

namespace {

using detail::ClonePlan;

// A list of `size` null entries, kept inline when it is small (a copy of the usual template needs
// no heap list at all).
template <class T, size_t kInline>
class ScratchList {
 public:
  explicit ScratchList(size_t size) : size_(size) {
    if (size > kInline) heap_.assign(size, nullptr);
    else std::fill_n(inline_.data(), size, nullptr);  // only the used part: most copies use a few
  }
  T*& operator[](size_t i) { return data()[i]; }
  T** data() { return size_ > kInline ? heap_.data() : inline_.data(); }
  size_t size() const { return size_; }

 private:
  size_t size_;
  std::array<T*, kInline> inline_;  // filled up to size_ by the constructor
  std::vector<T*> heap_;
};

void AddNode(ClonePlan& plan, const GameObject& from, int32_t parent) {
  const auto index = static_cast<int32_t>(plan.nodes.size());
  plan.nodes.push_back({&from, parent, from.StructureVersion(), static_cast<uint32_t>(plan.parts.size()), 0});
  const auto slot = [&plan](const Object& o) { plan.slots.emplace(&o, static_cast<uint32_t>(plan.slots.size())); };
  slot(from);
  slot(from.GetTransform());
  uint32_t parts = 0;
  for (const auto& c : from.Components()) {
    if (ComponentAs<const Transform>(c.get())) continue;
    const Component& part = *c;
    const ComponentTypes::Entry* entry = ComponentTypes::Find(std::type_index(typeid(part)));
    plan.parts.push_back({c.get(), entry});
    ++parts;
    if (!entry) continue;
    slot(*c);
    plan.remaps = plan.remaps || static_cast<bool>(entry->remap);
  }
  plan.nodes[static_cast<size_t>(index)].partCount = parts;
  for (Transform* child : from.GetTransform().Children()) AddNode(plan, child->GetGameObject(), index);
}

std::shared_ptr<const ClonePlan> PlanFor(const GameObject& original) {
  std::shared_ptr<ClonePlan>& kept = original.ClonePlanSlot();
  const uint64_t generation = ComponentTypes::Generation();
  if (kept && kept->StillFits(generation)) return kept;
  auto plan = std::make_shared<ClonePlan>();
  plan->kinds = generation;
  AddNode(*plan, original, -1);
  kept = plan;
  return plan;
}

// Builds an inactive copy of the planned tree under `parent` in `scene`, then points every
// copied reference into the original tree at the copy, all while the copy is still inactive:
// its components wake already referring to their own tree.
GameObject* CloneAndRemap(const GameObject& original, Transform* parent, Scene& scene) {
  // Held for the whole copy: a copy placed inside the original replaces the kept plan.
  const std::shared_ptr<const ClonePlan> plan = PlanFor(original);
  World& world = scene.GetWorld();
  ScratchList<Object, 32> copies(plan->slots.size());
  ScratchList<GameObject, 8> made(plan->nodes.size());
  ScratchList<Component, 24> parts(plan->parts.size());
  uint32_t slot = 0;
  for (size_t i = 0; i < plan->nodes.size(); ++i) {
    const ClonePlan::Node& node = plan->nodes[i];
    const GameObject& from = *node.object;
    Transform* under = node.parent < 0 ? parent : &made[static_cast<size_t>(node.parent)]->GetTransform();
    GameObject* copy = GameObject::CreateInactive(world, from.Name(), scene, under);
    // Its transform, the copied components and one more (a part's Awake often adds one).
    copy->ReserveComponents(node.partCount + 2);
    made[i] = copy;
    copy->SetTag(from.Tag());
    copy->SetLayer(from.Layer());
    Transform& t = copy->GetTransform();
    copies[slot++] = copy;
    copies[slot++] = &t;
    const Transform& ft = from.GetTransform();
    t.SetLocalPosition(ft.LocalPosition());
    t.SetLocalRotation(ft.LocalRotation());
    t.SetLocalScale(ft.LocalScale());
    for (uint32_t p = node.firstPart; p < node.firstPart + node.partCount; ++p) {
      const ClonePlan::Part& part = plan->parts[p];
      if (!part.entry) {
        Log::Error("Instantiate: component " + part.component->TypeName() + " on '" + from.Name() +
                   "' is not registered; not copied");
        continue;
      }
      Component* to = copy->AddComponent(part.entry->create());
      if (part.entry->copy) part.entry->copy(*part.component, *to);
      if (const Behaviour* b = part.component->AsBehaviour(); b && to->AsBehaviour())
        to->AsBehaviour()->SetEnabled(b->Enabled());
      copies[slot++] = to;
      parts[p] = to;
    }
  }
  // Children take their authored active state once their own subtree is built, the deepest last
  // made first, as a walk would leave them; the root stays inactive for the caller.
  for (size_t i = plan->nodes.size(); i-- > 1;) made[i]->SetActive(plan->nodes[i].object->ActiveSelf());
  if (plan->remaps) {
    const RefRemap map(plan->slots, std::span<Object* const>(copies.data(), copies.size()));
    for (size_t p = 0; p < plan->parts.size(); ++p) {
      const ClonePlan::Part& part = plan->parts[p];
      if (part.entry && part.entry->remap) part.entry->remap(*part.component, *parts[p], map);
    }
  }
  return made[0];
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneAndRemap(original, parent, scene);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  Scene& scene = parent ? *parent->GetGameObject().GetScene() : original.GetWorld().ActiveScene();
  GameObject* copy = CloneAndRemap(original, parent, scene);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  copy->SetActive(original.ActiveSelf());
  return copy;
}

}  // namespace Engine
