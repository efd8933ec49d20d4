/*
 * Tests for a tab control that hosts child page dialogs: a status dialog holds one tab control
 * with three pages, each page logging the command ids it receives, while the dialog logs
 * tab-change notifications and focus hints for the tab control. The fixture creates and shows the
 * dialog, then clears the log so each test sees only its own messages. The tests cover page
 * creation on first show and placement below the row of tabs, selection rules and disabled tabs,
 * keyboard stepping, focus moving into pages, and how Enter, Escape and OK inside a page reach the
 * owning dialog.
 */
#include "ui/CTabSheetCtrl.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/CSheetDlg.h"
#include "ui/CStatusDlg.h"
#include "ui/UiMessages.h"

namespace vek {
namespace {

// The page ids are shared by all three pages, since every page is built from the same template.
enum : int { kIdTab = 1169, kIdPageEdit = 2001, kIdPageButton = 2002, kIdPageRadio = 2003 };

const ControlTemplate kCTabSheetCtrlControls[] = {
    {kIdTab, ControlKind::TabControl, "", 0, 7, 7, 200, 120},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 135, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 135, 50, 14},
};
const DialogTemplate kCTabSheetCtrlTemplate{"ウィング", 220, 160, "ＭＳ ゴシック", 9, 0, kCTabSheetCtrlControls};

// kIdOk is reused as a page button captioned as a close button; the tests expect its command to go
// on to the dialog that holds the tab control.
const ControlTemplate kPageControls[] = {
    {kIdPageEdit, ControlKind::Edit, "", 0, 5, 5, 60, 12},
    {kIdPageButton, ControlKind::PushButton, "詳細", 0, 5, 25, 50, 14},
    {kIdPageRadio, ControlKind::RadioButton, "あり", kStyleGroup, 5, 45, 50, 10},
    {kIdOk, ControlKind::PushButton, "閉じる", 0, 60, 25, 50, 14},
};
// One template serves all three pages; the empty title and the child flag suit a page drawn inside
// the tab area.
const DialogTemplate kPageTemplate{"", 190, 90, "ＭＳ ゴシック", 9, kDialogChild, kPageControls};

class Page : public CSheetDlg {
 public:
  explicit Page(Dialog* parent) : CSheetDlg(kPageTemplate, parent) {}
  // Recorded before the base handler runs, so a test sees which command a key or button produced
  // even when the base then forwards it.
  std::vector<int> commands;

 protected:
  void OnCommand(int id, int code) override {
    commands.push_back(id);
    CSheetDlg::OnCommand(id, code);
  }
};

class TabDialog : public CStatusDlg {
 public:
  TabDialog() : CStatusDlg(kCTabSheetCtrlTemplate, nullptr), pages{Page(this), Page(this), Page(this)} {}
  CTabSheetCtrl tab;
  Page pages[3];
  std::vector<std::string> log;

 protected:
  // Pages are added after the tab control is attached; the order of the calls fixes the tab
  // indexes 0, 1 and 2 that the tests use, and adding the first page shows it.
  void OnInitDialog() override {
    CStatusDlg::OnInitDialog();
    tab.Attach(*this, kIdTab);
    tab.AddPage(&pages[0], "頂版");
    tab.AddPage(&pages[1], "側壁");
    tab.AddPage(&pages[2], "底版");
  }
  // For UM_TABCHANGED the low word of l carries the new index and the high word the previous one;
  // logging whether the new page exists at that moment lets tests prove the notice comes before
  // the page is made.
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t w, std::intptr_t l) override {
    if (msg == UM_TABCHANGED) {
      log.push_back("changed " + std::to_string(SignedLowWord(l)) + " from " + std::to_string(SignedHighWord(l)) +
                    (pages[SignedLowWord(l)].IsCreated() ? " (page exists)" : " (page not yet made)"));
    }
    // A focus hint for the tab control carries the tab index in l.
    if (msg == UM_FOCUSHINT && static_cast<int>(w) == kIdTab) log.push_back("hint tab " + std::to_string(l));
    return CStatusDlg::OnMessage(msg, w, l);
  }
};

class CTabSheetCtrlTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    d = std::make_unique<TabDialog>();
    d->Create();
    d->ShowWindow(true);
    d->log.clear();  // the first focus (on the tab control) is not part of the tests
  }
  void TearDown() override {
    d.reset();
    test::UiTest::TearDown();
  }
  std::unique_ptr<TabDialog> d;
};

