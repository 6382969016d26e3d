#pragma once

#include <string>
#include <string_view>

namespace Engine {

// MD5 digest (RFC 1321) of the text's UTF-8 bytes as 32 lowercase hexadecimal characters.
// Not for secrets: only for the fixed hashes other parties expect in this form.
std::string Md5Hex(std::string_view utf8);

}  // namespace Engine
