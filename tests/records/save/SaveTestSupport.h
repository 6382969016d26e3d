#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/SaveRecord.h"
#include "engine/storage/SaveStream.h"
#include "engine/storage/StorageService.h"
#include "engine/storage/TempFolder.h"

// A world whose persistent data folder is a fresh temporary folder.
struct SaveFolderWorld {
  TempFolder temp;
  Engine::World world;
  Engine::World::Scope scope{world};
  SaveFolderWorld() { world.Service<Engine::StorageService>().SetRoot(temp.Path()); }
  Engine::PersistentDataFolder& Folder() { return world.Service<Engine::StorageService>().Folder(); }
};

// Raw access to a save file's records, to hand-craft files as older or damaged writers left them.
namespace SaveFileEdit {

inline Engine::SaveRecord Read(const Engine::PersistentDataFolder& folder, std::string_view name) {
  return Engine::SaveStream::Read(folder.Read(name).value());
}
inline void Write(const Engine::PersistentDataFolder& folder, std::string_view name, const Engine::SaveRecord& root) {
  folder.Replace(name, Engine::SaveStream::Write(root));
}
// The record without the given keys.
inline Engine::SaveRecord Without(const Engine::SaveRecord& record, std::initializer_list<std::string_view> keys) {
  Engine::SaveRecord out;
  for (const Engine::SaveEntry& e : record.Entries()) {
    bool drop = false;
    for (std::string_view k : keys) drop = drop || e.key == k;
    if (!drop) out.Add(e.key, e.value);
  }
  return out;
}
// The record with `key` set to `value` (replaced in place, or appended).
inline Engine::SaveRecord With(const Engine::SaveRecord& record, std::string_view key, Engine::SaveValue value) {
  Engine::SaveRecord out;
  bool done = false;
  for (const Engine::SaveEntry& e : record.Entries()) {
    if (e.key == key) {
      out.Add(e.key, value);
      done = true;
    } else {
      out.Add(e.key, e.value);
    }
  }
  if (!done) out.Add(std::string(key), std::move(value));
  return out;
}
// The nested record under `key`.
inline Engine::SaveRecord Nested(const Engine::SaveRecord& record, std::string_view key) {
  return *record.GetRecord(key);
}

}  // namespace SaveFileEdit
