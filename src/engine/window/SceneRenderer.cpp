/*
 * Draws one frame of the world with a single shader program. Render gathers the renderers, static
 * batches, lines and particles once, and RenderCamera then culls and draws them for each camera,
 * opaque surfaces before blended ones. Nearly everything funnels through DrawMesh, which relies on
 * SetFrameUniforms having made the program current and set the camera, light and fog. Ribbons and
 * particle quads depend on the eye, so they are built per camera and held in frameMeshes_ until
 * the frame ends.
 */
#include "engine/window/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/LineRibbon.h"

namespace Engine {

namespace {

// The bound itself is still opaque: queue 2500 writes depth, 2501 is blended.
constexpr int32_t kTransparentAbove = 2500;

// Normals go through the inverse transpose of the model's 3x3 part, which keeps them at right
// angles to a surface scaled unevenly. The attribute locations are fixed here, so the vertex
// arrays of a mesh must use the same numbers.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(uModel))) * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The fog factor `f` is the share of the surface's own colour that is kept, so mode 0 leaves it at
// 1. In mode 1 with start 10 and end 30, a point 15 away keeps (30 - 15) / 20 = 0.75. The 1e-4
// floor avoids dividing by zero when start and end are equal. Unlit surfaces are fogged too, and
// alpha is left as it was.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // density, start, end
uniform int uUnlit;       // sprites show their picture as it is
uniform int uFade;        // particles: uv.x is the share of life spent, which clears them
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor * texture(uTexture, vUv);
  if (uFade == 1) base.a *= clamp(1.0 - vUv.x, 0.0, 1.0);
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = uUnlit == 1 ? base.rgb : base.rgb * (uAmbient + uLightColor * diffuse);
  float d = length(vWorld - uCameraPosition);
  float f = 1.0;
  if (uFogMode == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
  if (uFogMode == 2) f = exp(-uFogParams.x * d);
  if (uFogMode == 3) f = exp(-(uFogParams.x * d) * (uFogParams.x * d));
  lit = mix(uFogColor.rgb, lit, clamp(f, 0.0, 1.0));
  fragColor = vec4(lit, base.a);
}
)";

// A sprite's material shows its picture; every other renderer draws the material it names.
Material MaterialOf(const Renderer& renderer) {
  Material material = renderer.DrawnMaterial();
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer))
    material.SetTexture("_MainTex", sprite->sprite);
  return material;
}

bool Transparent(const Material& m) { return m.RenderQueue() > kTransparentAbove; }

}  // namespace

// Both caches are held by reference, so they must outlive the renderer.
SceneRenderer::SceneRenderer(MeshLibrary& meshes, TextureCache& textures)
    : meshes_(meshes), textures_(textures), program_(kVertexShader, kFragmentShader) {}

Matrix4x4 SceneRenderer::Projection(const Camera& camera) {
  const float aspect = camera.Aspect();
  const float n = camera.nearClipPlane, f = camera.farClipPlane;
  if (!camera.orthographic) return Matrix4x4::Perspective(camera.fieldOfView, aspect, n, f);
  // orthographicSize is half the height of the view: with size 5 and aspect 2, x from -10 to 10
  // and y from -5 to 5 fill the clip square. Depth runs from -1 at the near plane to 1 at the far
  // one: for planes at 1 and 11, z is scaled by 0.2 and shifted by -1.2.
  Matrix4x4 m = Matrix4x4::identity;
  m(0, 0) = 1.0f / (camera.orthographicSize * aspect);
  m(1, 1) = 1.0f / camera.orthographicSize;
  m(2, 2) = 2.0f / (f - n);
  m(2, 3) = -(f + n) / (f - n);
  return m;
}

Matrix4x4 SceneRenderer::View(const Camera& camera) {
  const Transform& t = camera.GetTransform();
  // The scale is fixed at one, so a scaled camera object does not stretch what it sees.
  return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one).inverse();
}

