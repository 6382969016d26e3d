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

// UTF-8 bytes with every maximal malformed subpart replaced by U+FFFD.
std::string DecodeUtf8Replacing(std::span<const uint8_t> bytes);

// The registration's time value: local date and time in milliseconds since the year 1, cut to
// its low 32 bits as a signed number (it wraps, so it may be negative).
int32_t AppServerRegisterTimeNow();
// The same value for a given count of milliseconds since the year 1.
int32_t AppServerRegisterTime(int64_t millisecondsSinceYearOne);

}  // namespace Varkendel::MMO
