/*
 * Holds a record as a list of entries in the order they were added and finds values by key. Find
 * tries the entry after the last hit, then the last hit itself, and only then calls Search, which
 * scans small records and uses a sorted index for larger ones. Adding an entry marks that index
 * stale, and the next search that needs it builds it anew. The typed getters go through At, so a
 * missing key throws, and BindAdapters passes a record's adapters down to the records nested in
 * it.
 */
#include "engine/storage/SaveRecord.h"

#include <algorithm>

#include "engine/storage/SaveKeySet.h"

namespace Engine {

const char* SaveTypeName(SaveType type) {
  switch (type) {
    case SaveType::Null: return "null";
    case SaveType::UInt8: return "u8";
    case SaveType::Int8: return "i8";
    case SaveType::UInt16: return "u16";
    case SaveType::Int16: return "i16";
    case SaveType::UInt32: return "u32";
    case SaveType::Int32: return "i32";
    case SaveType::UInt64: return "u64";
    case SaveType::Int64: return "i64";
    case SaveType::Float: return "f32";
    case SaveType::Double: return "f64";
    case SaveType::Bool: return "bool";
    case SaveType::Text: return "text";
    case SaveType::Record: return "record";
    case SaveType::List: return "list";
    case SaveType::Map: return "map";
  }
  // Reached for a number cast to SaveType that names no enumerator. Without a default label,
  // compilers can warn about an enumerator that has no case.
  return "unknown";
}

namespace detail {
void ThrowNoSaveAdapter(const std::type_info& type) {
  throw SaveError(std::string("no save adapter for type ") + type.name() + " and it has no Fields");
}
}  // namespace detail

void SaveMap::Add(SaveValue key, SaveValue value) {
  keys.push_back(std::move(key));
  values.push_back(std::move(value));
}

SaveRecord::SaveRecord() = default;
SaveRecord::SaveRecord(const SaveAdapters* adapters) : adapters_(adapters) {}
// The cursor is a hint only: a copy starts again from the first entry.
SaveRecord::SaveRecord(const SaveRecord& other)
    : entries_(other.entries_), index_(other.index_), indexed_(other.indexed_), adapters_(other.adapters_) {}
SaveRecord::SaveRecord(SaveRecord&& other) noexcept
    : entries_(std::move(other.entries_)),
      index_(std::move(other.index_)),
      indexed_(other.indexed_),
      adapters_(other.adapters_) {
  // index_ has been moved away, so the flag must not go on claiming that other has one.
  other.indexed_ = false;
}
SaveRecord& SaveRecord::operator=(const SaveRecord& other) {
  if (this != &other) {
    entries_ = other.entries_;
    // Copied as it is: the index holds positions, not pointers, so it fits the copied entries.
    index_ = other.index_;
    indexed_ = other.indexed_;
    adapters_ = other.adapters_;
    cursor_.store(0, std::memory_order_relaxed);
  }
  return *this;
}
SaveRecord& SaveRecord::operator=(SaveRecord&& other) noexcept {
  if (this != &other) {
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    indexed_ = other.indexed_;
    adapters_ = other.adapters_;
    cursor_.store(0, std::memory_order_relaxed);
    other.indexed_ = false;
  }
  return *this;
}
SaveRecord::~SaveRecord() = default;

namespace {
// Calls back through BindAdapters for each record found, so records inside lists, map keys and map
// values are reached at any depth.
void BindValue(SaveValue& value, const SaveAdapters* adapters) {
  if (SaveRecord* r = value.If<SaveRecord>()) {
    r->BindAdapters(adapters);
  } else if (SaveList* l = value.If<SaveList>()) {
    for (SaveValue& item : *l) BindValue(item, adapters);
  } else if (SaveMap* m = value.If<SaveMap>()) {
    for (SaveValue& k : m->keys) BindValue(k, adapters);
    for (SaveValue& v : m->values) BindValue(v, adapters);
  }
}
}  // namespace

// Reaches the entries present now; a record added later keeps the adapters it came with until the
// next call.
void SaveRecord::BindAdapters(const SaveAdapters* adapters) {
  adapters_ = adapters;
  for (SaveEntry& e : entries_) BindValue(e.value, adapters);
}

size_t SaveRecord::Size() const { return entries_.size(); }
void SaveRecord::Reserve(size_t entries) { entries_.reserve(entries); }

namespace {
// Records up to this size are searched in order; a sorted index does not pay for itself below.
constexpr size_t kLinearSearchLimit = 8;
}  // namespace

void SaveRecord::BuildIndex() const {
  index_.resize(entries_.size());
  for (uint32_t i = 0; i < index_.size(); ++i) index_[i] = i;
  // Sorts positions and leaves entries_ in the order added: the keys hp, ammo, xp give the index
  // 1, 0, 2.
  std::sort(index_.begin(), index_.end(), [this](uint32_t a, uint32_t b) { return entries_[a].key < entries_[b].key; });
  indexed_ = true;
}

const SaveValue* SaveRecord::Find(std::string_view key) const {
  // A hint, checked against the size and the key before use, so relaxed ordering is enough: a
  // stale value costs a search and nothing more. Reading keys in the order added moves it from 0
  // to 1 to 2 with one key compare each time.
  const uint32_t next = cursor_.load(std::memory_order_relaxed);
  if (next < entries_.size() && entries_[next].key == key) {
    cursor_.store(next + 1, std::memory_order_relaxed);
    return &entries_[next].value;
  }
  // The key found last, asked for again (Has, then a getter).
  if (next > 0 && next <= entries_.size() && entries_[next - 1].key == key) return &entries_[next - 1].value;
  return Search(key);
}

const SaveValue* SaveRecord::Search(std::string_view key) const {
  // The entry count stands for not found, which also lets the scan stop at the first match.
  size_t at = entries_.size();
  if (entries_.size() <= kLinearSearchLimit) {
    for (size_t i = 0; i < entries_.size() && at == entries_.size(); ++i)
      if (entries_[i].key == key) at = i;
  } else {
    if (!indexed_) BuildIndex();
    auto it = std::lower_bound(index_.begin(), index_.end(), key,
                               [this](uint32_t i, std::string_view k) { return entries_[i].key < k; });
    // lower_bound gives the first key not less than the one sought, which may be a different key,
    // or the end.
    if (it != index_.end() && entries_[*it].key == key) at = *it;
  }
  if (at == entries_.size()) return nullptr;
  // Moved only on a hit, so the reads that follow go on from here; a failed look-up leaves it
  // alone.
  cursor_.store(static_cast<uint32_t>(at + 1), std::memory_order_relaxed);
  // Points into entries_, so adding an entry can invalidate it.
  return &entries_[at].value;
}

const SaveValue& SaveRecord::At(std::string_view key) const {
  if (const SaveValue* v = Find(key)) return *v;
  throw SaveKeyError(std::string(key));
}

std::optional<std::string> SaveRecord::DuplicateKey() const {
  SaveKeySet keys;
  if (const std::string* dup = keys.FindDuplicate(entries_)) return *dup;
  return std::nullopt;
}

// Does not look for an entry with the same key; DuplicateKey is there to find one.
void SaveRecord::Add(std::string key, SaveValue value) {
  SaveEntry& e = entries_.emplace_back();
  e.key = std::move(key);
  e.value = std::move(value);
  indexed_ = false;
}
void SaveRecord::AddByte(std::string key, uint8_t value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddInt16(std::string key, int16_t value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddInt32(std::string key, int32_t value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddInt64(std::string key, int64_t value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddFloat(std::string key, float value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddBool(std::string key, bool value) { Add(std::move(key), SaveValue(value)); }
void SaveRecord::AddText(std::string key, std::optional<std::string> value) {
  // nullopt is stored as Null and an empty string as a text, so GetText can tell the two apart.
  Add(std::move(key), value ? SaveValue(std::move(*value)) : SaveValue());
}
void SaveRecord::AddNull(std::string key) { Add(std::move(key), SaveValue()); }
void SaveRecord::AddRecord(std::string key, SaveRecord value) { Add(std::move(key), SaveValue(std::move(value))); }

uint8_t SaveRecord::GetByte(std::string_view key) const { return At(key).As<uint8_t>(key); }
int16_t SaveRecord::GetInt16(std::string_view key) const { return At(key).As<int16_t>(key); }
int32_t SaveRecord::GetInt32(std::string_view key) const { return At(key).As<int32_t>(key); }
int64_t SaveRecord::GetInt64(std::string_view key) const { return At(key).As<int64_t>(key); }
float SaveRecord::GetFloat(std::string_view key) const { return At(key).As<float>(key); }
bool SaveRecord::GetBool(std::string_view key) const { return At(key).As<bool>(key); }

std::optional<std::string> SaveRecord::GetText(std::string_view key) const {
  const SaveValue& v = At(key);
  if (v.IsNull()) return std::nullopt;
  return v.As<std::string>(key);
}

// Null gives nullptr, while a missing key throws. The record returned stays owned by this one.
const SaveRecord* SaveRecord::GetRecord(std::string_view key) const {
  const SaveValue& v = At(key);
  if (v.IsNull()) return nullptr;
  return &v.As<SaveRecord>(key);
}

}  // namespace Engine
