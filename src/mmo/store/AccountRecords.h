#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Varkendel::MMO {

// A user as the central server keeps it. Only hashes are stored: the password's Argon2id
// encoding and the SHA-256 of the current access token (empty when logged out).
struct UserRecord {
  std::string userId;
  std::string username;
  std::string passwordHash;
  std::string tokenHash;
  int64_t tokenExpiresAt = 0;  // seconds on the accounts' clock; the token is void from then on
  int64_t createdAt = 0;
};

// A character of a user: what the character list shows and the whole-character form it was
// created with (opaque bytes here).
struct CharacterRecord {
  std::string characterId;
  std::string userId;
  std::string characterName;
  int32_t entityId = 0;
  int32_t dataId = 0;
  int32_t factionId = 0;
  std::vector<uint8_t> data;
  int64_t createdAt = 0;
};

// What a change to the store came to.
enum class StoreResult : uint8_t {
  Ok = 0,
  NotFound = 1,      // no such user, or no such character of this user
  Duplicate = 2,     // the username or character name is taken (letter case aside), or the id
  LimitReached = 3,  // the user has as many characters as a user may
  Failed = 4,        // the database failed; logged
};

const char* StoreResultName(StoreResult result);

}  // namespace Varkendel::MMO
