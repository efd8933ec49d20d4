#include "platform/gui/Dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>

#include <string>
#include <vector>

#include "GuiTestSupport.h"

namespace vek {
namespace {

enum : int {
  kIdLabel = 1001,
  kIdName = 1002,
  kIdCheck = 1003,
  kIdCombo = 1004,
  kIdUnitSi = 1005,
  kIdUnitOld = 1006,
};

constexpr unsigned kMsgFirst = kMsgUser + 1;
constexpr unsigned kMsgSecond = kMsgUser + 2;

const ControlTemplate kControls[] = {
    {kIdLabel, ControlKind::Label, "名称(&N)", 0, 7, 7, 40, 10},
    {kIdName, ControlKind::Edit, "ボックス", 0, 50, 7, 80, 12},
    {kIdCheck, ControlKind::CheckBox, "ハンチ", 0, 7, 25, 60, 10},
    {kIdCombo, ControlKind::ComboList, "", 0, 7, 40, 80, 60},
    {kIdUnitSi, ControlKind::RadioButton, "SI単位", kStyleGroup, 100, 25, 50, 10},
    {kIdUnitOld, ControlKind::RadioButton, "従来単位", 0, 100, 37, 50, 10},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 80, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 80, 50, 14},
};
const DialogTemplate kTemplate{"設計条件", 220, 100, "ＭＳ ゴシック", 9, 0, kControls};

class ProbeDialog : public Dialog {
 public:
  ProbeDialog() : Dialog(kTemplate, nullptr) {}
  std::vector<std::string> log;

 protected:
  void OnInitDialog() override {
    AddItemString(kIdCombo, "カルバート工指針(H11年度)");
    AddItemString(kIdCombo, "標準設計");
    SetCurrentItem(kIdCombo, 1);
    SetItemCheck(kIdUnitSi, 1);
    log.push_back("init");
  }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t w, std::intptr_t l) override {
    if (msg == kMsgFirst) {
      log.push_back("first begins");
      PostMessage(kMsgSecond, 7, -3);
      log.push_back("first ends");
      return 11;
    }
    if (msg == kMsgSecond) {
      log.push_back("second " + std::to_string(w) + " " + std::to_string(l));
      return 0;
    }
    return Dialog::OnMessage(msg, w, l);
  }
  void OnCommand(int id, int code) override {
    log.push_back("command " + std::to_string(id) + " " + std::to_string(code));
    Dialog::OnCommand(id, code);
  }
};

class DialogTest : public test::GuiTest {};

TEST_F(DialogTest, TemplateDialogIsBuiltOffscreenAndControlsAreFoundById) {
  ProbeDialog d;
  d.Create();
  EXPECT_EQ(d.log, std::vector<std::string>{"init"});
  EXPECT_EQ(d.ItemText(kIdName), "ボックス");
  // The text reads back as given, access-key mark included (the label shows it without).
  EXPECT_EQ(d.ItemText(kIdLabel), "名称(&N)");
  d.SetItemText(kIdLabel, "x&y");
  EXPECT_EQ(d.ItemText(kIdLabel), "x&y");
  EXPECT_EQ(d.ItemCount(kIdCombo), 2);
  EXPECT_EQ(d.ItemString(kIdCombo, 0), "カルバート工指針(H11年度)");
  EXPECT_EQ(d.CurrentItem(kIdCombo), 1);
  EXPECT_EQ(d.ItemText(kIdCombo), "標準設計");

  d.SetItemText(kIdName, "暗渠");
  EXPECT_EQ(d.ItemText(kIdName), "暗渠");
  d.SetItemCheck(kIdCheck, 1);
  EXPECT_EQ(d.ItemCheck(kIdCheck), 1);
  d.EnableItem(kIdCheck, false);
  EXPECT_FALSE(d.IsItemEnabled(kIdCheck));
  d.ShowItem(kIdLabel, false);
  EXPECT_FALSE(d.IsItemVisible(kIdLabel));

  // Radio buttons of one group exclude each other.
  EXPECT_EQ(d.ItemCheck(kIdUnitSi), 1);
  d.SetItemCheck(kIdUnitOld, 1);
  EXPECT_EQ(d.ItemCheck(kIdUnitSi), 0);

  // Unknown ids are ignored.
  EXPECT_FALSE(d.HasItem(4711));
  EXPECT_EQ(d.ItemText(4711), "");
  d.SetItemText(4711, "x");
  EXPECT_EQ(d.DefaultId(), kIdOk);
}

TEST_F(DialogTest, DialogUnitsScaleWithTheDialogFont) {
  ProbeDialog d;
  d.Create();
  Rect name = d.ItemRect(kIdName);
  EXPECT_EQ(name, d.DialogUnitsToPixels(50, 7, 80, 12));
  Rect client = d.ClientRect();
  EXPECT_EQ(client, d.DialogUnitsToPixels(0, 0, 220, 100));
  // A 9-point font gives 12-pixel characters at 96 dots per inch: 8 y units are one
  // character height, so 100 units are 150 pixels (within the rounding of the font size).
  EXPECT_NEAR(client.Height(), 150, 15);
  EXPECT_GT(name.Width(), 80);
}