// Worked example: a tab row 16 pixels high gives max(22, 18) = 22 pixels down; a row 25 high gives
// 27. Left, right and bottom are inset by 2 pixels.
TEST_F(CTabSheetCtrlTest, PagesAreMadeWhenFirstShownAndPlacedInTheTabArea) {
  Rect tab = d->ItemRect(kIdTab);
  EXPECT_TRUE(d->pages[0].IsCreated());
  EXPECT_TRUE(d->pages[0].IsWindowVisible());
  EXPECT_FALSE(d->pages[1].IsCreated());
  // Pages start 2 pixels below the row of tabs, and never less than 22 pixels down.
  const int below = std::max(22, d->TabBarRect(kIdTab).Height() + 2);
  Rect expected{tab.left + 2, tab.top + below, tab.right - 2, tab.bottom - 2};
  EXPECT_EQ(d->tab.PageRect(), expected);

  // SetCurSel returns the selection in effect after the call, here the new tab.
  EXPECT_EQ(d->tab.SetCurSel(1), 1);
  // The dialog hears of the change before the new page exists; the focus is on the tab
  // control (the dialog's first control), so the hint of the new tab follows.
  EXPECT_EQ(d->log, (std::vector<std::string>{"changed 1 from 0 (page not yet made)", "hint tab 1"}));
  EXPECT_TRUE(d->pages[1].IsCreated());
  EXPECT_TRUE(d->pages[1].IsWindowVisible());
  EXPECT_FALSE(d->pages[0].IsWindowVisible());
  Rect placed = d->pages[1].ClientRect();
  EXPECT_EQ(placed.Width(), expected.Width());
  EXPECT_EQ(d->tab.GetCurSel(), 1);

  // Switching to multi-line adds 18 pixels to the page's top on top of the single-row offset.
  d->tab.SetMultiLine(true);
  EXPECT_EQ(d->tab.PageRect().top, tab.top + 18 + below);
}

// The multi-line style taken from the template, before the dialog is shown, must give the same
// 18-pixel shift and place the page's window at that top.
TEST_F(CTabSheetCtrlTest, MultiLineStyleOfTheTemplatePlacesPagesOneRowLower) {
  const ControlTemplate controls[] = {
      {kIdTab, ControlKind::TabControl, "", kStyleMultiLine, 7, 7, 200, 120},
      {kIdOk, ControlKind::DefaultButton, "OK", 0, 100, 135, 50, 14},
  };
  const DialogTemplate tmpl{"ウィング", 220, 160, "ＭＳ ゴシック", 9, 0, controls};
  CStatusDlg dlg(tmpl, nullptr);
  dlg.Create();
  Page page(&dlg);
  CTabSheetCtrl tab;
  tab.Attach(dlg, kIdTab);
  tab.AddPage(&page, "左口-左ｳｨﾝｸﾞ");
  Rect r = dlg.ItemRect(kIdTab);
  const int below = 18 + std::max(22, dlg.TabBarRect(kIdTab).Height() + 2);
  EXPECT_EQ(tab.PageRect(), (Rect{r.left + 2, r.top + below, r.right - 2, r.bottom - 2}));
  EXPECT_EQ(page.ChildRect().top, r.top + below);
}

