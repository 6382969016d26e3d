#include "mmo/store/SqliteAccountStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "mmo/store/StoreNames.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& StoreLog() {
  static const Engine::Logger log{"AccountStore"};
  return log;
}

constexpr const char* kVersionTable = "CREATE TABLE IF NOT EXISTS store_version (version INTEGER NOT NULL)";

// One prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      StoreLog().Error(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db));
      stmt_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  Statement& Bind(int index, const std::string& text) {
    if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  Statement& Bind(int index, const std::vector<uint8_t>& bytes) {
    if (stmt_) sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or the failure's code.
  int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::vector<uint8_t> Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
    return bytes ? std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(stmt_, column)) : std::vector<uint8_t>();
  }
  const char* Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

StoreResult Failed(const char* what, const Statement& statement) {
  StoreLog().Error(std::string("cannot ") + what + ": " + statement.Error());
  return StoreResult::Failed;
}

CharacterRecord ReadCharacter(const Statement& s) {
  CharacterRecord c;
  c.characterId = s.Text(0);
  c.userId = s.Text(1);
  c.characterName = s.Text(2);
  c.entityId = static_cast<int32_t>(s.Int(3));
  c.dataId = static_cast<int32_t>(s.Int(4));
  c.factionId = static_cast<int32_t>(s.Int(5));
  c.data = s.Blob(6);
  c.createdAt = s.Int(7);
  return c;
}

constexpr const char* kCharacterColumns =
    "character_id, user_id, character_name, entity_id, data_id, faction_id, data, created_at";

}  // namespace

std::unique_ptr<SqliteAccountStore> SqliteAccountStore::Open(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    error = "cannot open the account store " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<SqliteAccountStore> store(new SqliteAccountStore(db));
  sqlite3_busy_timeout(db, 5000);
  if (!store->Execute("PRAGMA journal_mode=WAL") || !store->Execute("PRAGMA synchronous=FULL") ||
      !store->Execute("PRAGMA foreign_keys=ON") || !store->Execute("BEGIN IMMEDIATE")) {
    error = "cannot open the account store " + path + ": " + sqlite3_errmsg(db);
    return nullptr;
  }
  const std::string schema = AccountSchema("BLOB");
  if (!store->Execute(kVersionTable) || sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = "the account store " + path + " cannot take its schema: " + sqlite3_errmsg(db);
    store->Execute("ROLLBACK");
    return nullptr;
  }
  Statement version(db, "SELECT version FROM store_version");
  const int step = version.Step();
  if (step == SQLITE_DONE) {
    Statement insert(db, "INSERT INTO store_version (version) VALUES (?1)");
    insert.Bind(1, static_cast<int64_t>(kSchemaVersion));
    if (insert.Step() != SQLITE_DONE) {
      error = std::string("cannot write the account store's version: ") + insert.Error();
      store->Execute("ROLLBACK");
      return nullptr;
    }
  } else if (step != SQLITE_ROW || version.Int(0) != kSchemaVersion) {
    error = "the account store " + path + " is of another version";
    store->Execute("ROLLBACK");
    return nullptr;
  }
  if (!store->Execute("COMMIT")) {
    error = std::string("cannot write the account store's schema: ") + sqlite3_errmsg(db);
    return nullptr;
  }
  return store;
}

SqliteAccountStore::~SqliteAccountStore() { sqlite3_close(db_); }

bool SqliteAccountStore::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  StoreLog().Error(std::string("statement failed: ") + (message ? message : "unknown error"));
  sqlite3_free(message);
  return false;
}

StoreResult SqliteAccountStore::CreateUser(const UserRecord& user) {
  Statement s(db_,
              "INSERT INTO users (user_id, username, username_key, password_hash, token_hash, token_expires_at, "
              "created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  s.Bind(1, user.userId).Bind(2, user.username).Bind(3, NameKey(user.username)).Bind(4, user.passwordHash);
  s.Bind(5, user.tokenHash).Bind(6, user.tokenExpiresAt).Bind(7, user.createdAt);
  const int rc = s.Step();
  if (rc == SQLITE_DONE) return StoreResult::Ok;
  if (rc == SQLITE_CONSTRAINT) return StoreResult::Duplicate;
  return Failed("create a user", s);
}

std::optional<UserRecord> SqliteAccountStore::FindUser(const char* sql, const std::string& value) {
  Statement s(db_, sql);
  s.Bind(1, value);
  const int rc = s.Step();
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) Failed("find a user", s);
    return std::nullopt;
  }
  UserRecord u;
  u.userId = s.Text(0);
  u.username = s.Text(1);
  u.passwordHash = s.Text(2);
  u.tokenHash = s.Text(3);
  u.tokenExpiresAt = s.Int(4);
  u.createdAt = s.Int(5);
  return u;
}

std::optional<UserRecord> SqliteAccountStore::FindUserByName(const std::string& username) {
  return FindUser(
      "SELECT user_id, username, password_hash, token_hash, token_expires_at, created_at FROM users "
      "WHERE username_key = ?1",
      NameKey(username));
}

