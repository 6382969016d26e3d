/*
 * Saves, loads, lists and deletes player character files; the overloads without a folder pass on
 * SaveFolder::Current(). A save goes from name check to stamped copy to serializer. A load goes
 * from name check to ReadCharacterFile, which builds a separate record, and only then into the
 * caller's record. Listing runs that same load once per character file and logs the ones that
 * fail. The stamp written by a save is what the comparer sorts by.
 */
#include "definitions/save/PlayerCharacterSaveFiles.h"

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/save/CharacterFileCursorReader.h"
#include "definitions/save/CharacterSaveSurrogates.h"
#include "definitions/save/SaveClock.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/SaveFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveSerializer.h"
#include "engine/storage/SaveStream.h"
#include "engine/storage/StorageError.h"

namespace Varkendel {

namespace {

// Asks the current world's clock, so a source set on it also governs save stamps; with no current
// world the system time is read directly.
int64_t NowLocalMilliseconds() {
  if (Engine::World* world = Engine::World::CurrentOrNull()) return world->Service<SaveClock>().NowLocalMilliseconds();
  return SaveClock::SystemLocalMilliseconds();
}

// The record read from `fileName`, fresh; nullopt when there is no such file. Any failure to
// decode the file comes out as a SaveError, so callers report it like a bad format. A file in the
// form this game writes is read straight from its bytes; any other through the record tree.
std::unique_ptr<PlayerCharacterData> ReadCharacterFile(const Engine::PersistentDataFolder& folder,
                                                       std::string_view fileName) {
  // Read outside the try block, so an error thrown here reaches the caller with its own type.
  std::optional<std::vector<uint8_t>> bytes = folder.Read(fileName, Engine::SaveStream::kMaxReadMemory);
  if (!bytes) return nullptr;
  try {
    // A null result is no error: the same bytes are then decoded again through the adapters.
    if (std::unique_ptr<PlayerCharacterData> read = CharacterFileCursorReader::TryRead(*bytes)) return read;
    Engine::SaveAdapters adapters;
    CharacterSaveSurrogates::AddCharacterFileSurrogates(adapters);
    const Engine::SaveRecord root = Engine::SaveStream::Read(*bytes, &adapters);
    // Filled apart from the caller's record, so an exception halfway through leaves no partly read
    // character there.
    auto data = std::make_unique<PlayerCharacterData>();
    adapters.Find<PlayerCharacterData>()->SetObjectData(*data, root);
    return data;
  } catch (const Engine::SaveError&) {
    // Passed on unchanged, keeping its type and message; the handlers below are for what is not
    // yet a SaveError.
    throw;
  } catch (const std::bad_alloc&) {
    // Has to come before the std::exception handler, which would also match bad_alloc and report a
    // memory limit as a format error.
    throw Engine::SaveLimitError("character file '" + std::string(fileName) + "': out of memory while reading it");
  } catch (const std::exception& e) {
    throw Engine::SaveFormatError("character file '" + std::string(fileName) + "': " + e.what());
  }
}

}  // namespace

bool PlayerCharacterSaveFiles::SavePersistentCharacterData(const IPlayerCharacterData& record) {
  return SavePersistentCharacterData(SaveFolder::Current(), record);
}

bool PlayerCharacterSaveFiles::SavePersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                                           const IPlayerCharacterData& record) {
  const std::string saveName = record.SaveName();
  std::string why;
  if (!SaveFileNames::IsSafeSaveName(saveName, &why)) {
    // A blank record has neither id nor save name and would not be written anyway, so it is turned
    // down without a warning; a record with an id gets one.
    if (record.Id().empty()) return false;
    Engine::Log::Warning("Character not saved: save name '" + saveName + "' refused: " + why);
    return false;
  }
  return SavePersistentCharacterData(folder, record, SaveFileNames::CharacterFileName(saveName));
}

bool PlayerCharacterSaveFiles::SavePersistentCharacterData(const IPlayerCharacterData& record,
                                                           std::string_view fileName) {
  return SavePersistentCharacterData(SaveFolder::Current(), record, fileName);
}

bool PlayerCharacterSaveFiles::SavePersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                                           const IPlayerCharacterData& record,
                                                           std::string_view fileName) {
  // Checked here too because callers can pass a file name directly. Names of storage and world
  // files fail the test as well, so a character is not written over one.
  if (!SaveFileNames::IsCharacterFileName(fileName)) {
    Engine::Log::Warning("Character not saved: file name '" + std::string(fileName) + "' refused");
    return false;
  }
  // Stamping changes the record, and writing it may append empty weapon sets, so both happen to a
  // copy; the caller's record keeps its old last-update value.
  PlayerCharacterData copy;
  PlayerCharacterDataExtension::CloneTo(record, copy);
  if (copy.Id().empty()) return false;
  copy.SetLastUpdate(SaveClock::LastUpdateStamp(NowLocalMilliseconds()));
  Engine::SaveSerializer serializer;
  CharacterSaveSurrogates::AddCharacterFileSurrogates(serializer.Adapters());
  serializer.Save(folder, fileName, copy);
  return true;
}

