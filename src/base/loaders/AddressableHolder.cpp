/*
 * Spawns an addressable asset in a coroutine and parents it under this object, with a generation
 * count by which a newer request overrides one still loading.
 */
#include "base/loaders/AddressableHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Addressables.h"

namespace GameAssets::Scripts::Loaders {

void AddressableHolder::Create(const Engine::AssetReference& reference, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation) {
  StartCoroutine(CreateEnum(reference, position, rotation));
}

// The parameters are taken by value because the coroutine still reads them after it suspends, when
// references passed by a caller could be gone.
Engine::Routine AddressableHolder::CreateEnum(Engine::AssetReference reference, Engine::Vector3 position,
                                              Engine::Quaternion rotation) {
  ReleaseInstance();
  processing = true;
  // If a second request starts while the first waits, the first holds 1 and the counter reads 2,
  // so the first leaves `instance` and `processing` to the second.
  const uint64_t generation = ++generation_;
  auto handle = Engine::Addressables::Of(GetWorld()).InstantiateAsync(reference, position, rotation);
  opHandle = handle;
  co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  if (generation != generation_) {
    handle.Release();  // superseded: what it made is not wanted
    co_return;
  }
  Engine::GameObject* made = handle.Result();
  if (!handle.Succeeded() || !made) {
    Engine::Log::Warning("AddressableHolder: cannot instantiate '" + reference.key + "': " + handle.Error());
    handle.Release();
    // `instance` stays empty here, since it was reset before the load began.
    processing = false;
    co_return;
  }
  instance = made;
  made->GetTransform().SetParent(&GetTransform(), true);
  processing = false;
}

void AddressableHolder::ReleaseInstance() {
  instance.Reset();
  if (opHandle.IsValid()) opHandle.Release();
}

}  // namespace GameAssets::Scripts::Loaders
