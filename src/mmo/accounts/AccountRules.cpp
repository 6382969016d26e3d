/*
 * Names are measured against a range that includes both ends, and passwords against a byte cap and
 * then a character minimum.
 */
#include "mmo/accounts/AccountRules.h"

#include "mmo/accounts/PasswordHasher.h"

namespace Varkendel::MMO {

// Continuation bytes look like 10xxxxxx, so "é" (0xC3 0xA9) counts once: 0xC3 passes the mask test
// and 0xA9 does not.
int32_t CharacterCount(std::string_view utf8) {
  int32_t count = 0;
  for (const char c : utf8)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
  return count;
}

namespace {
AccountRules::NameCheck CheckLength(std::string_view text, int32_t min, int32_t max) {
  const int32_t length = CharacterCount(text);
  if (length < min) return AccountRules::NameCheck::TooShort;
  if (length > max) return AccountRules::NameCheck::TooLong;
  return AccountRules::NameCheck::Ok;
}
}  // namespace

AccountRules::NameCheck AccountRules::CheckUsername(std::string_view username) const {
  return CheckLength(username, minUsernameLength, maxUsernameLength);
}

AccountRules::NameCheck AccountRules::CheckCharacterName(std::string_view name) const {
  return CheckLength(name, minCharacterNameLength, maxCharacterNameLength);
}

// The cap is tested in bytes: 65 two-byte characters make 130 bytes and are TooLong.
AccountRules::NameCheck AccountRules::CheckPassword(std::string_view password) const {
  if (password.size() > PasswordHasher::kMaxPasswordBytes) return NameCheck::TooLong;
  return CharacterCount(password) < minPasswordLength ? NameCheck::TooShort : NameCheck::Ok;
}

}  // namespace Varkendel::MMO
