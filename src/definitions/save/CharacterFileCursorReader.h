#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "definitions/character/PlayerCharacterData.h"

namespace Varkendel {

// Reads a character file straight from its bytes when it is in the form this game writes (the
// keys of PlayerCharacterSerializationSurrogate and the element adapters, each present, in their
// write order), with no record tree in between. It reads what those adapters read from the same
// file, value for value.
//
// Any other file is left to the record reader: the result is null when a key is missing, extra
// or out of order, a value has another type or is out of range, a list is in its older whole
// form, the file is damaged past its checksum, or when add-on hooks take part in reading a
// character file ("SetObjectData" of the adapter, "AddAllCharacterRelatesDataSurrogate"). The
// record reader then loads the same character or fails with its own error. A damaged header,
// end record or checksum throws the SaveError the record reader would.
class CharacterFileCursorReader {
 public:
  static std::unique_ptr<PlayerCharacterData> TryRead(std::span<const uint8_t> bytes);
};

}  // namespace Varkendel