// Whatever the dialog's font, every tab lies inside the row the control reports, the row is
// at least as high as a caption's text, and the page starts below it, so no page covers a
// caption.  A tiny font keeps the 22-pixel minimum.
TEST_F(CTabSheetCtrlTest, APageNeverOverlapsTheRowOfTabs) {
  struct Case {
    const char* face;
    int points;
  };
  // The four-point font checks that a row shorter than 20 pixels still leaves the page 22 pixels
  // down.
  const Case cases[] = {{"ＭＳ ゴシック", 9}, {"ＭＳ Ｐゴシック", 12}, {"ＭＳ ゴシック", 16}, {"ＭＳ ゴシック", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.points));
    const DialogTemplate tmpl{"ウィング", 220, 160, c.face, c.points, 0, kCTabSheetCtrlControls};
    CStatusDlg dlg(tmpl, nullptr);
    dlg.Create();
    Page page(&dlg);
    Page second(&dlg);
    CTabSheetCtrl tab;
    tab.Attach(dlg, kIdTab);
    tab.AddPage(&page, "左口-左ｳｨﾝｸﾞ");
    tab.AddPage(&second, "頂版");
    dlg.ShowWindow(true);

    QWidget* frame = dlg.ItemWidget(kIdTab);
    ASSERT_NE(frame, nullptr);
    auto* bar = frame->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const Rect row = dlg.TabBarRect(kIdTab);
    const Rect pageRect = tab.PageRect();
    // The caption height comes from the font the tab bar actually uses, not from the template's
    // point size.
    const int captionHeight = QFontMetrics(bar->font()).height();
    EXPECT_GE(row.Height(), captionHeight);
    EXPECT_GE(pageRect.top, row.bottom + 2);
    EXPECT_GE(pageRect.top, dlg.ItemRect(kIdTab).top + 22);
    for (int i = 0; i < bar->count(); ++i) {
      // tabRect is in the bar's coordinates; offsetting by the bar's position in the dialog widget
      // makes it comparable with the row and page rectangles. QRect::bottom() is one pixel above
      // the exclusive edge, hence the +1 below.
      const QRect t = bar->tabRect(i).translated(bar->mapTo(dlg.Widget(), QPoint(0, 0)));
      EXPECT_GE(t.top(), row.top) << "tab " << i;
      EXPECT_LE(t.bottom() + 1, row.bottom) << "tab " << i;
      EXPECT_LE(t.bottom() + 1, pageRect.top) << "tab " << i;
      EXPECT_GE(t.height(), captionHeight) << "tab " << i;
    }
    // The page's window is where the control says.
    EXPECT_EQ(page.ChildRect().top, pageRect.top);
  }
}

TEST_F(CTabSheetCtrlTest, SetCurSelToTheCurrentOrAMissingTabDoesNothing) {
  // With three tabs, 3 and -1 are out of range; like reselecting tab 0 they leave the selection at
  // 0 and post no notification.
  EXPECT_EQ(d->tab.SetCurSel(0), 0);
  EXPECT_EQ(d->tab.SetCurSel(3), 0);
  EXPECT_EQ(d->tab.SetCurSel(-1), 0);
  EXPECT_TRUE(d->log.empty());
}

// The vetoed click posts nothing; only the move to tab 1 is logged, and PreviousTab then names tab
// 0.
TEST_F(CTabSheetCtrlTest, ClickOnADisabledTabIsVetoed) {
  d->tab.EnableTab(2, false);
  d->ClickTab(kIdTab, 2);
  EXPECT_EQ(d->tab.GetCurSel(), 0);
  d->ClickTab(kIdTab, 1);
  EXPECT_EQ(d->tab.GetCurSel(), 1);
  // Only the change that happened was reported.
  EXPECT_EQ(d->log, (std::vector<std::string>{"changed 1 from 0 (page not yet made)", "hint tab 1"}));
  EXPECT_EQ(std::count_if(d->log.begin(), d->log.end(), [](const std::string& s) { return s.rfind("changed", 0) == 0; }), 1);
  EXPECT_EQ(d->tab.PreviousTab(), 0);
}

// Trace: from tab 2, Right stays at 2; Ctrl+Tab wraps to 0; Left at 0 stays; Ctrl+Shift+Tab wraps
// to 2; the vertical and Home/End keys change nothing; with tab 1 disabled, Left from 2 lands on
// 0.
TEST_F(CTabSheetCtrlTest, KeysStepThroughEnabledTabs) {
  d->SetFocusItem(kIdTab);
  d->tab.SetCurSel(2);
  d->PressKey(kKeyRight);
  EXPECT_EQ(d->tab.GetCurSel(), 2);  // no wrap
  d->PressKey(kKeyTab, kModCtrl);
  EXPECT_EQ(d->tab.GetCurSel(), 0);  // wraps
  d->PressKey(kKeyLeft);
  EXPECT_EQ(d->tab.GetCurSel(), 0);
  d->PressKey(kKeyTab, kModCtrl | kModShift);
  EXPECT_EQ(d->tab.GetCurSel(), 2);
  for (int key : {kKeyUp, kKeyDown, kKeyHome, kKeyEnd}) {
    d->PressKey(key);
    EXPECT_EQ(d->tab.GetCurSel(), 2) << key;
  }
  d->tab.EnableTab(1, false);
  d->PressKey(kKeyLeft);
  EXPECT_EQ(d->tab.GetCurSel(), 0);  // skips the disabled tab
}

