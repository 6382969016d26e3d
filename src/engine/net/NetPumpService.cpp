/*
 * Runs the after-frame work of each registered manager, holding them by reference so that
 * destroyed ones drop out of the list.
 */
#include "engine/net/NetPumpService.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/net/NetGameManager.h"

namespace Engine {

void NetPumpService::AfterFrame() {
  // A copy: a manager may be made or destroyed by what its pump runs.
  std::erase_if(managers_, [](const Ref<NetGameManager>& m) { return !m; });
  std::vector<Ref<NetGameManager>> managers = managers_;
  for (const Ref<NetGameManager>& ref : managers) {
    NetGameManager* m = ref.Get();
    // The copy may still hold a manager that an earlier pump removed, so the live list is asked
    // again.
    if (m && std::find(managers_.begin(), managers_.end(), ref) != managers_.end())
      Guarded(m, "OnAfterFrame", [&] { m->OnAfterFrame(); });
  }
}

void NetPumpService::Add(NetGameManager* manager) {
  const Ref<NetGameManager> ref(manager);
  // Adding a manager twice keeps one entry, so it is pumped once per frame.
  if (std::find(managers_.begin(), managers_.end(), ref) == managers_.end()) managers_.push_back(ref);
}

void NetPumpService::Remove(NetGameManager* manager) {
  std::erase_if(managers_, [&](const Ref<NetGameManager>& m) { return !m || m == manager; });
}

}  // namespace Engine
