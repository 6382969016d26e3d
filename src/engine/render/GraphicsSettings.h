#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Color.h"

namespace Engine {

enum class FogMode : uint8_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct FogSettings {
  bool enabled = false;
  FogMode mode = FogMode::ExponentialSquared;
  Color color{0.5f, 0.5f, 0.5f, 1};
  float density = 0.01f;
  float startDistance = 0;
  float endDistance = 300;
};

// Quality preset, render scale, frame-rate target, vertical sync, fog and ambient light of one
// world. Headless nothing is drawn; the values are kept (and each change counted) for the game and
// its tests to read.
class GraphicsSettings : public WorldService {
 public:
  static constexpr int32_t QualityLevelCount = 5;

  explicit GraphicsSettings(World&) {}
  static GraphicsSettings& Of(World& world) { return world.Service<GraphicsSettings>(); }

  // 0 UltraLow .. 4 UltraHigh; another index changes nothing and returns false.
  bool SetQualityLevel(int32_t level);
  int32_t QualityLevel() const { return qualityLevel_; }
  static const std::array<std::string, QualityLevelCount>& QualityNames();

  // Fraction of the screen resolution the scene is drawn at; kept within [0.1, 2].
  void SetRenderScale(float scale);
  float RenderScale() const { return renderScale_; }

  // Frames per second the loop aims for; -1 is the platform's default.
  void SetTargetFrameRate(int32_t fps) {
    targetFrameRate_ = fps;
    ++changes_;
  }
  int32_t TargetFrameRate() const { return targetFrameRate_; }

  void SetFog(const FogSettings& fog) {
    fog_ = fog;
    ++changes_;
  }
  const FogSettings& Fog() const { return fog_; }

  // The light every surface gets from all around, added to the directional light's.
  void SetAmbientLight(const Color& color) {
    ambientLight_ = color;
    ++changes_;
  }
  const Color& AmbientLight() const { return ambientLight_; }

  // Frames a buffer swap waits for the display: 0 swaps at once, 1 waits for each refresh.
  void SetVSyncCount(int32_t count) {
    vSyncCount_ = count < 0 ? 0 : count;
    ++changes_;
  }
  int32_t VSyncCount() const { return vSyncCount_; }

  // Number of settings calls so far (tests assert that something was applied).
  uint32_t ChangeCount() const { return changes_; }

 private:
  int32_t qualityLevel_ = 3;
  float renderScale_ = 1;
  int32_t targetFrameRate_ = -1;
  FogSettings fog_;
  Color ambientLight_{0.2f, 0.2f, 0.2f, 1};
  int32_t vSyncCount_ = 1;
  uint32_t changes_ = 0;
};

}  // namespace Engine
