/*
 * Registers the skill and crafting window components by class name, so that templates can name
 * them. The work sits behind a once flag, which lets several screens ask for it without
 * coordinating; a concurrent caller waits until the first registration has finished.
 */
#include "screens/skills/SkillsComponentKinds.h"

#include <mutex>

#include "engine/ui/Image.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/character/UIBuff.h"
#include "screens/character/UIDamageElementAmounts.h"
#include "screens/character/UIDamageElementInflictions.h"
#include "screens/character/UISingleAmounts.h"
#include "screens/character/UISkillLevels.h"
#include "screens/skills/UICharacterSkill.h"
#include "screens/skills/UICharacterSkillSelectionManager.h"
#include "screens/skills/UICharacterSkills.h"
#include "screens/skills/UICraftItems.h"
#include "screens/skills/UISkillRequirement.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

void RegisterSkillsComponentKinds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Skill cards contain views from the character screens, such as UIBuff and UICraftItem.
    // Registering the character kinds here means a caller does not have to remember them
    // separately.
    RegisterCharacterUiComponentKinds();
    RegisterWindowKind<UISkillRequirement>("UISkillRequirement");
    RegisterWindowKind<UICharacterSkill>("UICharacterSkill");
    RegisterWindowKind<UICharacterSkillSelectionManager>("UICharacterSkillSelectionManager");
    RegisterWindowKind<UICharacterSkills>("UICharacterSkills");
    RegisterWindowKind<UICraftItems>("UICraftItems");
  });
}

}  // namespace Varkendel