void SceneRenderer::Render(World& world) {
  drawCalls_ = 0;
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::AllCameras(world))
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  // Later cameras draw over earlier ones where their rectangles overlap; the stable sort keeps
  // cameras of equal depth in the order they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  std::vector<Item> items;
  std::vector<StaticBatches::Source> statics;
  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (!r->IsActiveAndEnabled() || r->forceRenderingOff) continue;
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(r);
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r);
    std::shared_ptr<const Mesh> mesh;
    const GpuMesh* posed = nullptr;
    if (skinned && !skinned->mesh.empty()) {
      const std::shared_ptr<const SkinnedMesh> skin = meshes_.Skinned(skinned->mesh);
      if (!skin) continue;
      // This pointer shares ownership of the whole skin while pointing at its rest mesh, so the
      // item keeps the skin alive.
      mesh = std::shared_ptr<const Mesh>(skin, &skin->rest);
      // `posed` stays good until EndFrame: the entries sit in a std::map, so posing further
      // renderers does not move them.
      posed = &skins_.Pose(*skinned, skin);
    } else {
      mesh = sprite ? SpriteQuad::Of(*sprite) : meshes_.Resolve(r->GetGameObject());
    }
    if (!mesh || mesh->triangles.empty()) continue;
    const Transform& t = r->GetTransform();
    Item item{r, mesh, posed, Matrix4x4::TRS(t.Position(), t.Rotation(), t.LossyScale()), 0, sprite != nullptr};
    // Sprites and posed skins stay out of the merge, as sprites need their own unlit pass and a
    // skin's vertices change with its bones. Static renderers go into `items` as well, because a
    // camera may still have to draw them one by one.
    if (r->isStatic && !sprite && !posed) statics.push_back({r, mesh, item.model});
    items.push_back(std::move(item));
  }
  // This runs even with no statics, so that batches of renderers now gone are dropped.
  batches_.Update(statics);
  lines_.clear();
  for (LineRenderer* l : world.FindObjectsOfType<LineRenderer>())
    if (l->IsActiveAndEnabled() && l->positions.size() >= 2) lines_.push_back(l);
  // Stepping comes before the camera loop, so time moves on once a frame however many cameras
  // there are, and they all show the same particles.
  particles_.Step(world, world.GetTime().deltaTime);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  // Meshes wind their fronts clockwise (the left-handed frame); back faces are not drawn.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  for (Camera* camera : cameras) RenderCamera(world, *camera, items);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  // The ribbons were made for this frame only.
  frameMeshes_.clear();
  meshes_.Collect();
  skins_.EndFrame();
}