std::optional<UserRecord> SqliteAccountStore::FindUserById(const std::string& userId) {
  return FindUser(
      "SELECT user_id, username, password_hash, token_hash, token_expires_at, created_at FROM users "
      "WHERE user_id = ?1",
      userId);
}

StoreResult SqliteAccountStore::SetToken(const std::string& userId, const std::string& tokenHash, int64_t expiresAt) {
  Statement s(db_, "UPDATE users SET token_hash = ?2, token_expires_at = ?3 WHERE user_id = ?1");
  s.Bind(1, userId).Bind(2, tokenHash).Bind(3, expiresAt);
  if (s.Step() != SQLITE_DONE) return Failed("store a token", s);
  return sqlite3_changes(db_) > 0 ? StoreResult::Ok : StoreResult::NotFound;
}

StoreResult SqliteAccountStore::CreateCharacter(const CharacterRecord& character, int32_t maxCharactersPerUser) {
  // The count and the insert in one write transaction: two creations at once cannot both pass the
  // limit.
  if (!Execute("BEGIN IMMEDIATE")) return StoreResult::Failed;
  const auto finish = [&](StoreResult result) {
    Execute(result == StoreResult::Ok ? "COMMIT" : "ROLLBACK");
    return result;
  };
  Statement owner(db_, "SELECT COUNT(*) FROM users WHERE user_id = ?1");
  owner.Bind(1, character.userId);
  if (owner.Step() != SQLITE_ROW) return finish(Failed("find a character's owner", owner));
  if (owner.Int(0) == 0) return finish(StoreResult::NotFound);
  Statement count(db_, "SELECT COUNT(*), COALESCE(MAX(position), 0) FROM characters WHERE user_id = ?1");
  count.Bind(1, character.userId);
  if (count.Step() != SQLITE_ROW) return finish(Failed("count characters", count));
  if (count.Int(0) >= maxCharactersPerUser) return finish(StoreResult::LimitReached);
  const int64_t position = count.Int(1) + 1;
  Statement s(db_,
              "INSERT INTO characters (character_id, user_id, character_name, name_key, entity_id, data_id, "
              "faction_id, data, created_at, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  s.Bind(1, character.characterId).Bind(2, character.userId).Bind(3, character.characterName);
  s.Bind(4, NameKey(character.characterName)).Bind(5, static_cast<int64_t>(character.entityId));
  s.Bind(6, static_cast<int64_t>(character.dataId)).Bind(7, static_cast<int64_t>(character.factionId));
  s.Bind(8, character.data).Bind(9, character.createdAt).Bind(10, position);
  const int rc = s.Step();
  if (rc == SQLITE_DONE) return finish(StoreResult::Ok);
  if (rc == SQLITE_CONSTRAINT) return finish(StoreResult::Duplicate);
  return finish(Failed("create a character", s));
}

std::vector<CharacterRecord> SqliteAccountStore::ListCharacters(const std::string& userId) {
  const std::string sql =
      std::string("SELECT ") + kCharacterColumns + " FROM characters WHERE user_id = ?1 ORDER BY position";
  Statement s(db_, sql.c_str());
  s.Bind(1, userId);
  std::vector<CharacterRecord> out;
  int rc;
  while ((rc = s.Step()) == SQLITE_ROW) out.push_back(ReadCharacter(s));
  if (rc != SQLITE_DONE) Failed("list characters", s);
  return out;
}

std::optional<CharacterRecord> SqliteAccountStore::FindCharacter(const std::string& userId,
                                                                 const std::string& characterId) {
  const std::string sql =
      std::string("SELECT ") + kCharacterColumns + " FROM characters WHERE user_id = ?1 AND character_id = ?2";
  Statement s(db_, sql.c_str());
  s.Bind(1, userId).Bind(2, characterId);
  const int rc = s.Step();
  if (rc == SQLITE_ROW) return ReadCharacter(s);
  if (rc != SQLITE_DONE) Failed("find a character", s);
  return std::nullopt;
}

StoreResult SqliteAccountStore::DeleteCharacter(const std::string& userId, const std::string& characterId) {
  Statement s(db_, "DELETE FROM characters WHERE user_id = ?1 AND character_id = ?2");
  s.Bind(1, userId).Bind(2, characterId);
  if (s.Step() != SQLITE_DONE) return Failed("delete a character", s);
  return sqlite3_changes(db_) > 0 ? StoreResult::Ok : StoreResult::NotFound;
}

StoreResult SqliteAccountStore::SaveCharacterData(const std::string& userId, const std::string& characterId,
                                                  const std::vector<uint8_t>& data) {
  Statement s(db_, "UPDATE characters SET data = ?3 WHERE user_id = ?1 AND character_id = ?2");
  s.Bind(1, userId).Bind(2, characterId).Bind(3, data);
  if (s.Step() != SQLITE_DONE) return Failed("save a character", s);
  return sqlite3_changes(db_) > 0 ? StoreResult::Ok : StoreResult::NotFound;
}

}  // namespace Varkendel::MMO
