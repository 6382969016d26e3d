#pragma once

#include <string>

#include "definitions/stats/GameDataDictionaries.h"
#include "screens/character/AmountTextPairs.h"
#include "screens/character/UIElementAmounts.h"

namespace Varkendel {

// Armors by element, as whole numbers under the translated element name.
class UIArmorAmounts : public UIElementAmounts<ArmorDictionary, UIArmorTextPair> {
 protected:
  std::string Line(const DamageElement& element, float amount) const override;
};

}  // namespace Varkendel
