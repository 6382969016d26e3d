#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Varkendel {

// Translated texts of the RPG windows and the composite formats they fill.
class UiTexts {
 public:
  // The term's translation in the current world (the term itself when there is none).
  static std::string Translate(std::string_view term);
  // "{0}" becomes the argument; "{{" and "}}" are braces.
  static std::string Format(std::string_view format, std::string_view arg0);
  // A whole number grouped by thousands with blanks ("1 500").
  static std::string Number(int64_t value);

  static std::string UnknownTitle() { return Translate("_Error"); }
  static std::string UnknownDescription() { return Translate("_Error"); }
  static std::string FormatSellPrice() { return Translate("_Price:"); }
  static std::string BuyItem() { return Translate("_Buy item"); }
  static std::string BuyItemDescription() { return Translate("_Enter amount of items"); }
  static constexpr std::string_view kFormatSimple = "{0}";
};

}  // namespace Varkendel