IPlayerCharacterData& PlayerCharacterSaveFiles::LoadPersistentCharacterData(IPlayerCharacterData& record,
                                                                            std::string_view fileName) {
  return LoadPersistentCharacterData(SaveFolder::Current(), record, fileName);
}

IPlayerCharacterData& PlayerCharacterSaveFiles::LoadPersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                                                            IPlayerCharacterData& record,
                                                                            std::string_view fileName) {
  if (!SaveFileNames::IsCharacterFileName(fileName)) {
    Engine::Log::Warning("Character not loaded: file name '" + std::string(fileName) + "' refused");
    return record;
  }
  std::unique_ptr<PlayerCharacterData> read = ReadCharacterFile(folder, fileName);
  if (!read) return record;
  PlayerCharacterDataExtension::MoveTo(*read, record);  // the read record is not needed after
  // Cleaning comes first, so the repair works on a record whose weapon-set index is already in
  // range.
  CharacterDataExtension::SanitizeReceived(record);
  PlayerCharacterDataExtension::ValidateCharacterData(record);
  return record;
}

std::vector<std::shared_ptr<PlayerCharacterData>> PlayerCharacterSaveFiles::LoadAllPersistentCharacterData() {
  return LoadAllPersistentCharacterData(SaveFolder::Current());
}

std::vector<std::shared_ptr<PlayerCharacterData>> PlayerCharacterSaveFiles::LoadAllPersistentCharacterData(
    const Engine::PersistentDataFolder& folder) {
  const std::string root = folder.Root().string();
  Engine::Log::Info("Characters loading from: " + root);
  std::vector<std::shared_ptr<PlayerCharacterData>> result;
  for (const std::string& name : folder.List("*" + std::string(SaveFileNames::kExtension))) {
    // Storage and world files share the extension that the pattern matches, so the name test has
    // to sort them out.
    if (!SaveFileNames::IsCharacterFileName(name)) continue;
    try {
      auto data = std::make_shared<PlayerCharacterData>();
      LoadPersistentCharacterData(folder, *data, name);
      // The record answers for the file it came from: a later save or delete reaches that file,
      // whatever save name was written inside it.
      const std::string fileSaveName = name.substr(0, name.size() - SaveFileNames::kExtension.size());
      // The name test above guarantees the extension, so the length subtraction cannot underflow:
      // "Ann.sav" gives "Ann". If that file holds the save name "Bob", the record is renamed to
      // "Ann" in memory and the file stays as it is.
      if (data->SaveName() != fileSaveName) {
        Engine::Log::Warning("Character file '" + name + "' names the save '" + data->SaveName() + "': kept as '" +
                             fileSaveName + "'");
        data->SetSaveName(fileSaveName);
      }
      result.push_back(std::move(data));
    } catch (const Engine::SaveError& e) {
      Engine::Log::Error("Character file '" + name + "' skipped: " + e.what());
    } catch (const Engine::StorageError& e) {
      Engine::Log::Error("Character file '" + name + "' skipped: " + e.what());
    } catch (const std::exception& e) {
      // One character that cannot be taken in never hides the others.
      Engine::Log::Error("Character file '" + name + "' skipped: " + e.what());
    }
  }
  Engine::Log::Info("Characters loaded from: " + root);
  return result;
}

bool PlayerCharacterSaveFiles::DeletePersistentCharacterData(const IPlayerCharacterData* record) {
  if (!record) {
    Engine::Log::Warning("Cannot delete character: character data is empty");
    return false;
  }
  return DeletePersistentCharacterData(record->SaveName());
}

bool PlayerCharacterSaveFiles::DeletePersistentCharacterData(std::string_view saveName) {
  return DeletePersistentCharacterData(SaveFolder::Current(), saveName);
}

bool PlayerCharacterSaveFiles::DeletePersistentCharacterData(const Engine::PersistentDataFolder& folder,
                                                             std::string_view saveName) {
  std::string why;
  // Checked before CharacterFileName, which throws std::invalid_argument on an unsafe name; here
  // such a name ends in a warning and false.
  if (!SaveFileNames::IsSafeSaveName(saveName, &why)) {
    Engine::Log::Warning("Cannot delete character '" + std::string(saveName) + "': " + why);
    return false;
  }
  return folder.Delete(SaveFileNames::CharacterFileName(saveName));
}

int32_t PlayerCharacterDataLastUpdateComparer::Compare(const IPlayerCharacterData& x,
                                                       const IPlayerCharacterData& y) const {
  const int32_t a = x.LastUpdate();
  const int32_t b = y.LastUpdate();
  // Compared rather than subtracted, because stamps can span the whole int32 range and a
  // difference could overflow. With a = -5 and b = 3 the result is -1, or 1 after Desc(). Equal
  // stamps give 0 either way, so operator() is false in both directions, as std::sort requires.
  return (a < b ? -1 : (a > b ? 1 : 0)) * sortMultiplier;
}

}  // namespace Varkendel
