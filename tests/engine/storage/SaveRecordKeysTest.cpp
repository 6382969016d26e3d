#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/SaveStream.h"
#include "engine/util/Crc32.h"

namespace {

using Engine::SaveRecord;
using Engine::SaveStream;

struct KeyStyle {
  const char* name;
  std::function<std::string(size_t)> key;
};

// Short keys, list element keys, and long keys that differ only where the duplicate check's
// table does not look (so that it gives way to sorting).
const KeyStyle kStyles[] = {
    {"short", [](size_t i) { return "k" + std::to_string(i); }},
    {"list elements", [](size_t i) { return "nonEquipItems_[" + std::to_string(i) + "]"; }},
    {"long, alike at both ends and the middle",
     [](size_t i) {
       std::string digits = std::to_string(100000000 + i).substr(1);
       return "prefix__" + digits + std::string(16, '_') + "suffix__";
     }},
};
const size_t kSizes[] = {2, 9, 16, 17, 40, 2000};

SaveRecord WithKeys(const KeyStyle& style, size_t size) {
  SaveRecord r;
  for (size_t i = 0; i < size; ++i) r.AddInt32(style.key(i), static_cast<int32_t>(i));
  return r;
}

// The stream with `from`, a key of the file, spelled as `to` (same length), checksum mended.
std::vector<uint8_t> Respelled(std::vector<uint8_t> bytes, const std::string& from, const std::string& to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  std::copy(to.begin(), to.end(), at);
  const size_t end = bytes.size() - 5;
  const uint32_t crc = Engine::Crc32(std::span<const uint8_t>(bytes).subspan(0, end));
  for (int i = 0; i < 4; ++i) bytes[end + 1 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
  return bytes;
}

TEST(SaveRecordKeys, KeysPresentTwiceAreRefusedInRecordsOfEverySize) {
  for (const KeyStyle& style : kStyles) {
    for (const size_t size : kSizes) {
      SCOPED_TRACE(std::string(style.name) + ", " + std::to_string(size) + " entries");
      const SaveRecord unique = WithKeys(style, size);
      EXPECT_EQ(unique.DuplicateKey(), std::nullopt);
      const std::vector<uint8_t> bytes = SaveStream::Write(unique);
      EXPECT_EQ(SaveStream::Read(bytes).Size(), size);

      // The last key written again as the first: refused on writing; the same file crafted by
      // hand is refused on reading.
      SaveRecord twice = unique;
      twice.AddInt32(style.key(0), -1);
      EXPECT_EQ(twice.DuplicateKey(), style.key(0));
      EXPECT_THROW(SaveStream::Write(twice), Engine::SaveError);
      const std::string last = style.key(size - 1);
      const std::string first = style.key(0);
      if (last.size() == first.size()) {
        EXPECT_THROW(SaveStream::Read(Respelled(bytes, last, first)), Engine::SaveFormatError);
      }
    }
  }
}

TEST(SaveRecordKeys, LookUpsFindEveryKeyWhateverTheOrder) {
  const auto inOrder = [](size_t n) {
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    return order;
  };
  const auto reversed = [&](size_t n) {
    std::vector<size_t> order = inOrder(n);
    std::reverse(order.begin(), order.end());
    return order;
  };
  const auto everyOtherThenRest = [&](size_t n) {
    std::vector<size_t> order;
    for (size_t i = 0; i < n; i += 2) order.push_back(i);
    for (size_t i = 1; i < n; i += 2) order.push_back(i);
    return order;
  };
  const std::function<std::vector<size_t>(size_t)> orders[] = {inOrder, reversed, everyOtherThenRest};
  for (const size_t size : {size_t{5}, size_t{30}}) {
    const SaveRecord written = WithKeys(kStyles[1], size);
    const SaveRecord read = SaveStream::Read(SaveStream::Write(written));
    for (const SaveRecord* r : {&written, &read}) {
      for (const auto& order : orders) {
        const SaveRecord copy = *r;
        for (const size_t i : order(size)) {
          const std::string key = kStyles[1].key(i);
          SCOPED_TRACE(key);
          ASSERT_TRUE(copy.Has(key));  // asked twice: Has, then the getter
          EXPECT_EQ(copy.GetInt32(key), static_cast<int32_t>(i));
          EXPECT_EQ(copy.Find(kStyles[1].key(size + i)), nullptr);  // a key it has not
        }
      }
    }
  }
}

}  // namespace
