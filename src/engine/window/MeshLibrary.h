#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/window/ContentFiles.h"
#include "engine/window/GpuMesh.h"

namespace Engine {

class GameObject;
class TerrainCollider;

// The meshes the scene shows, resolved once and uploaded once: a mesh filter's own mesh, a
// built-in shape or an OBJ file by name, or the surface of the object's terrain collider. An OBJ
// file that is missing or does not parse is reported once and draws nothing.
class MeshLibrary {
 public:
  explicit MeshLibrary(ContentFiles files) : files_(std::move(files)) {}

  // The shape the object's renderer draws, or null.
  std::shared_ptr<const Mesh> Resolve(const GameObject& go);
  // The skinned mesh file under the content folder, or null.
  std::shared_ptr<const SkinnedMesh> Skinned(const std::string& name);
  // The mesh uploaded (once per mesh while it lives).
  const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  // Drops uploads of meshes nobody holds any more.
  void Collect();

 private:
  std::shared_ptr<const Mesh> Named(const std::string& name);
  std::shared_ptr<const Mesh> TerrainSurface(const TerrainCollider& terrain);

  struct Upload_ {
    std::weak_ptr<const Mesh> mesh;
    std::unique_ptr<GpuMesh> gpu;
  };
  struct TerrainEntry {
    size_t signature = 0;
    std::shared_ptr<const Mesh> mesh;
  };
  ContentFiles files_;
  std::map<std::string, std::shared_ptr<const Mesh>> named_;
  std::map<std::string, std::shared_ptr<const SkinnedMesh>> skinned_;
  std::map<const TerrainCollider*, TerrainEntry> terrains_;
  std::map<const Mesh*, Upload_> uploads_;
};

}  // namespace Engine
