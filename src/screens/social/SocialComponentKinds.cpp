#include "screens/social/SocialComponentKinds.h"

#include <mutex>

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/character/UICharacter.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/social/UIChatHandler.h"
#include "screens/social/UIChatMessage.h"
#include "screens/social/UIDealing.h"
#include "screens/social/UIDealingRequest.h"
#include "screens/social/UIDealingStateSwitches.h"
#include "screens/social/UIPlayerActivateMenu.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterSocialComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterItemsComponentKinds();
    RegisterWindowKind<UIChatHandler>("UIChatHandler");
    RegisterWindowKind<UIChatMessage>("UIChatMessage");
    RegisterWindowKind<UIPlayerActivateMenu>("UIPlayerActivateMenu");
    RegisterWindowKind<UIDealingRequest>("UIDealingRequest");
    RegisterWindowKind<UIDealing>("UIDealing");
    RegisterWindowKind<UIDealingStateSwitches>("UIDealingStateSwitches");
  });
}

}  // namespace Varkendel
