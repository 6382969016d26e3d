/*
 * Sets the quality level and render scale: an out-of-range level is refused and not counted as a
 * change, while a scale is clamped and always counted, so 3 is stored as 2.
 */
#include "engine/render/GraphicsSettings.h"

#include "engine/core/math/Mathf.h"

namespace Engine {

bool GraphicsSettings::SetQualityLevel(int32_t level) {
  if (level < 0 || level >= QualityLevelCount) return false;
  qualityLevel_ = level;
  ++changes_;
  return true;
}

const std::array<std::string, GraphicsSettings::QualityLevelCount>& GraphicsSettings::QualityNames() {
  static const std::array<std::string, QualityLevelCount> names{"UltraLow", "Low", "Medium", "High", "UltraHigh"};
  return names;
}

void GraphicsSettings::SetRenderScale(float scale) {
  renderScale_ = Mathf::Clamp(scale, 0.1f, 2.0f);
  ++changes_;
}

}  // namespace Engine
