/*
 * Turns OBJ text into one mesh in the engine's frame. tinyobjloader parses and triangulates the
 * text; then the face corners of all shapes are copied out one by one with x negated, and the
 * triangle list is rewound to match. A failure at any stage gives null with the reason in `error`.
 */
#include "engine/window/ObjMeshLoader.h"

#include <tiny_obj_loader.h>

#include <utility>

namespace Engine {

std::shared_ptr<Mesh> ObjMeshLoader::Parse(std::string_view text, std::string& error) {
  tinyobj::ObjReaderConfig config;
  config.triangulate = true;
  config.vertex_color = false;
  tinyobj::ObjReader reader;
  // No material library: a "mtllib" line finds nothing and is only warned about.
  if (!reader.ParseFromString(std::string(text), std::string(), config)) {
    error = reader.Error().empty() ? "not an OBJ mesh" : reader.Error();
    return nullptr;
  }
  const tinyobj::attrib_t& attrib = reader.GetAttrib();
  auto mesh = std::make_shared<Mesh>();
  // Reads component k of entry `index` in a flat array: index 2 with width 3 and k 1 reads element
  // 7. A missing index, which tinyobjloader marks as -1, or one past the end gives 0.
  auto fetch = [](const std::vector<tinyobj::real_t>& values, int index, size_t width, size_t k) {
    if (index < 0) return 0.0f;
    const size_t at = static_cast<size_t>(index) * width + k;
    return at < values.size() ? static_cast<float>(values[at]) : 0.0f;
  };
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    for (const tinyobj::index_t& index : shape.mesh.indices) {
      // Positions get a strict check of their own, because fetch would quietly turn a bad index
      // into a corner at 0.
      if (index.vertex_index < 0 || static_cast<size_t>(index.vertex_index) * 3 + 2 >= attrib.vertices.size()) {
        error = "a face names a vertex the file does not have";
        return nullptr;
      }
      mesh->vertices.push_back({-fetch(attrib.vertices, index.vertex_index, 3, 0),
                                fetch(attrib.vertices, index.vertex_index, 3, 1),
                                fetch(attrib.vertices, index.vertex_index, 3, 2)});
      mesh->normals.push_back(index.normal_index < 0 ? Vector3::up
                                                     : Vector3(-fetch(attrib.normals, index.normal_index, 3, 0),
                                                               fetch(attrib.normals, index.normal_index, 3, 1),
                                                               fetch(attrib.normals, index.normal_index, 3, 2)));
      mesh->uv.push_back(
          {fetch(attrib.texcoords, index.texcoord_index, 2, 0), fetch(attrib.texcoords, index.texcoord_index, 2, 1)});
      mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size() - 1));
    }
  }
  // Mirroring x keeps each face's winding as seen from its front, counter-clockwise; the engine's
  // fronts wind clockwise, so two corners of each face change places.
  for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) std::swap(mesh->triangles[t + 1], mesh->triangles[t + 2]);
  // Text with vertices but no faces can parse without an error, so the empty result is caught
  // here.
  if (mesh->triangles.size() < 3) {
    error = "the OBJ mesh has no faces";
    return nullptr;
  }
  return mesh;
}

}  // namespace Engine
