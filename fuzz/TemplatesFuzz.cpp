// A template or scene file: read into prototypes by the template reader, then instantiated (the
// template) or populated into a scene (the scene), as loading them in the game does.

#include <fstream>

#include "FuzzSupport.h"
#include "app/GameKinds.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    Fuzz::QuietLog();
    GameAssets::Scripts::Data::RegisterGameKinds();
    std::filesystem::create_directories(Fuzz::ScratchFolder() / "templates");
    return Fuzz::ScratchFolder() / "templates";
  }();
  const std::filesystem::path file = root / "Fuzzed.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Engine::World world;
  Engine::World::Scope scope(world);
  auto& store = world.Service<Engine::ContentStore>();
  store.LoadFile(file, root);
  if (Engine::Template* t = store.FindTemplate("Fuzzed")) t->Instantiate();
  if (const Engine::SceneAsset* scene = store.FindScene("Fuzzed")) scene->Populate(world.CreateScene("Fuzzed"));
  return 0;
}
