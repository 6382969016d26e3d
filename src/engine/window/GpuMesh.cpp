/*
 * Copies a mesh into OpenGL buffers and draws it with one indexed call. The constructor filters
 * the triangles, uploads the vertices through Fill and records their layout in a vertex array;
 * Update reuses Fill for new vertices while the indices stay as first uploaded. Whether vertices
 * carry colours is fixed at construction.
 */
#include "engine/window/GpuMesh.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/MeshFilter.h"

namespace Engine {

namespace {

// The shader's vertex colour; meshes without colours read white from it.
constexpr GLuint kColorAttribute = 3;

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, bool dynamic) : coloured_(!mesh.colors.empty()), dynamic_(dynamic) {
  std::vector<uint32_t> indices;
  indices.reserve(mesh.triangles.size());
  // An incomplete triple at the end is left out: 7 indices give two triangles.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    if (a < mesh.vertices.size() && b < mesh.vertices.size() && c < mesh.vertices.size())
      indices.insert(indices.end(), {a, b, c});
  }
  indexCount_ = static_cast<int32_t>(indices.size());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Fill writes to whatever is bound to GL_ARRAY_BUFFER, so vbo_ must be bound first.
  Fill(mesh);
  // The vertex array remembers the index buffer bound while it is current, which is why Draw binds
  // only vao_.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Each vertex is 8 floats (32 bytes), or 12 (48 bytes) with colours. The offsets below must
  // match the order in which Fill writes them.
  const GLsizei stride = (coloured_ ? 12 : 8) * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  if (coloured_) {
    glEnableVertexAttribArray(kColorAttribute);
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(8 * sizeof(float)));
  }
  glBindVertexArray(0);
}

void GpuMesh::Fill(const Mesh& mesh) {
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * (coloured_ ? 12 : 8));
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vector3& p = mesh.vertices[i];
    const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up;
    const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    if (coloured_) {
      const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1, 1, 1, 1);
      data.insert(data.end(), {c.r, c.g, c.b, c.a});
    }
  }
  const auto floats = static_cast<int32_t>(data.size());
  // Equal sizes overwrite the existing storage instead of allocating it again.
  if (floats == vertexFloats_) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    vertexFloats_ = floats;
  }
}

// An uncoloured mesh of 100 vertices holds 800 floats, so only another 100 vertices are accepted.
// Colours are ignored if the first mesh had none.
void GpuMesh::Update(const Mesh& mesh) {
  // The indices were checked against the vertices the mesh had.
  if (static_cast<int32_t>(mesh.vertices.size()) * (coloured_ ? 12 : 8) != vertexFloats_) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  Fill(mesh);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const {
  if (indexCount_ == 0) return;
  glBindVertexArray(vao_);
  // This constant value is context state, not part of the vertex array, so it is set before each
  // uncoloured draw.
  if (!coloured_) glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Engine
