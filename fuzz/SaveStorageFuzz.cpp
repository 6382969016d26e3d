// A storage file through the game's loader (a fresh loader each time: it remembers failed files).

#include "SaveFileFuzz.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/StorageSaveData.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/StorageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fuzz::SaveFileWorld env("storage");
  env.Put(Varkendel::SaveFileNames::StorageFileName("Fuzz"), data, size);
  try {
    Varkendel::StorageSaveData storage;
    storage.LoadPersistentData(env.Folder(), "Fuzz");
  } catch (const Engine::SaveError&) {
  } catch (const Engine::StorageError&) {
  }
  env.Clear();
  return 0;
}
