/*
 * Tests CTextEdit, an edit field whose printf-style "%Ns" format limits its text to N bytes of
 * CP932 text. Each test builds a NameDialog, which attaches the field in OnInitDialog, and shows
 * it. The Type helper then loads a text, puts the caret after its last character and types, so
 * each case reads as text plus typed gives result. Other tests cover typing over a selection,
 * CheckLength and its warning box, blank trimming when the focus leaves, and how Enter and Escape
 * act.
 */
#include "ui/CTextEdit.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/CBaseDlg.h"

namespace vek {
namespace {

enum : int { kCTextEditIdName = 1001, kIdOther = 1002 };

const ControlTemplate kCTextEditControls[] = {
    {kCTextEditIdName, ControlKind::Edit, "", 0, 7, 7, 120, 12},
    {kIdOther, ControlKind::Edit, "", 0, 7, 25, 120, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 80, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 80, 50, 14},
};
const DialogTemplate kCTextEditTemplate{"荷重ケース", 220, 100, "ＭＳ ゴシック", 9, 0, kCTextEditControls};

class NameDialog : public CBaseDlg {
 public:
  NameDialog() : CBaseDlg(kCTextEditTemplate, nullptr) {}
  CTextEdit name;

 protected:
  void OnInitDialog() override {
    CBaseDlg::OnInitDialog();
    name.Attach(*this, kCTextEditIdName);
  }
};

class CTextEditTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    d = std::make_unique<NameDialog>();
    d->Create();
    d->ShowWindow(true);
  }
  // Destroys the dialog first, so the base teardown runs with no window from this test still open.
  void TearDown() override {
    d.reset();
    test::UiTest::TearDown();
  }
  // Loads text under format and focuses the field. The selection starts at the character count of
  // text, not its byte count, so typed goes in after the last character. For example, "頂版" gives
  // 2, not 4.
  std::string Type(const char* format, const std::string& text, const std::string& typed) {
    d->name.SetText(text.c_str(), format);
    d->SetFocusItem(kCTextEditIdName);
    d->SetItemSelection(kCTextEditIdName, static_cast<int>(Cp932Chars(text)), -1);
    d->TypeText(typed);
    return d->name.GetText();
  }
  // Counts the characters in a CP932 byte string. A lead byte of 0x81 to 0x9F, or 0xE0 and above,
  // takes two bytes, and any other byte takes one. For "abcd漢" the loop steps over a, b, c and d,
  // then over the two-byte kanji: 5 characters in 6 bytes. A lone lead byte at the end still
  // counts as one character.
  static std::size_t Cp932Chars(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) i += (static_cast<unsigned char>(s[i]) >= 0x81 && static_cast<unsigned char>(s[i]) <= 0x9F) || static_cast<unsigned char>(s[i]) >= 0xE0 ? 2 : 1;
    return n;
  }
  std::unique_ptr<NameDialog> d;
};

// Each case types after the whole text under an N-byte limit. Under %6s, "abcde" leaves one byte,
// which a two-byte kanji does not fit, so the kanji is dropped rather than half kept. Under %21s,
// ten kanji use 20 bytes, and the eleventh would need 22.
TEST_F(CTextEditTest, ByteLimitNeverSplitsACharacter) {
  struct Case {
    const char* format;
    const char* text;
    const char* typed;
    const char* expected;
  } cases[] = {
      {"%6s", "abcde", "1", "abcde1"},      // the last byte takes a digit
      {"%6s", "abcde", "f", "abcdef"},      // and a letter
      {"%6s", "abcde", "ｶ", "abcdeｶ"},      // and a half-width katakana (one byte)
      {"%6s", "abcde", "漢", "abcde"},      // but not a kanji (two bytes)
      {"%6s", "abcd", "漢", "abcd漢"},      // two bytes left: the kanji fits
      {"%6s", "abcdef", "g", "abcdef"},     // full
      {"%6s", "ｶﾙﾊﾞｰ", "ﾄ", "ｶﾙﾊﾞｰﾄ"},       // six half-width katakana are six bytes
      {"%6s", "頂版", "側", "頂版側"},
      {"%6s", "頂版側", "a", "頂版側"},
      {"%1s", "", "漢", ""},                // one byte never holds a kanji
      {"%1s", "", "a", "a"},
      {"%21s", "", "盛土厚さの検討ケース１２３", "盛土厚さの検討ケース"},  // 10 kanji = 20 bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Type(c.format, c.text, c.typed), c.expected) << c.format << " " << c.text << " + " << c.typed;
  }
}

