#include "ui/CNumEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CStatusDlg.h"
#include "ui/UiMessages.h"

namespace vek {
namespace {

enum : int { kIdA = 1001, kIdB = 1002, kIdC = 1003, kIdSpin = 1004 };

const ControlTemplate kCNumEditControls[] = {
    {kIdA, ControlKind::Edit, "", 0, 7, 7, 60, 12},
    {kIdB, ControlKind::Edit, "", 0, 7, 25, 60, 12},
    {kIdC, ControlKind::Edit, "", 0, 7, 43, 40, 12},
    {kIdSpin, ControlKind::Spin, "", 0, 47, 43, 10, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 80, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 80, 50, 14},
};
const DialogTemplate kCNumEditTemplate{"土被り", 220, 100, "ＭＳ ゴシック", 9, 0, kCNumEditControls};

class NumDialog : public CStatusDlg {
 public:
  NumDialog() : CStatusDlg(kCNumEditTemplate, nullptr) {}
  CNumEdit a, b, c;
  CNumSpin spin;
  std::vector<std::string> log;

 protected:
  void OnInitDialog() override {
    CStatusDlg::OnInitDialog();
    a.Attach(*this, kIdA);
    b.Attach(*this, kIdB);
    c.Attach(*this, kIdC);
    spin.Attach(*this, kIdSpin);
  }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t w, std::intptr_t l) override {
    if (msg == UM_EDITLEAVE) log.push_back("leave " + std::to_string(w) + " " + std::to_string(l));
    if (msg == UM_FOCUSHINT) log.push_back("hint " + std::to_string(w));
    return CStatusDlg::OnMessage(msg, w, l);
  }
  void OnCommand(int id, int code) override {
    log.push_back("command " + std::to_string(id));
    CStatusDlg::OnCommand(id, code);
  }
};

class CNumEditTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    d = std::make_unique<NumDialog>();
    d->Create();
    d->ShowWindow(true);
  }
  void TearDown() override {
    d.reset();
    test::UiTest::TearDown();
  }
  // Puts text into edit A with the caret (or selection [s, e)) and types keys.
  std::string Type(const std::string& text, int s, int e, const std::string& keys) {
    d->SetFocusItem(kIdA);
    d->SetItemText(kIdA, text);
    d->SetItemSelection(kIdA, s, e);
    d->TypeText(keys);
    return d->ItemText(kIdA);
  }
  std::unique_ptr<NumDialog> d;
};

