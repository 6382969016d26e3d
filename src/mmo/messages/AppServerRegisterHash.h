#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "mmo/messages/MmoPeerRecords.h"

namespace Varkendel::MMO {

// The hash an app server sends with its registration: the MD5 digest of the peer type's name
// followed by the time in decimal ("MapServer1234"), its 16 bytes decoded as UTF-8 text. Both
// ends decode the same way: each maximal malformed subpart of the bytes (the longest start of a
// well-formed sequence, or one byte that starts none) becomes one U+FFFD. No secret enters it:
// it ties the time to the peer type and proves nothing of the sender.
std::string AppServerRegisterHash(CentralServerPeerType peerType, int32_t time);

// The signed form a deployment checks instead: the hex HMAC-SHA256, under the deployment's
// `secret`, of the peer type's name, the time, the address, the port and the extra, each ended by
// a newline. Empty when `secret` is empty.
std::string AppServerRegisterHmac(const std::string& secret, const CentralServerPeerInfo& peerInfo, int32_t time);
// Whether two texts are equal, in time that depends only on their lengths.
bool TextsEqualConstantTime(const std::string& a, const std::string& b);
// UTF-8 bytes with every maximal malformed subpart replaced by U+FFFD.
std::string DecodeUtf8Replacing(std::span<const uint8_t> bytes);

// The registration's time value: local date and time in milliseconds since the year 1, cut to
// its low 32 bits as a signed number (it wraps, so it may be negative).
int32_t AppServerRegisterTimeNow();
// The same value for a given count of milliseconds since the year 1.
int32_t AppServerRegisterTime(int64_t millisecondsSinceYearOne);

}  // namespace Varkendel::MMO
