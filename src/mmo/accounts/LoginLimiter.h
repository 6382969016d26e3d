#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

namespace Varkendel::MMO {

// Caps login attempts per account and per address: within any `windowSeconds`, at most
// `maxAttempts` attempts on one account (however many addresses they come from) and on one
// address (however many accounts they name). An attempt counts when it starts, before its
// password is checked, so guesses waiting on the hash worker count too. A successful login clears
// its account's count; its address keeps its own. Times are seconds on the accounts' clock.
class LoginLimiter {
 public:
  struct Settings {
    int32_t maxAttempts = 5;
    double windowSeconds = 300;
    size_t maxTrackedKeys = 100000;  // beyond this the stalest keys are forgotten first
  };

  LoginLimiter() = default;
  explicit LoginLimiter(Settings settings) : settings_(settings) {}

  // Counts an attempt and says whether it may go on; a refused attempt is not counted.
  bool TryAttempt(const std::string& account, const std::string& address, double now);
  void Succeeded(const std::string& account);
  // Attempts counted against the key within the window ending at `now`.
  int32_t Attempts(const std::string& key, bool isAddress, double now);

 private:
  using Times = std::deque<double>;
  static void Expire(Times& times, double now, double window);
  void Trim(double now);

  Settings settings_;
  std::unordered_map<std::string, Times> accounts_;
  std::unordered_map<std::string, Times> addresses_;
};

}  // namespace Varkendel::MMO
