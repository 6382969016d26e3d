#pragma once

#include "screens/character/INpcDialogClient.h"

namespace Varkendel {

// The NPC dialog's requests as the owning player entity sends them to the server.
class OwningNpcDialogClient : public INpcDialogClient {
 public:
  const IPlayerCharacterData* OwningCharacterData() const override;
  bool IsOwningCharacterAlive() const override;
  bool CallServerSelectNpcDialogMenu(uint8_t menuIndex) override;
  bool CallServerBuyNpcItem(int32_t index, int32_t amount) override;
};

}  // namespace Varkendel
