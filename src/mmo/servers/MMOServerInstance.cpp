#include "mmo/servers/MMOServerInstance.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger kLog("MMOServerInstance");

}  // namespace

void MMOServerInstance::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  if (!GetTransform().Parent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  awake_ = true;
  PassTransportChoice();
}

void MMOServerInstance::OnDestroy() {
  if (GetWorld().Single<MMOServerInstance>() == this) GetWorld().UnregisterSingle(this);
}

void MMOServerInstance::PassTransportChoice() {
  // A duplicate about to go touches nobody's managers.
  if (!awake_) return;
  for (const std::function<void(bool)>& receiver : receivers_)
    if (receiver) receiver(useWebSocket);
}

void MMOServerInstance::WarnNoWebSocket(const char* role) {
  kLog.Warning(std::string("a web-socket transport is not built; the ") + role +
               " manager keeps its TLS or ENet transport");
}

}  // namespace Varkendel::MMO
