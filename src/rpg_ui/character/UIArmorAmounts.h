#pragma once

#include <string>

#include "data/stats/GameDataDictionaries.h"
#include "rpg_ui/character/AmountTextPairs.h"
#include "rpg_ui/character/UIElementAmounts.h"

namespace Varkendel {

// Armors by element, as whole numbers under the translated element name.
class UIArmorAmounts : public UIElementAmounts<ArmorDictionary, UIArmorTextPair> {
 protected:
  std::string Line(const DamageElement& element, float amount) const override;
};

}  // namespace Varkendel
