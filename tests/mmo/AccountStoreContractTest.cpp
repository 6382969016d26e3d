// One contract for every account store: run on SQLite in a temporary file and on a PostgreSQL
// server the test starts itself.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <pqxx/pqxx>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "mmo/store/PostgresAccountStore.h"
#include "mmo/store/SqliteAccountStore.h"
#include "mmo/store/StoreNames.h"
#include "support/ThrowawayPostgres.h"

namespace Varkendel::MMO {
namespace {

// The cases compare passwordHash as plain text, so one fixed string serves every user and no
// password is hashed or verified here.
UserRecord User(const std::string& id, const std::string& name) {
  UserRecord u;
  u.userId = id;
  u.username = name;
  u.passwordHash = "$argon2id$v=19$m=1024,t=1,p=1$c2FsdA$aGFzaA";
  u.createdAt = 100;
  return u;
}

// Apart from ids, owner and name all characters are alike, createdAt included, so the timestamp
// never tells two of them apart. The data opens with a zero byte: a store that passed it on as a C
// string would bring back an empty form.
CharacterRecord Character(const std::string& id, const std::string& owner, const std::string& name) {
  CharacterRecord c;
  c.characterId = id;
  c.userId = owner;
  c.characterName = name;
  c.entityId = 3;
  c.dataId = 1001;
  c.factionId = 2;
  c.data = {0, 1, 2, 255, 0, 39};
  c.createdAt = 200;
  return c;
}

// Names a careless store would run as SQL or choke on.
const std::vector<std::string> kHostileNames = {
    "O'Brien",  "Robert'); DROP TABLE users;--", "\" OR \"1\"=\"1", "x' OR '1'='1", "semi;colon", "back\\slash",
    "Zoë 名前",
};

// Each case body runs once per store name, which GetParam() returns. It starts with an empty store
// of its own, a new file or a new database on the one shared server, so the cases can reuse ids
// such as u1 and c1 without meeting each other's rows.
class AccountStoreContract : public ::testing::TestWithParam<std::string> {
 protected:
  // Runs once, after the suite's last case. If no PostgreSQL case ran, the pointer is still null
  // and deleting it does nothing.
  static void TearDownTestSuite() {
    delete postgres;
    postgres = nullptr;
  }

  void SetUp() override {
    if (GetParam() == "PostgreSQL") {
      // Started by the first case that needs it, so the SQLite cases run without a server.
      if (!postgres) postgres = new TestSupport::ThrowawayPostgres();
      // The object is kept even when its server did not start, so later cases find a non-null
      // pointer and skip at once instead of trying again.
      if (!postgres->Ok()) GTEST_SKIP() << "PostgreSQL could not be started here: " << postgres->Why();
      // Static because the server outlives each fixture object: the first PostgreSQL case gets
      // contract_1, the next contract_2. A plain member would begin again at 1 and CREATE DATABASE
      // would fail on a taken name.
      static int databases = 0;
      database = "contract_" + std::to_string(++databases);
      pqxx::connection admin(postgres->ConnectionString());
      // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence nontransaction.
      pqxx::nontransaction(admin).exec("CREATE DATABASE " + database);
    }
    store = Open();
    ASSERT_TRUE(store) << error;
  }

  // Also used to reopen a store: the path and the database name stay fixed within a case, so a
  // second call reaches the same data. A null result means failure, with the reason in error. The
  // PostgreSQL branch needs SetUp to have started the server and set database.
  std::unique_ptr<AccountStore> Open() {
    if (GetParam() == "SQLite") return SqliteAccountStore::Open((folder.Path() / "accounts.db").string(), error);
    return PostgresAccountStore::Open(postgres->ConnectionString(database), error);
  }

  static TestSupport::ThrowawayPostgres* postgres;
  // Members are destroyed in reverse order, so store, declared last, is closed before folder is
  // destroyed.
  TempFolder folder;
  std::string database;
  std::string error;
  std::unique_ptr<AccountStore> store;
};
TestSupport::ThrowawayPostgres* AccountStoreContract::postgres = nullptr;

TEST_P(AccountStoreContract, UsersAreFoundByNameOrIdAndTheirNamesAreUnique) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  ASSERT_EQ(store->CreateUser(User("u2", "bob")), StoreResult::Ok);
  const auto byName = store->FindUserByName("alice");  // letter case aside
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->userId, "u1");
  EXPECT_EQ(byName->username, "Alice");  // kept as given
  EXPECT_EQ(byName->passwordHash, User("", "").passwordHash);
  EXPECT_EQ(byName->createdAt, 100);
  ASSERT_TRUE(store->FindUserById("u2"));
  EXPECT_EQ(store->FindUserById("u2")->username, "bob");
  EXPECT_FALSE(store->FindUserByName("carol"));
  EXPECT_FALSE(store->FindUserById("u3"));

