#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Varkendel::MMO {

// Argon2id (libargon2) with a fresh random salt per hash. The stored form is Argon2's own
// encoding ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"), which carries its parameters, so a
// hash made with older settings still verifies. Verifying compares in constant time. Slow on
// purpose: call it on a worker (PasswordWorker), never on the server's tick.
class PasswordHasher {
 public:
  struct Parameters {
    uint32_t iterations = 2;
    uint32_t memoryKiB = 19 * 1024;
    uint32_t lanes = 1;
  };
  // Longest password taken, in bytes of UTF-8; a longer one is refused, never cut.
  static constexpr size_t kMaxPasswordBytes = 128;
  static constexpr size_t kSaltBytes = 16;
  static constexpr size_t kHashBytes = 32;

  PasswordHasher() = default;
  explicit PasswordHasher(Parameters parameters) : parameters_(parameters) {}

  // The encoded hash; empty when the password is over the cap or the hash failed.
  std::string Hash(std::string_view password) const;
  // Whether `password` is the one `encoded` was made from; false for a malformed encoding.
  bool Verify(const std::string& encoded, std::string_view password) const;

  const Parameters& Settings() const { return parameters_; }

 private:
  Parameters parameters_;
};

}  // namespace Varkendel::MMO
