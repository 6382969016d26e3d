#pragma once

// The whole math library in one include.
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/math/VectorInt.h"

#include <type_traits>

namespace Engine {

// The small value types that list their members with Fields and are stored member by member in
// save files and on the network. Bounds, Rect and Matrix4x4 have no such form.
template <class T>
concept MathValue = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int> || std::is_same_v<T, Quaternion> ||
    std::is_same_v<T, Color>;

}  // namespace Engine