TEST_F(DialogTest, AComboBoxIsOneLineTallAndItsTemplateHeightIsTheDroppedList) {
  ProbeDialog d;
  d.Create();
  // The template gives 80 x 60 units at (7, 40): the box takes the place and width, one
  // line of the font in height; the 60 units are the list's.
  const Rect given = d.DialogUnitsToPixels(7, 40, 80, 60);
  const Rect combo = d.ItemRect(kIdCombo);
  EXPECT_EQ(combo.left, given.left);
  EXPECT_EQ(combo.top, given.top);
  EXPECT_EQ(combo.Width(), given.Width());
  const QFontMetrics fm(d.ItemWidget(kIdCombo)->font());
  EXPECT_GE(combo.Height(), fm.height());
  // It fits a template row of 16 units, where the next control usually starts.
  EXPECT_LE(combo.Height(), d.DialogUnitsToPixels(0, 0, 0, 16).Height());
  // The dropped list shows at least what the 60 units hold.
  auto* box = qobject_cast<QComboBox*>(d.ItemWidget(kIdCombo));
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->maxVisibleItems(), (given.Height() - combo.Height()) / (fm.height() + 2));
  // A move keeps it one line tall.
  d.MoveItem(kIdCombo, {10, 20, 200, 300});
  EXPECT_EQ(d.ItemRect(kIdCombo), (Rect{10, 20, 200, 20 + combo.Height()}));
}

TEST_F(DialogTest, PostedMessageRunsAfterTheCurrentHandlerReturns) {
  ProbeDialog d;
  d.Create();
  d.log.clear();
  EXPECT_EQ(d.SendMessage(kMsgFirst), 11);
  EXPECT_EQ(d.log, (std::vector<std::string>{"first begins", "first ends"}));
  DispatchPostedMessages();
  EXPECT_EQ(d.log, (std::vector<std::string>{"first begins", "first ends", "second 7 -3"}));
}

TEST_F(DialogTest, ModalHookAnswersTheRunWithoutAModalLoop) {
  SetModalHook([](Dialog& d) {
    d.SetItemText(kIdName, "頂版");
    d.PressButton(kIdOk);
    return 0;
  });
  ProbeDialog d;
  EXPECT_EQ(d.RunModal(), kIdOk);
  EXPECT_EQ(d.ItemText(kIdName), "頂版");
  EXPECT_EQ(d.log.back(), "command 1 0");

  // A hook that does not end the dialog gives its own answer.
  SetModalHook([](Dialog&) { return kIdCancel; });
  ProbeDialog d2;
  EXPECT_EQ(d2.RunModal(), kIdCancel);
}

TEST_F(DialogTest, EscapeIsTheCancelCommand) {
  SetModalHook([](Dialog& d) {
    d.SetFocusItem(kIdName);
    d.PressKey(kKeyEscape);
    return 0;
  });
  ProbeDialog d;
  EXPECT_EQ(d.RunModal(), kIdCancel);
  EXPECT_EQ(d.log.back(), "command 2 0");
}

// Drops digits and turns Enter into Tab, as the program's edits do.
class LettersOnly : public ControlHandler {
 public:
  int OnKeyDown(int key, int) override { return key == kKeyReturn ? kKeyTab : key; }
  bool OnChar(unsigned code) override { return code < '0' || code > '9'; }
  void OnSetFocus(const FocusChange& from) override { focusFrom = from.otherId; }
  void OnKillFocus(const FocusChange& to) override { focusTo = to.otherId; }
  int focusFrom = -1, focusTo = -1;
};

TEST_F(DialogTest, HandlersFilterCharactersAndReplaceKeys) {
  ProbeDialog d;
  LettersOnly letters;
  d.Create();
  d.AttachHandler(kIdName, &letters);
  d.ShowWindow(true);
  d.SetItemText(kIdName, "");
  d.SetFocusItem(kIdCheck);
  d.SetFocusItem(kIdName);
  ASSERT_EQ(d.FocusItem(), kIdName);
  EXPECT_EQ(letters.focusFrom, kIdCheck);
  d.TypeText("a1b2ｶ");
  EXPECT_EQ(d.ItemText(kIdName), "abｶ");
  d.PressKey(kKeyReturn);  // becomes Tab: the focus moves on in template order
  EXPECT_EQ(d.FocusItem(), kIdCheck);
  EXPECT_EQ(letters.focusTo, kIdCheck);
}

// Records the check changes and mouse buttons a control reports.
class CheckProbe : public ControlHandler {
 public:
  std::vector<int> checks, buttons;
  void OnCheckChanged(int check) override { checks.push_back(check); }
  bool OnMouseButtonDown(Point, int button) override {
    buttons.push_back(button);
    return true;
  }
};