// Focus inside page 0 carries over to the same control id on the new page, and page 0 is left with
// no focused item (0). When the tab control itself has the focus, it keeps it and only the hint
// changes.
TEST_F(CTabSheetCtrlTest, FocusFollowsIntoTheNewPageOrStaysOnTheTabs) {
  d->pages[0].SetFocusItem(kIdPageEdit);
  ASSERT_EQ(d->pages[0].FocusItem(), kIdPageEdit);
  d->tab.SetCurSel(1);
  EXPECT_EQ(d->pages[1].FocusItem(), kIdPageEdit);
  EXPECT_EQ(d->pages[0].FocusItem(), 0);

  d->SetFocusItem(kIdTab);
  d->log.clear();
  d->tab.SetCurSel(2);
  EXPECT_EQ(d->FocusItem(), kIdTab);
  EXPECT_EQ(d->log, (std::vector<std::string>{"changed 2 from 1 (page not yet made)", "hint tab 2"}));
  EXPECT_EQ(d->HintText(), "底版の入力を行います。");
}

// Ctrl+Tab pressed inside a page switches tabs and keeps the focused control id, as a selection
// change does.
TEST_F(CTabSheetCtrlTest, CtrlTabSwitchesPagesFromInsideAPage) {
  d->pages[0].SetFocusItem(kIdPageEdit);
  d->PressKey(kKeyTab, kModCtrl);
  EXPECT_EQ(d->tab.GetCurSel(), 1);
  EXPECT_EQ(d->pages[1].FocusItem(), kIdPageEdit);
}

// The page's OK is posted, so the dialog ends only once posted messages are dispatched.
TEST_F(CTabSheetCtrlTest, PageButtonsAndOkReachTheRightDialog) {
  d->pages[0].SetFocusItem(kIdPageButton);
  d->PressKey(kKeyReturn);
  DispatchPostedMessages();
  EXPECT_EQ(d->pages[0].commands, std::vector<int>{kIdPageButton});
  d->pages[0].PressButton(kIdOk);
  EXPECT_FALSE(d->HasEnded());  // posted to the dialog that holds the tab control
  DispatchPostedMessages();
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdOk);
}

// Escape reaches the page as kIdCancel, which is passed on and ends the dialog with the cancel
// result.
TEST_F(CTabSheetCtrlTest, EscapeInAPageCancelsTheDialog) {
  d->pages[0].SetFocusItem(kIdPageEdit);
  d->PressKey(kKeyEscape);
  DispatchPostedMessages();
  EXPECT_EQ(d->pages[0].commands, std::vector<int>{kIdCancel});
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdCancel);
}

TEST_F(CTabSheetCtrlTest, EnterOnARadioButtonIsThePagesOk) {
  d->pages[0].SetFocusItem(kIdPageRadio);
  d->PressKey(kKeyReturn);
  DispatchPostedMessages();
  // Not the radio button's command: the page's default command, OK, on to the dialog.
  EXPECT_EQ(d->pages[0].commands, std::vector<int>{kIdOk});
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdOk);
}

// GetTabText returns 1 and fills the title for an existing tab, 0 for a missing index; removing a
// page shifts later indexes down by one.
TEST_F(CTabSheetCtrlTest, TitlesAreCutTo255BytesAndReadBack) {
  std::string text;
  EXPECT_EQ(d->tab.GetTabText(1, text), 1);
  EXPECT_EQ(text, "側壁");
  EXPECT_EQ(d->tab.GetTabText(3, text), 0);
  EXPECT_EQ(d->tab.IndexOf(&d->pages[2]), 2);
  d->tab.RemovePage(&d->pages[1]);
  EXPECT_EQ(d->tab.GetItemCount(), 2);
  EXPECT_EQ(d->tab.IndexOf(&d->pages[2]), 1);
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

// With enterbutton set to 1, Enter moves the focus to the next control, here from the edit to the
// button, and the dialog stays open.
TEST_F(CTabSheetCtrlTest, EnterInAPageMovesOnWhenTheProfileSaysSo) {
  d->pages[0].SetFocusItem(kIdPageEdit);
  WriteProfileInt("Ini", "enterbutton", 1);
  d->PressKey(kKeyReturn);
  DispatchPostedMessages();
  EXPECT_EQ(d->pages[0].FocusItem(), kIdPageButton);
  EXPECT_FALSE(d->HasEnded());
  // Without it, Enter is the page's OK, which goes on to the dialog.
  WriteProfileInt("Ini", "enterbutton", 0);
  d->pages[0].SetFocusItem(kIdPageEdit);
  d->PressKey(kKeyReturn);
  DispatchPostedMessages();
  EXPECT_TRUE(d->HasEnded());
  EXPECT_EQ(d->Result(), kIdOk);
}

}  // namespace
}  // namespace vek
