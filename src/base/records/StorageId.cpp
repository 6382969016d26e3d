/*
 * Builds text keys for storages and their items by joining the fields with underscores, the type
 * as its number.
 */
#include "base/records/StorageId.h"

namespace Varkendel {

namespace {
std::string TypeText(StorageType type) { return std::to_string(static_cast<unsigned>(static_cast<uint8_t>(type))); }
}  // namespace

const StorageId StorageId::Empty{};
const StorageItemId StorageItemId::Empty{};

std::string StorageId::GetId() const { return TypeText(storageType) + "_" + storageOwnerId; }

// Type 1, owner abc and index 4 give 1_abc_4.
std::string StorageItemId::GetId() const {
  return TypeText(storageType) + "_" + storageOwnerId + "_" + std::to_string(indexOfData);
}

}  // namespace Varkendel
