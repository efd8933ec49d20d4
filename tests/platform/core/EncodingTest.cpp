#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Encoding.h"

using namespace vek;

// The build compiles narrow literals to CP932: "盛" is 0x90 0xB7 in Shift-JIS and "ｱ"
// (half-width katakana) the single byte 0xB1.
TEST(Encoding, NarrowLiteralsAreCp932) {
  const char* kanji = "盛";
  ASSERT_EQ(std::strlen(kanji), 2u);
  EXPECT_EQ(static_cast<unsigned char>(kanji[0]), 0x90);
  EXPECT_EQ(static_cast<unsigned char>(kanji[1]), 0xB7);
  const char* kana = "ｱ";
  ASSERT_EQ(std::strlen(kana), 1u);
  EXPECT_EQ(static_cast<unsigned char>(kana[0]), 0xB1);
}

TEST(Encoding, RoundTripsProgramTexts) {
  // u8 literals stay UTF-8; the plain ones are CP932.
  struct Case { const char* cp932; const char8_t* utf8; };
  const Case cases[] = {
    {"盛土厚を %5.3lf～%6.3lf の範囲で入力してください。",
     u8"盛土厚を %5.3lf～%6.3lf の範囲で入力してください。"},
    {"ｺﾝｸﾘｰﾄ標準示方書(2002年)", u8"ｺﾝｸﾘｰﾄ標準示方書(2002年)"},
    {"Dravik(Ⅱ)", u8"Dravik(Ⅱ)"},
    {"Ｄ51", u8"Ｄ51"},
    {"", u8""},
  };
  for (const Case& c : cases) {
    std::string utf8(reinterpret_cast<const char*>(c.utf8));
    EXPECT_EQ(Cp932ToUtf8(c.cp932), utf8);
    EXPECT_EQ(Utf8ToCp932(utf8), c.cp932);
    EXPECT_EQ(Utf16ToCp932(Cp932ToUtf16(c.cp932)), c.cp932);
  }
  EXPECT_EQ(Cp932ToUtf16("～"), std::u16string(u"\uFF5E"));
}

TEST(Encoding, BadBytesAreReplacedNotFatal) {
  // A lone lead byte at the end and a character CP932 lacks.
  EXPECT_EQ(Cp932ToUtf8("A\x81"), "A\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToCp932("x\xF0\x9F\x98\x80y"), "x?y");  // an emoji
}

TEST(Encoding, LeadBytes) {
  struct Case { unsigned char c; bool lead; };
  const Case cases[] = {{0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true}, {0xA0, false},
                        {0xB1, false}, {0xDF, false}, {0xE0, true}, {0xFC, true}, {0xFD, false}};
  for (const Case& c : cases) EXPECT_EQ(IsLeadByte(c.c), c.lead) << int(c.c);
}

TEST(Encoding, CutNeverSplitsADoubleByteCharacter) {
  // 49 ASCII bytes then a kanji: a cut at 50 bytes must drop the whole kanji.
  std::string s(49, 'a');
  s += "漢";
  EXPECT_EQ(CutToBytes(s, 50), std::string(49, 'a'));
  EXPECT_EQ(CutToBytes(s, 51), s);
  // Half-width katakana are single bytes and may end the cut.
  EXPECT_EQ(CutToBytes("ｱｲｳ", 2), "ｱｲ");
  EXPECT_EQ(CutToBytes("漢字", 3), "漢");
  EXPECT_EQ(CutToBytes("漢字", 0), "");

  char buffer[51];
  std::memset(buffer, 'x', sizeof buffer);
  CopyToBuffer(buffer, sizeof buffer, s);
  EXPECT_EQ(std::string(buffer), std::string(49, 'a'));
  EXPECT_EQ(buffer[49], '\0');
  EXPECT_EQ(buffer[50], '\0');
}

namespace vek {
namespace {

// File-system names (UTF-8) through the program's CP932 paths and back: whatever CP932 holds
// stays CP932, every other character comes back byte for byte.
TEST(Encoding, PathsKeepEveryCharacter) {
  const char* const names[] = {
      "/home/u/caf\xC3\xA9/x.dvs",               // é, not in CP932
      "/data/\xE7\x9B\x9B\xE5\x9C\x9F.dvs",      // 盛土, in CP932
      "/a/\xF0\x9F\x98\x80/\xE2\x82\xAC",        // an emoji and the euro sign
      "/a/\xEE\x80\x80",                         // U+E000, the user-defined area itself
      "/a/bad\xFF\xC3.dvs",                      // bytes that are no UTF-8
      "plain/ascii.dvs",
  };
  for (const char* name : names) {
    const std::string cp = Utf8PathToCp932(name);
    EXPECT_EQ(Cp932PathToUtf8(cp), name) << name;
  }
  // CP932 characters stay as they are; the others are marked.
  EXPECT_EQ(Utf8PathToCp932("/data/\xE7\x9B\x9B\xE5\x9C\x9F.dvs"), "/data/盛土.dvs");
  EXPECT_FALSE(HasForeignPathChars("/data/盛土.dvs"));
  EXPECT_TRUE(HasForeignPathChars(Utf8PathToCp932("/home/u/caf\xC3\xA9/x.dvs")));
  // A marked path is still a well-formed CP932 text: cutting it never splits a character.
  const std::string cp = Utf8PathToCp932("caf\xC3\xA9");
  EXPECT_EQ(cp.size(), 3u + 4u);
  EXPECT_EQ(CutLength(cp, 6), 5u);
}

}  // namespace
}  // namespace vek

// A text quoted in a message shows what does not print as its code, never as "?" or as the
// replacement character a conversion would give: control characters, bytes that are no CP932
// character (0x80, 0xA0, 0xFD-0xFF), a lead byte without its trail, a two-byte code no
// character has and a user-defined character.  Printable characters of every width stay.
TEST(Encoding, UnprintableCharactersAreShownAsTheirCodes) {
  struct Case {
    std::string text, shown;
  } const cases[] = {
      {"剛域寸法 ｱ ~\\ Ⅱ", "剛域寸法 ｱ ~\\ Ⅱ"},
      {"24.5\x1A", "24.5<0x1A>"},
      {std::string("a\0b", 3), "a<0x00>b"},
      {"\tx\x7F", "<0x09>x<0x7F>"},
      {"\x80\xA0\xFD\xFE\xFF", "<0x80><0xA0><0xFD><0xFE><0xFF>"},
      {"剛\x88", "剛<0x88>"},             // a lead byte that ends the text
      {"\x88\x0A" "1", "<0x88><0x0A>1"},  // a lead byte before a byte no trail can be
      {"\x85\x40", "<0x8540>"},           // a row CP932 leaves empty
      {"\xF0\x40", "<0xF040>"},           // the user-defined area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(WithCodesForUnprintable(c.text), c.shown);
  }
}
