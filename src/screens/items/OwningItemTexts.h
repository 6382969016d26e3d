#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/stats/ItemAmount.h"

namespace Varkendel {

class TextWrapper;
class UIItemAmounts;

// The owning player's gold against a price: "gold/price", red when the gold is short; 0/0 when
// nothing is priced.
void ShowRequireGold(TextWrapper* text, bool priced, int32_t price);
// The owning player's gold (0 without a player).
int32_t OwningGold();
// A text's value in `format` ("{0}" when the format is empty).
void ShowFormatted(TextWrapper* text, const std::string& format, const std::string& value);

// Returned items merged per item, plain amounts; the view is hidden for none.
void ShowReturns(UIItemAmounts* view, const std::vector<ItemAmount>& returns);

}  // namespace Varkendel
