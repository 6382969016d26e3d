#include "base/pools/PoolSystem.h"

#include <deque>
#include <exception>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Varkendel {
namespace {

using Engine::GameObject;

// A queued instance with handles that notice when a scene unload or a stray Destroy took it.
struct QueuedInstance {
  IPoolDescriptor* instance = nullptr;
  Engine::Ref<Engine::Object> self;  // the instance itself when it is an engine object
  Engine::Ref<GameObject> object;
  bool selfTracked = false;

  explicit QueuedInstance(IPoolDescriptor* i)
      : instance(i), self(i->PoolSelf()), object(i->PoolObject()), selfTracked(self) {}

  GameObject* Alive() const {
    GameObject* go = object.Get();
    if (!go || go->IsDestroyed() || (selfTracked && !self)) return nullptr;
    return go;
  }
};

class PoolTable : public Engine::WorldService {
 public:
  explicit PoolTable(Engine::World&) {}
  std::unordered_map<const IPoolDescriptor*, std::deque<QueuedInstance>> pools;
};

PoolTable& Table() { return Engine::World::Current().Service<PoolTable>(); }

bool Holds(const std::deque<QueuedInstance>& queue, const IPoolDescriptor* instance) {
  for (const QueuedInstance& entry : queue)
    if (entry.instance == instance && entry.Alive()) return true;
  return false;
}

std::string TextOf(const GameObject* go) { return go ? go->Name() + " (GameObject)" : std::string(); }

// The copy's counterpart of the template component: the same type at the same rank among the
// root's components of that type (Instantiate keeps their order).
IPoolDescriptor* Counterpart(const IPoolDescriptor& prefab, const GameObject& source, const GameObject& copy) {
  const auto* component = dynamic_cast<const Engine::Component*>(&prefab);
  if (!component) return copy.GetComponent<IPoolDescriptor>();
  const std::type_info& type = typeid(*component);
  int32_t rank = 0;
  for (const auto& c : source.Components()) {
    if (c.get() == component) break;
    const Engine::Component& other = *c;
    if (typeid(other) == type) ++rank;
  }
  for (const auto& c : copy.Components()) {
    const Engine::Component& other = *c;
    if (typeid(other) != type) continue;
    if (rank-- == 0) return dynamic_cast<IPoolDescriptor*>(c.get());
  }
  return nullptr;
}

// A new inactive instance of the template, or null (logged) when its object cannot be copied.
IPoolDescriptor* MakeInstance(IPoolDescriptor* prefab) {
  GameObject* source = prefab->PoolObject();
  if (!source) {
    Engine::Log::Error("[PoolSystem] Cannot make an instance: the prefab has no object");
    return nullptr;
  }
  GameObject* copy = Engine::Instantiate(*source);
  IPoolDescriptor* instance = Counterpart(*prefab, *source, *copy);
  if (!instance) {
    Engine::Log::Error("[PoolSystem] Cannot make an instance of (" + TextOf(source) +
                       "): its pooled component was not copied");
    Engine::DestroyImmediate(copy);
    return nullptr;
  }
  instance->SetObjectPrefab(prefab);
  copy->SetActive(false);
  return instance;
}

}  // namespace

void PoolSystem::InitPool(IPoolDescriptor* prefab) {
  if (!prefab || Table().pools.contains(prefab)) return;
  prefab->InitPrefab();
  std::deque<QueuedInstance> queue;
  for (int32_t i = 0; i < prefab->PoolSize(); ++i) {
    IPoolDescriptor* instance = MakeInstance(prefab);
    if (!instance) break;
    queue.emplace_back(instance);
  }
  // Stored last, as InitPrefab or the copies' wake-up may have touched the table.
  Table().pools.insert_or_assign(prefab, std::move(queue));
}

IPoolDescriptor* PoolSystem::TakeInstance(IPoolDescriptor* prefab, const Engine::Vector3& position,
                                          const Engine::Quaternion& rotation) {
  if (!prefab) return nullptr;
  PoolTable& table = Table();
  auto found = table.pools.find(prefab);
  if (found == table.pools.end()) {
    InitPool(prefab);
    found = table.pools.try_emplace(prefab).first;
  }
  IPoolDescriptor* instance = nullptr;
  std::deque<QueuedInstance>& queue = found->second;
  while (!instance && !queue.empty()) {
    // Entries destroyed while queued (scene unloads) are dropped, never handed out.
    if (queue.front().Alive()) instance = queue.front().instance;
    queue.pop_front();
  }
  if (!instance) instance = MakeInstance(prefab);
  if (!instance) return nullptr;
  instance->PoolTransform()->SetPositionAndRotation(position, rotation);
  instance->PoolObject()->SetActive(true);
  instance->OnGetInstance();
  return instance;
}

void PoolSystem::PushBack(IPoolDescriptor* instance) {
  if (!instance) return;
  GameObject* go = instance->PoolObject();
  IPoolDescriptor* prefab = instance->ObjectPrefab();
  if (!prefab) {
    Engine::Log::Warning("[PoolSystem] Cannot push back (" + TextOf(go) + "). The instance's prefab is empty");
    return;
  }
  PoolTable& table = Table();
  const auto found = table.pools.find(prefab);
  if (found == table.pools.end()) {
    Engine::Log::Warning("[PoolSystem] Cannot push back (" + TextOf(go) +
                         "). The instance's prefab does not initailized yet.");
    return;
  }
  if (Holds(found->second, instance)) {
    // Queued twice, it would be handed to two users at once.
    Engine::Log::Warning("[PoolSystem] Cannot push back (" + TextOf(go) + "). The instance is already in its pool");
    return;
  }
  if (go) go->SetActive(false);
  // Looked up again: the object's disable hooks may have changed the table.
  if (auto it = table.pools.find(prefab); it != table.pools.end()) it->second.emplace_back(instance);
}

void PoolSystem::Clear() {
  // Taken out first: destroying an instance may run code that reaches the table again.
  auto pools = std::move(Table().pools);
  Table().pools.clear();
  for (auto& [prefab, queue] : pools) {
    while (!queue.empty()) {
      QueuedInstance entry = queue.front();
      queue.pop_front();
      try {
        if (GameObject* go = entry.Alive()) go->GetWorld().Destroy(go);
      } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[PoolSystem] Destroying a pooled instance failed: ") + e.what());
      }
    }
  }
}

bool PoolSystem::IsQueued(const IPoolDescriptor* instance) {
  if (!instance || !instance->ObjectPrefab()) return false;
  PoolTable& table = Table();
  const auto it = table.pools.find(instance->ObjectPrefab());
  return it != table.pools.end() && Holds(it->second, instance);
}

int32_t PoolSystem::QueuedCount(const IPoolDescriptor* prefab) {
  auto it = Table().pools.find(prefab);
  return it == Table().pools.end() ? -1 : static_cast<int32_t>(it->second.size());
}

}  // namespace Varkendel
