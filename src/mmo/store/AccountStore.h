#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mmo/store/AccountRecords.h"

namespace Varkendel::MMO {

// The central server's users and characters. Usernames and character names are unique without
// regard to ASCII letter case, and stored as given. A character is reached only through its
// owner: asking for another user's character finds nothing. Every change is one transaction, so
// a crash leaves the store as it was before or after it. Calls block on the database; the
// central server makes them between ticks.
class AccountStore {
 public:
  virtual ~AccountStore() = default;

  virtual StoreResult CreateUser(const UserRecord& user) = 0;
  virtual std::optional<UserRecord> FindUserByName(const std::string& username) = 0;
  virtual std::optional<UserRecord> FindUserById(const std::string& userId) = 0;
  // The token hash and its expiry; an empty hash logs the user out.
  virtual StoreResult SetToken(const std::string& userId, const std::string& tokenHash, int64_t expiresAt) = 0;

  // Refused with LimitReached when the user already has `maxCharactersPerUser` characters.
  virtual StoreResult CreateCharacter(const CharacterRecord& character, int32_t maxCharactersPerUser) = 0;
  // Oldest first.
  virtual std::vector<CharacterRecord> ListCharacters(const std::string& userId) = 0;
  virtual std::optional<CharacterRecord> FindCharacter(const std::string& userId, const std::string& characterId) = 0;
  virtual StoreResult DeleteCharacter(const std::string& userId, const std::string& characterId) = 0;
  // Replaces the whole-character form of the user's character (its list columns stay as they
  // were); NotFound when the user has no such character.
  virtual StoreResult SaveCharacterData(const std::string& userId, const std::string& characterId,
                                        const std::vector<uint8_t>& data) = 0;
};

}  // namespace Varkendel::MMO
