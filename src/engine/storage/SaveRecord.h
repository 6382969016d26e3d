#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

class SaveAdapters;
class SaveValue;
struct SaveEntry;

// Types of the values a save record holds. The numbers are stored in save files: never renumber.
enum class SaveType : uint8_t {
  Null = 0,  // an absent text, record, list or map
  UInt8 = 1,
  Int8 = 2,
  UInt16 = 3,
  Int16 = 4,
  UInt32 = 5,
  Int32 = 6,
  UInt64 = 7,
  Int64 = 8,
  Float = 9,
  Double = 10,
  Bool = 11,
  Text = 12,
  Record = 13,
  List = 14,
  Map = 15,
};
const char* SaveTypeName(SaveType type);

// One record of a save file: named, typed values in the order they were added. Readers look
// values up by key, so order does not matter to them; keys are unique within a record. A
// look-up first tries the entry after the one found last (then that one again), so a reader that
// asks for the keys in the order they were written finds each with one compare; any other key is
// searched for.
//
// Typed getters throw SaveKeyError for a missing key and SaveTypeError for a value of another
// type. `GetValue<T>` / `AddValue<T>` convert any savable C++ type (scalars, enums, text,
// optionals, vectors, maps, and records through their registered adapter or, without one,
// member by member through their Fields); `TryGetValue` is for optional keys.
//
// A record made by a serializer points at its adapter set, which must outlive it.
class SaveRecord {
 public:
  SaveRecord();
  explicit SaveRecord(const SaveAdapters* adapters);
  SaveRecord(const SaveRecord&);
  SaveRecord(SaveRecord&&) noexcept;
  SaveRecord& operator=(const SaveRecord&);
  SaveRecord& operator=(SaveRecord&&) noexcept;
  ~SaveRecord();

  const SaveAdapters* Adapters() const { return adapters_; }
  void SetAdapters(const SaveAdapters* adapters) { adapters_ = adapters; }
  // Points this record and every record nested in it at `adapters`.
  void BindAdapters(const SaveAdapters* adapters);

  size_t Size() const;
  void Reserve(size_t entries);
  const std::vector<SaveEntry>& Entries() const { return entries_; }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const SaveValue* Find(std::string_view key) const;
  const SaveValue& At(std::string_view key) const;  // throws SaveKeyError

  // Appends a value. A key added twice makes the record unwritable (SaveError when written).
  void Add(std::string key, SaveValue value);
  void AddByte(std::string key, uint8_t value);
  void AddInt16(std::string key, int16_t value);
  void AddInt32(std::string key, int32_t value);
  void AddInt64(std::string key, int64_t value);
  void AddFloat(std::string key, float value);
  void AddBool(std::string key, bool value);
  void AddText(std::string key, std::optional<std::string> value);
  void AddNull(std::string key);
  void AddRecord(std::string key, SaveRecord value);

  uint8_t GetByte(std::string_view key) const;
  int16_t GetInt16(std::string_view key) const;
  int32_t GetInt32(std::string_view key) const;
  int64_t GetInt64(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  std::optional<std::string> GetText(std::string_view key) const;  // nullopt for an absent text
  const SaveRecord* GetRecord(std::string_view key) const;         // nullptr for an absent record

  template <class T>
  void AddValue(std::string key, const T& value);
  template <class T>
  T GetValue(std::string_view key) const;
  // Reads an optional key: false (and `out` untouched) when the key is missing or any SaveError
  // comes out of reading it.
  template <class T>
  bool TryGetValue(std::string_view key, T& out) const;

  // A key present more than once, if any (writers and readers refuse such records).
  std::optional<std::string> DuplicateKey() const;

 private:
  void BuildIndex() const;
  const SaveValue* Search(std::string_view key) const;

  std::vector<SaveEntry> entries_;
  // Entry positions sorted by key, built on the first look-up of a larger record that the
  // cursor misses.
  mutable std::vector<uint32_t> index_;
  mutable bool indexed_ = false;
  // Where the next look-up tries first: the entry after the one found last. Relaxed atomic, so
  // that look-ups in a small record stay safe from several threads at once.
  mutable std::atomic<uint32_t> cursor_ = 0;
  const SaveAdapters* adapters_ = nullptr;
};

using SaveList = std::vector<SaveValue>;

// Keys and values in pairs, in the order they were added.
struct SaveMap {
  std::vector<SaveValue> keys;
  std::vector<SaveValue> values;
  size_t Size() const;  // defined after SaveValue: vector members need a complete element type
  void Add(SaveValue key, SaveValue value);
};

template <class T>
concept SaveScalar = std::same_as<T, uint8_t> || std::same_as<T, int8_t> || std::same_as<T, uint16_t> ||
    std::same_as<T, int16_t> || std::same_as<T, uint32_t> || std::same_as<T, int32_t> || std::same_as<T, uint64_t> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, bool>;

// One typed value. Default-constructed it is the absent value (Null).
class SaveValue {
 public:
  SaveValue() = default;
  SaveValue(std::nullptr_t) {}
  template <SaveScalar T>
  SaveValue(T value) : data_(std::in_place_type<T>, value) {}
  SaveValue(std::string text) : data_(std::in_place_type<std::string>, std::move(text)) {}
  SaveValue(const char* text) : data_(std::in_place_type<std::string>, text) {}
  SaveValue(SaveRecord record) : data_(std::in_place_type<SaveRecord>, std::move(record)) {}
  SaveValue(SaveList list) : data_(std::in_place_type<SaveList>, std::move(list)) {}
  SaveValue(SaveMap map) : data_(std::in_place_type<SaveMap>, std::move(map)) {}

