#pragma once

// The meshes a figure or a car draws, read once from the content as the window reads them, and
// their heights in the world with skinned meshes posed by their bones as the frame left them.
// Needs ROADHAVEN_CONTENT, the content folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/render/SkinnedMeshFile.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/ObjMeshLoader.h"

namespace TestSupport {

class DrawnShapes {
 public:
  const Engine::Mesh* Of(const Engine::MeshFilter& filter) {
    if (filter.sharedMesh) return filter.sharedMesh.get();
    auto it = meshes_.find(filter.mesh);
    if (it == meshes_.end()) {
      std::shared_ptr<const Engine::Mesh> mesh = Engine::PrimitiveMesh::Named(filter.mesh);
      if (!mesh) {
        std::ifstream in(std::filesystem::path(ROADHAVEN_CONTENT) / filter.mesh);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        mesh = Engine::ObjMeshLoader::Parse(text.str(), error);
      }
      it = meshes_.emplace(filter.mesh, std::move(mesh)).first;
    }
    return it->second.get();
  }

  const Engine::SkinnedMesh* SkinOf(const Engine::SkinnedMeshRenderer& renderer) {
    auto it = skins_.find(renderer.mesh);
    if (it == skins_.end()) {
      std::ifstream in(std::filesystem::path(ROADHAVEN_CONTENT) / renderer.mesh);
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      it = skins_.emplace(renderer.mesh, Engine::SkinnedMeshFile::Parse(text.str(), error)).first;
    }
    return it->second.get();
  }

  // The world positions of the vertices of every skinned mesh below `root`, posed by its bones
  // as the window draws it.
  std::vector<Engine::Vector3> PosedSkin(const Engine::GameObject& root) {
    std::vector<Engine::Vector3> points;
    for (Engine::SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
      const Engine::SkinnedMesh* skin = SkinOf(*renderer);
      if (!skin) continue;
      std::vector<Engine::Matrix4x4> matrices;
      renderer->BoneMatrices(*skin, matrices);
      Engine::Mesh posed;
      skin->Pose(matrices, posed);
      const Engine::Transform& t = renderer->GetGameObject().GetTransform();
      for (const Engine::Vector3& v : posed.vertices) points.push_back(t.TransformPoint(v));
    }
    return points;
  }

  // The highest and lowest world heights of every active mesh below `root`, a skinned one posed
  // by its bones.
  std::pair<float, float> Heights(const Engine::GameObject& root) {
    float top = -std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    for (const Engine::Vector3& p : PosedSkin(root)) {
      top = std::max(top, p.y);
      bottom = std::min(bottom, p.y);
    }
    for (const Engine::MeshFilter* filter : root.GetComponentsInChildren<Engine::MeshFilter>()) {
      const Engine::Mesh* mesh = Of(*filter);
      if (!mesh) continue;
      const Engine::Transform& t = filter->GetGameObject().GetTransform();
      for (const Engine::Vector3& v : mesh->vertices) {
        const float y = t.TransformPoint(v).y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
    }
    return {top, bottom};
  }

 private:
  std::map<std::string, std::shared_ptr<const Engine::Mesh>> meshes_;
  std::map<std::string, std::shared_ptr<const Engine::SkinnedMesh>> skins_;
};

}  // namespace TestSupport
