#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace GameAssets::Scripts::Racing {

// Draws the current race's racing line on the road, and optionally on the map, and blends the
// road line toward the wrong-speed colour while the player's car is faster than the AI would
// drive at its position (`wrongSpeed`, written by the player's car each physics step).
class RaceLineRenderer : public Engine::Behaviour {
 public:
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr int32_t kTerrainLayer = 19;
  static constexpr int32_t kMapLayer = 5;
  static constexpr float kRoadLineWidth = 0.65f;
  static constexpr float kMapLineWidth = 16;
  static constexpr float kRoadLineRise = 0.1f;
  static constexpr float kMapLineHeight = 99004;
  static constexpr float kBlendPerSecond = 2;  // a full change of colour takes 0.5 s

  Engine::Material raceLineMaterial;
  Engine::Material mapLineMaterial;
  bool showMapLine = false;
  bool wrongSpeed = false;

  float LerpValue() const { return _lerpValue; }
  const Engine::Color& LerpedColor() const { return _lerpedColor; }
  Engine::LineRenderer* RoadLine() const { return _raceLineRenderer.Get(); }
  Engine::GameObject* MapLine() const { return _mapLine.Get(); }

  template <class V>
  void Fields(V& v) {
    v("showMapLine", showMapLine);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::LineRenderer> _raceLineRenderer;
  Engine::Ref<Engine::GameObject> _raceLine;
  Engine::Ref<Engine::GameObject> _mapLine;
  Engine::Color _lerpedColor;
  float _lerpValue = 0;
};

}  // namespace GameAssets::Scripts::Racing
