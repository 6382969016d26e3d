#pragma once

#include <cstddef>
#include <span>

namespace Engine::detail {

// Collects query hits into a caller's buffer: one hit per collider (its nearest) and, once the
// buffer is full, the nearest hits overall. Works for 3D and 2D hits alike.
template <class Hit>
struct NearestHits {
  std::span<Hit> out;
  size_t count = 0;

  void Add(const Hit& h) {
    for (size_t i = 0; i < count; ++i)
      if (out[i].collider == h.collider) {
        if (h.distance < out[i].distance) out[i] = h;
        return;
      }
    if (count < out.size()) {
      out[count++] = h;
      return;
    }
    size_t far = 0;
    for (size_t i = 1; i < count; ++i)
      if (out[i].distance > out[far].distance) far = i;
    if (count > 0 && h.distance < out[far].distance) out[far] = h;
  }
};

}  // namespace Engine::detail
