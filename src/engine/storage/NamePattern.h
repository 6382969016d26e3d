#pragma once

#include <string_view>

namespace Engine {

// A file-name pattern: "*" matches any run of characters (none included), "?" exactly one
// character (one UTF-8 code point), everything else only itself, case-sensitively. There are no
// other special characters and no escapes.
bool MatchesNamePattern(std::string_view pattern, std::string_view name);

}  // namespace Engine
