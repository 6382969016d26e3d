/*
 * Checks the pieces of sign-in one by one (hasher, worker, limiter, tokens), then together in the
 * account service over a temporary SQLite store. The service answers through callbacks: a request
 * is handed over, Poll is called until nothing waits, and the callback leaves its result in the
 * caller's local variables. The fixture's Register and Login wrap those steps, so the cases read
 * as plain calls. Service time comes from the fixture's `now`, which a case moves forward to let a
 * token or an attempt window run out; real time only bounds the waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"
#include "mmo/accounts/AccessTokens.h"
#include "mmo/accounts/AccountService.h"
#include "mmo/accounts/LoginLimiter.h"
#include "mmo/accounts/PasswordHasher.h"
#include "mmo/accounts/PasswordWorker.h"
#include "mmo/store/SqliteAccountStore.h"

namespace Varkendel::MMO {
namespace {

// Cheap Argon2id settings, so the cases run fast; the default ones are exercised once.
constexpr PasswordHasher::Parameters kQuickHashing{1, 1024, 1};

TEST(PasswordHasher, VerifiesOnlyTheRightPasswordAndSaltsEveryHash) {
  const PasswordHasher hasher;  // the defaults a server runs with
  const std::string hash = hasher.Hash("correct horse");
  // With position 0, rfind can match only at the start, so this is a prefix test. It pins the
  // default costs, which the encoded hash carries in readable form.
  ASSERT_EQ(hash.rfind("$argon2id$v=19$m=19456,t=2,p=1$", 0), 0u) << hash;
  EXPECT_TRUE(hasher.Verify(hash, "correct horse"));
  EXPECT_FALSE(hasher.Verify(hash, "correct horse "));
  EXPECT_FALSE(hasher.Verify(hash, "Correct horse"));
  EXPECT_FALSE(hasher.Verify(hash, ""));
  EXPECT_NE(hasher.Hash("correct horse"), hash);  // a new salt each time

  // A hash keeps its own parameters: one made with other settings still verifies.
  const PasswordHasher quick(kQuickHashing);
  EXPECT_TRUE(hasher.Verify(quick.Hash("pw"), "pw"));
  // Input that is no complete Argon2id hash must give false, not an exception: empty text, plain
  // text, another variant, an encoding without salt and hash, and a real hash short of its last 4
  // characters.
  for (const std::string& broken :
       std::vector<std::string>{"", "plain text", "$argon2i$v=19$m=1024,t=1,p=1$c2FsdHNhbHQ$aGFzaA",
                                "$argon2id$v=19$m=1024,t=1,p=1$", hash.substr(0, hash.size() - 4)})
    EXPECT_FALSE(quick.Verify(broken, "pw")) << broken;
}

TEST(PasswordHasher, RefusesAPasswordOverTheCapInsteadOfCuttingIt) {
  const PasswordHasher hasher(kQuickHashing);
  const std::string atCap(PasswordHasher::kMaxPasswordBytes, 'p');
  const std::string hash = hasher.Hash(atCap);
  ASSERT_FALSE(hash.empty());
  EXPECT_TRUE(hasher.Verify(hash, atCap));
  // Over the cap, Hash answers with an empty string. Verify refuses too; if it cut the input
  // instead, the extra p would fall away and the longer password would match.
  EXPECT_TRUE(hasher.Hash(atCap + "p").empty());
  EXPECT_FALSE(hasher.Verify(hash, atCap + "p"));
}

// Each submit returns a ticket, WaitIdle lets the threads finish, and Poll hands over each result
// a single time. The two checks are matched by ticket, not position, because two threads may
// finish them in either order.
TEST(PasswordWorker, HashesOffTheCallersThreadAndAnswersInPoll) {
  PasswordWorker worker(PasswordHasher(kQuickHashing), 2);
  const uint64_t hashTicket = worker.SubmitHash("secret");
  worker.WaitIdle();
  auto results = worker.Poll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].ticket, hashTicket);
  ASSERT_TRUE(results[0].ok);
  const uint64_t right = worker.SubmitVerify(results[0].encoded, "secret");
  const uint64_t wrong = worker.SubmitVerify(results[0].encoded, "secreT");
  worker.WaitIdle();
  results = worker.Poll();
  ASSERT_EQ(results.size(), 2u);
  for (const auto& r : results) EXPECT_EQ(r.ok, r.ticket == right) << r.ticket << " " << wrong;
  EXPECT_TRUE(worker.Poll().empty());
  EXPECT_EQ(worker.Pending(), 0u);
}

TEST(LoginLimiter, CountsAttemptsPerAccountAndPerAddressInAWindow) {
  LoginLimiter limiter({3, 60, 1000});
  struct Step {
    const char* what;
    std::string account;
    std::string address;
    double at;
    bool allowed;
  };
  const std::vector<Step> steps = {
      {"first guesses on alice", "alice", "10.0.0.1", 0, true},
      {"", "Alice", "10.0.0.2", 1, true},  // letter case does not make another account
      {"", "alice", "10.0.0.3", 2, true},
      {"a fourth within the minute, from anywhere", "alice", "10.0.0.4", 3, false},
      {"other accounts are not held back", "bob", "10.0.0.4", 4, true},
      {"one address tries many accounts", "carol", "10.0.0.4", 5, true},
      {"", "dave", "10.0.0.4", 6, true},
      {"the address has had its three", "erin", "10.0.0.4", 7, false},
      {"the first of alice's has left the window", "alice", "10.0.0.5", 60.5, true},
      {"but only the first", "alice", "10.0.0.6", 61.5, true},
      {"", "alice", "10.0.0.7", 61.6, false},
      {"the address's window has moved on too", "erin", "10.0.0.4", 67, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.what) + " " + s.account + " at " + std::to_string(s.at));
    EXPECT_EQ(limiter.TryAttempt(s.account, s.address, s.at), s.allowed);
  }
  // A refused attempt is not counted; a success clears its account, not its address.
  EXPECT_EQ(limiter.Attempts("alice", false, 61.6), 3);
  limiter.Succeeded("ALICE");
  // The flag picks the count to read: false for an account name, true for an address.
  EXPECT_EQ(limiter.Attempts("alice", false, 61.6), 0);
  EXPECT_EQ(limiter.Attempts("10.0.0.4", true, 67), 1);  // only erin's last one is still in its window
}

TEST(LoginLimiter, ForgetsTheStalestKeysPastItsSize) {
  // With a window of 1000 seconds nothing expires by time here: user0's attempt at 0 would still
  // count at 500. Its count of 0 shows that the key was dropped for the size limit of 50, while
  // the newest key was kept.
  LoginLimiter limiter({2, 1000, 50});
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(limiter.TryAttempt("user" + std::to_string(i), "a" + std::to_string(i), i));
  EXPECT_EQ(limiter.Attempts("user499", false, 500), 1);
  EXPECT_EQ(limiter.Attempts("user0", false, 500), 0);
}

TEST(AccessTokens, AreLongRandomAndStoredOnlyAsTheirHash) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string token = AccessTokens::NewToken();
    ASSERT_EQ(token.size(), 64u);  // 256 bits
    EXPECT_TRUE(seen.insert(token).second);
    const std::string hash = AccessTokens::HashOf(token);
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_NE(hash, token);
    EXPECT_TRUE(AccessTokens::Matches(token, hash));
  }
  const std::string token = *seen.begin();
  const std::string hash = AccessTokens::HashOf(token);
  std::string changed = token;
  // Puts b where the token has a, and a anywhere else, so the copy is sure to differ in one
  // character.
  changed[10] = changed[10] == 'a' ? 'b' : 'a';
  EXPECT_FALSE(AccessTokens::Matches(changed, hash));
  // An account without a token holds an empty hash, and no token may match that. The next line
  // refuses the empty token even against its own hash.
  EXPECT_FALSE(AccessTokens::Matches(token, ""));
  EXPECT_FALSE(AccessTokens::Matches("", AccessTokens::HashOf("")));
  EXPECT_FALSE(AccessTokens::Matches(token, hash.substr(1)));
}

// The account service over a store in a temporary SQLite file, its clock driven by hand.
class AccountServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    store = SqliteAccountStore::Open((folder.Path() / "accounts.db").string(), error);
    ASSERT_TRUE(store) << error;
    AccountService::Settings settings;
    settings.hashing = kQuickHashing;
    settings.hashThreads = 2;
    settings.limiter = {3, 300, 1000};
    settings.tokenLifetimeSeconds = 3600;
    // The clock is a lambda over this fixture, so a change to `now` shows at the service's next
    // reading.
    service = std::make_unique<AccountService>(*store, settings, [this] { return now; });
  }

  // Polls until every request has its answer, bounded in rounds and time.
  bool Settle() {
    // Hashing runs on real threads, so the bound uses steady_clock: `now` stands still while this
    // loop turns. False means that a request was still open when the bound ran out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int i = 0; i < 10000000 && std::chrono::steady_clock::now() < until; ++i) {
      service->Poll();
      if (service->Waiting() == 0) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // Failed is set first, so a callback that never comes is not taken for a success. The lambda
  // writes to locals by reference, so Settle has to drain the request before they go; the counter
  // catches a callback that runs twice.
  AccountService::RegisterResult Register(const std::string& name, const std::string& password) {
    AccountService::RegisterResult result = AccountService::RegisterResult::Failed;
    int answers = 0;
    service->Register(name, password, [&](AccountService::RegisterResult r) {
      result = r;
      ++answers;
    });
    EXPECT_TRUE(Settle());
    EXPECT_EQ(answers, 1);
    return result;
  }
  AccountService::LoginOutcome Login(const std::string& name, const std::string& password,
                                     const std::string& address = "127.0.0.1") {
    AccountService::LoginOutcome outcome;
    int answers = 0;
    service->Login(name, password, address, [&](const AccountService::LoginOutcome& o) {
      outcome = o;
      ++answers;
    });
    EXPECT_TRUE(Settle());
    EXPECT_EQ(answers, 1);
    return outcome;
  }

  // Reverse destruction takes the service down before the store it was built on, and the store
  // before its folder.
  TempFolder folder;
  std::unique_ptr<SqliteAccountStore> store;
  std::unique_ptr<AccountService> service;
  double now = 1'000'000;
};

TEST_F(AccountServiceTest, RegistersWithinTheLimitsAndRefusesTheRest) {
  using R = AccountService::RegisterResult;
  // The rows run in order on one store, so ALICE clashes with the alice of the first row. The
  // upper limits are tried from both sides: 24 and 25 characters for a name, 128 and 129 bytes for
  // a password.
  struct Case {
    std::string name;
    std::string password;
    R expected;
  };
  const std::vector<Case> cases = {
      {"alice", "pw", R::Success},
      {"a", "password", R::TooShortUsername},
      {std::string(25, 'n'), "password", R::TooLongUsername},
      {std::string(24, 'n'), "password", R::Success},
      {"Zoë名前", "password", R::Success},  // counted in characters, not bytes
      {"bob", "p", R::TooShortPassword},
      {"bob", std::string(129, 'p'), R::TooLongPassword},
      {"ALICE", "another", R::UsernameAlreadyExisted},
      {"carol", std::string(128, 'p'), R::Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Register(c.name, c.password), c.expected);
  }
  EXPECT_FALSE(store->FindUserByName("bob"));
  const auto alice = store->FindUserByName("alice");
  ASSERT_TRUE(alice);
  EXPECT_EQ(alice->passwordHash.rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(alice->userId.size(), 32u);
  EXPECT_STREQ(AccountService::Describe(R::TooLongPassword), "the password is longer than 128 bytes");
}

TEST_F(AccountServiceTest, LogsInWithTheRightPasswordOnly) {
  using L = AccountService::LoginResult;
  ASSERT_EQ(Register("alice", "correct horse"), AccountService::RegisterResult::Success);
  const auto wrong = Login("alice", "wrong horse");
  EXPECT_EQ(wrong.result, L::InvalidUsernameOrPassword);
  EXPECT_TRUE(wrong.userId.empty());
  EXPECT_TRUE(wrong.accessToken.empty());
  EXPECT_EQ(Login("nobody", "correct horse").result, L::InvalidUsernameOrPassword);  // the same answer
  EXPECT_EQ(Login("alice", std::string(129, 'x')).result, L::TooLongPassword);
  EXPECT_EQ(Login(std::string(10000, 'a'), "correct horse").result, L::InvalidUsernameOrPassword);
  EXPECT_EQ(service->Limiter().Attempts(std::string(10000, 'a'), false, now), 0);

  const auto right = Login("Alice", "correct horse");
  ASSERT_EQ(right.result, L::Success);
  EXPECT_EQ(right.userId, store->FindUserByName("alice")->userId);
  EXPECT_EQ(right.accessToken.size(), 64u);
  // The store holds the token's hash, never the token.
  EXPECT_EQ(store->FindUserById(right.userId)->tokenHash, AccessTokens::HashOf(right.accessToken));
  EXPECT_TRUE(service->ValidateToken(right.userId, right.accessToken));
}

TEST_F(AccountServiceTest, LoginsPastTheLimitAreRefusedWithoutAHash) {
  using L = AccountService::LoginResult;
  ASSERT_EQ(Register("alice", "correct horse"), AccountService::RegisterResult::Success);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Login("alice", "guess" + std::to_string(i), "10.1.1.1").result, L::InvalidUsernameOrPassword);
  // The right password is refused too while the account is held, from any address.
  EXPECT_EQ(Login("alice", "correct horse", "10.2.2.2").result, L::TooManyAttempts);
  now += 301;
  EXPECT_EQ(Login("alice", "correct horse", "10.2.2.2").result, L::Success);
  // A success clears the account's count: its owner is not locked out by their own logins.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Login("alice", "correct horse", "10.3.3." + std::to_string(i)).result, L::Success);

  // Many accounts from one address.
  for (const std::string name : {"u1", "u2", "u3"})
    EXPECT_EQ(Login(name, "x", "10.9.9.9").result, L::InvalidUsernameOrPassword);
  // Alice's own count is clear at this point; the three unknown names have used up the address's
  // attempts.
  EXPECT_EQ(Login("alice", "correct horse", "10.9.9.9").result, L::TooManyAttempts);
}

TEST_F(AccountServiceTest, TokensExpireAndAreRevokedAtLogout) {
  ASSERT_EQ(Register("alice", "correct horse"), AccountService::RegisterResult::Success);
  const auto first = Login("alice", "correct horse");
  ASSERT_EQ(first.result, AccountService::LoginResult::Success);
  EXPECT_TRUE(service->ValidateToken(first.userId, first.accessToken));
  EXPECT_FALSE(service->ValidateToken(first.userId, AccessTokens::NewToken()));
  EXPECT_FALSE(service->ValidateToken("someone else", first.accessToken));
  EXPECT_FALSE(service->ValidateToken(first.userId, ""));

  now += 3599;
  // Still valid at 3599 of 3600 seconds, so the failed checks above revoked nothing; one second
  // more and it is refused.
  EXPECT_TRUE(service->ValidateToken(first.userId, first.accessToken));
  now += 1;
  EXPECT_FALSE(service->ValidateToken(first.userId, first.accessToken));  // expired at the hour

  // A new login replaces the token; logout revokes it.
  const auto second = Login("alice", "correct horse");
  ASSERT_EQ(second.result, AccountService::LoginResult::Success);
  EXPECT_NE(second.accessToken, first.accessToken);
  EXPECT_FALSE(service->ValidateToken(first.userId, first.accessToken));
  EXPECT_TRUE(service->ValidateToken(second.userId, second.accessToken));
  EXPECT_TRUE(service->Logout(second.userId));
  EXPECT_FALSE(service->ValidateToken(second.userId, second.accessToken));
  EXPECT_FALSE(service->Logout("no such user"));
}

TEST_F(AccountServiceTest, NoPasswordTokenOrHashIsEverLogged) {
  Engine::LogCapture log;
  const std::string password = "Tr0ub4dor&3-unique";
  ASSERT_EQ(Register("alice", password), AccountService::RegisterResult::Success);
  EXPECT_EQ(Register("bob", password + std::string(200, 'x')), AccountService::RegisterResult::TooLongPassword);
  Login("alice", password + "-wrong", "10.0.0.1");
  const auto outcome = Login("alice", password, "10.0.0.1");
  ASSERT_EQ(outcome.result, AccountService::LoginResult::Success);
  service->ValidateToken(outcome.userId, outcome.accessToken);
  service->Logout(outcome.userId);
  // With a limit of 3 the fourth try is refused for its count, so what that path logs is checked
  // as well.
  for (int i = 0; i < 4; ++i) Login("alice", password + std::to_string(i), "10.0.0.2");

  const auto user = store->FindUserByName("alice");
  // The last entry is a piece of the hash, to catch one logged in part. With these settings the
  // prefix $argon2id$v=19$m=1024,t=1,p=1$ is 30 characters long, so offset 30 is where the salt
  // begins.
  const std::vector<std::string> secrets = {password, outcome.accessToken, AccessTokens::HashOf(outcome.accessToken),
                                            user->passwordHash, user->passwordHash.substr(30, 16)};
  ASSERT_FALSE(log.Entries().empty());  // the service does log: what it logs is checked
  for (const auto& entry : log.Entries())
    for (const std::string& secret : secrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

}  // namespace
}  // namespace Varkendel::MMO
