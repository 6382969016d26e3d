#pragma once

#include <memory>
#include <string>

#include "mmo/store/AccountStore.h"

namespace Varkendel::MMO {

// The store on a PostgreSQL server through libpqxx, for central servers that share one database.
// The schema is made when missing; every change is one transaction over prepared statements. The
// connection string comes from the deployment's settings and is logged only with its password
// replaced (RedactedConnectionString).
class PostgresAccountStore : public AccountStore {
 public:
  // Null, with `error` set (no password in it), when the server cannot be reached or refuses.
  static std::unique_ptr<PostgresAccountStore> Open(const std::string& connection, std::string& error);
  ~PostgresAccountStore() override;
  PostgresAccountStore(const PostgresAccountStore&) = delete;
  PostgresAccountStore& operator=(const PostgresAccountStore&) = delete;

  StoreResult CreateUser(const UserRecord& user) override;
  std::optional<UserRecord> FindUserByName(const std::string& username) override;
  std::optional<UserRecord> FindUserById(const std::string& userId) override;
  StoreResult SetToken(const std::string& userId, const std::string& tokenHash, int64_t expiresAt) override;
  StoreResult CreateCharacter(const CharacterRecord& character, int32_t maxCharactersPerUser) override;
  std::vector<CharacterRecord> ListCharacters(const std::string& userId) override;
  std::optional<CharacterRecord> FindCharacter(const std::string& userId, const std::string& characterId) override;
  StoreResult DeleteCharacter(const std::string& userId, const std::string& characterId) override;
  StoreResult SaveCharacterData(const std::string& userId, const std::string& characterId,
                                const std::vector<uint8_t>& data) override;

 private:
  struct Session;
  explicit PostgresAccountStore(std::unique_ptr<Session> session);
  std::optional<UserRecord> FindUser(const char* statement, const std::string& value);

  std::unique_ptr<Session> session_;
};

}  // namespace Varkendel::MMO
