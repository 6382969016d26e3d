#pragma once

#include <cstdint>

namespace Varkendel {

// The storage and campfire requests of the character this client controls, as the storage
// windows send them. The running game answers through the owning player entity
// (`OwningStorageRequests`); a world may register another answer as its single instance (tests
// write the requests down). Every call returns false when nothing was sent.
class IStorageRequests {
 public:
  virtual ~IStorageRequests() = default;

  // The server forgets the character as a user of its open storage and empties its list.
  virtual bool CloseStorage() = 0;
  virtual bool TurnOnCampFire(uint32_t objectId) = 0;
  virtual bool TurnOffCampFire(uint32_t objectId) = 0;

  // The world's registered answer, else the owning player entity's.
  static IStorageRequests& Owning();
};

}  // namespace Varkendel
