#pragma once

#include <cstddef>
#include <string_view>

namespace Varkendel {

// The ids the lobby gives new characters and the only ones it builds a file name from: exactly
// 8 characters of the record-id alphabet.
class CharacterSaveId {
 public:
  static constexpr size_t kLength = 8;

  static bool IsValid(std::string_view id);
};

}  // namespace Varkendel
