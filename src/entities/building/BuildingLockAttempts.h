#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Varkendel {

// The wrong passwords each player gave one locked piece, on the server: after the fifth in a row
// the player's further attempts on the piece are ignored for 30 s of real time. A right password
// forgets the player's count.
class BuildingLockAttempts {
 public:
  static constexpr int kMaxWrongPasswords = 5;
  static constexpr double kLockoutSeconds = 30;
  // The longest lock password the server takes.
  static constexpr size_t kMaxPasswordLength = 6;
  // Whether the password has at most kMaxPasswordLength characters (UTF-8 code points).
  static bool FitsLength(const std::string& password);

  // Whether the player's attempts are ignored at `now` (seconds of real time).
  bool IsLockedOut(const std::string& characterId, double now) const;
  void RecordWrong(const std::string& characterId, double now);
  void RecordRight(const std::string& characterId) { entries_.erase(characterId); }

 private:
  struct Entry {
    int wrong = 0;
    double lockedUntil = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace Varkendel
