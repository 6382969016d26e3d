#include "mmo/store/PostgresAccountStore.h"

#include <pqxx/pqxx>

#include "engine/core/Log.h"
#include "mmo/store/StoreNames.h"

namespace Varkendel::MMO {

struct PostgresAccountStore::Session {
  explicit Session(const std::string& options) : connection(options) {}
  pqxx::connection connection;
};

namespace {

const Engine::Logger& StoreLog() {
  static const Engine::Logger log{"AccountStore"};
  return log;
}

constexpr const char* kUserColumns = "user_id, username, password_hash, token_hash, token_expires_at, created_at";
constexpr const char* kCharacterColumns =
    "character_id, user_id, character_name, entity_id, data_id, faction_id, data, created_at";

void Prepare(pqxx::connection& c) {
  const std::string users = kUserColumns;
  const std::string characters = kCharacterColumns;
  c.prepare("create_user",
            "INSERT INTO users (user_id, username, username_key, password_hash, token_hash, token_expires_at, "
            "created_at) VALUES ($1, $2, $3, $4, $5, $6, $7)");
  c.prepare("user_by_name", "SELECT " + users + " FROM users WHERE username_key = $1");
  c.prepare("user_by_id", "SELECT " + users + " FROM users WHERE user_id = $1");
  c.prepare("set_token", "UPDATE users SET token_hash = $2, token_expires_at = $3 WHERE user_id = $1");
  c.prepare("lock_user", "SELECT user_id FROM users WHERE user_id = $1 FOR UPDATE");
  c.prepare("count_characters", "SELECT COUNT(*), COALESCE(MAX(position), 0) FROM characters WHERE user_id = $1");
  c.prepare("create_character",
            "INSERT INTO characters (character_id, user_id, character_name, name_key, entity_id, data_id, "
            "faction_id, data, created_at, position) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)");
  c.prepare("list_characters", "SELECT " + characters + " FROM characters WHERE user_id = $1 ORDER BY position");
  c.prepare("find_character", "SELECT " + characters + " FROM characters WHERE user_id = $1 AND character_id = $2");
  c.prepare("delete_character", "DELETE FROM characters WHERE user_id = $1 AND character_id = $2");
  c.prepare("save_character", "UPDATE characters SET data = $3 WHERE user_id = $1 AND character_id = $2");
}

CharacterRecord ReadCharacter(const pqxx::row& r) {
  CharacterRecord c;
  c.characterId = r[0].as<std::string>();
  c.userId = r[1].as<std::string>();
  c.characterName = r[2].as<std::string>();
  c.entityId = r[3].as<int32_t>();
  c.dataId = r[4].as<int32_t>();
  c.factionId = r[5].as<int32_t>();
  const pqxx::binarystring bytes(r[6]);
  c.data.assign(bytes.data(), bytes.data() + bytes.size());
  c.createdAt = r[7].as<int64_t>();
  return c;
}

pqxx::binarystring Bytes(const std::vector<uint8_t>& data) { return pqxx::binarystring(data.data(), data.size()); }

StoreResult Failed(const char* what, const std::exception& e) {
  StoreLog().Error(std::string("cannot ") + what + ": " + e.what());
  return StoreResult::Failed;
}

}  // namespace

PostgresAccountStore::PostgresAccountStore(std::unique_ptr<Session> session) : session_(std::move(session)) {}

PostgresAccountStore::~PostgresAccountStore() = default;

std::unique_ptr<PostgresAccountStore> PostgresAccountStore::Open(const std::string& connection, std::string& error) {
  try {
    auto session = std::make_unique<Session>(connection);
    {
      pqxx::work w(session->connection);
      // Two servers making the schema at once take turns.
      w.exec("SELECT pg_advisory_xact_lock(727001)");
      w.exec(AccountSchema("BYTEA"));
      w.commit();
    }
    Prepare(session->connection);
    return std::unique_ptr<PostgresAccountStore>(new PostgresAccountStore(std::move(session)));
  } catch (const std::exception& e) {
    // libpq's messages name the host and user, never the password; the string itself is redacted.
    error = "cannot open the account store at " + RedactedConnectionString(connection) + ": " + e.what();
    return nullptr;
  }
}

StoreResult PostgresAccountStore::CreateUser(const UserRecord& user) {
  try {
    pqxx::work w(session_->connection);
    w.exec_prepared("create_user", user.userId, user.username, NameKey(user.username), user.passwordHash,
                    user.tokenHash, user.tokenExpiresAt, user.createdAt);
    w.commit();
    return StoreResult::Ok;
  } catch (const pqxx::unique_violation&) {
    return StoreResult::Duplicate;
  } catch (const std::exception& e) {
    return Failed("create a user", e);
  }
}

std::optional<UserRecord> PostgresAccountStore::FindUser(const char* statement, const std::string& value) {
  try {
    pqxx::read_transaction t(session_->connection);
    const pqxx::result r = t.exec_prepared(statement, value);
    if (r.empty()) return std::nullopt;
    UserRecord u;
    u.userId = r[0][0].as<std::string>();
    u.username = r[0][1].as<std::string>();
    u.passwordHash = r[0][2].as<std::string>();
    u.tokenHash = r[0][3].as<std::string>();
    u.tokenExpiresAt = r[0][4].as<int64_t>();
    u.createdAt = r[0][5].as<int64_t>();
    return u;
  } catch (const std::exception& e) {
    Failed("find a user", e);
    return std::nullopt;
  }
}

std::optional<UserRecord> PostgresAccountStore::FindUserByName(const std::string& username) {
  return FindUser("user_by_name", NameKey(username));
}

std::optional<UserRecord> PostgresAccountStore::FindUserById(const std::string& userId) {
  return FindUser("user_by_id", userId);
}

StoreResult PostgresAccountStore::SetToken(const std::string& userId, const std::string& tokenHash, int64_t expiresAt) {
  try {
    pqxx::work w(session_->connection);
    const pqxx::result r = w.exec_prepared("set_token", userId, tokenHash, expiresAt);
    w.commit();
    return r.affected_rows() > 0 ? StoreResult::Ok : StoreResult::NotFound;
  } catch (const std::exception& e) {
    return Failed("store a token", e);
  }
}

StoreResult PostgresAccountStore::CreateCharacter(const CharacterRecord& character, int32_t maxCharactersPerUser) {
  try {
    pqxx::work w(session_->connection);
    // The owner's row stays locked to the end, so two creations for one user count in turn.
    if (w.exec_prepared("lock_user", character.userId).empty()) return StoreResult::NotFound;
    const pqxx::result count = w.exec_prepared("count_characters", character.userId);
    if (count[0][0].as<int64_t>() >= maxCharactersPerUser) return StoreResult::LimitReached;
    const int64_t position = count[0][1].as<int64_t>() + 1;
    w.exec_prepared("create_character", character.characterId, character.userId, character.characterName,
                    NameKey(character.characterName), character.entityId, character.dataId, character.factionId,
                    Bytes(character.data), character.createdAt, position);
    w.commit();
    return StoreResult::Ok;
  } catch (const pqxx::unique_violation&) {
    return StoreResult::Duplicate;
  } catch (const std::exception& e) {
    return Failed("create a character", e);
  }
}

std::vector<CharacterRecord> PostgresAccountStore::ListCharacters(const std::string& userId) {
  std::vector<CharacterRecord> out;
  try {
    pqxx::read_transaction t(session_->connection);
    for (const auto& row : t.exec_prepared("list_characters", userId)) out.push_back(ReadCharacter(row));
  } catch (const std::exception& e) {
    Failed("list characters", e);
    out.clear();
  }
  return out;
}

std::optional<CharacterRecord> PostgresAccountStore::FindCharacter(const std::string& userId,
                                                                   const std::string& characterId) {
  try {
    pqxx::read_transaction t(session_->connection);
    const pqxx::result r = t.exec_prepared("find_character", userId, characterId);
    if (r.empty()) return std::nullopt;
    return ReadCharacter(r[0]);
  } catch (const std::exception& e) {
    Failed("find a character", e);
    return std::nullopt;
  }
}

StoreResult PostgresAccountStore::DeleteCharacter(const std::string& userId, const std::string& characterId) {
  try {
    pqxx::work w(session_->connection);
    const pqxx::result r = w.exec_prepared("delete_character", userId, characterId);
    w.commit();
    return r.affected_rows() > 0 ? StoreResult::Ok : StoreResult::NotFound;
  } catch (const std::exception& e) {
    return Failed("delete a character", e);
  }
}

StoreResult PostgresAccountStore::SaveCharacterData(const std::string& userId, const std::string& characterId,
                                                    const std::vector<uint8_t>& data) {
  try {
    pqxx::work w(session_->connection);
    const pqxx::result r = w.exec_prepared("save_character", userId, characterId, Bytes(data));
    w.commit();
    return r.affected_rows() > 0 ? StoreResult::Ok : StoreResult::NotFound;
  } catch (const std::exception& e) {
    return Failed("save a character", e);
  }
}

}  // namespace Varkendel::MMO
