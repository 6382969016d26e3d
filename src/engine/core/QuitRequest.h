#pragma once

#include "engine/core/World.h"

namespace Engine {

// The game's wish to end: asked once (a menu's quit confirmed), read by the loop that runs the
// frames, which stops after the frame that asked.
class QuitRequest : public WorldService {
 public:
  explicit QuitRequest(World&) {}
  static QuitRequest& Of(World& world) { return world.Service<QuitRequest>(); }

  void Request() { requested_ = true; }
  bool Requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace Engine
