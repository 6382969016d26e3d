#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Material.h"

namespace Engine {

// How a line's texture runs along it: stretched once over the whole line, tiled by world
// length, or repeated once per segment.
enum class LineTextureMode : uint8_t { Stretch = 0, Tile = 1, RepeatPerSegment = 2 };

// Which way a line's strip faces: turned toward the eye, or toward its transform's forward axis
// (a line lying flat on the ground faces up whichever way it is seen from).
enum class LineAlignment : uint8_t { View = 0, TransformZ = 1 };

// A line through points; `loop` closes it back to the first point. Headless it only keeps what
// a windowed front end draws: the points, the widths at both ends and the line's own material.
class LineRenderer : public Behaviour {
 public:
  bool loop = false;
  std::vector<Vector3> positions;
  float startWidth = 1;
  float endWidth = 1;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  LineAlignment alignment = LineAlignment::View;
  Material material;

  template <class V>
  void Fields(V& v) {
    v("loop", loop);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
  }
};

}  // namespace Engine
