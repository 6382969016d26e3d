#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Number parsing independent of any locale. Surrounding white space (tab, line feed, vertical
// tab, form feed, carriage return, blank) is allowed, then one optional "+" or "-" directly
// before the digits. Anything else, an empty text or a value out of the type's range gives
// nothing (no clamping, no partial result).
std::optional<int16_t> ParseInt16(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
// Decimal digits with an optional "." part and an optional exponent ("1.5", "-.25", "3e4").
// Names such as "NaN" or "Infinity", hexadecimal, group separators and results beyond the float
// range are refused.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Engine
