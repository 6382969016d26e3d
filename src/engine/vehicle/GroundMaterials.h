#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

class Collider;

// The ground table of a world's cars: which material index each collider's surface has (0 for
// any collider not listed; the game decides what the indexes mean) and, per index, how it
// scales tyre grip for cars whose behaviour applies external frictions.
class GroundMaterials : public WorldService {
 public:
  struct Grip {
    float forward = 1;
    float sideways = 1;
  };

  explicit GroundMaterials(World& world);

  void SetMaterial(const Collider& collider, int32_t index);
  void ClearMaterial(const Collider& collider);
  int32_t MaterialOf(const Collider* collider) const;

  void SetGrip(int32_t index, Grip grip);
  Grip GripOf(int32_t index) const;

 private:
  struct Entry {
    Ref<Collider> collider;  // guards against a new collider reusing a destroyed one's address
    int32_t index = 0;
  };
  std::unordered_map<const Collider*, Entry> materials_;
  std::unordered_map<int32_t, Grip> grips_;
};

}  // namespace Engine
