/*
 * Two lookup tables, collider to index and index to grip, in which an unknown key reads as a
 * default: index 0, or a grip scale of 1 both ways.
 */
#include "engine/vehicle/GroundMaterials.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace Engine {

GroundMaterials::GroundMaterials(World& /*world*/) {}

void GroundMaterials::SetMaterial(const Collider& collider, int32_t index) {
  materials_[&collider] = Entry{Ref<Collider>(const_cast<Collider*>(&collider)), index};
}

void GroundMaterials::ClearMaterial(const Collider& collider) { materials_.erase(&collider); }

int32_t GroundMaterials::MaterialOf(const Collider* collider) const {
  if (!collider) return 0;
  auto it = materials_.find(collider);
  // A stale entry reads as 0 but stays in the map until its address is set or cleared.
  if (it == materials_.end() || it->second.collider.Get() != collider) return 0;
  return it->second.index;
}

void GroundMaterials::SetGrip(int32_t index, Grip grip) {
  // Negative scales become 0 and non-finite ones 1.
  auto sane = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 1.0f; };
  grips_[index] = Grip{sane(grip.forward), sane(grip.sideways)};
}

GroundMaterials::Grip GroundMaterials::GripOf(int32_t index) const {
  auto it = grips_.find(index);
  return it == grips_.end() ? Grip{} : it->second;
}

}  // namespace Engine
