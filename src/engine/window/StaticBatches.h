#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

class Renderer;

// Static renderers merged into one world-space mesh per material and layer, so a town of
// boxes is a handful of draw calls. Built again whenever a static renderer is added, removed,
// moved or given another material or mesh.
class StaticBatches {
 public:
  struct Source {
    const Renderer* renderer;
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 model;
  };
  struct Batch {
    Material material;
    int32_t layer = 0;
    std::shared_ptr<const Mesh> mesh;
  };

  // The frame's static renderers.
  void Update(const std::vector<Source>& sources);
  const std::vector<Batch>& Batches() const { return batches_; }
  bool Merged(const Renderer* renderer) const { return merged_.count(renderer) != 0; }
  int32_t Rebuilds() const { return rebuilds_; }

  // Material colour, picture and queue, which is what decides how a surface draws.
  static std::string MaterialKey(const Material& material);

 private:
  size_t signature_ = 0;
  bool built_ = false;
  std::vector<Batch> batches_;
  std::unordered_set<const Renderer*> merged_;
  int32_t rebuilds_ = 0;
};

}  // namespace Engine