  // u3 is a free id, so this refusal can only come from the name; the next line pairs a free name
  // with a taken id.
  EXPECT_EQ(store->CreateUser(User("u3", "ALICE")), StoreResult::Duplicate);
  EXPECT_EQ(store->CreateUser(User("u1", "carol")), StoreResult::Duplicate);  // the id is taken
  EXPECT_FALSE(store->FindUserByName("carol"));                               // nothing half-made

  // Hostile names are names: stored, found and told apart as plain text.
  for (size_t i = 0; i < kHostileNames.size(); ++i) {
    SCOPED_TRACE(kHostileNames[i]);
    ASSERT_EQ(store->CreateUser(User("h" + std::to_string(i), kHostileNames[i])), StoreResult::Ok);
    // Searching by the same text tests the query side too: a name with an OR in it, run as SQL,
    // could match another row, which the userId check below would show.
    const auto found = store->FindUserByName(kHostileNames[i]);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->username, kHostileNames[i]);
    EXPECT_EQ(found->userId, "h" + std::to_string(i));
  }
  EXPECT_TRUE(store->FindUserByName("Alice"));  // no table was dropped
}

// A user holds at most one token. SetToken replaces hash and expiry together, and an empty hash
// with expiry 0 clears them.
TEST_P(AccountStoreContract, TokensAreStoredWithTheirExpiryAndCleared) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  EXPECT_TRUE(store->FindUserById("u1")->tokenHash.empty());
  ASSERT_EQ(store->SetToken("u1", std::string(64, 'a'), 5000), StoreResult::Ok);
  EXPECT_EQ(store->FindUserById("u1")->tokenHash, std::string(64, 'a'));
  EXPECT_EQ(store->FindUserByName("alice")->tokenExpiresAt, 5000);
  ASSERT_EQ(store->SetToken("u1", std::string(64, 'b'), 9000), StoreResult::Ok);  // a new login replaces it
  EXPECT_EQ(store->FindUserById("u1")->tokenHash, std::string(64, 'b'));
  ASSERT_EQ(store->SetToken("u1", "", 0), StoreResult::Ok);
  EXPECT_TRUE(store->FindUserById("u1")->tokenHash.empty());
  EXPECT_EQ(store->SetToken("nobody", std::string(64, 'c'), 1), StoreResult::NotFound);
}

TEST_P(AccountStoreContract, CharactersAreReachedOnlyThroughTheirOwner) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  ASSERT_EQ(store->CreateUser(User("u2", "Bob")), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c1", "u1", "Ranger"), 3), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c2", "u1", "Mage"), 3), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c3", "u2", "Knight"), 3), StoreResult::Ok);

  // Both records carry createdAt 200, so the timestamp is a tie and the expected order is that of
  // the two creates.
  const auto list = store->ListCharacters("u1");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].characterId, "c1");  // oldest first
  EXPECT_EQ(list[1].characterName, "Mage");
  EXPECT_EQ(list[0].data, Character("", "", "").data);
  EXPECT_EQ(list[0].dataId, 1001);
  EXPECT_EQ(list[0].entityId, 3);
  EXPECT_EQ(list[0].factionId, 2);
  EXPECT_EQ(list[0].createdAt, 200);

  // Another user's character is not there for them: not found, not deleted.
  EXPECT_FALSE(store->FindCharacter("u2", "c1"));
  EXPECT_EQ(store->DeleteCharacter("u2", "c1"), StoreResult::NotFound);
  ASSERT_TRUE(store->FindCharacter("u1", "c1"));
  EXPECT_EQ(store->FindCharacter("u1", "c1")->characterName, "Ranger");

  EXPECT_EQ(store->DeleteCharacter("u1", "c1"), StoreResult::Ok);
  EXPECT_EQ(store->DeleteCharacter("u1", "c1"), StoreResult::NotFound);
  ASSERT_EQ(store->ListCharacters("u1").size(), 1u);
  EXPECT_EQ(store->ListCharacters("u1")[0].characterId, "c2");
  EXPECT_EQ(store->ListCharacters("u2").size(), 1u);
  EXPECT_TRUE(store->ListCharacters("nobody").empty());
  // A character for a user that does not exist is refused.
  EXPECT_EQ(store->CreateCharacter(Character("c9", "nobody", "Ghost"), 3), StoreResult::NotFound);
}

