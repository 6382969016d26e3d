/*
 * Turns the object's world height into its renderer's sorting order on each update, using a
 * renderer looked up once.
 */
#include "base/utils/SortSpriteOrderY.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Varkendel::UtilsComponents {

Engine::Renderer* SortSpriteOrderY::CacheRenderer() {
  // The flag remembers a failed lookup too, so an object without a renderer is searched only once.
  if (!looked_) {
    cacheRenderer_ = GetGameObject().GetComponent<Engine::Renderer>();
    looked_ = true;
  }
  return cacheRenderer_.Get();
}

void SortSpriteOrderY::Update() {
  Engine::Renderer* renderer = CacheRenderer();
  if (!renderer) return;
  // Height 1.239 gives -123.9, truncated to -123.
  const float order = std::trunc(-GetTransform().Position().y * 100.0f);
  // Far-off heights saturate instead of overflowing the integer.
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // NaN would fail both range checks below and reach the cast, which is undefined for it.
  if (std::isnan(order)) renderer->sortingOrder = 0;
  else if (order >= kMax) renderer->sortingOrder = std::numeric_limits<int32_t>::max();
  else if (order <= -kMax) renderer->sortingOrder = std::numeric_limits<int32_t>::min();
  else renderer->sortingOrder = static_cast<int32_t>(order);
}

}  // namespace Varkendel::UtilsComponents
