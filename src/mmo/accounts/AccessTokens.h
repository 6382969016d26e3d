#pragma once

#include <string>
#include <string_view>

namespace Varkendel::MMO {

// Access tokens: 256 random bits (OpenSSL's generator) written as 64 hex digits. Only the
// SHA-256 of a token is stored, so the store alone cannot log anyone in.
class AccessTokens {
 public:
  static constexpr size_t kTokenBytes = 32;

  // A new token; empty when the generator failed.
  static std::string NewToken();
  // The hex SHA-256 of `token`, as stored.
  static std::string HashOf(std::string_view token);
  // Whether `token` hashes to `storedHash`, compared in constant time; false for an empty hash.
  static bool Matches(std::string_view token, const std::string& storedHash);
  // A new random id of `bytes` bytes in hex (user ids).
  static std::string NewId(size_t bytes);
};

}  // namespace Varkendel::MMO
