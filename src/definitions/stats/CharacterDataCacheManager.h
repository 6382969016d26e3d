#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/World.h"

class CharacterCacheMarks;
class CharacterDataCache;
class ICharacterData;

// Owns one CharacterDataCache per live character of its world (stored record or live entity)
// and rebuilds it on read after the character was marked. It listens to the character records'
// cache marks, so every mark a record raises reaches its cache.
//
// A cache lives exactly as long as its character: when the character goes away (its marks are
// forgotten) the cache is never served again and is dropped after the frame, so a new character
// that happens to reuse the address starts from a fresh build instead of a dead one's numbers.
class CharacterDataCacheManager : public Engine::WorldService {
  struct Entry;

 public:
  // What a character keeps of its own cache so that its reads skip the map: the entry it was
  // served last and the manager's erase mark then. Entries stay put in the map until erased, and
  // every erase (by any manager) takes a new mark, so a handle whose mark still stands names its
  // character's live entry; any other is stale and the read looks the character up as before. A
  // copy starts empty: the copied character has an entry of its own.
  class Handle {
   public:
    Handle() = default;
    Handle(const Handle&) {}
    Handle& operator=(const Handle& other) {
      if (this != &other) {
        owner_ = nullptr;
        entry_ = nullptr;
        erased_ = 0;
      }
      return *this;
    }
    ~Handle() = default;

   private:
    friend class CharacterDataCacheManager;
    const ICharacterData* owner_ = nullptr;
    Entry* entry_ = nullptr;
    uint64_t erased_ = 0;
  };

  explicit CharacterDataCacheManager(Engine::World& world);
  ~CharacterDataCacheManager() override;
  CharacterDataCacheManager(const CharacterDataCacheManager&) = delete;
  CharacterDataCacheManager& operator=(const CharacterDataCacheManager&) = delete;

  // The character's cache in the current world, rebuilt first when dirty; null for an absent
  // character or when no world is current.
  static CharacterDataCache* GetCaches(const ICharacterData* characterData);
  // The same, for a character reading its own cache through the handle it keeps.
  static CharacterDataCache* GetCaches(const ICharacterData& characterData, Handle& handle);
  // Marks the stored cache dirty and returns it; without one a new dirty cache is returned but
  // not stored (the first GetCaches builds the character's cache anyway). Null when absent.
  static CharacterDataCache* MarkToMakeCaches(const ICharacterData* characterData);
  // Removes every cache of the current world.
  static void Clear();
  // The character is going away: its cache is dropped now.
  static void Forget(const ICharacterData& characterData);

  CharacterDataCache* Get(const ICharacterData& characterData);
  CharacterDataCache* Get(const ICharacterData& characterData, Handle& handle);
  CharacterDataCache* Mark(const ICharacterData& characterData);
  void Drop(const ICharacterData& characterData);
  void DropAll();
  size_t Count() const { return caches_.size(); }
  bool Contains(const ICharacterData& characterData) const { return caches_.count(&characterData) != 0; }

  // Drops the caches of characters that went away during the frame.
  void AfterFrame() override;

 private:
  void OnMarked(const ICharacterData& characterData);
  // Keeps a mark entry for a cached character, so its going away (which forgets the entry) is seen.
  void KeepAliveMark(const ICharacterData& characterData);
  bool IsAlive(const ICharacterData& characterData) const;
  void ForgetLastRead() {
    lastRead_ = nullptr;
    lastEntry_ = nullptr;
  }

  struct Entry {
    std::unique_ptr<CharacterDataCache> cache;
    // The character's mark count when the cache was last built: a different count means marks
    // came in (even if something replaced the mark listener), 0 means the character went away.
    uint32_t seenMarks = 0;
    // Where the marks service keeps the character's count, valid while its erase count is still
    // `slotErased`: a read then takes the count without looking the character up there.
    const uint32_t* countSlot = nullptr;
    uint64_t slotErased = 0;
  };

  // The character's mark count, from the entry's slot while that is valid.
  uint32_t MarksOf(const ICharacterData& characterData, Entry& entry) const;
  void KeepSlot(const ICharacterData& characterData, Entry& entry) const;
  // Builds the entry's cache when marks came in or its character went away, and serves it.
  CharacterDataCache* Serve(const ICharacterData& characterData, Entry& entry, uint32_t marks);
  // Called after entries were erased: every handle taken before is stale.
  void Erased();

  Engine::World& world_;
  CharacterCacheMarks* marks_;
  std::unordered_map<const ICharacterData*, Entry> caches_;
  // The entry read last: reads come in runs for one character (a stat after another). Entries
  // stay put in the map until they are erased, which clears this.
  const ICharacterData* lastRead_ = nullptr;
  Entry* lastEntry_ = nullptr;
  std::unique_ptr<CharacterDataCache> detached_;
  // This manager's erase mark, taken from a process-wide sequence when it is made and at each erase,
  // so that no handle of another manager, or of one made later at this address, matches it.
  uint64_t erased_;
  uint64_t erasedAtSweep_ = 0;  // the marks' erase count when AfterFrame last looked for departures
  std::function<void(const ICharacterData&)> previousOnMark_;
  bool placingKeepAlive_ = false;
};
