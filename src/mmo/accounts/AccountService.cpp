/*
 * Splits each registration and login in two: the call checks the request and submits the slow
 * hash, and a later Poll finishes the work. A request refused early leaves its answer in ready_,
 * while one that needs Argon2 leaves a continuation under the worker's ticket, so no callback runs
 * inside Register or Login. The continuations write to the store: a new user, or the hash and
 * expiry of a new token, which ValidateToken reads and Logout clears. Neither container has a
 * lock, so the calls and Poll belong on one thread.
 */
#include "mmo/accounts/AccountService.h"

#include <openssl/crypto.h>

#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "mmo/accounts/AccessTokens.h"
#include "mmo/accounts/PasswordWorker.h"
#include "mmo/store/AccountStore.h"

namespace Varkendel::MMO {

namespace {

const Engine::Logger& AccountLog() {
  static const Engine::Logger log{"Accounts"};
  return log;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// clear() alone resets the length and can leave the characters in the buffer, so they are
// overwritten first. OPENSSL_cleanse is used because a compiler may drop a plain memset whose
// result is not read.
void Wipe(std::string& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

}  // namespace

AccountService::AccountService(AccountStore& store, Settings settings, Clock clock)
    : store_(store),
      settings_(settings),
      clock_(clock ? std::move(clock) : Clock(WallSeconds)),
      limiter_(settings.limiter),
      worker_(std::make_unique<PasswordWorker>(PasswordHasher(settings.hashing), settings.hashThreads)) {
  // Made once at start-up, off any tick: a name nobody has still costs one verification.
  unknownUserHash_ = worker_->Hasher().Hash(AccessTokens::NewId(16));
}

AccountService::~AccountService() = default;

void AccountService::Register(const std::string& username, std::string password,
                              std::function<void(RegisterResult)> done) {
  // Queues the refusal for the next Poll instead of calling back at once. It moves `done` out, so
  // it can be used once per request, and each use returns straight away.
  const auto answer = [this, &done](RegisterResult result) {
    ready_.push_back([done = std::move(done), result] { done(result); });
  };
  const AccountRules& rules = settings_.rules;
  const AccountRules::NameCheck name = rules.CheckUsername(username);
  const AccountRules::NameCheck secret = rules.CheckPassword(password);
  if (name != AccountRules::NameCheck::Ok || secret != AccountRules::NameCheck::Ok) {
    Wipe(password);
    // The name's fault is reported before the password's: a short name with a short password gives
    // TooShortUsername.
    if (name == AccountRules::NameCheck::TooShort) return answer(RegisterResult::TooShortUsername);
    if (name == AccountRules::NameCheck::TooLong) return answer(RegisterResult::TooLongUsername);
    return answer(secret == AccountRules::NameCheck::TooShort ? RegisterResult::TooShortPassword
                                                              : RegisterResult::TooLongPassword);
  }
  // Spares a hash for a name already taken. It does not reserve the name, since another
  // registration can still store it while this one is being hashed.
  if (store_.FindUserByName(username)) {
    Wipe(password);
    return answer(RegisterResult::UsernameAlreadyExisted);
  }
  const uint64_t ticket = worker_->SubmitHash(std::move(password));
  Wipe(password);
  // Adding the continuation after the submit loses nothing even if the worker finishes first,
  // because results are collected only in Poll.
  continuations_[ticket] = [this, username, done = std::move(done)](bool ok, std::string encoded) {
    if (!ok) {
      AccountLog().Error("a password could not be hashed; the registration failed");
      done(RegisterResult::Failed);
      return;
    }
    UserRecord user;
    user.userId = AccessTokens::NewId(16);
    user.username = username;
    user.passwordHash = std::move(encoded);
    user.createdAt = static_cast<int64_t>(std::floor(clock_()));
    // The store has the last word on the name: of two registrations hashed at the same time, the
    // later one to be stored gets Duplicate here, although both passed the earlier lookup.
    const StoreResult stored = store_.CreateUser(user);
    Wipe(user.passwordHash);
    if (stored == StoreResult::Duplicate) {
      done(RegisterResult::UsernameAlreadyExisted);
    } else if (stored != StoreResult::Ok) {
      done(RegisterResult::Failed);
    } else {
      AccountLog().Info("registered user " + user.userId);
      done(RegisterResult::Success);
    }
  };
}

void AccountService::Login(const std::string& username, std::string password, const std::string& address,
                           std::function<void(const LoginOutcome&)> done) {
  const auto answer = [this, &done](LoginResult result) {
    ready_.push_back([done = std::move(done), result] { done(LoginOutcome{result, {}, {}}); });
  };
  if (password.size() > PasswordHasher::kMaxPasswordBytes) {
    Wipe(password);
    return answer(LoginResult::TooLongPassword);
  }
  // No account can have a name outside the rules: refused at once, and never kept by the limiter.
  if (settings_.rules.CheckUsername(username) != AccountRules::NameCheck::Ok) {
    Wipe(password);
    return answer(LoginResult::InvalidUsernameOrPassword);
  }
  // Runs before the lookup and the hash, so attempts on unknown names count too and a refused one
  // costs no Argon2 run.
  if (!limiter_.TryAttempt(username, address, clock_())) {
    Wipe(password);
    AccountLog().Warning("a login from " + address + " was refused: too many attempts");
    return answer(LoginResult::TooManyAttempts);
  }
  const std::optional<UserRecord> user = store_.FindUserByName(username);
  // An unknown name is verified against the stand-by hash, so the request takes the same path
  // through the worker as one for a real user.
  const uint64_t ticket = worker_->SubmitVerify(user ? user->passwordHash : unknownUserHash_, std::move(password));
  Wipe(password);
  const std::string userId = user ? user->userId : std::string();
  continuations_[ticket] = [this, userId, username, address, done = std::move(done)](bool ok, std::string) {
    LoginOutcome outcome;
    // An empty userId marks a name that had no user at lookup; it is refused here whatever the
    // verification said.
    if (!ok || userId.empty()) {
      AccountLog().Warning("a login from " + address + " was refused: wrong name or password");
      outcome.result = LoginResult::InvalidUsernameOrPassword;
      done(outcome);
      return;
    }
    std::string token = AccessTokens::NewToken();
    // The expiry is in whole seconds: at 1000.7 with a lifetime of 86400 it is 87400, and
    // ValidateToken refuses the token from 87400.0 on.
    const int64_t expires = static_cast<int64_t>(std::floor(clock_())) + settings_.tokenLifetimeSeconds;
    if (token.empty() || store_.SetToken(userId, AccessTokens::HashOf(token), expires) != StoreResult::Ok) {
      Wipe(token);
      outcome.result = LoginResult::Failed;
      done(outcome);
      return;
    }
    // Reached only once the token is stored, so a login that fails in the store leaves its attempt
    // counted.
    limiter_.Succeeded(username);
    AccountLog().Info("user " + userId + " logged in");
    outcome.result = LoginResult::Success;
    outcome.userId = userId;
    outcome.accessToken = std::move(token);
    done(outcome);
    // The token is wiped as soon as `done` returns, so a callback that needs it later must copy it
    // during the call.
    Wipe(outcome.accessToken);
  };
}

// The empty-hash test covers a user whose token was revoked, since Logout stores an empty hash
// with expiry 0.
bool AccountService::ValidateToken(const std::string& userId, const std::string& token) {
  const std::optional<UserRecord> user = store_.FindUserById(userId);
  if (!user || user->tokenHash.empty()) return false;
  if (clock_() >= static_cast<double>(user->tokenExpiresAt)) return false;
  return AccessTokens::Matches(token, user->tokenHash);
}

bool AccountService::Logout(const std::string& userId) {
  const bool ok = store_.SetToken(userId, {}, 0) == StoreResult::Ok;
  if (ok) AccountLog().Info("user " + userId + " logged out");
  return ok;
}

void AccountService::Poll() {
  std::vector<std::function<void()>> ready;
  // Swapped out first because an answer may call Register or Login, which can push to ready_ and
  // would invalidate this loop; such new answers wait for the next Poll.
  ready.swap(ready_);
  for (auto& answer : ready) answer();
  for (PasswordWorker::Result& result : worker_->Poll()) {
    auto it = continuations_.find(result.ticket);
    if (it == continuations_.end()) continue;
    // Moved out and erased before it runs, since the callback may submit another request and so
    // insert into continuations_, which can rehash and invalidate the iterator.
    Continuation next = std::move(it->second);
    continuations_.erase(it);
    next(result.ok, std::move(result.encoded));
  }
}

const char* AccountService::Describe(RegisterResult result) {
  switch (result) {
    case RegisterResult::Success: return "registered";
    case RegisterResult::TooShortUsername: return "the username is too short";
    case RegisterResult::TooLongUsername: return "the username is too long";
    case RegisterResult::TooShortPassword: return "the password is too short";
    // The figure repeats PasswordHasher::kMaxPasswordBytes, here and in the login text; change
    // them together.
    case RegisterResult::TooLongPassword: return "the password is longer than 128 bytes";
    case RegisterResult::UsernameAlreadyExisted: return "the username is taken";
    case RegisterResult::Failed: return "the account could not be stored";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new result lacks a text.
  return "unknown";
}

const char* AccountService::Describe(LoginResult result) {
  switch (result) {
    case LoginResult::Success: return "logged in";
    case LoginResult::InvalidUsernameOrPassword: return "wrong username or password";
    case LoginResult::TooManyAttempts: return "too many login attempts; wait a few minutes";
    case LoginResult::TooLongPassword: return "the password is longer than 128 bytes";
    case LoginResult::Failed: return "the login could not be stored";
  }
  return "unknown";
}

}  // namespace Varkendel::MMO
