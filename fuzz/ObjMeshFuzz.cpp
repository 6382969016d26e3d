// OBJ mesh files as content names them: parsed into a mesh, whose every triangle must name
// vertices it has, each with a normal and a texture coordinate.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/window/ObjMeshLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  std::string error;
  const auto mesh = Engine::ObjMeshLoader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!mesh) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (mesh->normals.size() != mesh->vertices.size() || mesh->uv.size() != mesh->vertices.size()) std::abort();
  if (mesh->triangles.size() % 3 != 0) std::abort();
  for (uint32_t index : mesh->triangles)
    if (index >= mesh->vertices.size()) std::abort();
  return 0;
}
