#pragma once

#include <functional>
#include <map>

#include "engine/core/World.h"
#include "ui/framework/ScreenType.h"

namespace GameAssets::Scripts::Interface {

// How each persistent screen named by a ScreenType opens and closes, filled by the subsystem
// that owns the screen (the options, store, progress and cross-promotion screens, the map, the
// scene loader, the help screen). One per world.
class ScreenInstances : public Engine::WorldService {
 public:
  struct Entry {
    std::function<void()> open;   // empty: opening does nothing
    std::function<void()> close;  // empty: closing does nothing
  };

  explicit ScreenInstances(Engine::World&) {}
  static ScreenInstances& Of(Engine::World& world) { return world.Service<ScreenInstances>(); }

  void Register(ScreenType type, Entry entry) { entries_.insert_or_assign(type, std::move(entry)); }
  void Unregister(ScreenType type) { entries_.erase(type); }
  // Null for a type nobody registered.
  const Entry* Find(ScreenType type) const {
    auto it = entries_.find(type);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  std::map<ScreenType, Entry> entries_;
};

}  // namespace GameAssets::Scripts::Interface
