#pragma once

#include <string>

#include "definitions/stats/GameDataDictionaries.h"
#include "screens/character/AmountTextPairs.h"
#include "screens/character/UIElementAmounts.h"

namespace Varkendel {

// Resistances by element, as percentages with two decimals under the translated element name.
class UIResistanceAmounts : public UIElementAmounts<ResistanceDictionary, UIResistanceTextPair> {
 protected:
  std::string Line(const DamageElement& element, float amount) const override;
};

}  // namespace Varkendel