TEST_F(CNumEditTest, KeyFilterFollowsTheFormat) {
  struct Case {
    const char* format;
    bool real;
    double min, max;
    const char* text;
    int s, e;  // selection before typing; -1 for the end of the text
    const char* typed;
    const char* expected;
  } cases[] = {
      // "%6.2lf": without a point only the whole part fits (6 - 2 - 1 = 3 characters).
      {"%6.2lf", true, 0, 100, "", 0, 0, "12345", "123"},
      {"%6.2lf", true, 0, 100, "123", -1, -1, ".456", "123.45"},  // 2 decimals at most
      {"%6.2lf", true, 0, 100, "1.5", -1, -1, ".", "1.5"},        // a second point
      {"%6.2lf", true, 0, 100, "1.5", 0, -1, ".", "."},           // the selection holds the point
      {"%6.2lf", true, 0, 100, "", 0, 0, "-1", "1"},              // no negative values
      {"%6.2lf", true, -50, 50, "", 0, 0, "-12.5", "-12.5"},
      {"%3d", false, 1, 14, "", 0, 0, "1.5", "15"},              // no point in an integer
      {"%3d", false, 1, 14, "", 0, 0, "-", ""},
      {"%3d", false, -10, 10, "", 0, 0, "-123", "-123"},         // the sign takes no width
      {"%3d", false, -10, 10, "5", -1, -1, "-", "5"},            // '-' only at the start
      {"%3d", false, -10, 10, "-5", 0, 0, "1", "-5"},            // nothing before the sign
      {"%3d", false, 0, 999, "", 0, 0, "a1b2c34", "123"},        // letters never
      {"%d", false, 0, 2000000000, "", 0, 0, "1234567890", "1234567890"},  // width 99
      {"%.2f", true, 0, 100, "", 0, 0, "1.123456789", "1.123456789"},  // 10 decimals
      {"%.3lf", true, 0, 100, "", 0, 0, "12.3456", "12.345"},    // no width: free whole part
      {"+.3f", true, -5, 5, "", 0, 0, "-1.5", "1.5"},            // '+': values >= 0 only
  };
  for (const auto& c : cases) {
    if (c.real)
      d->a.SetDouble(0, c.format, c.min, c.max, "土被り");
    else
      d->a.SetInt(0, c.format, static_cast<int>(c.min), static_cast<int>(c.max), "土被り");
    std::string text = c.text;
    int e = c.e < 0 ? static_cast<int>(text.size()) : c.e;
    int s = c.s < 0 ? static_cast<int>(text.size()) : c.s;
    EXPECT_EQ(Type(text, s, e, c.typed), c.expected) << c.format << " '" << c.text << "' + " << c.typed;
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CNumEditTest, WidthAndDecimalsFromTheFormat) {
  struct Case {
    const char* format;
    int width, decimals;
  } cases[] = {{"%6.2lf", 6, 2}, {"%5.3lf", 5, 3}, {"%lf", 99, 10}, {"%.2f", 99, 10}, {"%.3lf", 99, 3}};
  for (const auto& c : cases) {
    d->a.SetDouble(1, c.format, 0, 10, nullptr);
    EXPECT_EQ(d->a.Width(), c.width) << c.format;
    EXPECT_EQ(d->a.Decimals(), c.decimals) << c.format;
  }
  d->a.SetInt(1, "%d", 0, 9, nullptr);
  EXPECT_EQ(d->a.Width(), 99);
  d->a.SetInt(1, "%5d", 0, 9, nullptr);
  EXPECT_EQ(d->a.Width(), 5);
}

TEST_F(CNumEditTest, RangeMessagesKeepTheFieldWidthsOfTheFormat) {
  struct Case {
    const char* format;
    bool real;
    double min, max;
    const char* message;
  } cases[] = {
      {"%6.2lf", true, 0, 100, "  0.00～100.00の範囲で入力してください。"},
      {"%3d", false, 1, 14, "  1～ 14の範囲で入力してください。"},
      // One allowable stress in both unit systems: 0.1 to 30 N/mm2, 1 to 300 kgf/cm2.
      {"%5.1lf", true, 0.1, 30, "  0.1～ 30.0の範囲で入力してください。"},
      {"%5.0lf", true, 1, 300, "    1～  300の範囲で入力してください。"},
      // A cover depth of 0 to 20 m in either system.
      {"%5.3lf", true, 0, 20, "0.000～20.000の範囲で入力してください。"},
  };
  for (const auto& c : cases) {
    if (c.real)
      d->a.SetDouble(c.max + 1, c.format, c.min, c.max, "土被り");
    else
      d->a.SetInt(static_cast<int>(c.max) + 1, c.format, static_cast<int>(c.min), static_cast<int>(c.max), "土被り");
    boxes->Clear();
    EXPECT_EQ(d->a.Validate("土被り"), 0);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, c.message) << c.format;
    EXPECT_EQ(boxes->Shown()[0].caption, "土被り");
    EXPECT_EQ(boxes->Shown()[0].flags, kBoxOk | kBoxIconWarning);
  }
}

