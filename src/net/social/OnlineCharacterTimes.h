#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/World.h"

namespace Varkendel {

// When a character was last stamped online and when this client last asked about it (seconds
// of real time).
struct NotifyOnlineCharacterTime {
  double lastNotifyTime = 0;
  double lastRequestTime = 0;
};

// The presence stamps of one game process, shared by its server and client sides. Kept by the
// world (one per process in the game; each world of a test keeps its own).
class OnlineCharacterTimes : public Engine::WorldService {
 public:
  static constexpr double kOnlineWindowSeconds = 2.0;

  explicit OnlineCharacterTimes(Engine::World& world) : world_(world) {}
  static OnlineCharacterTimes& Of(Engine::World& world) { return world.Service<OnlineCharacterTimes>(); }

  // Stamps the character online now.
  void NotifyOnlineCharacter(const std::string& characterId);
  // Stamped at most two seconds of real time ago.
  bool IsCharacterOnline(const std::string& characterId) const;
  std::unordered_map<std::string, NotifyOnlineCharacterTime>& Times() { return times_; }
  void Clear() { times_.clear(); }
  double Now() const { return world_.GetTime().unscaledTime; }

 private:
  Engine::World& world_;
  std::unordered_map<std::string, NotifyOnlineCharacterTime> times_;
};

}  // namespace Varkendel
