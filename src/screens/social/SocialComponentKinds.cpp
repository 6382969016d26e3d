/*
 * Registers the component types of the chat, trading, party, guild, friend and faction windows
 * under their names. The whole list runs inside one call_once, so callers can ask for it
 * repeatedly and from several threads without registering twice. The item kinds are registered as
 * part of the same run, which spares callers a separate call for them.
 */
#include "screens/social/SocialComponentKinds.h"

#include <mutex>

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/character/UIBuff.h"
#include "screens/character/UICharacter.h"
#include "screens/items/ItemsComponentKinds.h"
#include "screens/items/UICharacterItem.h"
#include "screens/items/UIItemAmounts.h"
#include "screens/social/UIChatHandler.h"
#include "screens/social/UIChatMessage.h"
#include "screens/social/UIDealing.h"
#include "screens/social/UIDealingRequest.h"
#include "screens/social/UIDealingStateSwitches.h"
#include "screens/social/UIFaction.h"
#include "screens/social/UIGuild.h"
#include "screens/social/UIGuildDialogs.h"
#include "screens/social/UIParty.h"
#include "screens/social/UIPartyShareDialog.h"
#include "screens/social/UIPlayerActivateMenu.h"
#include "screens/social/UISocialCharacter.h"
#include "screens/social/UISocialCharacterSelectionManager.h"
#include "screens/social/UISocialInvitation.h"
#include "screens/social/UISocialList.h"
#include "ui/kit/DropdownWrapper.h"
#include "ui/kit/InputFieldWrapper.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterSocialComponentKinds() {
  static std::once_flag once;
  // Threads that call at the same time wait here until the first run has finished, so every caller
  // returns with the list complete. If the run throws, the flag stays unset and the next call
  // starts again from the top.
  std::call_once(once, [] {
    // Comes ahead of the social kinds, so the item kinds are already registered when the windows
    // that show item cards are added.
    RegisterItemsComponentKinds();
    // Each line pairs a type with its own class name as a string. The compiler does not check that
    // the two agree, so renaming a class means changing both, and a new window needs a line here
    // plus its header above.
    RegisterWindowKind<UIChatHandler>("UIChatHandler");
    RegisterWindowKind<UIChatMessage>("UIChatMessage");
    RegisterWindowKind<UIPlayerActivateMenu>("UIPlayerActivateMenu");
    RegisterWindowKind<UIDealingRequest>("UIDealingRequest");
    RegisterWindowKind<UIDealing>("UIDealing");
    RegisterWindowKind<UIDealingStateSwitches>("UIDealingStateSwitches");
    RegisterWindowKind<UISocialCharacter>("UISocialCharacter");
    RegisterWindowKind<UISocialCharacterSelectionManager>("UISocialCharacterSelectionManager");
    RegisterWindowKind<UIParty>("UIParty");
    RegisterWindowKind<UIPartyCreate>("UIPartyCreate");
    RegisterWindowKind<UIPartySetting>("UIPartySetting");
    RegisterWindowKind<UIPartyInvitation>("UIPartyInvitation");
    RegisterWindowKind<UIGuildCharacter>("UIGuildCharacter");
    RegisterWindowKind<UIGuildRole>("UIGuildRole");
    RegisterWindowKind<UIGuildRoleSelectionManager>("UIGuildRoleSelectionManager");
    RegisterWindowKind<UIGuildSkill>("UIGuildSkill");
    RegisterWindowKind<UIGuildSkillSelectionManager>("UIGuildSkillSelectionManager");
    RegisterWindowKind<UIGuild>("UIGuild");
    RegisterWindowKind<UIGuildCreate>("UIGuildCreate");
    RegisterWindowKind<UIGuildRoleSetting>("UIGuildRoleSetting");
    RegisterWindowKind<UIGuildMemberRoleSetting>("UIGuildMemberRoleSetting");
    RegisterWindowKind<UIGuildInvitation>("UIGuildInvitation");
    RegisterWindowKind<UIFriend>("UIFriend");
    RegisterWindowKind<UIFindCharacters>("UIFindCharacters");
    RegisterWindowKind<UIFaction>("UIFaction");
    RegisterWindowKind<UIFactionSelectionManager>("UIFactionSelectionManager");
  });
}

}  // namespace Varkendel