TEST_F(CNumEditTest, RealRangeAllowsOneHundredMillionthOfSlack) {
  struct Case {
    double value;
    int valid;
  } cases[] = {{100.0, 1}, {100.000000005, 1}, {100.00000002, 0}, {-0.000000005, 1}, {-0.00000002, 0}};
  for (const auto& c : cases) {
    d->a.SetDouble(c.value, "%13.9lf", 0, 100, nullptr);
    EXPECT_EQ(d->a.Validate(nullptr), c.valid) << c.value;
  }
  EXPECT_TRUE(boxes->Shown().empty());  // no caption: silent
}

TEST_F(CNumEditTest, BadFormatsAreRefusedAndKeepTheValue) {
  d->a.SetInt(7, "%3d", 0, 10, nullptr);
  d->a.SetInt(9, "%5s", 0, 10, nullptr);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "format error (int)");
  EXPECT_EQ(d->a.GetInt(), 7);
  d->a.SetDouble(1.5, "%6.2lf %s", 0, 10, nullptr);  // a second conversion
  EXPECT_EQ(boxes->LastText(), "format error (double)");
}

TEST_F(CNumEditTest, ValuesAreNeverPrintedThroughAFormatOfAnotherKind) {
  // After a refused format the edit keeps showing numbers, through a plain format.
  d->a.SetInt(7, "%3d", 0, 10, nullptr);
  d->a.SetInt(9, "%5s", 0, 10, nullptr);
  d->a.SetIntValue(3);
  EXPECT_EQ(d->ItemText(kIdA), "3");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "4");
  d->SetFocusItem(kIdB);  // leaving reformats the text
  EXPECT_EQ(d->ItemText(kIdA), "4");
  // An integer given to a real edit, and a real given to an integer edit, are printed in
  // the edit's own format.
  d->b.SetDouble(1.5, "%6.2lf", 0, 10, nullptr);
  d->b.SetIntValue(3);
  EXPECT_EQ(d->ItemText(kIdB), "3.00");
  d->c.SetInt(1, "%3d", 0, 10, nullptr);
  d->c.SetDoubleValue(4.7);
  EXPECT_EQ(d->ItemText(kIdC), "4");  // truncated, as atoi would read it
  d->c.SetDoubleValue(1e20);
  EXPECT_EQ(d->ItemText(kIdC), "2147483647");
}

TEST_F(CNumEditTest, OutOfRangeTextIsDrawnRed) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(0, 0, 0));
  d->SetFocusItem(kIdA);
  d->SetItemSelection(kIdA, 1, 1);
  d->TypeText("0");  // 50
  EXPECT_EQ(d->ItemText(kIdA), "50");
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(255, 0, 0));
  d->a.SetIntValue(14);
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(0, 0, 0));
}

TEST_F(CNumEditTest, DisabledAndReadOnlyFieldsKeepTheNormalColour) {
  d->a.SetInt(0, "%3d", 1, 14, nullptr);  // out of range
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(255, 0, 0));
  d->EnableItem(kIdA, false);
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(0, 0, 0));
  d->a.SetIntValue(20);
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(0, 0, 0));
  d->EnableItem(kIdA, true);
  EXPECT_EQ(d->ItemTextColour(kIdA), Rgb(255, 0, 0));
  d->SetItemReadOnly(kIdB, true);
  d->b.SetDouble(-1, "%6.2lf", 0, 100, nullptr);
  EXPECT_EQ(d->ItemTextColour(kIdB), Rgb(0, 0, 0));
}

TEST_F(CNumEditTest, LeavingByMouseChecksAfterTheFocusChangeAndReturnsTheFocus) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->b.SetInt(3, "%3d", 1, 14, "土被り");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "15");
  d->ClickItem(kIdB);
  // Nothing is checked inside the focus change itself.
  EXPECT_EQ(d->FocusItem(), kIdB);
  EXPECT_TRUE(boxes->Shown().empty());
  DispatchPostedMessages();
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->LastText(), "  1～ 14の範囲で入力してください。");
  EXPECT_EQ(d->FocusItem(), kIdA);
}

