/*
 * Writes and reads the bodies of the registration, server address and map-spawn messages. Fields
 * carry no names or tags here, so each reader must take them in exactly the order its writer put
 * them, and a change to one side needs the same change on the other. Enumerations travel as one
 * byte. Registration differs from the rest in that writing it also computes two of its fields.
 */
#include "mmo/messages/MmoAppServerMessages.h"

#include "mmo/messages/AppServerRegisterHash.h"
#include "mmo/messages/MmoReadLimits.h"
#include "mmo/messages/MmoVectorForm.h"

namespace Varkendel::MMO {

void RequestAppServerRegisterMessage::SerializeData(Engine::NetWriter& writer) const {
  // The time must be set before the hash, which covers it. Writing the same message again takes a
  // new time and hash.
  time = AppServerRegisterTimeNow();
  // The signed form also covers the address, port and extra, so peerInfo must be final before the
  // message is written.
  hash = signingSecret.empty() ? AppServerRegisterHash(peerInfo.peerType, time)
                               : AppServerRegisterHmac(signingSecret, peerInfo, time);
  peerInfo.Serialize(writer);
  writer.WriteInt32(time);
  writer.WriteString(hash);
}

void RequestAppServerRegisterMessage::DeserializeData(Engine::NetReader& reader) {
  // The members are set only after the last read, so a read that throws leaves the message as it
  // was.
  CentralServerPeerInfo readInfo;
  readInfo.Deserialize(reader);
  const int32_t readTime = reader.ReadInt32();
  hash = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  peerInfo = std::move(readInfo);
  time = readTime;
}

bool RequestAppServerRegisterMessage::ValidateHash() const {
  // Recomputes the unsigned form from the received fields; the signed form is computed by
  // AppServerRegisterHmac and is not tried here.
  return !hash.empty() && hash == AppServerRegisterHash(peerInfo.peerType, time);
}

void RequestAppServerAddressMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(peerType));
  writer.WriteString(extra);
}

void RequestAppServerAddressMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readType = static_cast<CentralServerPeerType>(reader.ReadByte());
  extra = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  peerType = readType;
}

void ResponseAppServerAddressMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // The peer record is written even with an error, and the reader expects it in both cases.
  peerInfo.Serialize(writer);
}

void ResponseAppServerAddressMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  peerInfo.Deserialize(reader);
  error = readError;
}

void RequestSpawnMapMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteString(mapId);
  writer.WriteString(instanceId);
  WriteVector(writer, instanceWarpPosition);
  writer.WriteBool(instanceWarpOverrideRotation);
  // The rotation is sent even when the override flag is false, which keeps the layout fixed.
  WriteVector(writer, instanceWarpRotation);
}

void RequestSpawnMapMessage::DeserializeData(Engine::NetReader& reader) {
  // Decoding goes into a temporary so that a failed read changes nothing here. The fields are then
  // moved one by one, because assigning the whole object would also overwrite the BaseAckMessage
  // part.
  RequestSpawnMapMessage read;
  read.mapId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  read.instanceId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  read.instanceWarpPosition = ReadVector(reader);
  read.instanceWarpOverrideRotation = reader.ReadBool();
  read.instanceWarpRotation = ReadVector(reader);
  mapId = std::move(read.mapId);
  instanceId = std::move(read.instanceId);
  instanceWarpPosition = read.instanceWarpPosition;
  instanceWarpOverrideRotation = read.instanceWarpOverrideRotation;
  instanceWarpRotation = read.instanceWarpRotation;
}

void ResponseSpawnMapMessage::SerializeData(Engine::NetWriter& writer) const {
  writer.WriteByte(static_cast<uint8_t>(error));
  // The instance id follows whatever the error is.
  writer.WriteString(instanceId);
}

void ResponseSpawnMapMessage::DeserializeData(Engine::NetReader& reader) {
  const auto readError = static_cast<Error>(reader.ReadByte());
  instanceId = reader.ReadString(MmoReadLimits::kMaxTextBytes);
  error = readError;
}

}  // namespace Varkendel::MMO
