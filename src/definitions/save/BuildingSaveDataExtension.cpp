/*
 * Copies building records property by property and turns them into network values and back. Writer
 * and reader hold the same fixed sequence of fields with no keys or tags, so a field added,
 * dropped or moved in one must change in the other too. BuildingSaveData's own Serialize and
 * Deserialize forward here, and the latter goes through the overload that fills an existing
 * record, so it fires the "DeserializeBuildingSaveData" hook and then "CloneTo".
 */
#include "definitions/save/BuildingSaveDataExtension.h"

#include "base/utils/DevExtUtils.h"
#include "engine/core/math/Mathf.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace Varkendel {

namespace {
// Wraps an angle into one turn: -90 becomes 270, 360 becomes 0, and 45 stays as it is.
float Angle360(float degrees) { return Engine::Mathf::Repeat(degrees, 360.0f); }
}  // namespace

IBuildingSaveData& BuildingSaveDataExtension::CloneTo(const IBuildingSaveData& from, IBuildingSaveData& to) {
  to.SetId(from.Id());
  to.SetParentId(from.ParentId());
  to.SetEntityId(from.EntityId());
  to.SetCurrentHp(from.CurrentHp());
  to.SetRemainsLifeTime(from.RemainsLifeTime());
  to.SetIsLocked(from.IsLocked());
  to.SetLockPassword(from.LockPassword());
  to.SetCreatorId(from.CreatorId());
  to.SetCreatorName(from.CreatorName());
  to.SetExtraData(from.ExtraData());
  to.SetPosition(from.Position());
  to.SetRotation(from.Rotation());
  // Runs after the last setter, so the hook sees a filled `to`, and what it changes there reaches
  // the caller.
  DevExtUtils::InvokeStaticDevExtMethods<BuildingSaveDataExtension>(
      "CloneTo", {static_cast<const IBuildingSaveData*>(&from), static_cast<IBuildingSaveData*>(&to)});
  return to;
}

BuildingSaveData BuildingSaveDataExtension::CloneTo(const IBuildingSaveData& from, BuildingSaveData to) {
  // The cast picks the reference overload. Without it the by-value overload would match better and
  // this function would call itself without end.
  CloneTo(from, static_cast<IBuildingSaveData&>(to));
  return to;
}

void BuildingSaveDataExtension::SerializeBuildingSaveData(const IBuildingSaveData& record, Engine::NetWriter& writer) {
  writer.WriteString(record.Id());
  writer.WriteString(record.ParentId());
  writer.WriteInt32(record.EntityId());
  writer.WriteInt32(record.CurrentHp());
  writer.WriteFloat(record.RemainsLifeTime());
  writer.WriteBool(record.IsLocked());
  writer.WriteString(std::string_view());  // the lock code stays on the host
  const Engine::Vector3 position = record.Position();
  writer.WriteFloat(position.x);
  writer.WriteFloat(position.y);
  writer.WriteFloat(position.z);
  const Engine::Vector3 euler = record.Rotation().eulerAngles();
  writer.WriteFloat(Angle360(euler.x));
  writer.WriteFloat(Angle360(euler.y));
  writer.WriteFloat(Angle360(euler.z));
  writer.WriteString(record.CreatorId());
  writer.WriteString(record.CreatorName());
  writer.WriteString(record.ExtraData());
  // Whatever the hook writes lands after extraData. The reading hook must take the same values in
  // the same order, or the next read from the stream starts at the wrong place.
  DevExtUtils::InvokeStaticDevExtMethods<BuildingSaveDataExtension>("SerializeBuildingSaveData", {&record, &writer});
}

BuildingSaveData BuildingSaveDataExtension::DeserializeBuildingSaveData(Engine::NetReader& reader) {
  BuildingSaveData result;
  result.id = reader.ReadString();
  result.parentId = reader.ReadString();
  result.entityId = reader.ReadInt32();
  result.currentHp = reader.ReadInt32();
  result.remainsLifeTime = reader.ReadFloat();
  result.isLocked = reader.ReadBool();
  result.lockPassword = reader.ReadString();
  result.position.x = reader.ReadFloat();
  result.position.y = reader.ReadFloat();
  result.position.z = reader.ReadFloat();
  // Read into locals first, because C++ leaves the evaluation order of call arguments open: three
  // reads inside the Euler call could swap the angles.
  const float ex = reader.ReadFloat();
  const float ey = reader.ReadFloat();
  const float ez = reader.ReadFloat();
  result.rotation = Engine::Quaternion::Euler(ex, ey, ez);
  result.creatorId = reader.ReadString();
  result.creatorName = reader.ReadString();
  result.extraData = reader.ReadString();
  // The hook works on a copy: it may read further values, but its changes stay with the copy.
  BuildingSaveData copy = result;
  DevExtUtils::InvokeStaticDevExtMethods<BuildingSaveDataExtension>("DeserializeBuildingSaveData", {&copy, &reader});
  return result;
}

IBuildingSaveData& BuildingSaveDataExtension::DeserializeBuildingSaveData(IBuildingSaveData& target,
                                                                          Engine::NetReader& reader) {
  // The record is read whole before `target` is touched, so a DecodeError leaves `target` as it
  // was.
  const BuildingSaveData read = DeserializeBuildingSaveData(reader);
  return CloneTo(read, target);
}

void BuildingSaveData::Serialize(Engine::NetWriter& writer) const {
  BuildingSaveDataExtension::SerializeBuildingSaveData(*this, writer);
}

void BuildingSaveData::Deserialize(Engine::NetReader& reader) {
  BuildingSaveDataExtension::DeserializeBuildingSaveData(static_cast<IBuildingSaveData&>(*this), reader);
}

}  // namespace Varkendel
