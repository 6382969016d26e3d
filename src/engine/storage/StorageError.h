#pragma once

#include <stdexcept>

namespace Engine {

// A file-system or database failure in the storage layer (not a refusal a player caused).
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