TEST_F(CTextEditTest, TypingOverASelectionCountsTheReplacedBytes) {
  d->name.SetText("頂版側", "%6s");
  d->SetFocusItem(kCTextEditIdName);
  // The selection is counted in characters, so 2..3 covers the third kanji. Its two bytes are
  // freed, and the new kanji fits the 6-byte limit again.
  d->SetItemSelection(kCTextEditIdName, 2, 3);  // the last kanji
  d->TypeText("壁");
  EXPECT_EQ(d->name.GetText(), "頂版壁");
}

TEST_F(CTextEditTest, CheckLengthReportsATextMadeTooLong) {
  d->name.SetText("", "%21s");
  // SetItemText writes past the typing limit, as a paste does, which is how a text too long for
  // the format reaches CheckLength.
  d->SetItemText(kCTextEditIdName, "123456789012345678901234567890");  // pasted: 30 bytes
  EXPECT_EQ(d->name.GetText(), "123456789012345678901234567890");
  // With no name, CheckLength reports the overlong text only through its return value. Given a
  // name, it also shows an OK warning box that states the limit.
  EXPECT_EQ(d->name.CheckLength(nullptr), 0);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(d->name.CheckLength("名称"), 0);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "文字列を 21 文字以内で入力してください。");
  EXPECT_EQ(boxes->Shown()[0].flags, kBoxOk | kBoxIconWarning);
  d->SetItemText(kCTextEditIdName, "123456789012345678901");
  EXPECT_EQ(d->name.CheckLength("名称"), 1);
}

TEST_F(CTextEditTest, LeadingBlanksGoWhenTheFocusLeaves) {
  d->name.SetText("", "%50s");
  d->SetFocusItem(kCTextEditIdName);
  d->SetItemText(kCTextEditIdName, "   左側壁");
  d->SetFocusItem(kIdOther);
  EXPECT_EQ(d->ItemText(kCTextEditIdName), "左側壁");
}

TEST_F(CTextEditTest, EnterAndEscapePostTheDialogsCommands) {
  d->name.SetText("a", "%50s");
  d->SetFocusItem(kCTextEditIdName);
  d->PressKey(kKeyEscape);
  EXPECT_FALSE(d->HasEnded());  // posted: runs after the key
  // Escape posts the cancel command, so the dialog ends only once the posted messages are
  // dispatched.
  DispatchPostedMessages();
  EXPECT_EQ(d->Result(), kIdCancel);

  // A second dialog, left at its initial state, checks that Enter in the field ends the dialog
  // with the OK command.
  NameDialog d2;
  d2.Create();
  d2.ShowWindow(true);
  d2.SetFocusItem(kCTextEditIdName);
  d2.PressKey(kKeyReturn);
  DispatchPostedMessages();
  EXPECT_TRUE(d2.HasEnded());
  EXPECT_EQ(d2.Result(), kIdOk);
}

TEST_F(CTextEditTest, EnterMovesOnWhenTheProfileSaysSo) {
  // With the profile's enterbutton set to 1, Enter moves the focus to the next control instead of
  // ending the dialog.
  WriteProfileInt("Ini", "enterbutton", 1);
  d->SetFocusItem(kCTextEditIdName);
  d->PressKey(kKeyReturn);
  DispatchPostedMessages();
  EXPECT_FALSE(d->HasEnded());
  EXPECT_EQ(d->FocusItem(), kIdOther);
}

}  // namespace
}  // namespace vek
