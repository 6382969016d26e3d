/*
 * Removes the rich-text tags of a fixed list from a string and leaves other text in angle brackets
 * as it stands.
 */
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace Engine {
namespace {
// Tags the text renderer understands; anything else in angle brackets is shown as typed.
bool IsKnownTag(std::string_view tag) {
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  static const std::array<std::string_view, 6> names{"color", "b", "i", "size", "material", "quad"};
  for (std::string_view n : names) {
    // The name must be the whole tag or be followed by '=', so "b" and "color=#FF0000" match but
    // "bold" does not.
    if (tag.size() >= n.size() && tag.substr(0, n.size()) == n && (tag.size() == n.size() || tag[n.size()] == '='))
      return true;
  }
  return false;
}
}  // namespace

std::string Text::StripTags(const std::string& rich) {
  std::string out;
  out.reserve(rich.size());
  for (size_t i = 0; i < rich.size();) {
    if (rich[i] == '<') {
      const size_t close = rich.find('>', i + 1);
      if (close != std::string::npos && IsKnownTag(std::string_view(rich).substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // Only this one character is copied, so the scan resumes right behind an unmatched '<':
    // "<<b>x" becomes "<x".
    out.push_back(rich[i++]);
  }
  return out;
}

std::string Text::PlainText() const { return richText ? StripTags(text) : text; }

}  // namespace Engine
