#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Varkendel {

// The kind of a storage; stored and sent as one unsigned byte.
enum class StorageType : int32_t { None = 0, Player = 1, Guild = 2, Building = 3 };

// Names one storage: its kind and its owner (the player's user id, the guild id or the building
// id, by kind).
struct StorageId {
  StorageType storageType = StorageType::None;
  std::string storageOwnerId;

  static const StorageId Empty;

  StorageId() = default;
  StorageId(StorageType type, std::string owner) : storageType(type), storageOwnerId(std::move(owner)) {}

  // The type's byte in decimal, "_", the owner (a guild storage of guild 12 is "2_12").
  std::string GetId() const;
  std::string ToString() const { return GetId(); }
  size_t GetHashCode() const { return std::hash<std::string>{}(GetId()); }
  bool operator==(const StorageId&) const = default;
};

// Names one entry of a storage by its index.
struct StorageItemId {
  StorageType storageType = StorageType::None;
  std::string storageOwnerId;
  int32_t indexOfData = -1;

  static const StorageItemId Empty;

  StorageItemId() = default;
  StorageItemId(StorageType type, std::string owner, int32_t index)
      : storageType(type), storageOwnerId(std::move(owner)), indexOfData(index) {}

  // Type byte in decimal, "_", owner, "_", index in decimal.
  std::string GetId() const;
  std::string ToString() const { return GetId(); }
  size_t GetHashCode() const { return std::hash<std::string>{}(GetId()); }
  bool operator==(const StorageItemId&) const = default;
};

}  // namespace Varkendel

template <>
struct std::hash<Varkendel::StorageId> {
  size_t operator()(const Varkendel::StorageId& id) const { return id.GetHashCode(); }
};
template <>
struct std::hash<Varkendel::StorageItemId> {
  size_t operator()(const Varkendel::StorageItemId& id) const { return id.GetHashCode(); }
};