TEST_F(CNumEditTest, TwoInvalidFieldsDoNotPullTheFocusToAndFro) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->b.SetInt(3, "%3d", 1, 14, "土被り");
  d->SetItemText(kIdB, "99");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "15");
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  DispatchPostedMessages();
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(d->FocusItem(), kIdA);
}

TEST_F(CNumEditTest, TabChecksAtOnceAndKeepsTheFocus) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "0");
  d->PressKey(kKeyTab);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(d->FocusItem(), kIdA);
  DispatchPostedMessages();
  EXPECT_EQ(boxes->Shown().size(), 1u);  // not a second time
}

TEST_F(CNumEditTest, AClickAwayAfterARefusedTabOrAClearingDeleteStillChecks) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->b.SetInt(3, "%3d", 1, 14, "土被り");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "0");
  d->PressKey(kKeyTab);  // refused: first message
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  EXPECT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(d->FocusItem(), kIdA);

  d->a.SetIntValue(5);
  d->c.SetInt(5, "%3d", 1, 14, "土被り", 1);
  d->SetFocusItem(kIdC);
  d->SetItemSelection(kIdC, 0, 0);
  d->PressKey(kKeyDelete);  // clears the field; 0 is out of range when it is left
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  EXPECT_EQ(boxes->Shown().size(), 3u);
  EXPECT_EQ(d->FocusItem(), kIdC);
  EXPECT_EQ(d->ItemText(kIdC), "0");
}

TEST_F(CNumEditTest, TabOnAValidValuePostsTheLeaveNotificationWithoutASecondCheck) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->SetFocusItem(kIdA);
  d->log.clear();
  d->PressKey(kKeyTab);
  EXPECT_EQ(d->FocusItem(), kIdB);
  DispatchPostedMessages();
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_NE(std::find(d->log.begin(), d->log.end(), "leave 1001 1002"), d->log.end());
}

TEST_F(CNumEditTest, WithoutCaptionTheDialogDecidesOnTheLeaveNotification) {
  d->a.SetInt(50, "%3d", 1, 14, "");
  d->SetFocusItem(kIdA);
  d->log.clear();
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(d->log.front(), "hint 1002");  // B's focus hint comes first: the leave is posted
  EXPECT_NE(std::find(d->log.begin(), d->log.end(), "leave 1001 1002"), d->log.end());
  d->a.SetLeaveNotify(0);
  d->log.clear();
  d->ClickItem(kIdA);
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  EXPECT_EQ(std::find(d->log.begin(), d->log.end(), "leave 1001 1002"), d->log.end());
}

TEST_F(CNumEditTest, LeavingForCancelOrByEscapeNeverChecks) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "99");
  d->PressKey(kKeyEscape);
  DispatchPostedMessages();
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdCancel);
}

TEST_F(CNumEditTest, ClearedFieldShowsZeroInItsFormatWhenLeft) {
  d->a.SetDouble(12.5, "%6.2lf", 0, 100, "土被り");
  d->SetFocusItem(kIdA);
  d->SetItemText(kIdA, "");
  d->ClickItem(kIdB);
  DispatchPostedMessages();
  EXPECT_EQ(d->ItemText(kIdA), "0.00");
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(CNumEditTest, EnterPressesOkOrMovesOnByProfile) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  WriteProfileInt("Ini", "enterbutton", 1);
  d->SetFocusItem(kIdA);
  d->PressKey(kKeyReturn);
  EXPECT_EQ(d->FocusItem(), kIdB);
  EXPECT_FALSE(d->HasEnded());

  WriteProfileInt("Ini", "enterbutton", 0);
  d->SetFocusItem(kIdA);
  d->PressKey(kKeyReturn);
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdOk);
}

