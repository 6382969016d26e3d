/*
 * Runs each query through Grown, which repeats it on longer buffers while the results fill the
 * current ones. The getters read the buffers of the latest query, so its results must be used
 * before the next query starts. The reached length is kept, so later queries begin with it.
 */
#include "entities/character/GrowingPhysicFunctions.h"

#include <algorithm>
#include <stdexcept>

namespace Varkendel {

namespace {
constexpr int32_t kGrowth = 4;
}  // namespace

GrowingPhysicFunctions::GrowingPhysicFunctions(MakeBuffers make, int32_t firstLength, int32_t maxLength)
    : make_(make), length_(std::min(firstLength, maxLength)), maxLength_(maxLength) {
  if (!make_ || firstLength < 1 || maxLength < 1)
    throw std::invalid_argument("GrowingPhysicFunctions: no buffers or a length below one");
  buffers_ = make_(length_);
}

template <class Query>
int32_t GrowingPhysicFunctions::Grown(const Query& query) {
  int32_t count = query(*buffers_);
  // A count equal to the length may mean that results were cut off, so it is treated as full. From
  // 16 with a maximum of 100, the lengths go 16, 64, 100.
  while (count >= length_ && length_ < maxLength_) {
    // The product is taken in 64 bits so that it cannot overflow before the maximum caps it.
    length_ = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(length_) * kGrowth, maxLength_));
    buffers_ = make_(length_);
    // The new buffers hold nothing of the earlier run, so the query has to fill them again.
    count = query(*buffers_);
  }
  return count;
}

int32_t GrowingPhysicFunctions::Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance,
                                        int32_t layerMask) {
  return Grown([&](IPhysicFunctions& b) { return b.Raycast(origin, direction, distance, layerMask); });
}

int32_t GrowingPhysicFunctions::RaycastPickObjects(const Engine::Camera& camera, const Engine::Vector3& screenPosition,
                                                   int32_t layerMask, float distance,
                                                   Engine::Vector3& worldPosition2D) {
  return Grown([&](IPhysicFunctions& b) {
    return b.RaycastPickObjects(camera, screenPosition, layerMask, distance, worldPosition2D);
  });
}

int32_t GrowingPhysicFunctions::RaycastDown(const Engine::Vector3& position, int32_t layerMask, float distance) {
  return Grown([&](IPhysicFunctions& b) { return b.RaycastDown(position, layerMask, distance); });
}

int32_t GrowingPhysicFunctions::OverlapObjects(const Engine::Vector3& position, float radius, int32_t layerMask,
                                               bool sort) {
  return Grown([&](IPhysicFunctions& b) { return b.OverlapObjects(position, radius, layerMask, sort); });
}

}  // namespace Varkendel
