#pragma once

namespace Varkendel {

// Whether a race or parking event runs. The driving events register their holder as the world's
// single instance of this interface; without one no event runs.
class IDrivingEventState {
 public:
  virtual ~IDrivingEventState() = default;
  virtual bool IsDrivingEventRunning() const = 0;
};

}  // namespace Varkendel
