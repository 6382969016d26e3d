#pragma once

#include <cstdint>

namespace Engine {

struct Mesh;

// A mesh uploaded for drawing: positions, normals and texture coordinates interleaved, with its
// triangle indices. Missing normals read as up, missing texture coordinates as zero; indices
// past the vertices are dropped with their triangle.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void Draw() const;
  int32_t IndexCount() const { return indexCount_; }

 private:
  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  uint32_t ibo_ = 0;
  int32_t indexCount_ = 0;
};

}  // namespace Engine
