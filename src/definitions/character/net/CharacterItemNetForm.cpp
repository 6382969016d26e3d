// The item and weapon-set forms of CharacterNetForm: which fields follow depends on the
// receiver (owner or not) and on the item's kind in the local items registry.
#include <memory>

#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/CharacterNetLimits.h"
#include "definitions/character/net/ItemKindLookup.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace {

// Refused before any byte is written, so a message is never left half-written.
void CheckWritable(const CharacterItem& v, const NetItemKind& kind, bool isOwnerClient) {
  // Only equipment forms carry sockets, so a socket list on another kind is neither counted nor
  // sent. CharacterNetForm::CheckByteCount throws here, before BeginRun.
  if (kind.equipment) CharacterNetForm::CheckByteCount(v.Sockets().size(), "item sockets");
  // The id travels only in the owner's form, so an overlong id does not stop the form for other
  // receivers.
  if (isOwnerClient) CharacterNetForm::CheckText(v.id, "item id");
}

// Returns a reference either into the caller's item or to the shared empty one, so a missing hand
// still fills its place and the left hand's form keeps its position.
const CharacterItem& HandOrEmpty(const CharacterItemPtr& hand) { return hand ? *hand : CharacterItem::Empty(); }

// The longest item form of `v`: fixed fields at their longest, the id text, every socket.
size_t MaxItemBytes(const CharacterItem& v) {
  using W = Engine::NetWriter;
  // The terms follow WriteChecked: flag, id length, data id, level and amount, slot, lock time,
  // durability, equipment experience, ammo, socket count, pet experience. Conditional fields are
  // counted whether sent or not. A field added to the form needs its term here, or the run is
  // begun with too small a bound.
  constexpr size_t kFixed = 1 + 4 + W::kMaxPackedIntBytes + 2 * W::kMaxPackedShortBytes + 1 + 4 + 4 +
                            W::kMaxPackedIntBytes + W::kMaxPackedShortBytes + 1 + W::kMaxPackedIntBytes;
  // With a 10-byte id and 3 sockets this adds 10 + 3 * kMaxPackedIntBytes to the fixed part.
  return kFixed + v.id.size() + v.Sockets().size() * W::kMaxPackedIntBytes;
}

// The item form once the record was checked against its kind, written as one run.
void WriteChecked(Engine::NetWriter& w, const CharacterItem& v, const NetItemKind& kind, bool isOwnerClient) {
  Engine::NetWriter::Run run = w.BeginRun(MaxItemBytes(v));
  // The flag goes first because Read needs it to know whether an id, and later the other owner
  // fields, follow.
  run.Bool(isOwnerClient);
  if (isOwnerClient) run.String(v.id);
  run.PackedInt(v.dataId);
  run.PackedShort(v.level);
  run.PackedShort(v.amount);
  run.Byte(v.equipSlotIndex);
  if (isOwnerClient) run.Float(v.lockRemainsDuration);
  if (kind.equipment) {
    if (isOwnerClient) {
      run.Float(v.durability);
      run.PackedInt(v.exp);
    }
    if (kind.weapon) run.PackedShort(v.ammo);
    // CheckWritable has already refused a socket list longer than the byte can count, so this cast
    // loses nothing.
    run.Byte(static_cast<uint8_t>(v.Sockets().size()));
    for (int32_t socket : v.Sockets()) run.PackedInt(socket);
  }
  if (isOwnerClient && kind.pet) run.PackedInt(v.exp);
  w.EndRun(run);
}

}  // namespace

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterItem& v, bool isOwnerClient) {
  ItemKindLookup kinds;
  Write(w, v, isOwnerClient, kinds);
}

void CharacterNetForm::Write(Engine::NetWriter& w, const CharacterItem& v, bool isOwnerClient, ItemKindLookup& kinds) {
  // A data id the registry does not know gives a kind with no flags set, and only the common
  // fields are written. A peer that does know the id would expect more bytes.
  const NetItemKind kind = kinds.Of(v.dataId);
  CheckWritable(v, kind, isOwnerClient);
  WriteChecked(w, v, kind, isOwnerClient);
}

void CharacterNetForm::WriteForReceiver(Engine::NetWriter& w, const CharacterItem& v) {
  Write(w, v, w.IsForObjectOwner());
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterItem& v) {
  ItemKindLookup kinds;
  Read(r, v, kinds);
}

void CharacterNetForm::Read(Engine::NetReader& r, CharacterItem& v, ItemKindLookup& kinds) {
  const bool isOwnerClient = r.ReadBool();
  if (isOwnerClient) ReadText(r, v.id);
  v.dataId = r.ReadPackedInt();
  v.level = r.ReadPackedShort();
  v.amount = r.ReadPackedShort();
  v.equipSlotIndex = r.ReadByte();
  if (isOwnerClient) v.lockRemainsDuration = r.ReadFloat();
  // The kind comes from this side's registry, looked up for the data id just read.
  const NetItemKind kind = kinds.Of(v.dataId);
  // Fields the form leaves out are not reset: a record read into again keeps its earlier
  // durability, ammo or sockets when the new kind has none.
  if (kind.equipment) {
    if (isOwnerClient) {
      v.durability = r.ReadFloat();
      v.exp = r.ReadPackedInt();
    }
    if (kind.weapon) v.ammo = r.ReadPackedShort();
    auto& sockets = v.Sockets();
    sockets.clear();
    // A socket takes at least one byte, so a count of 200 with 50 bytes left is refused before the
    // reserve.
    const size_t n = ReadByteCount(r, CharacterNetLimits::kMinSocketBytes);
    sockets.reserve(n);
    for (size_t i = 0; i < n; ++i) sockets.push_back(r.ReadPackedInt());
  }
  if (isOwnerClient && kind.pet) v.exp = r.ReadPackedInt();
}

void CharacterNetForm::Write(Engine::NetWriter& w, const EquipWeapons& v, bool isOwnerClient) {
  ItemKindLookup kinds;
  Write(w, v, isOwnerClient, kinds);
}

void CharacterNetForm::Write(Engine::NetWriter& w, const EquipWeapons& v, bool isOwnerClient, ItemKindLookup& kinds) {
  const CharacterItem& right = HandOrEmpty(v.rightHand);
  const CharacterItem& left = HandOrEmpty(v.leftHand);
  const NetItemKind rightKind = kinds.Of(right.dataId);
  const NetItemKind leftKind = kinds.Of(left.dataId);
  // Both hands are checked before either is written; otherwise a refused left hand would leave the
  // right hand's bytes in the writer.
  CheckWritable(right, rightKind, isOwnerClient);
  CheckWritable(left, leftKind, isOwnerClient);
  WriteChecked(w, right, rightKind, isOwnerClient);
  WriteChecked(w, left, leftKind, isOwnerClient);
}

void CharacterNetForm::WriteForReceiver(Engine::NetWriter& w, const EquipWeapons& v) {
  Write(w, v, w.IsForObjectOwner());
}

void CharacterNetForm::Read(Engine::NetReader& r, EquipWeapons& v) {
  ItemKindLookup kinds;
  Read(r, v, kinds);
}

void CharacterNetForm::Read(Engine::NetReader& r, EquipWeapons& v, ItemKindLookup& kinds) {
  // Makes the missing hands, so that both pointers can be dereferenced below.
  v.Validate();
  Read(r, *v.rightHand, kinds);
  Read(r, *v.leftHand, kinds);
}
