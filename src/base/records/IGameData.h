#pragma once

#include <cstdint>
#include <string>

// What a registry needs of a record.
class IGameData {
 public:
  virtual ~IGameData() = default;
  // Unique name within the record's kind.
  virtual std::string Id() const = 0;
  // The registry key: the data-id hash of Id.
  virtual int32_t DataId() const = 0;
  // Corrects the record's own data in place; true when it changed something.
  virtual bool Validate() = 0;
  // Registers every record, template and pooled effect this record refers to.
  virtual void PrepareRelatesData() = 0;
};
