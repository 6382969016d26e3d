#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace Engine::detail {

// Collects overlap results into a caller's buffer: each collider once, until the buffer is full.
// Works for 3D and 2D colliders alike.
template <class C>
struct ColliderSink {
  std::span<C*> out;
  size_t count = 0;

  bool Full() const { return count >= out.size(); }
  bool Holds(const C* c) const {
    const auto end = out.begin() + static_cast<std::ptrdiff_t>(count);
    return std::find(out.begin(), end, c) != end;
  }
  void Add(C* c) {
    if (!Full() && !Holds(c)) out[count++] = c;
  }
};

}  // namespace Engine::detail
