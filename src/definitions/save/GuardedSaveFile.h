#pragma once

#include <exception>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "definitions/save/UnreadableSaveFile.h"
#include "engine/core/Log.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/SaveSerializer.h"
#include "engine/storage/StorageError.h"

namespace Varkendel {

// Remembers which save files failed to load, so that an empty state is never saved over one.
// A file that cannot be read is moved aside (UnreadableSaveFile) and reported to the caller.
class GuardedSaveFile {
 public:
  // The root read from `fileName`; nullopt when there is no such file. A file that cannot be
  // read, whatever the reader throws, is moved aside, remembered as failed and reported with
  // UnreadableSaveFileError.
  template <class T>
  std::optional<T> Load(const Engine::SaveSerializer& serializer, const Engine::PersistentDataFolder& folder,
                        const std::string& fileName) {
    try {
      std::optional<T> read = serializer.Load<T>(folder, fileName);
      failed_.erase(Key(folder, fileName));
      return read;
    } catch (const Engine::SaveError& e) {
      Fail(folder, fileName, e.what());
    } catch (const Engine::StorageError& e) {
      Fail(folder, fileName, e.what());
    } catch (const std::bad_alloc&) {
      Fail(folder, fileName, "out of memory while reading it");
    } catch (const std::exception& e) {
      // Whatever else a reader of outside bytes throws, the file is no more readable.
      Fail(folder, fileName, e.what());
    }
  }

  // Writes `root` by atomic replace. Refuses (false, logged) an empty state over a file that
  // failed to load: the caller has not seen what it held. File-system errors throw.
  template <class T>
  bool Save(const Engine::SaveSerializer& serializer, const Engine::PersistentDataFolder& folder,
            const std::string& fileName, const T& root, bool isEmpty) {
    const std::string key = Key(folder, fileName);
    if (isEmpty && failed_.count(key)) {
      Engine::Log::Error("Not saving an empty state over '" + fileName + "': it failed to load");
      return false;
    }
    serializer.Save(folder, fileName, root);
    failed_.erase(key);
    return true;
  }

  bool LoadFailed(const Engine::PersistentDataFolder& folder, std::string_view fileName) const {
    return failed_.count(Key(folder, fileName)) != 0;
  }

 private:
  static std::string Key(const Engine::PersistentDataFolder& folder, std::string_view fileName) {
    return folder.PathOf(fileName).string();
  }
  [[noreturn]] void Fail(const Engine::PersistentDataFolder& folder, const std::string& fileName,
                         const std::string& cause);

  std::set<std::string> failed_;
};

}  // namespace Varkendel
