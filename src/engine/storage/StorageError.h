#pragma once

#include <stdexcept>

namespace Engine {

// A file-system or database failure in the storage layer (not a refusal a player caused).
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A database file that is not one, or whose pages fail the integrity check: reading it further
// cannot give its contents back.
class DamagedStoreError : public StorageError {
 public:
  using StorageError::StorageError;
};

}  // namespace Engine
