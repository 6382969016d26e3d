/*
 * Describes a placed building's stored state twice: as an interface of getters and setters, and as
 * a plain record implementing it with public members. Code written against the interface can copy
 * state between a record and another implementation one property at a time. The record also
 * declares a network form.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
// Forward declarations are enough, since the record only takes references to the reader and
// writer.
class NetReader;
class NetWriter;
}  // namespace Engine

namespace Varkendel {

// The stored state of one placed building, shared by the save record and the live building.
class IBuildingSaveData {
 public:
  // Virtual so that an implementation can be deleted through an interface pointer.
  virtual ~IBuildingSaveData() = default;
  // Strings are returned by value, so the caller holds its own copy, which later changes to the
  // building do not affect.
  virtual std::string Id() const = 0;
  virtual void SetId(std::string value) = 0;
  virtual std::string ParentId() const = 0;
  virtual void SetParentId(std::string value) = 0;
  virtual int32_t EntityId() const = 0;
  virtual void SetEntityId(int32_t value) = 0;
  virtual int32_t CurrentHp() const = 0;
  virtual void SetCurrentHp(int32_t value) = 0;
  virtual float RemainsLifeTime() const = 0;
  virtual void SetRemainsLifeTime(float value) = 0;
  // The lock flag and the password are separate properties; in the record, setting one leaves the
  // other unchanged.
  virtual bool IsLocked() const = 0;
  virtual void SetIsLocked(bool value) = 0;
  virtual std::string LockPassword() const = 0;
  virtual void SetLockPassword(std::string value) = 0;
  virtual Engine::Vector3 Position() const = 0;
  virtual void SetPosition(Engine::Vector3 value) = 0;
  virtual Engine::Quaternion Rotation() const = 0;
  virtual void SetRotation(Engine::Quaternion value) = 0;
  virtual std::string CreatorId() const = 0;
  virtual void SetCreatorId(std::string value) = 0;
  virtual std::string CreatorName() const = 0;
  virtual void SetCreatorName(std::string value) = 0;
  virtual std::string ExtraData() const = 0;
  virtual void SetExtraData(std::string value) = 0;
};

// A placed building as a value record (world save file, building messages).
class BuildingSaveData final : public IBuildingSaveData {
 public:
  std::string id;
  std::string parentId;
  int32_t entityId = 0;  // the data-id hash of the building template's asset id
  // A fresh record has 0 hit points and 0 remaining lifetime, so both have to be filled in along
  // with the ids.
  int32_t currentHp = 0;
  float remainsLifeTime = 0;
  bool isLocked = false;
  std::string lockPassword;
  Engine::Vector3 position;
  // All four components start at zero, which is not the identity rotation; an orientation exists
  // only once one has been set.
  Engine::Quaternion rotation{0, 0, 0, 0};
  std::string creatorId;
  std::string creatorName;
  std::string extraData;

  std::string Id() const override { return id; }
  // Taken by value and then moved, so a temporary string is stored without another copy. The other
  // string setters do the same.
  void SetId(std::string value) override { id = std::move(value); }
  std::string ParentId() const override { return parentId; }
  void SetParentId(std::string value) override { parentId = std::move(value); }
  int32_t EntityId() const override { return entityId; }
  void SetEntityId(int32_t value) override { entityId = value; }
  int32_t CurrentHp() const override { return currentHp; }
  // Stored exactly as given, with no range check: after SetCurrentHp(-5), CurrentHp returns -5.
  void SetCurrentHp(int32_t value) override { currentHp = value; }
  float RemainsLifeTime() const override { return remainsLifeTime; }
  // Only stores the number; nothing in the record counts it down.
  void SetRemainsLifeTime(float value) override { remainsLifeTime = value; }
  bool IsLocked() const override { return isLocked; }
  void SetIsLocked(bool value) override { isLocked = value; }
  std::string LockPassword() const override { return lockPassword; }
  void SetLockPassword(std::string value) override { lockPassword = std::move(value); }
  Engine::Vector3 Position() const override { return position; }
  void SetPosition(Engine::Vector3 value) override { position = value; }
  Engine::Quaternion Rotation() const override { return rotation; }
  void SetRotation(Engine::Quaternion value) override { rotation = value; }
  std::string CreatorId() const override { return creatorId; }
  void SetCreatorId(std::string value) override { creatorId = std::move(value); }
  std::string CreatorName() const override { return creatorName; }
  void SetCreatorName(std::string value) override { creatorName = std::move(value); }
  std::string ExtraData() const override { return extraData; }
  void SetExtraData(std::string value) override { extraData = std::move(value); }

  // The network form (BuildingSaveDataExtension); the lock code is never sent.
  void Serialize(Engine::NetWriter& writer) const;
  // The lock code is not part of the network form, so a received record cannot learn it from the
  // reader.
  void Deserialize(Engine::NetReader& reader);
};

}  // namespace Varkendel
