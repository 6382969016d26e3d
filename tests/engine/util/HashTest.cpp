/*
 * Checks the MD5 and CRC-32 helpers against published digests, and that a CRC can be computed in
 * pieces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Crc32.h"
#include "engine/util/Md5.h"

namespace {

TEST(Md5Hex, KnownDigests) {
  // RFC 1321 test suite, plus a text outside ASCII (its UTF-8 bytes are hashed).
  EXPECT_EQ(Engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Engine::Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Engine::Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(Engine::Md5Hex("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // "é"
}

// Views the characters without copying them, so the span must not outlive the text behind s.
std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST(Crc32, KnownValuesAndContinuation) {
  EXPECT_EQ(Engine::Crc32(Bytes("")), 0u);
  EXPECT_EQ(Engine::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Engine::Crc32(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  const std::string_view text = "The quick brown fox jumps over the lazy dog";
  // Cuts the text at each position, both ends included, and passes the head's CRC as the start
  // value for the tail. At cut 0 the head is empty and its CRC is 0.
  for (size_t cut = 0; cut <= text.size(); ++cut)
    EXPECT_EQ(Engine::Crc32(Bytes(text.substr(cut)), Engine::Crc32(Bytes(text.substr(0, cut)))), 0x414FA339u);
}

}  // namespace
