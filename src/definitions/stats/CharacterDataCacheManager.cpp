#include "definitions/stats/CharacterDataCacheManager.h"

#include <atomic>
#include <iterator>

#include "definitions/character/CharacterCacheMarks.h"
#include "definitions/stats/CharacterDataCache.h"

// The character records report marks and departures to CharacterCacheMarks only. Marks arrive
// through its `onMark` and show in the character's mark count; a departure shows as the
// disappearance of the character's mark entry (count 0), which is why every cached character
// keeps an entry there while its cache is stored.

namespace {

// Erase marks for every manager of the process, none of them 0 (an empty handle's).
uint64_t NextEraseMark() {
  static std::atomic<uint64_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// The marks service is made before this one, so it is destroyed after it (services go in reverse
// order of making) and the pointer to it stays valid for this manager's whole life.
CharacterDataCacheManager::CharacterDataCacheManager(Engine::World& world)
    : world_(world), marks_(&world.Service<CharacterCacheMarks>()), erased_(NextEraseMark()) {
  previousOnMark_ = marks_->onMark;
  marks_->onMark = [this](const ICharacterData& data) {
    if (previousOnMark_) previousOnMark_(data);
    OnMarked(data);
  };
}

CharacterDataCacheManager::~CharacterDataCacheManager() {
  if (CharacterCacheMarks* marks = world_.FindService<CharacterCacheMarks>()) marks->onMark = previousOnMark_;
}

CharacterDataCache* CharacterDataCacheManager::GetCaches(const ICharacterData* characterData) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!characterData || !world) return nullptr;
  return world->Service<CharacterDataCacheManager>().Get(*characterData);
}

CharacterDataCache* CharacterDataCacheManager::GetCaches(const ICharacterData& characterData, Handle& handle) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!world) return nullptr;
  return world->Service<CharacterDataCacheManager>().Get(characterData, handle);
}

CharacterDataCache* CharacterDataCacheManager::MarkToMakeCaches(const ICharacterData* characterData) {
  Engine::World* world = Engine::World::CurrentOrNull();
  if (!characterData || !world) return nullptr;
  return world->Service<CharacterDataCacheManager>().Mark(*characterData);
}

void CharacterDataCacheManager::Clear() {
  if (Engine::World* world = Engine::World::CurrentOrNull())
    if (CharacterDataCacheManager* manager = world->FindService<CharacterDataCacheManager>()) manager->DropAll();
}

void CharacterDataCacheManager::Forget(const ICharacterData& characterData) {
  if (Engine::World* world = Engine::World::CurrentOrNull())
    if (CharacterDataCacheManager* manager = world->FindService<CharacterDataCacheManager>())
      manager->Drop(characterData);
}

bool CharacterDataCacheManager::IsAlive(const ICharacterData& characterData) const {
  return marks_->IsMarked(characterData);
}

void CharacterDataCacheManager::KeepAliveMark(const ICharacterData& characterData) {
  placingKeepAlive_ = true;
  marks_->Mark(characterData);
  placingKeepAlive_ = false;
}

uint32_t CharacterDataCacheManager::MarksOf(const ICharacterData& characterData, Entry& entry) const {
  if (entry.countSlot && entry.slotErased == marks_->ErasedCount()) return *entry.countSlot;
  return marks_->MarkCount(characterData);
}

void CharacterDataCacheManager::KeepSlot(const ICharacterData& characterData, Entry& entry) const {
  entry.countSlot = marks_->CountSlot(characterData);
  entry.slotErased = marks_->ErasedCount();
}

CharacterDataCache* CharacterDataCacheManager::Get(const ICharacterData& characterData) {
  Entry* entry = nullptr;
  uint32_t marks = 0;
  if (lastRead_ == &characterData) {
    entry = lastEntry_;
    marks = MarksOf(characterData, *entry);
  } else {
    auto it = caches_.find(&characterData);
    if (it == caches_.end()) {
      marks = marks_->MarkCount(characterData);
      it = caches_.emplace(&characterData, Entry{std::make_unique<CharacterDataCache>(), 0}).first;
      it->second.cache->MarkToMakeCaches();
    } else {
      marks = MarksOf(characterData, it->second);
    }
    entry = &it->second;
  }
  return Serve(characterData, *entry, marks);
}

CharacterDataCache* CharacterDataCacheManager::Get(const ICharacterData& characterData, Handle& handle) {
  if (handle.owner_ == &characterData && handle.erased_ == erased_) {
    Entry& entry = *handle.entry_;
    return Serve(characterData, entry, MarksOf(characterData, entry));
  }
  CharacterDataCache* cache = Get(characterData);
  // The entry served is the one read last, unless the build erased entries (then none is kept).
  handle.owner_ = &characterData;
  handle.entry_ = lastRead_ == &characterData ? lastEntry_ : nullptr;
  handle.erased_ = handle.entry_ ? erased_ : 0;
  return cache;
}

CharacterDataCache* CharacterDataCacheManager::Serve(const ICharacterData& characterData, Entry& entry,
                                                     uint32_t marks) {
  // Marked since the last build, or the character it was built for went away and this is
  // another one at its address: built again either way (a new entry is marked already).
  if (marks == 0 || marks != entry.seenMarks) entry.cache->MarkToMakeCaches();
  CharacterDataCache* cache = entry.cache.get();
  // A cache that is not rebuilt reads nothing and marks nothing: its count stands as read.
  const bool rebuilds = cache->IsRecaching();
  cache->MakeCache(characterData);
  if (marks == 0) KeepAliveMark(characterData);
  const bool recount = rebuilds || marks == 0;
  if (recount || !entry.countSlot || entry.slotErased != marks_->ErasedCount()) KeepSlot(characterData, entry);
  entry.seenMarks = recount ? (entry.countSlot ? *entry.countSlot : 0) : marks;
  lastRead_ = &characterData;
  lastEntry_ = &entry;
  return cache;
}

CharacterDataCache* CharacterDataCacheManager::Mark(const ICharacterData& characterData) {
  auto it = caches_.find(&characterData);
  if (it != caches_.end()) return it->second.cache->MarkToMakeCaches();
  detached_ = std::make_unique<CharacterDataCache>();
  return detached_->MarkToMakeCaches();
}

void CharacterDataCacheManager::OnMarked(const ICharacterData& characterData) {
  if (placingKeepAlive_) return;
  auto it = caches_.find(&characterData);
  if (it != caches_.end()) it->second.cache->MarkToMakeCaches();
}

void CharacterDataCacheManager::Erased() {
  ForgetLastRead();
  erased_ = NextEraseMark();
}

void CharacterDataCacheManager::Drop(const ICharacterData& characterData) {
  ForgetLastRead();
  if (caches_.erase(&characterData) != 0) Erased();
}

void CharacterDataCacheManager::DropAll() {
  ForgetLastRead();
  if (!caches_.empty()) Erased();
  caches_.clear();
  detached_.reset();
}

void CharacterDataCacheManager::AfterFrame() {
  ForgetLastRead();
  // A cached character goes away only with its mark entry, and each erased entry moves the erase
  // count on: while the count stands, every cache is still its character's and none is looked at.
  const uint64_t erased = marks_->ErasedCount();
  if (erased == erasedAtSweep_) return;
  erasedAtSweep_ = erased;
  const size_t before = caches_.size();
  for (auto it = caches_.begin(); it != caches_.end();) it = IsAlive(*it->first) ? std::next(it) : caches_.erase(it);
  if (caches_.size() != before) Erased();
}
