/*
 * Registers the window kinds of the character UI, from dialogs, shops, crafting and quests to
 * stats, buffs and summons, each under a text name equal to its class name. The kit's kinds are
 * registered first, within the same one-time step, so a single call to this function prepares
 * both.
 */
#include "rpg_ui/character/CharacterUiComponentKinds.h"

#include <mutex>

#include "data/skills/BaseSkill.h"
#include "data/stats/Attribute.h"
#include "data/stats/DamageElement.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rpg_ui/character/UIArmorAmounts.h"
#include "rpg_ui/character/UIAttributeAmounts.h"
#include "rpg_ui/character/UIBuff.h"
#include "rpg_ui/character/UICharacter.h"
#include "rpg_ui/character/UICharacterAttribute.h"
#include "rpg_ui/character/UICharacterBuff.h"
#include "rpg_ui/character/UICharacterBuffSelectionManager.h"
#include "rpg_ui/character/UICharacterBuffs.h"
#include "rpg_ui/character/UICharacterClass.h"
#include "rpg_ui/character/UICharacterClassSelectionManager.h"
#include "rpg_ui/character/UICharacterQuest.h"
#include "rpg_ui/character/UICharacterQuestSelectionManager.h"
#include "rpg_ui/character/UICharacterSelectionManager.h"
#include "rpg_ui/character/UICharacterStats.h"
#include "rpg_ui/character/UICharacterSummon.h"
#include "rpg_ui/character/UICharacterSummonSelectionManager.h"
#include "rpg_ui/character/UICharacterSummons.h"
#include "rpg_ui/character/UICraftItem.h"
#include "rpg_ui/character/UICraftItemSelectionManager.h"
#include "rpg_ui/character/UIDamageElementAmounts.h"
#include "rpg_ui/character/UIDamageElementInflictions.h"
#include "rpg_ui/character/UINpcDialog.h"
#include "rpg_ui/character/UINpcDialogMenu.h"
#include "rpg_ui/character/UINpcSellItem.h"
#include "rpg_ui/character/UINpcSellItemSelectionManager.h"
#include "rpg_ui/character/UIResistanceAmounts.h"
#include "rpg_ui/character/UISingleAmounts.h"
#include "rpg_ui/character/UISkillLevels.h"
#include "rpg_ui/kit/KitComponentKinds.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/kit/WindowKind.h"

namespace Varkendel {
void RegisterCharacterUiComponentKinds() {
  // Makes repeated or concurrent calls harmless: one thread runs the list while others wait for it
  // to finish. If anything inside throws, the flag stays unset and a later call repeats the whole
  // list, the kit's step included. Nothing called inside may call this function again, as
  // re-entering call_once on the same flag can deadlock.
  static std::once_flag once;
  std::call_once(once, [] {
    // The windows are made of the kit's wrappers, lists and dialogs.
    RegisterKitComponentKinds();
    // The compiler does not compare the type with the string, so a renamed class needs both
    // changed, or the window stays registered under its old name.
    RegisterWindowKind<UINpcDialogMenu>("UINpcDialogMenu");
    RegisterWindowKind<UINpcSellItem>("UINpcSellItem");
    RegisterWindowKind<UICraftItem>("UICraftItem");
    RegisterWindowKind<UICharacterQuest>("UICharacterQuest");
    // An item view and its selection manager are separate kinds, and registering one does not
    // register the other here.
    RegisterWindowKind<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
    RegisterWindowKind<UICraftItemSelectionManager>("UICraftItemSelectionManager");
    RegisterWindowKind<UICharacterQuestSelectionManager>("UICharacterQuestSelectionManager");
    RegisterWindowKind<UINpcDialog>("UINpcDialog");
    // The character views: amount texts, sheet, class, stats, attributes, buffs and summons.
    RegisterWindowKind<UIDamageElementAmounts>("UIDamageElementAmounts");
    RegisterWindowKind<UIDamageElementInflictions>("UIDamageElementInflictions");
    RegisterWindowKind<UIResistanceAmounts>("UIResistanceAmounts");
    RegisterWindowKind<UIArmorAmounts>("UIArmorAmounts");
    RegisterWindowKind<UIAttributeAmounts>("UIAttributeAmounts");
    RegisterWindowKind<UISkillLevels>("UISkillLevels");
    // The singular names are types of their own, beside the plural UIDamageElementAmounts,
    // UIArmorAmounts and UIDamageElementInflictions above. One letter tells them apart, so check
    // both the type and the string when editing.
    RegisterWindowKind<UIDamageElementAmount>("UIDamageElementAmount");
    RegisterWindowKind<UIArmorAmount>("UIArmorAmount");
    RegisterWindowKind<UIDamageElementInfliction>("UIDamageElementInfliction");
    RegisterWindowKind<UICharacterStats>("UICharacterStats");
    RegisterWindowKind<UICharacterClass>("UICharacterClass");
    RegisterWindowKind<UICharacterAttribute>("UICharacterAttribute");
    RegisterWindowKind<UIBuff>("UIBuff");
    RegisterWindowKind<UICharacterBuff>("UICharacterBuff");
    RegisterWindowKind<UICharacterBuffs>("UICharacterBuffs");
    RegisterWindowKind<UICharacterBuffSelectionManager>("UICharacterBuffSelectionManager");
    RegisterWindowKind<UICharacter>("UICharacter");
    RegisterWindowKind<UICharacterSelectionManager>("UICharacterSelectionManager");
    RegisterWindowKind<UICharacterClassSelectionManager>("UICharacterClassSelectionManager");
    RegisterWindowKind<UICharacterSummon>("UICharacterSummon");
    RegisterWindowKind<UICharacterSummons>("UICharacterSummons");
    // New kinds belong inside this lambda; a registration placed after call_once would run again
    // on each call.
    RegisterWindowKind<UICharacterSummonSelectionManager>("UICharacterSummonSelectionManager");
  });
}

}  // namespace Varkendel
