#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace GameAssets::Scripts::Racing {

// A road of the open world as the window draws it: the race road's asphalt with its edge and
// centre markings, `width` metres across, along a way through `points` (world positions) whose
// corners are rounded over up to `cornerRadius` metres. Built once when the object starts; the
// surface goes with the object.
class WorldRoad : public Engine::Behaviour {
 public:
  static constexpr float kSpacing = 5.0f;  // metres between the centre line's points at most
  static constexpr float kRise = 0.02f;    // above the ground, under a race's road where they cross

  std::vector<Engine::Vector3> points;
  float width = 10;
  float cornerRadius = 25;

  template <class V>
  void Fields(V& v) {
    v("points", points);
    v("width", width);
    v("cornerRadius", cornerRadius);
  }

  // The middle of the road through `points`: straight between the corners, each corner cut by a
  // curve from `cornerRadius` before it to `cornerRadius` after it (less where a leg is shorter
  // than twice that), no two points more than kSpacing apart. Fewer than 2 points give none.
  static std::vector<Engine::Vector3> CentreLine(const std::vector<Engine::Vector3>& points, float cornerRadius);

  Engine::GameObject* Surface() const { return _surface.Get(); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::GameObject> _surface;
};

}  // namespace GameAssets::Scripts::Racing
