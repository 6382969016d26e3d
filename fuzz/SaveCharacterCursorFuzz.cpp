// The character file's cursor reader (straight from the bytes) against the record tree: a file
// the cursor reads is one the record tree reads too, to the same character. Ids the readers make
// for items stored without one are random: such pairs only have to be both made.

#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "definitions/save/CharacterFileCursorReader.h"
#include "definitions/save/CharacterSaveSurrogates.h"
#include "engine/core/World.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveSerializer.h"
#include "engine/storage/SaveStream.h"

namespace {

void SameMadeIds(const CharacterItemPtr& a, const CharacterItemPtr& b) {
  if (!a || !b || a->id == b->id) return;
  if (a->id.size() != 8 || b->id.size() != 8) std::abort();
  b->id = a->id;
}

void SameMadeIds(const IList<CharacterItemPtr>& a, const IList<CharacterItemPtr>& b) {
  if (a.Count() != b.Count()) std::abort();
  for (size_t i = 0; i < a.Count(); ++i) SameMadeIds(a.At(i), b.At(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine::World world;
  static Engine::World::Scope scope(world);
  Fuzz::QuietLog();
  const std::vector<uint8_t> bytes = Fuzz::WithSaveChecksum({data, size});
  std::unique_ptr<PlayerCharacterData> cursor;
  try {
    cursor = Varkendel::CharacterFileCursorReader::TryRead(bytes);
  } catch (const Engine::SaveError&) {
    return 0;
  }
  if (!cursor) return 0;

  Engine::SaveSerializer serializer;
  Varkendel::CharacterSaveSurrogates::AddCharacterFileSurrogates(serializer.Adapters());
  PlayerCharacterData tree;
  try {
    const Engine::SaveRecord root = Engine::SaveStream::Read(bytes, &serializer.Adapters());
    serializer.Adapters().Find<PlayerCharacterData>()->SetObjectData(tree, root);
  } catch (const Engine::SaveError&) {
    std::abort();  // the cursor took a file the record tree refuses
  }
  SameMadeIds(cursor->EquipItems(), tree.EquipItems());
  SameMadeIds(cursor->NonEquipItems(), tree.NonEquipItems());
  const IList<EquipWeaponsPtr>& cursorSets = cursor->SelectableWeaponSets();
  const IList<EquipWeaponsPtr>& treeSets = tree.SelectableWeaponSets();
  if (cursorSets.Count() != treeSets.Count()) std::abort();
  for (size_t i = 0; i < cursorSets.Count(); ++i) {
    if (!cursorSets.At(i) || !treeSets.At(i)) continue;
    SameMadeIds(cursorSets.At(i)->rightHand, treeSets.At(i)->rightHand);
    SameMadeIds(cursorSets.At(i)->leftHand, treeSets.At(i)->leftHand);
  }
  if (serializer.Serialize(*cursor) != serializer.Serialize(tree)) std::abort();
  return 0;
}
