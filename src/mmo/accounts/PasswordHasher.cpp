/*
 * Produces and checks self-describing Argon2id strings, reporting failure as an empty string or
 * false instead of throwing.
 */
#include "mmo/accounts/PasswordHasher.h"

#include <argon2.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

namespace Varkendel::MMO {

std::string PasswordHasher::Hash(std::string_view password) const {
  // The same cap applies in Verify, so both refuse an overlong password before spending any Argon2
  // work on it.
  if (password.size() > kMaxPasswordBytes) return {};
  std::array<uint8_t, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
  // The length depends on the parameters' digits as well as the salt and hash sizes, and it
  // includes the terminating zero, where the string built below stops.
  const size_t length = argon2_encodedlen(parameters_.iterations, parameters_.memoryKiB, parameters_.lanes, kSaltBytes,
                                          kHashBytes, Argon2_id);
  std::vector<char> encoded(length);
  const int rc =
      argon2id_hash_encoded(parameters_.iterations, parameters_.memoryKiB, parameters_.lanes, password.data(),
                            password.size(), salt.data(), salt.size(), kHashBytes, encoded.data(), encoded.size());
  OPENSSL_cleanse(salt.data(), salt.size());
  if (rc != ARGON2_OK) return {};
  return std::string(encoded.data());
}

bool PasswordHasher::Verify(const std::string& encoded, std::string_view password) const {
  // The prefix test turns away an empty string and the other Argon2 variants before libargon2
  // parses anything.
  if (password.size() > kMaxPasswordBytes || encoded.rfind("$argon2id$", 0) != 0) return false;
  // libargon2 recomputes the hash with the encoding's own salt and parameters and compares the
  // two in constant time.
  return argon2id_verify(encoded.c_str(), password.data(), password.size()) == ARGON2_OK;
}

}  // namespace Varkendel::MMO
