/*
 * Places a renderer's local box in the world and picks the material it draws with.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Bounds Renderer::GetBounds() const {
  const Transform& t = GetTransform();
  const Vector3 lo = localBounds.min();
  const Vector3 hi = localBounds.max();
  Bounds out(t.TransformPoint(lo), Vector3::zero);
  // Under rotation any corner can be outermost, so all eight count. Corner 5 (binary 101) takes
  // hi.x, lo.y and hi.z.
  for (int corner = 1; corner < 8; ++corner)
    out.Encapsulate(t.TransformPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
  return out;
}

Material Renderer::DrawnMaterial() const {
  if (!materials.empty()) return materials.front();
  Material look;
  look.color = color;
  if (!texture.empty()) look.SetTexture("_MainTex", texture);
  return look;
}

}  // namespace Engine
