/*
 * Random bytes and SHA-256 digests both leave here as lower-case hex, so a stored hash in
 * upper-case digits would not match.
 */
#include "mmo/accounts/AccessTokens.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <vector>

namespace Varkendel::MMO {

namespace {
// The high four bits come first: byte 0xAF gives 10 and 15, written "af", so the text is twice as
// long as the input.
std::string Hex(const uint8_t* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return out;
}
}  // namespace

std::string AccessTokens::NewId(size_t bytes) {
  std::vector<uint8_t> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) return {};
  std::string out = Hex(raw.data(), raw.size());
  OPENSSL_cleanse(raw.data(), raw.size());
  return out;
}

std::string AccessTokens::NewToken() { return NewId(kTokenBytes); }

std::string AccessTokens::HashOf(std::string_view token) {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const uint8_t*>(token.data()), token.size(), digest.data());
  return Hex(digest.data(), digest.size());
}

// The length check comes first because CRYPTO_memcmp reads 64 characters from both buffers; a
// shorter stored hash would be read past its end.
bool AccessTokens::Matches(std::string_view token, const std::string& storedHash) {
  if (storedHash.size() != SHA256_DIGEST_LENGTH * 2 || token.empty()) return false;
  const std::string hash = HashOf(token);
  return CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}

}  // namespace Varkendel::MMO
