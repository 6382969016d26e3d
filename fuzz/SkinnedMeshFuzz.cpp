// Skinned mesh files as content names them: parsed into a skin whose every triangle names
// vertices it has, every vertex one normal, colour and set of weights adding up to one over bones
// the file lists, and every bone a bind pose. Posed at the bind pose it gives the rest mesh back.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/SkinnedMeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::string error;
  const auto skin = Engine::SkinnedMeshFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!skin) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const Engine::Mesh& rest = skin->rest;
  const size_t count = rest.vertices.size();
  if (rest.normals.size() != count || rest.colors.size() != count || skin->weights.size() != count) std::abort();
  if (skin->bones.empty() || skin->bindposes.size() != skin->bones.size()) std::abort();
  if (rest.triangles.empty() || rest.triangles.size() % 3 != 0) std::abort();
  for (uint32_t index : rest.triangles)
    if (index >= count) std::abort();
  for (const Engine::BoneWeights& w : skin->weights) {
    float sum = 0;
    for (size_t k = 0; k < w.bones.size(); ++k) {
      if (w.weights[k] < 0) std::abort();
      if (w.weights[k] > 0 && w.bones[k] >= skin->bones.size()) std::abort();
      sum += w.weights[k];
    }
    if (!(std::fabs(sum - 1) < 1e-3f)) std::abort();
  }
  // Bind pose: every skinning matrix the identity.
  const std::vector<Engine::Matrix4x4> identities(skin->bones.size(), Engine::Matrix4x4::identity);
  Engine::Mesh posed;
  skin->Pose(identities, posed);
  if (posed.vertices.size() != count) std::abort();
  for (size_t i = 0; i < count; ++i) {
    const Engine::Vector3 d = posed.vertices[i] - rest.vertices[i];
    const float scale = 1 + rest.vertices[i].magnitude();
    if (std::isfinite(scale) && !(d.magnitude() <= 1e-3f * scale)) std::abort();
  }
  return 0;
}
