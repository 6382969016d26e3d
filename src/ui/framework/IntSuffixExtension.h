#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GameAssets::Scripts::Interface {

// Ordinal numbers in English: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st.
class IntSuffixExtension {
 public:
  static std::string DisplayWithSuffix(int32_t num) {
    const std::string text = std::to_string(num);
    auto endsWith = [&](std::string_view end) {
      return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith("11") || endsWith("12") || endsWith("13")) return text + "th";
    if (endsWith("1")) return text + "st";
    if (endsWith("2")) return text + "nd";
    if (endsWith("3")) return text + "rd";
    return text + "th";
  }
};

}  // namespace GameAssets::Scripts::Interface
