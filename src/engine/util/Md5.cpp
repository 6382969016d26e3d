/*
 * Hashes the text with one OpenSSL call and spells the 16 digest bytes as hex, throwing when the
 * call fails.
 */
#include "engine/util/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {

std::string Md5Hex(std::string_view utf8) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(utf8.data(), utf8.size(), digest, &size, EVP_md5(), nullptr) != 1 || size != 16)
    throw std::runtime_error("MD5 digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (unsigned int i = 0; i < size; ++i) {
    // The high half comes first, so byte 0x3f reads "3f".
    out[i * 2] = kHex[digest[i] >> 4];
    out[i * 2 + 1] = kHex[digest[i] & 0x0f];
  }
  return out;
}

}  // namespace Engine
