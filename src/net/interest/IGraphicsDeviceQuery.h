#pragma once

namespace Porvane {

// What the process draws with, as far as interest management cares: a process without graphics
// (a dedicated server) has the null device and leaves renderers alone. Registered as a single of
// the world; a world without one is taken to draw.
class IGraphicsDeviceQuery {
 public:
  virtual bool IsNullDevice() const = 0;

 protected:
  ~IGraphicsDeviceQuery() = default;
};

}  // namespace Porvane
