/*
 * Claims the world's single slot on waking, then hands `useWebSocket` to the managers.
 */
#include "mmo/servers/MMOServerInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Varkendel::MMO {

void MMOServerInstance::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  // Managers set before this point only had their receivers stored; the call below delivers the
  // choice to them.
  awake_ = true;
  PassTransportChoice();
}

void MMOServerInstance::OnDestroy() {
  // A destroyed duplicate must leave the first instance registered.
  if (GetWorld().Single<MMOServerInstance>() == this) GetWorld().UnregisterSingle(this);
}

void MMOServerInstance::PassTransportChoice() {
  // A duplicate about to go touches nobody's managers.
  if (!awake_) return;
  for (const std::function<void(bool)>& receiver : receivers_)
    if (receiver) receiver(useWebSocket);
}

}  // namespace Varkendel::MMO
