/*
 * Pins the text hash to fixed values and checks conversion between UTF-8 and UTF-16, including
 * invalid input.
 */
#include <gtest/gtest.h>

#include "engine/core/TextHash.h"
#include "engine/core/Utf.h"

namespace Engine {
namespace {

TEST(TextHash, KnownValues) {
  struct Case {
    std::u16string text;
    int32_t hash;
  };
  const Case cases[] = {
      {u"", 371857150},
      {u"a", 372029373},
      {u"ab", 1093630535},
      {u"abc", 1099313834},
      {std::u16string(u"a\0b", 3), 372029373},  // stops at the 0 unit
  };
  for (const Case& c : cases) EXPECT_EQ(TextHash32(std::u16string_view(c.text)), c.hash);
  EXPECT_EQ(TextHash32(std::string_view("abc")), 1099313834);
}

TEST(TextHash, CharactersOutsideTheBasicPlaneHashAsTwoUnits) {
  const std::string utf8 = "x\xF0\x9F\x98\x80";  // x and U+1F600
  const std::u16string units = Utf8ToUtf16(utf8);
  ASSERT_EQ(units.size(), 3u);
  // 0x1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, go onto 0xD800 and its lower ten,
  // 0x200, onto 0xDC00.
  EXPECT_EQ(units[1], 0xD83D);
  EXPECT_EQ(units[2], 0xDE00);
  EXPECT_EQ(TextHash32(utf8), TextHash32(std::u16string_view(units)));
}

TEST(Utf, RoundTripsAndReplacesInvalidBytes) {
  const std::string text =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC \xF0\x9F\x9A\x97";
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  // The literal is split because a hex escape would take the following b as another digit.
  const std::u16string bad = Utf8ToUtf16(
      "a\xFF"
      "b\xE2\x82");
  // The stray 0xFF gives one replacement, the cut-off sequence one for each of its two bytes.
  EXPECT_EQ(bad, (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace Engine
