// One content file through the content store, with every kind of the game registered: the JSON
// parser, the record reader of whatever kind the file names, the reference resolution and the
// building of a state machine.

#include <fstream>

#include "FuzzSupport.h"
#include "app/GameKinds.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = [] {
    Fuzz::QuietLog();
    GameAssets::Scripts::Data::RegisterGameKinds();
    std::filesystem::create_directories(Fuzz::ScratchFolder() / "content");
    return Fuzz::ScratchFolder() / "content";
  }();
  const std::filesystem::path file = root / "Fuzzed.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A content store only grows: a world of its own per input keeps the inputs apart.
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::ContentStore& store = world.Service<Engine::ContentStore>();
  store.LoadFile(file, root);
  // A state machine is built from its fields when first run.
  for (Engine::AnimatorControllerAsset* controller : store.All<Engine::AnimatorControllerAsset>())
    controller->Controller();
  return 0;
}
