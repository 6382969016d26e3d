#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/NumberText.h"

namespace Varkendel {

// Translated texts of the RPG windows, the composite formats they fill and their number forms.
class UiTexts {
 public:
  // The term's translation in the current world (the term itself when there is none).
  static std::string Translate(std::string_view term);
  // Changes whenever the current world's translations may have: a text made from translations
  // of an older revision is made again.
  static uint64_t TranslationsRevision();

  // Fills a composite format: "{0}" to "{4}" become the arguments, "{{" and "}}" are braces. A
  // format that does not read (a stray brace, an argument it names but is not given) comes back
  // as it stands, with one warning in the log; formatting never throws.
  static std::string Format(std::string_view format, std::span<const std::string_view> args);
  static std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
    return Format(format, std::span<const std::string_view>(args.begin(), args.size()));
  }
  static std::string Format(std::string_view format, std::string_view arg0) { return Format(format, {arg0}); }

  // "N0": a whole number grouped by thousands; "N2": two decimals. Halves round away from zero.
  // With `blankForComma` (the windows' form) every "," is a blank: 1500 -> "1 500".
  template <class T>
  static std::string N0(T value, bool blankForComma = true) {
    return blankForComma ? Engine::NumberText::Spaced(value, 0) : Engine::NumberText::Grouped(value, 0);
  }
  template <class T>
  static std::string N2(T value, bool blankForComma = true) {
    return blankForComma ? Engine::NumberText::Spaced(value, 2) : Engine::NumberText::Grouped(value, 2);
  }
  // A whole number in the windows' form ("1 500").
  static std::string Number(int64_t value) { return N0(value); }
  // A span of seconds as "hh:mm:ss" from its hours (0 to 23), minutes and whole seconds.
  static std::string HoursMinutesSeconds(double seconds);

  static std::string UnknownTitle() { return Translate("_Error"); }
  static std::string UnknownDescription() { return Translate("_Error"); }
  static std::string FormatSellPrice() { return Translate("_Price:"); }
  static std::string BuyItem() { return Translate("_Buy item"); }
  static std::string BuyItemDescription() { return Translate("_Enter amount of items"); }
  // The most one purchase takes, said under the amount so a typed amount above it is explained.
  static std::string FormatBuyItemLimit() { return Translate("_At most {0} at once"); }
  static constexpr std::string_view kFormatSimple = "{0}";
};

}  // namespace Varkendel