TEST_F(DialogTest, HandlersHearEveryCheckChangeAndWhichButtonWentDown) {
  ProbeDialog d;
  d.Create();
  CheckProbe si, old;
  d.AttachHandler(kIdUnitSi, &si);
  d.AttachHandler(kIdUnitOld, &old);
  d.ShowWindow(true);
  d.PressButton(kIdUnitOld);  // the group takes the check from the other button
  EXPECT_EQ(si.checks, std::vector<int>{0});
  EXPECT_EQ(old.checks, std::vector<int>{1});
  d.SetItemCheck(kIdUnitSi, 1);  // by program
  EXPECT_EQ(si.checks, (std::vector<int>{0, 1}));
  d.ClickItem(kIdUnitSi);
  EXPECT_EQ(si.buttons, std::vector<int>{kMouseLeft});

  EXPECT_FALSE(d.IsItemReadOnly(kIdName));
  d.SetItemReadOnly(kIdName, true);
  EXPECT_TRUE(d.IsItemReadOnly(kIdName));
  EXPECT_FALSE(d.IsItemReadOnly(4711));
  d.AttachHandler(kIdUnitSi, nullptr);
  d.AttachHandler(kIdUnitOld, nullptr);
}

// Access keys of labels and group boxes: Alt with the key moves the keyboard to the first
// control after the label that takes it by Tab, never types the key into the control that has
// the keyboard; keys shared by labels take turns; hidden and disabled ones are passed over.
enum : int {
  kIdTitleLabel = 1101, kIdTitle, kIdUnitGroup, kIdUnitA, kIdUnitB, kIdWidthLabel, kIdWidth,
  kIdHeightLabel, kIdHeight, kIdOffLabel, kIdOff, kIdOn, kIdHiddenLabel, kIdHiddenNext,
};
const ControlTemplate kAccessControls[] = {
    {kIdTitleLabel, ControlKind::Label, "ﾀｲﾄﾙ(&T)", 0, 7, 7, 40, 10},
    {kIdTitle, ControlKind::Edit, "2連ボックス", 0, 50, 7, 120, 12},
    {kIdUnitGroup, ControlKind::GroupBox, "単位系(&U)", 0, 5, 22, 170, 30},
    {kIdUnitA, ControlKind::RadioButton, "SI単位", kStyleGroup, 10, 34, 60, 10},
    {kIdUnitB, ControlKind::RadioButton, "従来単位", 0, 80, 34, 60, 10},
    {kIdWidthLabel, ControlKind::Label, "幅(&W)", 0, 7, 58, 40, 10},
    {kIdWidth, ControlKind::Edit, "3.000", 0, 50, 58, 60, 12},
    {kIdHeightLabel, ControlKind::Label, "高さ(&W)", 0, 7, 73, 40, 10},
    {kIdHeight, ControlKind::Edit, "2.500", 0, 50, 73, 60, 12},
    {kIdOffLabel, ControlKind::Label, "土被り(&D)", 0, 7, 88, 40, 10},
    {kIdOff, ControlKind::Edit, "", kStyleDisabled, 50, 88, 60, 12},
    {kIdOn, ControlKind::Edit, "1.200", 0, 120, 88, 60, 12},
    {kIdHiddenLabel, ControlKind::Label, "水位(&H)", kStyleHidden, 7, 103, 40, 10},
    {kIdHiddenNext, ControlKind::Edit, "", kStyleHidden, 50, 103, 60, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 60, 120, 50, 14},
};
const DialogTemplate kAccessTemplate{"設計条件", 190, 140, "ＭＳ ゴシック", 9, 0, kAccessControls};

TEST_F(DialogTest, AltWithALabelsKeyMovesTheKeyboardAndTypesNothing) {
  Dialog d(kAccessTemplate, nullptr);
  d.Create();
  d.ShowWindow(true);
  struct Row {
    int from;
    int key;
    int to;
    const char* why;
  } const rows[] = {
      {kIdOk, 'T', kIdTitle, "a label's key: the edit after it"},
      {kIdTitle, 'U', kIdUnitA, "a group box's key: the first control after the box"},
      {kIdTitle, 'W', kIdWidth, "a key two labels share: the first after the keyboard"},
      {kIdWidth, 'W', kIdHeight, "pressed again: the next label with it"},
      {kIdHeight, 'W', kIdWidth, "and round again to the first"},
      {kIdTitle, 'D', kIdOn, "a disabled control after the label is passed over"},
      {kIdTitle, 'H', kIdTitle, "a hidden label's key does nothing"},
      {kIdTitle, 'Z', kIdTitle, "a key no label has does nothing"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    d.SetFocusItem(r.from);
    d.PressKey(r.key, kModAlt);
    EXPECT_EQ(d.FocusItem(), r.to);
    // The character never reaches an edit as text.
    EXPECT_EQ(d.ItemText(kIdTitle), "2連ボックス");
    EXPECT_EQ(d.ItemText(kIdWidth), "3.000");
    EXPECT_EQ(d.ItemText(kIdHeight), "2.500");
  }
}

TEST_F(DialogTest, PackedCoordinatesStaySigned) {
  std::uintptr_t packed = MakeLong(-1, -200);
  EXPECT_EQ(SignedLowWord(packed), -1);
  EXPECT_EQ(SignedHighWord(packed), -200);
  EXPECT_EQ(LowWord(packed), 0xFFFF);
  EXPECT_EQ(HighWord(MakeLong(3, 5)), 5);
}

}  // namespace
}  // namespace vek
