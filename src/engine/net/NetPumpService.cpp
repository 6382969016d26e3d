#include "engine/net/NetPumpService.h"

#include <algorithm>

#include "engine/net/NetGameManager.h"

namespace Engine {

void NetPumpService::AfterFrame() {
  // A copy: a manager may be made or destroyed by what its pump runs.
  std::vector<NetGameManager*> managers = managers_;
  for (NetGameManager* m : managers)
    if (std::find(managers_.begin(), managers_.end(), m) != managers_.end()) m->OnAfterFrame();
}

void NetPumpService::Add(NetGameManager* manager) {
  if (std::find(managers_.begin(), managers_.end(), manager) == managers_.end()) managers_.push_back(manager);
}

void NetPumpService::Remove(NetGameManager* manager) { std::erase(managers_, manager); }

}  // namespace Engine