void SceneRenderer::SetFrameUniforms(World& world, const Camera& camera, const Matrix4x4& viewProjection) {
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
  glUniform1i(program_.Uniform("uTexture"), 0);
  Vector3 direction = Vector3::down;
  // With no enabled light this stays black, and lit surfaces show the ambient light alone.
  Color light{0, 0, 0, 1};
  for (Light* l : world.FindObjectsOfType<Light>())
    if (l->IsActiveAndEnabled()) {
      direction = l->GetTransform().Forward().normalized();
      light = l->color * l->intensity;
      break;
    }
  const GraphicsSettings& settings = GraphicsSettings::Of(world);
  const Color& ambient = settings.AmbientLight();
  glUniform3f(program_.Uniform("uLightDirection"), direction.x, direction.y, direction.z);
  glUniform3f(program_.Uniform("uLightColor"), light.r, light.g, light.b);
  glUniform3f(program_.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
  const Vector3 eye = camera.GetTransform().Position();
  glUniform3f(program_.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  const FogSettings& fog = settings.Fog();
  // The enum's numbers must match the 1, 2 and 3 the fragment shader tests for; 0 matches none of
  // them and means no fog.
  glUniform1i(program_.Uniform("uFogMode"), fog.enabled ? static_cast<int>(fog.mode) : 0);
  glUniform4f(program_.Uniform("uFogColor"), fog.color.r, fog.color.g, fog.color.b, fog.color.a);
  glUniform3f(program_.Uniform("uFogParams"), fog.density, fog.startDistance, fog.endDistance);
}

void SceneRenderer::DrawMesh(const GpuMesh& mesh, const Matrix4x4& model, const Material* material, bool unlit,
                             bool fade) {
  static const Material plain;
  const Material& m = material ? *material : plain;
  glUniformMatrix4fv(program_.Uniform("uModel"), 1, GL_FALSE, model.m);
  glUniform4f(program_.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform1i(program_.Uniform("uUnlit"), unlit ? 1 : 0);
  glUniform1i(program_.Uniform("uFade"), fade ? 1 : 0);
  const uint32_t texture = textures_.Named(m.GetTexture("_MainTex"));
  glActiveTexture(GL_TEXTURE0);
  // The shader samples a texture for every surface, so one is bound even when the material's name
  // yields 0.
  glBindTexture(GL_TEXTURE_2D, texture ? texture : textures_.White());
  mesh.Draw();
  ++drawCalls_;
}

void SceneRenderer::DrawSprite(const GpuMesh& mesh, const Matrix4x4& model, const Material& material) {
  // A flat picture is seen from either side, unlit.
  glDisable(GL_CULL_FACE);
  DrawMesh(mesh, model, &material, true);
  glEnable(GL_CULL_FACE);
}

// Runs twice for each camera, once per pass, and a line is drawn only in the pass that matches its
// material. The ribbon is already in world space, hence the identity model matrix.
void SceneRenderer::DrawLines(const Camera& camera, bool transparent) {
  const Vector3 eye = camera.GetTransform().Position();
  // A ribbon faces the eye, so either side may be the front.
  glDisable(GL_CULL_FACE);
  for (const LineRenderer* line : lines_) {
    const int32_t layer = line->GetGameObject().Layer();
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined.
    if (layer < 0 || layer >= 32 || (camera.cullingMask & (1u << layer)) == 0) continue;
    if (Transparent(line->material) != transparent) continue;
    const std::shared_ptr<const Mesh> ribbon = LineRibbon::Build(*line, eye);
    if (!ribbon) continue;
    DrawMesh(meshes_.Upload(ribbon), Matrix4x4::identity, &line->material);
    // Holding the ribbon keeps its memory from being reused by another mesh of the same frame.
    frameMeshes_.push_back(ribbon);
  }
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawParticles(const Camera& camera) {
  const Vector3 eye = camera.GetTransform().Position();
  glDisable(GL_CULL_FACE);
  for (const ParticleSystem* system : particles_.Systems()) {
    const int32_t layer = system->GetGameObject().Layer();
    if (layer < 0 || layer >= 32 || (camera.cullingMask & (1u << layer)) == 0) continue;
    const std::shared_ptr<const Mesh> quads = particles_.Build(*system, eye);
    if (!quads) continue;
    // The last argument of the draw turns on the fade, since Build stores the share of life spent
    // in uv.x. Other meshes hold plain texture coordinates there and must leave it off.
    Material look;
    look.color = system->startColor;
    // Smoke and dust are lit and fogged as the ground is; sparks and glows shine unlit.
    DrawMesh(meshes_.Upload(quads), Matrix4x4::identity, &look, system->emissive, true);
    frameMeshes_.push_back(quads);
  }
  glEnable(GL_CULL_FACE);
}

void SceneRenderer::RenderCamera(World& world, Camera& camera, const std::vector<Item>& items) {
  const Rect r = camera.PixelRect();
  if (r.width < 1 || r.height < 1) return;
  const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
  glViewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor, so this is what keeps a camera from wiping
  // the rest of the window.
  glScissor(x, y, w, h);
  const Color& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1);
  // glClear leaves the depth buffer alone while depth writes are off, so they must be on here.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const Matrix4x4 viewProjection = Projection(camera) * View(camera);
  SetFrameUniforms(world, camera, viewProjection);
  const Transform& eye = camera.GetTransform();
  auto seen = [&](int32_t layer) { return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer)) != 0; };
  // A layer with its own cull distance is culled per object, so its statics are not drawn merged.
  auto ownDistance = [&](int32_t layer) { return camera.CullDistanceForLayer(layer) < camera.farClipPlane; };

  std::vector<Item> opaque, transparent;
  for (const Item& item : items) {
    const int32_t layer = item.renderer->GetGameObject().Layer();
    if (!seen(layer)) continue;
    // A merged renderer is drawn either by its batch or here, not both. The batch loops below test
    // the same ownDistance, so the conditions must stay opposites.
    if (batches_.Merged(item.renderer) && !ownDistance(layer)) continue;
    // Bounds of no size give no useful centre, so the object's position stands in.
    const Vector3 centre = item.renderer->GetBounds().extents.sqrMagnitude() > 0
                               ? item.renderer->GetBounds().center
                               : item.renderer->GetTransform().Position();
    const Vector3 offset = centre - eye.Position();
    const float along = Vector3::Dot(offset, eye.Forward());
    // For an offset of 30 sideways and 40 ahead, `along` is 40 and the magnitude 50: a cull
    // distance of 45 keeps the object by depth and drops it when spherical. Objects behind the
    // camera have a negative depth and pass this test; clipping removes them.
    const float distance = camera.layerCullSpherical ? offset.magnitude() : along;
    if (distance > camera.CullDistanceForLayer(layer)) continue;
    Item copy = item;
    // Sorting goes by the straight distance, whichever measure did the culling. It is set on a
    // copy because `items` is shared by all cameras.
    copy.distance = offset.magnitude();
    // Sprites blend their pictures' edges over what lies behind them.
    (item.sprite || Transparent(MaterialOf(*item.renderer)) ? transparent : opaque).push_back(std::move(copy));
  }

  glDisable(GL_BLEND);
  for (const StaticBatches::Batch& batch : batches_.Batches())
    if (seen(batch.layer) && !ownDistance(batch.layer) && !Transparent(batch.material))
      DrawMesh(meshes_.Upload(batch.mesh), Matrix4x4::identity, &batch.material);
  for (const Item& item : opaque) {
    const Material look = MaterialOf(*item.renderer);
    DrawMesh(item.posed ? *item.posed : meshes_.Upload(item.mesh), item.model, &look);
  }

  DrawLines(camera, false);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Depth is still tested but no longer written: opaque surfaces hide blended ones behind them,
  // while blended ones do not cut each other out. That is why their drawing order matters from
  // here on.
  glDepthMask(GL_FALSE);
  DrawLines(camera, true);
  for (const StaticBatches::Batch& batch : batches_.Batches())
    if (seen(batch.layer) && !ownDistance(batch.layer) && Transparent(batch.material))
      DrawMesh(meshes_.Upload(batch.mesh), Matrix4x4::identity, &batch.material);
  // The farthest goes first so that nearer surfaces blend over it. Items at equal distance keep
  // their order from frame to frame as long as they are found in the same order.
  std::stable_sort(transparent.begin(), transparent.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
  for (const Item& item : transparent) {
    const Material look = MaterialOf(*item.renderer);
    if (item.sprite) {
      DrawSprite(meshes_.Upload(item.mesh), item.model, look);
      continue;
    }
    DrawMesh(item.posed ? *item.posed : meshes_.Upload(item.mesh), item.model, &look);
  }
  DrawParticles(camera);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The callback runs with this camera's viewport and scissor still set. It may switch programs,
  // as SetFrameUniforms selects this one again for the next camera.
  if (afterCamera_) afterCamera_(camera, viewProjection);
}

}  // namespace Engine
