/*
 * Writes, reads and compares the list of items offered in a deal. Serialize and Deserialize must
 * keep the same layout, a count followed by slot and item form for each entry, and equality is
 * built on the same item form.
 */
#include "entities/player/DealingCharacterItems.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "definitions/character/net/CharacterNetForm.h"

namespace Varkendel {

namespace {
// The smallest entry: the slot and an item form's fixed head.
constexpr size_t kMinEntryBytes = 5;
}  // namespace

void DealingCharacterItems::Serialize(Engine::NetWriter& w) const {
  // The count travels as a signed 32-bit number, so a longer list is refused before anything is
  // written.
  if (items.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("too many dealing items for their count field");
  w.WriteInt32(static_cast<int32_t>(items.size()));
  for (const DealingCharacterItem& entry : items) {
    w.WriteInt32(entry.nonEquipIndex);
    // A missing item is written as the empty item, so it reads back as an empty object and not as
    // null.
    CharacterNetForm::Write(w, entry.characterItem ? *entry.characterItem : CharacterItem::Empty());
  }
}

void DealingCharacterItems::Deserialize(Engine::NetReader& r) {
  // Old entries are dropped first, so the list is replaced and not extended.
  items.clear();
  const int32_t count = r.ReadCount(kMinEntryBytes);
  items.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    DealingCharacterItem entry;
    entry.nonEquipIndex = r.ReadInt32();
    entry.characterItem = std::make_shared<CharacterItem>();
    CharacterNetForm::Read(r, *entry.characterItem);
    items.push_back(std::move(entry));
  }
}

bool DealingCharacterItems::operator==(const DealingCharacterItems& other) const {
  if (items.size() != other.items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    const DealingCharacterItem& a = items[i];
    const DealingCharacterItem& b = other.items[i];
    if (a.nonEquipIndex != b.nonEquipIndex) return false;
    // Items are equal when their written bytes match, so a null item equals an empty one.
    Engine::NetWriter wa;
    Engine::NetWriter wb;
    CharacterNetForm::Write(wa, a.characterItem ? *a.characterItem : CharacterItem::Empty());
    CharacterNetForm::Write(wb, b.characterItem ? *b.characterItem : CharacterItem::Empty());
    const auto ba = wa.Bytes();
    const auto bb = wb.Bytes();
    if (!std::equal(ba.begin(), ba.end(), bb.begin(), bb.end())) return false;
  }
  return true;
}

}  // namespace Varkendel
