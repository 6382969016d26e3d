#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/window/GlProgram.h"
#include "engine/window/MeshLibrary.h"
#include "engine/window/ParticleClouds.h"
#include "engine/window/SkinnedDraws.h"
#include "engine/window/StaticBatches.h"
#include "engine/window/TextureCache.h"

namespace Engine {

class Camera;
class LineRenderer;
class Renderer;
class World;

// Draws what each enabled camera sees, in rising camera depth: the renderers on the layers of
// its culling mask within each layer's cull distance, lit by the first enabled directional
// light plus the ambient light, fogged as the graphics settings say. Opaque surfaces first,
// then transparent ones (render queue above 2500) from far to near. Static renderers of one
// material are drawn as one merged mesh. Line renderers are drawn as ribbons facing the camera.
// Skinned renderers draw their skinned mesh file as their bones pose it this frame (SkinnedDraws).
// Particle systems are simulated by the frame's scaled time and drawn last, unlit, in their
// start colour.
class SceneRenderer {
 public:
  SceneRenderer(MeshLibrary& meshes, TextureCache& textures);

  void Render(World& world);
  // Called for each camera after its scene is drawn, with its culling mask and view-projection
  // (the world-space canvases go in there).
  using CameraPass = std::function<void(const Camera& camera, const Matrix4x4& viewProjection)>;
  void SetAfterCamera(CameraPass pass) { afterCamera_ = std::move(pass); }
  // Draw calls of the last Render (tests and benchmarks read it).
  int32_t DrawCalls() const { return drawCalls_; }
  const ParticleClouds& Particles() const { return particles_; }
  const SkinnedDraws& Skins() const { return skins_; }

  // The camera's projection (OpenGL clip space) and view (world to camera space) matrices.
  static Matrix4x4 Projection(const Camera& camera);
  static Matrix4x4 View(const Camera& camera);

 private:
  struct Item {
    const Renderer* renderer;
    std::shared_ptr<const Mesh> mesh;
    const GpuMesh* posed;  // a skin posed this frame, drawn instead of `mesh`
    Matrix4x4 model;
    float distance;
    bool sprite;  // a sprite's quad: drawn unlit from either side, blended
  };
  void RenderCamera(World& world, Camera& camera, const std::vector<Item>& items);
  void SetFrameUniforms(World& world, const Camera& camera, const Matrix4x4& viewProjection);
  void DrawMesh(const GpuMesh& mesh, const Matrix4x4& model, const Material* material, bool unlit = false,
                bool fade = false);
  void DrawSprite(const GpuMesh& mesh, const Matrix4x4& model, const Material& material);
  void DrawLines(const Camera& camera, bool transparent);
  void DrawParticles(const Camera& camera);

  MeshLibrary& meshes_;
  TextureCache& textures_;
  GlProgram program_;
  StaticBatches batches_;
  Matrix4x4 viewProjection_;
  CameraPass afterCamera_;
  std::vector<const LineRenderer*> lines_;
  ParticleClouds particles_;
  SkinnedDraws skins_;
  std::vector<std::shared_ptr<const Mesh>> frameMeshes_;
  int32_t drawCalls_ = 0;
};

}  // namespace Engine
