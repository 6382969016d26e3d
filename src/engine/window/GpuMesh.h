#pragma once

#include <cstdint>

namespace Engine {

struct Mesh;

// A mesh uploaded for drawing: positions, normals and texture coordinates interleaved (and the
// vertices' colours when the mesh has them), with its triangle indices. Missing normals read as
// up, missing texture coordinates as zero, missing colours as white; indices past the vertices
// are dropped with their triangle. A dynamic mesh (a skin posed each frame) is given new
// vertices in place by `Update`.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh, bool dynamic = false);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // The mesh's vertices again (its triangles as they were uploaded); a mesh of another vertex
  // count is not taken (its triangles were checked against the first).
  void Update(const Mesh& mesh);
  void Draw() const;
  int32_t IndexCount() const { return indexCount_; }

 private:
  void Fill(const Mesh& mesh);

  uint32_t vao_ = 0;
  uint32_t vbo_ = 0;
  uint32_t ibo_ = 0;
  int32_t indexCount_ = 0;
  int32_t vertexFloats_ = 0;  // the size of the last vertex data, in floats
  bool coloured_ = false;
  bool dynamic_ = false;
};

}  // namespace Engine
