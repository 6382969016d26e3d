// The character network forms: the first byte picks the form (an element record, an item, a
// weapon set or the whole character), the rest is read as it. A form that reads must write and
// read back to the same bytes, as the receiving end would see it again.

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterHotkey.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterQuest.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/character/CharacterSummon.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/core/World.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

// Decodes each input into an object, writes it, reads that writing into a second object and writes
// again. A difference between the two writings, or bytes left over after the second read, aborts
// the process, which the fuzzer reports as a crash. A DecodeError is an accepted outcome and
// simply ends the input. The world with the registered items is built on the first call and stays
// in scope for later ones, so decoding always runs with it in place.
struct ItemWorld {
  Engine::World world;
  Engine::World::Scope scope{world};
  ItemWorld() {
    Fuzz::QuietLog();
    Fuzz::RegisterFuzzItems();
  }
};

// The form of std::equal with both ends also compares lengths, so a writing that is only a prefix
// of the other does not pass.
bool Same(const Engine::NetWriter& a, const Engine::NetWriter& b) {
  return std::equal(a.Bytes().begin(), a.Bytes().end(), b.Bytes().begin(), b.Bytes().end());
}

// The input is never compared with the writing, so it may encode a value differently from the
// writer, and bytes after the form are ignored. T needs only a default constructor and its Read
// and Write overloads.
template <class T>
void Element(Engine::NetReader& r) {
  T read;
  CharacterNetForm::Read(r, read);
  Engine::NetWriter w;
  CharacterNetForm::Write(w, read);
  T again;
  Engine::NetReader back(w.Bytes());
  CharacterNetForm::Read(back, again);
  Engine::NetWriter w2;
  CharacterNetForm::Write(w2, again);
  if (!back.AtEnd() || !Same(w, w2)) std::abort();
}

// The same check as Element for a form that is returned as an owned object, which is freed even if
// a later call throws.
void Character(Engine::NetReader& r) {
  const std::unique_ptr<PlayerCharacterData> read = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
  Engine::NetWriter w;
  PlayerCharacterDataNetForm::SerializeCharacterData(*read, w);
  Engine::NetReader back(w.Bytes());
  const std::unique_ptr<PlayerCharacterData> again = PlayerCharacterDataNetForm::DeserializeCharacterData(back);
  Engine::NetWriter w2;
  PlayerCharacterDataNetForm::SerializeCharacterData(*again, w2);
  if (!back.AtEnd() || !Same(w, w2)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ItemWorld env;
  // An empty input has no form byte, and size - 1 would wrap around. A single byte passes and
  // gives the decoder an empty span.
  if (size < 1) return 0;
  Engine::NetReader r(std::span<const uint8_t>(data + 1, size - 1));
  try {
    // Byte 23 gives 3, a skill usage; a remainder of 9 reaches the default. Changing the divisor
    // or the case order gives saved inputs a different meaning.
    switch (data[0] % 10) {
      case 0: Element<CharacterAttribute>(r); break;
      case 1: Element<CharacterBuff>(r); break;
      case 2: Element<CharacterSkill>(r); break;
      case 3: Element<CharacterSkillUsage>(r); break;
      case 4: Element<CharacterSummon>(r); break;
      case 5: Element<CharacterHotkey>(r); break;
      case 6: Element<CharacterQuest>(r); break;
      case 7: Element<CharacterItem>(r); break;
      case 8: Element<EquipWeapons>(r); break;
      default: Character(r); break;
    }
  } catch (const Engine::DecodeError&) {
  }
  return 0;
}
