#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "engine/net/DecodeError.h"
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {
namespace {

using Engine::NetReader;
using Engine::NetWriter;
using B = std::vector<uint8_t>;

// Random, mutated and truncated buffers through the readers: each either fails with a decode
// error (that message alone) or gives a record whose own form reads back as the same record.
class CharacterNetFuzz : public CharacterNetTest {
 protected:
  std::mt19937 rng{20261226};  // fixed seed: a failure repeats
  int accepted = 0;
  int refused = 0;

  void TearDown() override {
    RecordProperty("accepted", accepted);
    RecordProperty("refused", refused);
  }

  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); }
  uint8_t AnyByte() { return static_cast<uint8_t>(Below(256)); }

  B Random(size_t maxLength) {
    B out(Below(maxLength + 1));
    for (uint8_t& b : out) b = AnyByte();
    return out;
  }

  B Mutate(B bytes) {
    const size_t edits = 1 + Below(4);
    for (size_t e = 0; e < edits && !bytes.empty(); ++e) {
      const size_t at = Below(bytes.size());
      switch (Below(4)) {
        case 0: bytes[at] = AnyByte(); break;
        case 1: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), AnyByte()); break;
        case 2: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
        default: bytes.resize(at); break;
      }
    }
    return bytes;
  }

  void CheckCharacter(const B& bytes) {
    std::unique_ptr<PlayerCharacterData> read;
    try {
      NetReader r(bytes);
      read = PlayerCharacterDataNetForm::DeserializeCharacterData(r);
    } catch (const Engine::DecodeError&) {
      ++refused;
      return;
    }
    ++accepted;
    NetWriter w;
    ASSERT_NO_THROW(PlayerCharacterDataNetForm::SerializeCharacterData(*read, w));
    const B again = Bytes(w);
    NetReader r2(again);
    const auto reread = PlayerCharacterDataNetForm::DeserializeCharacterData(r2);
    EXPECT_TRUE(r2.AtEnd());
    ExpectSameCharacter(*read, *reread);
    NetWriter w2;
    PlayerCharacterDataNetForm::SerializeCharacterData(*reread, w2);
    EXPECT_EQ(Bytes(w2), again);
  }

  void CheckItem(const B& bytes) {
    CharacterItem item;
    try {
      NetReader r(bytes);
      CharacterNetForm::Read(r, item);
    } catch (const Engine::DecodeError&) {
      ++refused;
      return;
    }
    ++accepted;
    // The owner flag came from the bytes; write the form that flag names.
    const bool owner = !bytes.empty() && bytes[0] != 0;
    NetWriter w;
    CharacterNetForm::Write(w, item, owner);
    CharacterItem again;
    NetReader r2(w.Bytes());
    CharacterNetForm::Read(r2, again);
    EXPECT_TRUE(r2.AtEnd());
    ExpectSameItem(item, again, "fuzzed item");
  }
};

TEST_F(CharacterNetFuzz, RandomBuffersNeverCrashTheCharacterReader) {
  for (int i = 0; i < 3000 && !HasFailure(); ++i) CheckCharacter(Random(200));
  EXPECT_GT(refused, 0);
}

TEST_F(CharacterNetFuzz, MutatedCharactersFailOrRoundTrip) {
  const B valid = [&] {
    NetWriter w;
    PlayerCharacterDataNetForm::SerializeCharacterData(*MakeFullCharacter(8, 3, 3, 3), w);
    return Bytes(w);
  }();
  for (int i = 0; i < 3000 && !HasFailure(); ++i) CheckCharacter(Mutate(valid));
  EXPECT_GT(accepted, 0);  // some mutations land in values and still read
  EXPECT_GT(refused, 0);
}

TEST_F(CharacterNetFuzz, EveryTruncationOfACharacterIsRefused) {
  NetWriter w;
  PlayerCharacterDataNetForm::SerializeCharacterData(*MakeFullCharacter(8), w);
  const B valid = Bytes(w);
  for (size_t n = 0; n < valid.size(); ++n)
    CheckCharacter(B(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n)));
  EXPECT_EQ(accepted, 0);
}

TEST_F(CharacterNetFuzz, ItemFormsFailOrRoundTrip) {
  const int32_t kinds[] = {sword, plate, wolf, potion, gem, 0, 1000};
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    B bytes = Random(40);
    // Aim the data id at a registered kind now and then, so the kind-dependent fields are read.
    if (bytes.size() > 14 && Below(2) == 0) {
      const bool owner = bytes[0] != 0;
      if (owner) {  // an 8-byte id, so the data id starts at byte 13
        bytes[1] = 8;
        bytes[2] = bytes[3] = bytes[4] = 0;
      }
      const size_t at = owner ? 13 : 1;
      NetWriter id;
      id.WritePackedInt(kinds[Below(7)]);
      bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
      bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), id.Data(), id.Data() + id.Length());
    }
    CheckItem(bytes);
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace CharacterNetTesting
