/*
 * Produces the values that stamp an app server's registration: a 32-bit time, and over it either
 * an MD5 digest turned into text or a keyed hex HMAC. The time goes into both forms as decimal
 * text, so a receiver can recompute them only with the very number that was sent. The raw MD5
 * bytes pass through the UTF-8 decoder here, which makes its replacement rules part of the hash:
 * change them and the two ends no longer agree. Both hash functions throw std::runtime_error when
 * OpenSSL reports failure.
 */
#include "mmo/messages/AppServerRegisterHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace Varkendel::MMO {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// How many bytes of `bytes` from `at` form a well-formed sequence (0 for a malformed subpart), and
// in `subpart` how many bytes the malformed subpart covers.
size_t WellFormedLength(std::span<const uint8_t> bytes, size_t at, size_t& subpart) {
  // `at` must be below bytes.size(); the loop in DecodeUtf8Replacing ensures it.
  const uint8_t lead = bytes[at];
  subpart = 1;
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  // C0 and C1 are left out because they could only encode ASCII in two bytes, which UTF-8 forbids.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte has a narrowed range: after E0 and F0 it bars overlong forms, after ED
    // the surrogates U+D800 to U+DFFF, after F4 anything above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;  // never a lead byte
  }
  for (size_t i = 1; i < length; ++i) {
    if (at + i >= bytes.size()) return 0;
    const uint8_t next = bytes[at + i];
    const uint8_t min = i == 1 ? low : 0x80;
    const uint8_t max = i == 1 ? high : 0xBF;
    if (next < min || next > max) return 0;
    // Counts the good bytes so far. For E2 82 41 the 82 sets it to 2 and the 41 fails, so E2 82
    // becomes one replacement and decoding resumes at 41.
    subpart = i + 1;
  }
  return length;
}

}  // namespace

std::string DecodeUtf8Replacing(std::span<const uint8_t> bytes) {
  std::string text;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t subpart = 1;
    const size_t length = WellFormedLength(bytes, at, subpart);
    if (length > 0) {
      text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
      at += length;
    } else {
      text += kReplacement;
      // `subpart` is at least 1, so the loop always advances.
      at += subpart;
    }
  }
  return text;
}

std::string AppServerRegisterHash(CentralServerPeerType peerType, int32_t time) {
  const std::string text = PeerTypeName(peerType) + std::to_string(time);
  std::array<uint8_t, 16> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size())
    throw std::runtime_error("MD5 digest is not available");
  // The text is 16 to 48 bytes long, since a replacement takes three bytes and may stand for a
  // single one.
  return DecodeUtf8Replacing(digest);
}

std::string AppServerRegisterHmac(const std::string& secret, const CentralServerPeerInfo& peerInfo, int32_t time) {
  if (secret.empty()) return {};
  const std::string text = PeerTypeName(peerInfo.peerType) + "\n" + std::to_string(time) + "\n" +
                           peerInfo.networkAddress + "\n" + std::to_string(peerInfo.networkPort) + "\n" +
                           peerInfo.extra + "\n";
  std::array<uint8_t, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const uint8_t*>(text.data()),
            text.size(), mac.data(), &length))
    throw std::runtime_error("HMAC-SHA256 is not available");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High nibble first: 0xAF gives "af", and the 32 bytes of SHA-256 give 64 lowercase
    // characters.
    hex.push_back(kHex[mac[i] >> 4]);
    hex.push_back(kHex[mac[i] & 0xF]);
  }
  return hex;
}

bool TextsEqualConstantTime(const std::string& a, const std::string& b) {
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

int32_t AppServerRegisterTime(int64_t millisecondsSinceYearOne) {
  // The unsigned steps keep the low 32 bits: 4294967296 becomes 0 and 2147483648 becomes
  // -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(millisecondsSinceYearOne)));
}

int32_t AppServerRegisterTimeNow() {
  // Milliseconds from the year 1 to 1970, as the ticks' calendar counts them.
  constexpr int64_t kUnixEpochMilliseconds = 62135596800000;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included: 3600 at UTC+1 adds 3600000 ms.
  const int64_t offsetMs = static_cast<int64_t>(local.tm_gmtoff) * 1000;
  const int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return AppServerRegisterTime(unixMs + offsetMs + kUnixEpochMilliseconds);
}

}  // namespace Varkendel::MMO
