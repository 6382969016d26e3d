/*
 * Tests length and alphabet only; an accepted id need not belong to an existing character.
 */
#include "screens/lobby/CharacterSaveId.h"

#include "base/utils/GenericUtils.h"

namespace Varkendel {

bool CharacterSaveId::IsValid(std::string_view id) {
  if (id.size() != kLength) return false;
  for (const char c : id)
    if (GenericUtils::kIdMask.find(c) == std::string_view::npos) return false;
  return true;
}

}  // namespace Varkendel
