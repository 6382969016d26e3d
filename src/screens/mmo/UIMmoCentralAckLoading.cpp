/*
 * Polls the central client and switches an indicator object on or off, with no part in the
 * requests themselves. One registered instance serves the world.
 */
#include "screens/mmo/UIMmoCentralAckLoading.h"

#include "engine/core/ChildBinding.h"
#include "engine/core/Transform.h"
#include "mmo/client/MMOClientInstance.h"

namespace Varkendel::MMO {

void UIMmoCentralAckLoading::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  // Only an object without a parent is marked to outlive its scene.
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  Engine::ChildBinding::Bind(rootObject, GetGameObject(), "Indicator");
  if (Engine::GameObject* root = rootObject.Get()) root->SetActive(false);
}

void UIMmoCentralAckLoading::OnDestroy() {
  // A rejected duplicate comes through here too and must not unregister the first instance.
  if (GetWorld().Single<UIMmoCentralAckLoading>() == this) GetWorld().UnregisterSingle(this);
}

void UIMmoCentralAckLoading::Update() {
  const auto now = static_cast<float>(GetWorld().GetTime().realtimeSinceStartup);
  // With the last check at 10.0, a frame at 10.3 returns and one at 10.5 checks again.
  if (now - lastUpdateTime < 0.5f) return;
  lastUpdateTime = now;
  Engine::GameObject* root = rootObject.Get();
  if (!root) return;
  const MMOClientInstance* client = MMOClientInstance::Singleton();
  const CentralNetworkManager* central = client ? client->CentralNetworkManagerRef() : nullptr;
  root->SetActive(client && client->IsConnectedToCentralServer() && central->PendingRequestCount() > 0);
}

}  // namespace Varkendel::MMO
