#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "mmo/accounts/AccountRules.h"
#include "mmo/accounts/LoginLimiter.h"
#include "mmo/accounts/PasswordHasher.h"

namespace Varkendel::MMO {

class AccountStore;
class PasswordWorker;

// Registration, login, token checks and logout for the central server, over its store. Password
// hashes run on the service's own worker threads: Register and Login return at once and their
// answer comes from a later Poll, which the server calls once a tick. No password, token or hash
// is ever written to the log; a login that fails says only that the name or password was wrong,
// whichever it was, and costs as long as one that found its user.
class AccountService {
 public:
  using Clock = std::function<double()>;  // seconds; tokens' expiries are stored in its terms

  struct Settings {
    AccountRules rules;
    LoginLimiter::Settings limiter;
    PasswordHasher::Parameters hashing;
    int32_t hashThreads = 1;
    int64_t tokenLifetimeSeconds = 24 * 60 * 60;
  };

  enum class RegisterResult : uint8_t {
    Success,
    TooShortUsername,
    TooLongUsername,
    TooShortPassword,
    TooLongPassword,
    UsernameAlreadyExisted,
    Failed,
  };
  enum class LoginResult : uint8_t { Success, InvalidUsernameOrPassword, TooManyAttempts, TooLongPassword, Failed };
  struct LoginOutcome {
    LoginResult result = LoginResult::Failed;
    std::string userId;
    std::string accessToken;  // Success only: the token to hand to the client, never kept here
  };

  // `clock` defaults to the wall clock in seconds since 1970, which stored expiries outlive
  // restarts with; tests pass one they drive by hand.
  AccountService(AccountStore& store, Settings settings, Clock clock = {});
  ~AccountService();
  AccountService(const AccountService&) = delete;
  AccountService& operator=(const AccountService&) = delete;

  void Register(const std::string& username, std::string password, std::function<void(RegisterResult)> done);
  // `address` is where the attempt comes from, for the limiter.
  void Login(const std::string& username, std::string password, const std::string& address,
             std::function<void(const LoginOutcome&)> done);
  // Whether `token` is the user's current one and has not expired.
  bool ValidateToken(const std::string& userId, const std::string& token);
  // Revokes the user's token; false when there is no such user.
  bool Logout(const std::string& userId);

  // Answers every request whose hash has finished (and those refused before hashing).
  void Poll();
  // Requests still waiting for their answer.
  size_t Waiting() const { return continuations_.size() + ready_.size(); }

  static const char* Describe(RegisterResult result);
  static const char* Describe(LoginResult result);
  const Settings& Current() const { return settings_; }
  // The service's clock, in seconds.
  double Now() const { return clock_(); }
  LoginLimiter& Limiter() { return limiter_; }

 private:
  using Continuation = std::function<void(bool ok, std::string encoded)>;

  AccountStore& store_;
  Settings settings_;
  Clock clock_;
  LoginLimiter limiter_;
  std::unique_ptr<PasswordWorker> worker_;
  std::string unknownUserHash_;  // verified against when no user has the name
  std::unordered_map<uint64_t, Continuation> continuations_;
  std::vector<std::function<void()>> ready_;
};

}  // namespace Varkendel::MMO