TEST_F(CNumEditTest, DeleteClearsWhenAsked) {
  d->a.SetInt(12, "%3d", 0, 99, "土被り", 1);
  d->SetFocusItem(kIdA);
  d->SetItemSelection(kIdA, 0, 0);
  d->PressKey(kKeyDelete);
  EXPECT_EQ(d->ItemText(kIdA), "");
  d->b.SetInt(12, "%3d", 0, 99, "土被り", 0);
  d->SetFocusItem(kIdB);
  d->SetItemSelection(kIdB, 0, 0);
  d->PressKey(kKeyDelete);
  EXPECT_EQ(d->ItemText(kIdB), "2");
}

TEST_F(CNumEditTest, SpinStepsAreClampedToItsRange) {
  d->c.SetInt(5, "%2d", 0, 5, nullptr);
  d->SetSpinRange(kIdSpin, 0, 5);
  d->SetSpinPosition(kIdSpin, 5);
  d->ClickSpin(kIdSpin, +1);
  EXPECT_EQ(d->ItemText(kIdC), "5");
  d->ClickSpin(kIdSpin, -1);
  EXPECT_EQ(d->ItemText(kIdC), "4");
  EXPECT_EQ(d->SpinPosition(kIdSpin), 4);
}

// The spin steps from what the edit shows, not from its own position: a count set by the
// dialog or typed moves on by one.  The dialog may refuse a step; the edit then keeps its
// value.
TEST_F(CNumEditTest, SpinStepsFromTheValueShownAndADialogMayRefuseTheStep) {
  d->c.SetInt(1, "%2d", 1, 25, nullptr);
  d->SetSpinRange(kIdSpin, 1, 25);
  d->SetSpinPosition(kIdSpin, 1);
  d->c.SetIntValue(5);  // as the dialog shows a new count
  d->ClickSpin(kIdSpin, +1);
  EXPECT_EQ(d->ItemText(kIdC), "6");
  d->SetFocusItem(kIdC);
  d->SetItemText(kIdC, "12");  // typed
  d->ClickSpin(kIdSpin, +1);
  EXPECT_EQ(d->ItemText(kIdC), "13");
  EXPECT_EQ(d->SpinPosition(kIdSpin), 13);
  std::vector<int> offered;
  d->spin.onStep = [&](int value) {
    offered.push_back(value);
    EXPECT_EQ(d->ItemText(kIdC), std::to_string(value + (value > 13 ? -1 : 1)));  // not yet changed
    if (value <= 12) return false;
    d->c.SetIntValue(value);
    return true;
  };
  d->ClickSpin(kIdSpin, +1);
  d->ClickSpin(kIdSpin, -1);
  d->ClickSpin(kIdSpin, -1);
  EXPECT_EQ(offered, (std::vector<int>{14, 13, 12}));
  EXPECT_EQ(d->ItemText(kIdC), "13");
  EXPECT_EQ(d->SpinPosition(kIdSpin), 13);
  d->SetItemText(kIdC, "");  // an empty count steps to the lower end
  d->spin.onStep = nullptr;
  d->ClickSpin(kIdSpin, +1);
  EXPECT_EQ(d->ItemText(kIdC), "1");
}

