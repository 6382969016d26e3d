// A world file (the placed buildings of one map) through the game's loader.

#include "SaveFileFuzz.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/StorageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fuzz::SaveFileWorld env("world");
  env.Put(Varkendel::SaveFileNames::WorldFileName("Fuzz", "Harbour"), data, size);
  try {
    Varkendel::WorldSaveData world;
    world.LoadPersistentData(env.Folder(), "Fuzz", "Harbour");
  } catch (const Engine::SaveError&) {
  } catch (const Engine::StorageError&) {
  }
  env.Clear();
  return 0;
}
