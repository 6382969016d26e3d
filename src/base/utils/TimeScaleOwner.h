#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace Varkendel {

// The one owner of a world's time scale. Screens that stop time hold it stopped; slow motion and
// photo mode ask for their scale and give it back. While any stop is held the scale is
// kStoppedScale; otherwise the latest request still held is in force, and with none the scale
// found when the owner was made. Giving a request back restores what was in force under it, and
// never lifts a stop.
class TimeScaleOwner : public Engine::WorldService {
 public:
  static constexpr float kStoppedScale = 1e-6f;

  explicit TimeScaleOwner(Engine::World& world);
  static TimeScaleOwner& Of(Engine::World& world) { return world.Service<TimeScaleOwner>(); }

  // `owner` names the asker (any stable address); asking again replaces its request.
  void Request(const void* owner, float scale);
  void Release(const void* owner);
  void HoldStop(const void* owner);
  void ReleaseStop(const void* owner);

  bool Stopped() const { return !stops_.empty(); }
  bool Holds(const void* owner) const;
  float Scale() const;
  float BaseScale() const { return base_; }

 private:
  struct Entry {
    const void* owner;
    float scale;
  };
  void Apply();

  Engine::World& world_;
  float base_;
  std::vector<Entry> requests_;
  std::vector<const void*> stops_;
};

}  // namespace Varkendel
