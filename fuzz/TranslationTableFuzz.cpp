// A translation table as the content folder holds it, loaded as the game loads its languages: a
// table either loads or is refused with an error naming its file, never another way.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() / "roadhaven_fuzz_translation.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Engine::World world;
  auto& texts = world.Service<Engine::Localization>();
  try {
    texts.LoadFile(file);
  } catch (const std::runtime_error& e) {
    if (std::string(e.what()).find(file.filename().string()) == std::string::npos) std::abort();
    return 0;
  }
  if (texts.CurrentLanguage().empty()) std::abort();
  return 0;
}
