#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/SaveAdapters.h"
#include "engine/storage/SaveRecord.h"
#include "engine/storage/SaveStream.h"

namespace Engine {

// The object serializer of save files: one root record, stored as named, typed values through the
// adapters registered here (member by member through Fields for a type without one).
//
//   SaveSerializer s;
//   s.Adapters().Add<Vector3>(std::make_shared<Vector3Adapter>());
//   s.Save(folder, "Racer.sav", character);                    // atomic replace
//   std::optional<PlayerCharacterData> c = s.Load<PlayerCharacterData>(folder, "Racer.sav");
//
// Reading parses and checks the whole file before a record is built, and the result is a fresh
// value: on any error (SaveError and its subclasses) the caller's data is untouched.
class SaveSerializer {
 public:
  SaveSerializer() = default;
  explicit SaveSerializer(SaveAdapters adapters) : adapters_(std::move(adapters)) {}
  // Records made by a serializer point at its adapters: keep it in one place while they live.
  SaveSerializer(const SaveSerializer&) = delete;
  SaveSerializer& operator=(const SaveSerializer&) = delete;

  SaveAdapters& Adapters() { return adapters_; }
  const SaveAdapters& Adapters() const { return adapters_; }

  template <class T>
  SaveRecord ToRecord(const T& root) const {
    SaveValue value = ToSaveValue(root, &adapters_);
    SaveRecord* record = value.If<SaveRecord>();
    if (!record) throw SaveError("the root of a save file must be a record");
    return std::move(*record);
  }
  template <class T>
  T FromRecord(SaveRecord record) const {
    // Records read by SaveStream already point here; a record built elsewhere is pointed here.
    if (record.Adapters() != &adapters_) record.BindAdapters(&adapters_);
    T out{};
    FromSaveValue(SaveValue(std::move(record)), out, &adapters_, "(root)");
    return out;
  }

  template <class T>
  std::vector<uint8_t> Serialize(const T& root) const {
    return SaveStream::Write(ToRecord(root));
  }
  template <class T>
  T Deserialize(std::span<const uint8_t> bytes) const {
    return FromRecord<T>(SaveStream::Read(bytes, &adapters_));
  }

  template <class T>
  void Save(const PersistentDataFolder& folder, std::string_view name, const T& root) const {
    folder.Replace(name, Serialize(root));
  }
  // nullopt when there is no such file; SaveError when there is one that cannot be read
  // (StorageError when it cannot be opened, or is larger than any readable save file).
  template <class T>
  std::optional<T> Load(const PersistentDataFolder& folder, std::string_view name) const {
    std::optional<std::vector<uint8_t>> bytes = folder.Read(name, SaveStream::kMaxReadMemory);
    if (!bytes) return std::nullopt;
    return Deserialize<T>(*bytes);
  }

 private:
  SaveAdapters adapters_;
};

}  // namespace Engine
