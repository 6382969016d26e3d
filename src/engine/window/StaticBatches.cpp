/*
 * Merges static meshes that share a material look and a layer into one mesh each, with vertices
 * already in world space, so a batch is drawn with an identity matrix. Update hashes what the
 * merge depends on and rebuilds all batches when the hash changes, noting in merged_ which
 * renderers they cover.
 */
#include "engine/window/StaticBatches.h"

#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

Material MaterialOf(const Renderer& renderer) { return renderer.DrawnMaterial(); }

size_t Mix(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

}  // namespace

// Colours are rounded to four decimals, so reds of 0.50001 and 0.50002 both read 0.5000 and can
// share a batch, which takes the material of its first source.
std::string StaticBatches::MaterialKey(const Material& m) {
  char colour[64];
  std::snprintf(colour, sizeof colour, "%.4f,%.4f,%.4f,%.4f|%d|", m.color.r, m.color.g, m.color.b, m.color.a,
                m.RenderQueue());
  return colour + m.GetTexture("_MainTex");
}

void StaticBatches::Update(const std::vector<Source>& sources) {
  size_t signature = sources.size();
  for (const Source& s : sources) {
    signature = Mix(signature, std::hash<const void*>()(s.renderer));
    // The mesh counts by its address, so changing its vertices in place does not trigger a
    // rebuild.
    signature = Mix(signature, std::hash<const void*>()(s.mesh.get()));
    const Material& m = MaterialOf(*s.renderer);
    for (float v : {m.color.r, m.color.g, m.color.b, m.color.a}) signature = Mix(signature, std::hash<float>()(v));
    signature = Mix(signature, static_cast<size_t>(m.RenderQueue()));
    signature = Mix(signature, std::hash<std::string>()(m.GetTexture("_MainTex")));
    signature = Mix(signature, static_cast<size_t>(s.renderer->GetGameObject().Layer()));
    for (float v : s.model.m) signature = Mix(signature, std::hash<float>()(v));
  }
  // built_ makes the first call build, whatever signature_ holds.
  if (built_ && signature == signature_) return;
  built_ = true;
  signature_ = signature;
  ++rebuilds_;
  batches_.clear();
  merged_.clear();
  std::map<std::pair<std::string, int32_t>, size_t> index;
  std::vector<std::shared_ptr<Mesh>> building;
  for (const Source& s : sources) {
    const Material& material = MaterialOf(*s.renderer);
    const int32_t layer = s.renderer->GetGameObject().Layer();
    // The size is the index the new batch is about to get; for a known key, emplace keeps the old
    // index.
    auto [it, added] = index.emplace(std::make_pair(MaterialKey(material), layer), batches_.size());
    if (added) {
      batches_.push_back(Batch{material, layer, nullptr});
      building.push_back(std::make_shared<Mesh>());
    }
    Mesh& into = *building[it->second];
    // Indices shift by the vertices already there: after a mesh of 4, triangle 0, 1, 2 becomes 4,
    // 5, 6.
    const auto first = static_cast<uint32_t>(into.vertices.size());
    const Mesh& from = *s.mesh;
    for (size_t i = 0; i < from.vertices.size(); ++i) {
      into.vertices.push_back(s.model.MultiplyPoint3x4(from.vertices[i]));
      const Vector3 n = i < from.normals.size() ? from.normals[i] : Vector3::up;
      into.normals.push_back(s.model.MultiplyVector(n).normalized());
      into.uv.push_back(i < from.uv.size() ? from.uv[i] : Vector2());
    }
    for (size_t t = 0; t + 2 < from.triangles.size(); t += 3) {
      const uint32_t a = from.triangles[t], b = from.triangles[t + 1], c = from.triangles[t + 2];
      // An index out of range would, once shifted, reach into another mesh's vertices, so its
      // triangle is left out.
      if (a < from.vertices.size() && b < from.vertices.size() && c < from.vertices.size())
        into.triangles.insert(into.triangles.end(), {first + a, first + b, first + c});
    }
    merged_.insert(s.renderer);
  }
  for (size_t i = 0; i < batches_.size(); ++i) batches_[i].mesh = std::move(building[i]);
}

}  // namespace Engine
