#pragma once

#include <string>
#include <string_view>

#include "ui/kit/UiTexts.h"

namespace Varkendel {

// A format that must carry `args` placeholders: one without them gets them appended (" {0}",
// then "/{1}"), so a number is never lost to a term worded as a bare label.
inline std::string WithPlaceholders(std::string text, int args) {
  if (args >= 1 && text.find("{0}") == std::string::npos) text += " {0}";
  if (args >= 2 && text.find("{1}") == std::string::npos) text += "/{1}";
  return text;
}

// The translation of `term` as a format of `args` placeholders.
inline std::string FormatOf(std::string_view term, int args) {
  return WithPlaceholders(UiTexts::Translate(term), args);
}

}  // namespace Varkendel
