#pragma once

#include <cstddef>
#include <optional>

namespace Varkendel::MMO {

// When an instance's map server has served its purpose: no player has been connected for
// `idleSeconds` since the last one left, or none arrived within `firstPlayerSeconds` of the start.
// Fed the number of connected players and the time each frame; once due it stays due.
class InstanceIdleWatch {
 public:
  InstanceIdleWatch(double idleSeconds, double firstPlayerSeconds);

  // Serving from `now`: the first player is awaited from here.
  void Start(double now);
  // Observes `players` connected at `now`; whether the instance is due to end.
  bool Observe(size_t players, double now);
  bool Due() const { return due_; }
  // Whether a player was ever here (the reason an end gives).
  bool HadPlayer() const { return hadPlayer_; }

 private:
  double idleSeconds_;
  double firstPlayerSeconds_;
  std::optional<double> emptySince_;  // when the server was last seen without players
  bool hadPlayer_ = false;
  bool due_ = false;
};

}  // namespace Varkendel::MMO
