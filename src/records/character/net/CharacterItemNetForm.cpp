// The item and weapon-set forms of CharacterNetForm: which fields follow depends on the
// receiver (owner or not) and on the item's kind in the local items registry.
#include <memory>

#include "data/core/GameInstance.h"
#include "data/items/BaseItem.h"
#include "data/items/ItemExtension.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "records/character/CharacterItem.h"
#include "records/character/EquipWeapons.h"
#include "records/character/net/CharacterNetForm.h"
#include "records/character/net/CharacterNetLimits.h"

namespace {

// The kinds that decide which fields follow, by the item's kind in this side's registry (the
// tests every other rule uses). Asked directly rather than through the record's caches: a
// record read from the network resolves its definition only when something first uses it, which
// keeps decoding a whole inventory cheap. Data id 0 is never resolved, as in the record.
struct ItemKind {
  bool equipment = false;
  bool weapon = false;
  bool pet = false;
};

ItemKind KindOf(int32_t dataId) {
  BaseItem* item = nullptr;
  if (dataId == 0 || !Varkendel::GameInstance::Items().TryGetValue(dataId, item) || !item) return {};
  return {ItemExtension::IsEquipment(item), ItemExtension::IsWeapon(item), ItemExtension::IsPet(item)};
}

// Refused before any byte is written, so a message is never left half-written.
void CheckWritable(const CharacterItem& v, const ItemKind& kind, bool isOwnerClient) {
  if (kind.equipment) CharacterNetForm::CheckByteCount(v.Sockets().size(), "item sockets");
  if (isOwnerClient) CharacterNetForm::CheckText(v.id, "item id");
}

const CharacterItem& HandOrEmpty(const CharacterItemPtr& hand) { return hand ? *hand : CharacterItem::Empty(); }

}  // namespace

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterItem& v, bool isOwnerClient) {
  const ItemKind kind = KindOf(v.dataId);
  CheckWritable(v, kind, isOwnerClient);
  w.WriteBool(isOwnerClient);
  if (isOwnerClient) WriteText(w, v.id);
  w.WritePackedInt(v.dataId);
  w.WritePackedShort(v.level);
  w.WritePackedShort(v.amount);
  w.WriteByte(v.equipSlotIndex);
  if (isOwnerClient) w.WriteFloat(v.lockRemainsDuration);
  if (kind.equipment) {
    if (isOwnerClient) {
      w.WriteFloat(v.durability);
      w.WritePackedInt(v.exp);
    }
    if (kind.weapon) w.WritePackedShort(v.ammo);
    w.WriteByte(static_cast<uint8_t>(v.Sockets().size()));
    for (int32_t socket : v.Sockets()) w.WritePackedInt(socket);
  }
  if (isOwnerClient && kind.pet) w.WritePackedInt(v.exp);
}

void CharacterNetForm::WriteForReceiver(Engine::NetWriter& w, const CharacterItem& v) {
  Write(w, v, w.IsForObjectOwner());
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterItem& v) {
  const bool isOwnerClient = r.ReadBool();
  if (isOwnerClient) v.id = ReadText(r);
  v.dataId = r.ReadPackedInt();
  v.level = r.ReadPackedShort();
  v.amount = r.ReadPackedShort();
  v.equipSlotIndex = r.ReadByte();
  if (isOwnerClient) v.lockRemainsDuration = r.ReadFloat();
  // The kind comes from this side's registry, looked up for the data id just read.
  const ItemKind kind = KindOf(v.dataId);
  if (kind.equipment) {
    if (isOwnerClient) {
      v.durability = r.ReadFloat();
      v.exp = r.ReadPackedInt();
    }
    if (kind.weapon) v.ammo = r.ReadPackedShort();
    auto& sockets = v.Sockets();
    sockets.clear();
    const size_t n = ReadByteCount(r, CharacterNetLimits::kMinSocketBytes);
    sockets.reserve(n);
    for (size_t i = 0; i < n; ++i) sockets.push_back(r.ReadPackedInt());
  }
  if (isOwnerClient && kind.pet) v.exp = r.ReadPackedInt();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const EquipWeapons& v, bool isOwnerClient) {
  const CharacterItem& right = HandOrEmpty(v.rightHand);
  const CharacterItem& left = HandOrEmpty(v.leftHand);
  CheckWritable(right, KindOf(right.dataId), isOwnerClient);
  CheckWritable(left, KindOf(left.dataId), isOwnerClient);
  Write(w, right, isOwnerClient);
  Write(w, left, isOwnerClient);
}

void CharacterNetForm::WriteForReceiver(Engine::NetWriter& w, const EquipWeapons& v) {
  Write(w, v, w.IsForObjectOwner());
}

void CharacterNetForm::Read(Engine::NetReader& r, EquipWeapons& v) {
  v.Validate();
  Read(r, *v.rightHand);
  Read(r, *v.leftHand);
}
