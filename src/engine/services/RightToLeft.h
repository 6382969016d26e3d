#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Turns right-to-left text (UTF-8, logical order) into display order for a renderer that draws
// glyphs left to right: each line is reordered by the Unicode bidirectional algorithm with a
// right-to-left base, and Arabic letters take their joined forms. Runs of digits and Latin text
// keep their own left-to-right order. Invalid UTF-8 is returned unchanged.
std::string FixRightToLeft(std::string_view text);

}  // namespace Engine
