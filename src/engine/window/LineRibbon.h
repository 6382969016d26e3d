#pragma once

#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

class LineRenderer;

// The strip a line renderer draws, built for one eye: two vertices per point, spread across the
// line at its width there (start to end width along the length) and turned to face the eye (or,
// aligned to its transform, to face that transform's forward axis).
// Texture u runs along the line as its mode says, v across it. Null for fewer than 2 points.
class LineRibbon {
 public:
  static std::shared_ptr<Mesh> Build(const LineRenderer& line, const Vector3& eye);
};

}  // namespace Engine
