/*
 * Translates terms through the current world and fills one-argument formats in a single pass from
 * left to right, so braces inside the argument are copied as they are.
 */
#include "rpg_ui/character/UiTexts.h"

#include "engine/core/World.h"
#include "engine/ui/TermLookup.h"
#include "engine/util/NumberText.h"

namespace Varkendel {

std::string UiTexts::Translate(std::string_view term) {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? Engine::TermLookup::Of(*world).Translate(term) : std::string(term);
}

std::string UiTexts::Format(std::string_view format, std::string_view arg0) {
  std::string out;
  out.reserve(format.size() + arg0.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += arg0;
      // Together with the loop's own step, this passes all three characters of the marker.
      i += 2;
    } else if (format.compare(i, 2, "{{") == 0 || format.compare(i, 2, "}}") == 0) {
      // Keeps one brace of the pair and skips the other: "{{0}}" gives "{0}", without the
      // argument.
      out += format[i];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string UiTexts::Number(int64_t value) { return Engine::NumberText::Spaced(value); }

}  // namespace Varkendel