// The arrows take no focus: a step they apply gives the keyboard to the control the spin
// names (the count's grid, here edit B), so digits typed next land in the field it shows as
// current, not in the field that had the keyboard; while that control is disabled, and with
// none named, the count edit takes it.  ↑ and ↓ in the count edit step as the arrows do and
// leave the keyboard there; a refused step moves nothing.
TEST_F(CNumEditTest, ASpinClickGivesTheKeyboardToTheCountsControlAndArrowKeysStep) {
  d->c.SetInt(3, "%2d", 0, 9, nullptr);
  d->SetSpinRange(kIdSpin, 0, 9);
  d->spin.keysTo = kIdB;
  d->SetFocusItem(kIdA);
  test::ClickSpinArrow(*d, kIdSpin, true);
  EXPECT_EQ(d->ItemText(kIdC), "4");
  EXPECT_EQ(d->FocusItem(), kIdB);
  d->EnableItem(kIdB, false);
  d->SetFocusItem(kIdA);
  test::ClickSpinArrow(*d, kIdSpin, false);
  EXPECT_EQ(d->ItemText(kIdC), "3");
  EXPECT_EQ(d->FocusItem(), kIdC);
  d->EnableItem(kIdB, true);
  d->spin.keysTo = 0;
  d->SetFocusItem(kIdA);
  test::ClickSpinArrow(*d, kIdSpin, true);
  EXPECT_EQ(d->FocusItem(), kIdC);

  d->spin.keysTo = kIdB;
  d->SetFocusItem(kIdC);
  d->PressKey(kKeyUp);
  d->PressKey(kKeyUp);
  EXPECT_EQ(d->ItemText(kIdC), "6");
  d->PressKey(kKeyDown);
  EXPECT_EQ(d->ItemText(kIdC), "5");
  EXPECT_EQ(d->SpinPosition(kIdSpin), 5);
  EXPECT_EQ(d->FocusItem(), kIdC);

  d->spin.onStep = [](int) { return false; };
  d->SetFocusItem(kIdA);
  test::ClickSpinArrow(*d, kIdSpin, true);
  EXPECT_EQ(d->ItemText(kIdC), "5");
  EXPECT_EQ(d->FocusItem(), kIdA);
}

// A '-' typed into a field that takes no negative value is refused with the field's range
// message: its own range check's message with a caption; without a caption (a count its
// dialog checks), the dialog's hint for it when that states the range.  A field that takes
// negative values types the sign without a word.
TEST_F(CNumEditTest, AMinusInANonNegativeFieldShowsTheRangeMessage) {
  d->a.SetDouble(1.0, "%6.3lf", 0.0, 99.0, "土被り");
  d->b.SetInt(3, "%2d", 1, 14, nullptr);
  d->SetHint(kIdB, "杭数を  1～14 の範囲で入力してください。");
  d->c.SetDouble(1.0, "%6.2lf", -5.0, 5.0, "温度");
  struct Case {
    int id;
    const char* text;     // the message; nullptr: none, the sign is typed
    const char* caption;
  } cases[] = {{kIdA, " 0.000～99.000の範囲で入力してください。", "土被り"},
               {kIdB, "杭数を  1～14 の範囲で入力してください。", "範囲外"},
               {kIdC, nullptr, nullptr}};
  for (const Case& c : cases) {
    boxes->Clear();
    d->SetFocusItem(c.id);
    d->SetItemSelection(c.id, 0, 0);
    d->TypeText("-");
    DispatchPostedMessages();
    if (!c.text) {
      EXPECT_TRUE(boxes->Shown().empty());
      EXPECT_EQ(d->ItemText(c.id), "-1.00");
      continue;
    }
    ASSERT_EQ(boxes->Shown().size(), 1u) << c.id;
    EXPECT_EQ(boxes->Shown()[0].text, c.text);
    EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
    EXPECT_EQ(d->ItemText(c.id).find('-'), std::string::npos);
  }
}

TEST_F(CNumEditTest, FocusArrivalSendsTheHint) {
  d->a.SetInt(5, "%3d", 1, 14, "土被り");
  d->SetHint(kIdA, "土被りを入力します。");
  d->SetFocusItem(kIdB);
  d->SetFocusItem(kIdA);
  EXPECT_EQ(d->HintText(), "土被りを入力します。");
  d->SetFocusItem(kIdB);  // an edit without a hint of its own gives an empty line
  EXPECT_EQ(d->HintText(), "");
}

TEST_F(CNumEditTest, AValueRoundingToZeroShowsNoSign) {
  d->b.SetDouble(-0.001, "%6.2lf", -10, 10, nullptr);
  EXPECT_EQ(d->ItemText(kIdB), "0.00");
  d->b.SetDoubleValue(-0.01);
  EXPECT_EQ(d->ItemText(kIdB), "-0.01");
}

}  // namespace
}  // namespace vek