// The last argument of CreateCharacter is the most characters the owner may hold, here 2. That
// limit is counted per owner, while names and ids are unique across all users.
TEST_P(AccountStoreContract, CharacterNamesAreUniqueAndTheLimitHolds) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  ASSERT_EQ(store->CreateUser(User("u2", "Bob")), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c1", "u1", "Ranger"), 2), StoreResult::Ok);
  EXPECT_EQ(store->CreateCharacter(Character("c2", "u2", "RANGER"), 2), StoreResult::Duplicate);  // across users
  EXPECT_EQ(store->CreateCharacter(Character("c1", "u2", "Other"), 2), StoreResult::Duplicate);   // the id
  ASSERT_EQ(store->CreateCharacter(Character("c3", "u1", "Mage"), 2), StoreResult::Ok);
  // The id c4 and the name Third are both unused, and u1 already holds c1 and c3, so the limit is
  // the one reason left to refuse.
  EXPECT_EQ(store->CreateCharacter(Character("c4", "u1", "Third"), 2), StoreResult::LimitReached);
  EXPECT_EQ(store->ListCharacters("u1").size(), 2u);
  EXPECT_TRUE(store->ListCharacters("u2").empty());  // the refused ones left nothing behind
  // Deleting frees both a place and the name; the new one lists last.
  ASSERT_EQ(store->DeleteCharacter("u1", "c1"), StoreResult::Ok);
  // Another user takes the freed name in another letter case, so the delete must have released it
  // for everyone and in the form used for comparing.
  ASSERT_EQ(store->CreateCharacter(Character("c5", "u2", "ranger"), 2), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c6", "u1", "Third"), 2), StoreResult::Ok);
  EXPECT_EQ(store->ListCharacters("u1").back().characterId, "c6");

  for (size_t i = 0; i < kHostileNames.size(); ++i) {
    SCOPED_TRACE(kHostileNames[i]);
    const std::string owner = "h" + std::to_string(i);
    ASSERT_EQ(store->CreateUser(User(owner, "owner" + std::to_string(i))), StoreResult::Ok);
    ASSERT_EQ(store->CreateCharacter(Character("hc" + std::to_string(i), owner, kHostileNames[i]), 2), StoreResult::Ok);
    EXPECT_EQ(store->ListCharacters(owner).at(0).characterName, kHostileNames[i]);
  }
  EXPECT_EQ(store->ListCharacters("u2").size(), 1u);
}

TEST_P(AccountStoreContract, ASaveReplacesOnlyTheOwnersCharacterForm) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  ASSERT_EQ(store->CreateUser(User("u2", "Bob")), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c1", "u1", "Ranger"), 3), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c2", "u2", "Knight"), 3), StoreResult::Ok);
  const std::vector<uint8_t> original = Character("", "", "").data;
  // The refused rows try a wrong owner, an unused character id, an unused user id and an id that,
  // run as SQL, would match every row. The last form has 70000 bytes, more than the 65535 a 16-bit
  // length can count, and replaces one of 6.
  struct Case {
    const char* what;
    std::string userId;
    std::string characterId;
    std::vector<uint8_t> data;
    StoreResult expected;
  };
  // Each case saves over what the cases before it left.
  const std::vector<Case> cases = {
      {"the owner's save", "u1", "c1", {9, 8, 7, 0, 39, 255}, StoreResult::Ok},
      {"another user's character", "u2", "c1", {1, 1, 1}, StoreResult::NotFound},
      {"an unknown character", "u1", "c9", {2, 2}, StoreResult::NotFound},
      {"an unknown user", "nobody", "c1", {3}, StoreResult::NotFound},
      {"a hostile id", "u1", "c1' OR '1'='1", {4}, StoreResult::NotFound},
      {"a longer form", "u1", "c1", std::vector<uint8_t>(70000, 0x5a), StoreResult::Ok},
  };
  // What c1 must hold after each row: the original bytes, then {9, 8, 7, 0, 39, 255}, the same
  // through four refusals, and 70000 bytes at the end.
  std::vector<uint8_t> expectedC1 = original;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(store->SaveCharacterData(c.userId, c.characterId, c.data), c.expected);
    if (c.expected == StoreResult::Ok) expectedC1 = c.data;
    const auto c1 = store->FindCharacter("u1", "c1");
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->data, expectedC1);
    EXPECT_EQ(c1->characterName, "Ranger");  // the list's columns stay as they were
    EXPECT_EQ(c1->dataId, 1001);
    EXPECT_EQ(c1->createdAt, 200);
    EXPECT_EQ(store->FindCharacter("u2", "c2")->data, original);  // nobody else's changes
  }
  // Reset comes first because store = Open() alone would open the second store before the
  // assignment destroyed the first.
  store.reset();  // and it lasts
  store = Open();
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->FindCharacter("u1", "c1")->data, expectedC1);
}

