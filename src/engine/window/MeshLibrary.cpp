/*
 * Finds the mesh a game object shows and keeps one GPU copy of it. Resolve picks the source and
 * goes through Named or TerrainSurface, whose results stay cached here; Skinned does the same for
 * skinned files by name. A resolved mesh can then go to Upload, which tracks it by address through
 * a weak pointer, so an upload does not keep its mesh alive. Collect drops the uploads whose mesh
 * is gone.
 */
#include "engine/window/MeshLibrary.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshFile.h"
#include "engine/window/ObjMeshLoader.h"

namespace Engine {

// The filter's own mesh wins over its mesh name, and a filter with neither falls through to the
// terrain collider.
std::shared_ptr<const Mesh> MeshLibrary::Resolve(const GameObject& go) {
  if (const auto* filter = go.GetComponent<MeshFilter>()) {
    if (filter->sharedMesh) return filter->sharedMesh;
    if (!filter->mesh.empty()) return Named(filter->mesh);
  }
  if (const auto* terrain = go.GetComponent<TerrainCollider>()) return TerrainSurface(*terrain);
  return nullptr;
}

std::shared_ptr<const Mesh> MeshLibrary::Named(const std::string& name) {
  if (auto it = named_.find(name); it != named_.end()) return it->second;
  // Built-in shapes are tried first, so they hide a file of the same name.
  std::shared_ptr<const Mesh> mesh = PrimitiveMesh::Named(name);
  if (!mesh) {
    std::string error;
    if (const auto bytes = files_.Read(name)) {
      mesh = ObjMeshLoader::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    } else {
      error = "no such file under the content folder";
    }
    if (!mesh) Log::Warning("Mesh '" + name + "' cannot be drawn: " + error);
  }
  // A null result is stored too: later lookups of a bad name return it at once, without another
  // read or warning.
  named_[name] = mesh;
  return mesh;
}

std::shared_ptr<const SkinnedMesh> MeshLibrary::Skinned(const std::string& name) {
  if (auto it = skinned_.find(name); it != skinned_.end()) return it->second;
  std::shared_ptr<const SkinnedMesh> mesh;
  std::string error;
  if (const auto bytes = files_.Read(name)) {
    mesh = SkinnedMeshFile::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  } else {
    error = "no such file under the content folder";
  }
  if (!mesh) Log::Warning("Skinned mesh '" + name + "' cannot be drawn: " + error);
  skinned_[name] = mesh;
  return mesh;
}

std::shared_ptr<const Mesh> MeshLibrary::TerrainSurface(const TerrainCollider& terrain) {
  const HeightField& field = terrain.Data();
  // A cheap mark of the grid, so a terrain given new heights is built again.
  size_t signature = std::hash<int64_t>()(static_cast<int64_t>(field.width) << 32 | field.depth);
  for (float h : field.heights) signature = signature * 31 + std::hash<float>()(h);
  signature = signature * 31 + std::hash<float>()(field.size.x) + std::hash<float>()(field.size.z);
  TerrainEntry& entry = terrains_[&terrain];
  if (!entry.mesh || entry.signature != signature) {
    entry.mesh = PrimitiveMesh::Terrain(field);
    entry.signature = signature;
  }
  return entry.mesh;
}

const GpuMesh& MeshLibrary::Upload(const std::shared_ptr<const Mesh>& mesh) {
  Upload_& entry = uploads_[mesh.get()];
  // The same address may come back for a new mesh once the old one is gone.
  if (!entry.gpu || entry.mesh.expired()) {
    // Contents are not compared: a change reaches the GPU when the mesh is replaced by a new
    // object, as TerrainSurface does.
    entry.gpu = std::make_unique<GpuMesh>(*mesh);
    entry.mesh = mesh;
  }
  return *entry.gpu;
}

void MeshLibrary::Collect() {
  for (auto it = uploads_.begin(); it != uploads_.end();) it = it->second.mesh.expired() ? uploads_.erase(it) : ++it;
}

}  // namespace Engine
