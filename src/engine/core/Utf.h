#pragma once

#include <string>
#include <string_view>

namespace Engine {

// UTF-8 <-> UTF-16 code units. Characters outside the basic plane become surrogate pairs; an
// invalid UTF-8 sequence becomes U+FFFD, and a lone surrogate is kept as its own unit.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace Engine
