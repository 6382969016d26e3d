#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "mmo/messages/AppServerRegisterHash.h"
#include "mmo/messages/MmoAppServerMessages.h"

namespace Varkendel::MMO {
namespace {

std::vector<uint8_t> Hex(const std::string& hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string HexOf(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// The hash as a peer of another build computes it: MD5 of the type's name and the decimal time,
// every maximal malformed subpart of the digest replaced by U+FFFD (ef bf bd in UTF-8).
TEST(AppServerRegisterHash, MatchesTheDigestDecodedByMaximalSubparts) {
  struct Case {
    CentralServerPeerType type;
    int32_t time;
    std::string utf8Hex;
  };
  const std::vector<Case> cases = {
      {CentralServerPeerType::MapServer, 1234, "311cefbfbd67efbfbdc58e67efbfbdefbfbd790d47efbfbd5a"},
      {CentralServerPeerType::Chat, -5, "efbfbd5c217defbfbd68efbfbdefbfbd5210df9732efbfbdefbfbd69"},
      // e4 before ed is one subpart; ed 8a 81 is a well-formed sequence kept as it is.
      {CentralServerPeerType::MapSpawnServer, 0, "3217efbfbded8a81efbfbd74294e412602efbfbdefbfbdefbfbd"},
      {CentralServerPeerType::InstanceMapServer, 2147483647, "6defbfbd064739efbfbdc7b32115efbfbd4c19007233"},
      // A type without a name hashes its number: "7" then "99".
      {static_cast<CentralServerPeerType>(7), 99, "28267aefbfbd48efbfbdefbfbd07efbfbdefbfbd53c3a8efbfbdefbfbdefbfbd"},
  };
  for (const Case& c : cases) EXPECT_EQ(HexOf(AppServerRegisterHash(c.type, c.time)), c.utf8Hex) << c.time;
}

TEST(AppServerRegisterHash, DecodingReplacesEachMaximalMalformedSubpartOnce) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"e0a041", "efbfbd41"},                    // a truncated sequence is one subpart
      {"f09f98", "efbfbd"},                      // cut at the end
      {"c080", "efbfbdefbfbd"},                  // an overlong lead starts nothing
      {"eda080", "efbfbdefbfbdefbfbd"},          // a surrogate is three
      {"f4908080", "efbfbdefbfbdefbfbdefbfbd"},  // past U+10FFFF
      {"41e282ac", "41e282ac"},                  // well-formed text is kept
      {"f09f9880", "f09f9880"},
  };
  for (const Case& c : cases) EXPECT_EQ(HexOf(DecodeUtf8Replacing(Hex(c.in))), c.out) << c.in;
}

TEST(AppServerRegisterHash, TimeValueKeepsTheLowBitsAndGoesNegative) {
  EXPECT_EQ(AppServerRegisterTime(1234), 1234);
  EXPECT_EQ(AppServerRegisterTime(0x80000000LL), INT32_MIN);
  EXPECT_EQ(AppServerRegisterTime(0x1FFFFFFFFLL), -1);
  // Today's value: milliseconds since the year 1, cut to 32 bits (a wrap every 49.7 days).
  const int32_t now = AppServerRegisterTimeNow();
  EXPECT_EQ(HexOf(AppServerRegisterHash(CentralServerPeerType::Chat, now)),
            HexOf(AppServerRegisterHash(CentralServerPeerType::Chat, now)));
}

TEST(AppServerRegisterHash, RegistrationCarriesATimeAndHashTheReceiverValidates) {
  RequestAppServerRegisterMessage sent;
  sent.peerInfo = {5, CentralServerPeerType::MapServer, "127.0.0.1", 8000, "Meadow"};
  sent.time = 1;
  sent.hash = "set before";
  Engine::NetWriter w;
  sent.SerializeData(w);
  EXPECT_NE(sent.hash, "set before");  // replaced at writing

  RequestAppServerRegisterMessage received;
  Engine::NetReader r(std::span<const uint8_t>(w.Data(), w.Length()));
  received.DeserializeData(r);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(received.time, sent.time);
  EXPECT_EQ(received.peerInfo.extra, "Meadow");
  EXPECT_EQ(received.peerInfo.connectionId, 0);  // never sent
  EXPECT_TRUE(received.ValidateHash());

  RequestAppServerRegisterMessage tampered = received;
  tampered.peerInfo.peerType = CentralServerPeerType::Chat;
  EXPECT_FALSE(tampered.ValidateHash());
  tampered = received;
  tampered.hash.clear();
  EXPECT_FALSE(tampered.ValidateHash());
}

}  // namespace
}  // namespace Varkendel::MMO
