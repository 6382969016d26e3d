/*
 * Makes the character and NPC dialog views known by name in one guarded pass. The kit's kinds go
 * first, then the dialog, shop, craft and quest windows, then the character views. Views that look
 * up others among their children, as UIBuff does, rely on those kinds being registered as well.
 */
#include "screens/character/CharacterUiComponentKinds.h"

#include <mutex>

#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/character/UIArmorAmounts.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UIBuff.h"
#include "screens/character/UICharacter.h"
#include "screens/character/UICharacterAttribute.h"
#include "screens/character/UICharacterBuff.h"
#include "screens/character/UICharacterBuffSelectionManager.h"
#include "screens/character/UICharacterBuffs.h"
#include "screens/character/UICharacterClass.h"
#include "screens/character/UICharacterClassSelectionManager.h"
#include "screens/character/UICharacterQuest.h"
#include "screens/character/UICharacterQuestSelectionManager.h"
#include "screens/character/UICharacterQuests.h"
#include "screens/character/UICharacterSelectionManager.h"
#include "screens/character/UICharacterStats.h"
#include "screens/character/UICharacterSummon.h"
#include "screens/character/UICharacterSummonSelectionManager.h"
#include "screens/character/UICharacterSummons.h"
#include "screens/character/UICraftItem.h"
#include "screens/character/UICraftItemSelectionManager.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIDamageElementInflictions.h"
#include "screens/character/UINpcDialog.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/character/UINpcSellItem.h"
#include "screens/character/UINpcSellItemSelectionManager.h"
#include "screens/character/UIQuestTask.h"
#include "screens/character/UIResistanceAmounts.h"
#include "screens/character/UISingleAmounts.h"
#include "screens/character/UISkillLevels.h"
#include "ui/kit/KitComponentKinds.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {
void RegisterCharacterUiComponentKinds() {
  // Concurrent callers wait here until the first one has finished, so whoever returns finds the
  // whole list registered. If the lambda throws, the flag stays unset and the next call runs it
  // from the top.
  static std::once_flag once;
  std::call_once(once, [] {
    // The windows are made of the kit's wrappers, lists and dialogs.
    RegisterKitComponentKinds();
    // The string is the name templates use for the component, so it has to stay equal to what they
    // carry, even if the C++ class is renamed.
    RegisterWindowKind<UINpcDialogMenu>("UINpcDialogMenu");
    RegisterWindowKind<UINpcSellItem>("UINpcSellItem");
    RegisterWindowKind<UICraftItem>("UICraftItem");
    RegisterWindowKind<UICharacterQuest>("UICharacterQuest");
    RegisterWindowKind<UIQuestTask>("UIQuestTask");
    // An entry and its selection manager are separate kinds; registering one does not cover the
    // other.
    RegisterWindowKind<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
    RegisterWindowKind<UICraftItemSelectionManager>("UICraftItemSelectionManager");
    RegisterWindowKind<UICharacterQuestSelectionManager>("UICharacterQuestSelectionManager");
    RegisterWindowKind<UINpcDialog>("UINpcDialog");
    // The character views: amount texts, sheet, class, stats, attributes, buffs and summons.
    RegisterWindowKind<UIDamageElementAmounts>("UIDamageElementAmounts");
    RegisterWindowKind<UIDamageElementInflictions>("UIDamageElementInflictions");
    RegisterWindowKind<UIResistanceAmounts>("UIResistanceAmounts");
    // Only the concrete class gets a name; the UIElementAmounts template it derives from is not
    // registered by itself.
    RegisterWindowKind<UIArmorAmounts>("UIArmorAmounts");
    // Its display type and bonus flag are authored fields, but an owner such as UIBuff overwrites
    // both before it hands over data.
    RegisterWindowKind<UIAttributeAmounts>("UIAttributeAmounts");
    RegisterWindowKind<UISkillLevels>("UISkillLevels");
    // The singular names are kinds of their own beside the plural tables: "UIArmorAmount" and
    // "UIArmorAmounts" differ by one letter and name different components.
    RegisterWindowKind<UIDamageElementAmount>("UIDamageElementAmount");
    RegisterWindowKind<UIArmorAmount>("UIArmorAmount");
    RegisterWindowKind<UIDamageElementInfliction>("UIDamageElementInfliction");
    RegisterWindowKind<UICharacterStats>("UICharacterStats");
    RegisterWindowKind<UICharacterClass>("UICharacterClass");
    RegisterWindowKind<UICharacterAttribute>("UICharacterAttribute");
    // UIBuff binds its stats and amount views by component type on named children, so a child
    // whose kind was not created leaves that part of the buff unbound.
    RegisterWindowKind<UIBuff>("UIBuff");
    RegisterWindowKind<UICharacterBuff>("UICharacterBuff");
    RegisterWindowKind<UICharacterBuffs>("UICharacterBuffs");
    RegisterWindowKind<UICharacterQuests>("UICharacterQuests");
    RegisterWindowKind<UICharacterBuffSelectionManager>("UICharacterBuffSelectionManager");
    RegisterWindowKind<UICharacter>("UICharacter");
    RegisterWindowKind<UICharacterSelectionManager>("UICharacterSelectionManager");
    RegisterWindowKind<UICharacterClassSelectionManager>("UICharacterClassSelectionManager");
    RegisterWindowKind<UICharacterSummon>("UICharacterSummon");
    RegisterWindowKind<UICharacterSummons>("UICharacterSummons");
    // A new view belongs inside this lambda too; placed after it, the registration would run again
    // on every call.
    RegisterWindowKind<UICharacterSummonSelectionManager>("UICharacterSummonSelectionManager");
  });
}

}  // namespace Varkendel
