#pragma once

#include <cstdint>
#include <string_view>

namespace Varkendel::MMO {

// What the central server accepts of names and passwords. Lengths of names and the password's
// minimum count characters (UTF-8 code points); the password's cap counts bytes, since that is
// what the hash reads.
struct AccountRules {
  int32_t minUsernameLength = 2;
  int32_t maxUsernameLength = 24;
  int32_t minPasswordLength = 2;
  int32_t minCharacterNameLength = 2;
  int32_t maxCharacterNameLength = 16;
  // Characters one user may hold; keeps one account from filling the store.
  int32_t maxCharactersPerUser = 8;

  enum class NameCheck : uint8_t { Ok, TooShort, TooLong };
  NameCheck CheckUsername(std::string_view username) const;
  NameCheck CheckCharacterName(std::string_view name) const;
  // Ok, TooShort, or TooLong past PasswordHasher::kMaxPasswordBytes.
  NameCheck CheckPassword(std::string_view password) const;
};

// Code points in UTF-8 text (every byte that does not continue a sequence starts one).
int32_t CharacterCount(std::string_view utf8);

}  // namespace Varkendel::MMO