  SaveType Type() const { return static_cast<SaveType>(data_.index()); }
  bool IsNull() const { return data_.index() == 0; }
  // The value as exactly this C++ type, or nullptr.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&data_);
  }
  template <class T>
  T* If() {
    return std::get_if<T>(&data_);
  }
  // The value as exactly this type; SaveTypeError naming `key` otherwise.
  template <class T>
  const T& As(std::string_view key) const;

 private:
  // Alternative order matches SaveType.
  std::variant<std::monostate, uint8_t, int8_t, uint16_t, int16_t, uint32_t, int32_t, uint64_t, int64_t, float, double,
               bool, std::string, SaveRecord, SaveList, SaveMap>
      data_;
};

struct SaveEntry {
  std::string key;
  SaveValue value;
};

inline size_t SaveMap::Size() const { return keys.size(); }

// The save type a C++ type is stored as (the exact-width types and the containers above).
template <class T>
constexpr SaveType SaveTypeOf() {
  if constexpr (std::is_same_v<T, std::monostate>) return SaveType::Null;
  else if constexpr (std::is_same_v<T, uint8_t>) return SaveType::UInt8;
  else if constexpr (std::is_same_v<T, int8_t>) return SaveType::Int8;
  else if constexpr (std::is_same_v<T, uint16_t>) return SaveType::UInt16;
  else if constexpr (std::is_same_v<T, int16_t>) return SaveType::Int16;
  else if constexpr (std::is_same_v<T, uint32_t>) return SaveType::UInt32;
  else if constexpr (std::is_same_v<T, int32_t>) return SaveType::Int32;
  else if constexpr (std::is_same_v<T, uint64_t>) return SaveType::UInt64;
  else if constexpr (std::is_same_v<T, int64_t>) return SaveType::Int64;
  else if constexpr (std::is_same_v<T, float>) return SaveType::Float;
  else if constexpr (std::is_same_v<T, double>) return SaveType::Double;
  else if constexpr (std::is_same_v<T, bool>) return SaveType::Bool;
  else if constexpr (std::is_same_v<T, std::string>) return SaveType::Text;
  else if constexpr (std::is_same_v<T, SaveRecord>) return SaveType::Record;
  else if constexpr (std::is_same_v<T, SaveList>) return SaveType::List;
  else {
    static_assert(std::is_same_v<T, SaveMap>, "not a save value type");
    return SaveType::Map;
  }
}

}  // namespace Engine

#include "engine/storage/SaveErrors.h"

namespace Engine {

template <class T>
const T& SaveValue::As(std::string_view key) const {
  if (const T* v = If<T>()) return *v;
  throw SaveTypeError(std::string(key), SaveTypeName(SaveTypeOf<T>()), SaveTypeName(Type()));
}

}  // namespace Engine

// Member templates that convert C++ types (they need the adapter set).
#include "engine/storage/SaveConvert.h"