TEST_P(AccountStoreContract, WhatIsStoredIsThereWhenOpenedAgain) {
  ASSERT_EQ(store->CreateUser(User("u1", "Alice")), StoreResult::Ok);
  ASSERT_EQ(store->CreateCharacter(Character("c1", "u1", "Ranger"), 3), StoreResult::Ok);
  ASSERT_EQ(store->SetToken("u1", std::string(64, 'a'), 77), StoreResult::Ok);
  store.reset();
  store = Open();
  ASSERT_TRUE(store) << error;
  ASSERT_TRUE(store->FindUserByName("Alice"));
  EXPECT_EQ(store->FindUserByName("Alice")->tokenExpiresAt, 77);
  EXPECT_EQ(store->ListCharacters("u1").size(), 1u);
  EXPECT_EQ(store->CreateUser(User("u9", "alice")), StoreResult::Duplicate);
}

// SetUp and Open compare against these strings, so a further store needs a branch there. The
// lambda also puts them into the case names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreContract, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

TEST(AccountStoreFiles, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
  TempFolder folder;
  const auto path = folder.Path() / "notes.db";
  {
    // The inner block closes the stream, so the text has been written out before Open looks at the
    // file.
    std::ofstream out(path);
    out << "these are my notes, not a database";
  }
  std::string error;
  EXPECT_FALSE(SqliteAccountStore::Open(path.string(), error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "these are my notes, not a database");
  EXPECT_FALSE(SqliteAccountStore::Open((folder.Path() / "missing" / "accounts.db").string(), error));
}

TEST(AccountStoreFiles, AConnectionStringIsLoggedWithoutItsPassword) {
  // The pairs cover the two forms libpq reads, key=value text and a URI, with the password quoted,
  // in the user part or among the query parameters. What surrounds it must come back unchanged,
  // and a key that merely ends in password is left alone.
  struct Case {
    std::string given;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"host=db port=5432 user=central password=s3cret dbname=game",
       "host=db port=5432 user=central password=*** dbname=game"},
      {"host=db password = 'it\\'s secret' user=x", "host=db password = *** user=x"},
      {"postgresql://central:s3cret@db:5432/game", "postgresql://central:***@db:5432/game"},
      {"postgresql://db/game?user=central&password=s3cret&sslmode=require",
       "postgresql://db/game?user=central&password=***&sslmode=require"},
      {"host=db user=central", "host=db user=central"},
      {"host=db mypassword=x", "host=db mypassword=x"},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactedConnectionString(c.given), c.logged);

  // A server that cannot be reached: the error names where, never the password.
  Engine::LogCapture log;
  std::string error;
  const uint16_t closed = TestSupport::FreeTcpPort();
  EXPECT_FALSE(PostgresAccountStore::Open(
      "host=127.0.0.1 port=" + std::to_string(closed) + " user=central password=s3cret dbname=game connect_timeout=5",
      error));
  // Finding the masked form proves that the connection string is in the message, so the next check
  // does not pass merely because nothing was quoted.
  EXPECT_NE(error.find("password=***"), std::string::npos) << error;
  EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace Varkendel::MMO
