#pragma once

#include <memory>
#include <string>

#include "mmo/store/AccountStore.h"

struct sqlite3;

namespace Varkendel::MMO {

// The store in one SQLite file (the default). The file and its schema are made when missing; the
// journal is written ahead and synced, so a crash mid-change leaves the file whole, with the
// change either in or out. Every statement is prepared with bound values.
class SqliteAccountStore : public AccountStore {
 public:
  // Null, with `error` set, when the file cannot be opened or is not a store of this kind.
  static std::unique_ptr<SqliteAccountStore> Open(const std::string& path, std::string& error);
  ~SqliteAccountStore() override;
  SqliteAccountStore(const SqliteAccountStore&) = delete;
  SqliteAccountStore& operator=(const SqliteAccountStore&) = delete;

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

  // The version its schema is at.
  static constexpr int kSchemaVersion = 1;

 private:
  explicit SqliteAccountStore(sqlite3* db) : db_(db) {}
  std::optional<UserRecord> FindUser(const char* sql, const std::string& value);
  bool Execute(const char* sql);

  sqlite3* db_ = nullptr;
};

}  // namespace Varkendel::MMO
