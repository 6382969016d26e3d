#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/MeshFilter.h"

namespace Engine {

// Wavefront OBJ text to a mesh (through tinyobjloader): every face triangulated, each corner its
// own vertex. OBJ files are authored right-handed with counter-clockwise fronts: x is mirrored
// into the engine's left-handed frame and each face turned to the clockwise fronts of the
// engine's meshes. Materials are not read: the
// renderer's material colours the mesh.
class ObjMeshLoader {
 public:
  // Null, with the reason in `error`, for text that holds no face or does not parse.
  static std::shared_ptr<Mesh> Parse(std::string_view text, std::string& error);
};

}  // namespace Engine
