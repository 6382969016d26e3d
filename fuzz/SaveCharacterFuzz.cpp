// A character file through the game's loader: the save stream, the character surrogates, the
// clean-up of a record from outside and the repair against the game data.

#include "SaveFileFuzz.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/StorageError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fuzz::SaveFileWorld env("character");
  env.Put("Fuzz.sav", data, size);
  PlayerCharacterData record;
  try {
    Varkendel::PlayerCharacterSaveFiles::LoadPersistentCharacterData(env.Folder(), record, "Fuzz.sav");
  } catch (const Engine::SaveError&) {
  } catch (const Engine::StorageError&) {
  }
  env.Clear();
  return 0;
}
