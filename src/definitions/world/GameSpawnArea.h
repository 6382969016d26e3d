#pragma once

#include <cstdint>
#include <string>

#include "definitions/world/GameArea.h"
#include "definitions/world/SpawnAreaEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kinds/types/GameEntityTypes.h"

namespace Varkendel {

// A game area that keeps `amount` entities of one template in the world. Spawns that fail are
// counted in `pending` and all retried together every `respawnPendingEntitiesDelay` seconds of
// game time. Runs on the server.
template <class T>
class GameSpawnArea : public GameArea {
 public:
  T* asset = nullptr;
  int16_t amount = 1;
  float respawnPendingEntitiesDelay = 5;
  float respawnPendingEntitiesTimer = 0;
  int32_t pending = 0;

  template <class V>
  void Fields(V& v) {
    GameArea::Fields(v);
    v("asset", asset);
    v("amount", amount);
    v("respawnPendingEntitiesDelay", respawnPendingEntitiesDelay);
  }

  // Makes the template spawnable over the network and known to the game instance.
  virtual void RegisterAssets() {
    if (!asset) return;
    if (ISpawnNetwork* network = GetGameObject().GetWorld().template Single<ISpawnNetwork>())
      network->RegisterSpawnableTemplate(*asset);
    RegisterWithGameInstance();
  }
  virtual void SpawnAll() { SpawnByAmount(amount); }
  virtual void SpawnByAmount(int32_t count) {
    for (int32_t i = 0; i < count; ++i) Spawn(0);
  }
  // One attempt after `delay` seconds; nothing without a template.
  virtual void Spawn(float delay) {
    if (!asset) return;
    Invoke([this] { SpawnInternal(); }, delay);
  }

 protected:
  void LateUpdate() override { AfterFrameStep(); }

  virtual void AfterFrameStep() {
    if (pending <= 0) return;
    respawnPendingEntitiesTimer += GetGameObject().GetWorld().GetTime().deltaTime;
    if (respawnPendingEntitiesTimer < respawnPendingEntitiesDelay) return;
    respawnPendingEntitiesTimer = 0;
    Engine::Log::Write(Engine::LogLevel::Warning, GetGameObject().Name(),
                       "Spawning pending entities, " + std::to_string(pending));
    const int32_t count = pending;
    for (int32_t i = 0; i < count; ++i) {
      --pending;
      Spawn(0);
    }
  }

  virtual void RegisterWithGameInstance() = 0;
  virtual void SpawnInternal() = 0;

  void LogWarning(const std::string& message) const {
    Engine::Log::Write(Engine::LogLevel::Warning, GetGameObject().Name(), message);
  }

  // An inactive copy of the template with its entity component seen as I, or null (logged, the
  // copy destroyed) when the template's entity does not implement what the area needs.
  template <class I>
  I* MakeInstance(const Engine::Vector3& position, const Engine::Quaternion& rotation, T*& entity) {
    Engine::GameObject* made = Engine::Instantiate(asset->GetGameObject(), position, rotation);
    made->SetActive(false);
    entity = made->GetComponent<T>();
    I* spawnable = dynamic_cast<I*>(entity);
    if (!spawnable) {
      Engine::Log::Write(Engine::LogLevel::Error, GetGameObject().Name(),
                         "Template '" + asset->GetGameObject().Name() + "' has no spawnable entity");
      GetGameObject().GetWorld().DestroyImmediate(made);
      entity = nullptr;
    }
    return spawnable;
  }

  // Spawns a placed instance; without a network manager it is dropped, since nothing could
  // show it to players.
  bool SpawnOnNetwork(T& entity) {
    ISpawnNetwork* network = GetGameObject().GetWorld().template Single<ISpawnNetwork>();
    if (!network) {
      Engine::Log::Write(Engine::LogLevel::Error, GetGameObject().Name(), "Cannot spawn, no network manager");
      GetGameObject().GetWorld().DestroyImmediate(&entity.GetGameObject());
      return false;
    }
    network->SpawnOwnedByServer(entity);
    return true;
  }
};

}  // namespace Varkendel
