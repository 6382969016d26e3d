#pragma once

#include "screens/storage/IStorageRequests.h"

namespace Varkendel {

class BasePlayerCharacterEntity;

// The storage requests as the owning player entity sends them to the server.
class OwningStorageRequests : public IStorageRequests {
 public:
  bool CloseStorage() override;
  bool TurnOnCampFire(uint32_t objectId) override;
  bool TurnOffCampFire(uint32_t objectId) override;

  // The owning player entity, null while there is none or it is going away.
  static BasePlayerCharacterEntity* Entity();
};

}  // namespace Varkendel
