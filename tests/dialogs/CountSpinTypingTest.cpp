// Every grid whose entries a count spin gives, driven as a user drives it: a click on the
// count's ▲ (or ▼), a count typed into its edit and left by Tab, a page change, with the
// value typed at once and no click into the grid between.  The keys go to the control that
// holds the focus; a value must land in the entry the count just added (or, after a lower
// count, in the entry that remains last) and nowhere else, and a value still being typed
// when such a command comes is kept, as OK keeps it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxInputCommands.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "dialogs/box/DeadLoadDlg.h"
#include "dialogs/box/LiveLoadDlg.h"
#include "dialogs/box/LoadCaseDlg.h"
#include "dialogs/box/LoadCaseOps.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "dialogs/box/SupportSpringDlg.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/LongCondDlg.h"
#include "dialogs/wing_long/LongLoadDlg.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "platform/gui/Profile.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

// One counted grid: how to open it with `count` entries, where its count spin and grid are,
// and which field of the records a key sequence typed into an entry's cells fills.
struct CountedGridCase {
  const char* what;
  int (*run)(const BoxDialogHost&);
  std::function<void(int count)> enter;       // the records with count entries, each sound
  std::function<Dialog&(Dialog&)> page;       // the dialog (or page) holding spin and grid
  std::function<CCellGridEx&(Dialog&)> grid;  // the counted grid of that page
  int spin, gridId;
  int count;                                 // entries at the start (1 or more)
  int firstRow, input;                       // grid row (column) of entry 1, its first input
  bool byColumn;
  std::vector<std::string> keys;              // typed at once ("\t": Tab); fills a new entry
  int fieldCol;                               // grid column (row) of the field checked
  std::string fieldText;                      // what the keys type into it
  std::function<double(int entry)> field;     // that field of an entry, from the records
  double typed;                               // the value it then holds (-1: a flipped mark)
  int countId;                                // the count edit (left of the spin)
  int numberInput;                            // a number cell of an entry: its column (row)
  std::string numberText;                     // typed there, without Tab or Enter
  std::function<double(int entry)> number;    // that number of an entry, from the records
  std::function<void(Dialog& page)> flip;     // away to another page and back (null: none)
};

// The cell of entry (0-based) in input column (row, for a grid whose entries are columns).
GridCell EntryCell(const CountedGridCase& c, int entry, int input) {
  return c.byColumn ? GridCell{c.firstRow + entry, input} : GridCell{input, c.firstRow + entry};
}

void TypeKeys(Dialog& page, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) {
    if (k == "\t")
      page.PressKey(kKeyTab);
    else
      page.TypeText(k);
  }
}

class CountSpinTypingTest : public BoxDialogTest {
 protected:
  // A one-cell box and a 10 m block on ground springs.
  static void EnterBox() {
    ResetAllInput(2);
    EnterSampleBox();
    LongData.BlockLength[0] = 10.0;
    LongData.BlockKv[0] = 50000.0;
  }

  std::vector<CountedGridCase> Cases() {
    std::vector<CountedGridCase> cases;
    // 支点バネ: pile i at 0.2 (i + 1) m, Kv 1000 + i.
    cases.push_back({"支点バネ 杭本数", RunSupportSpringCommand,
                     [](int n) {
                       DesignCond.SupportType = 2;
                       SupportSpring.PileCount = n;
                       for (int i = 0; i < n; ++i) {
                         SupportSpring.PileX[i] = 0.2 * (i + 1);
                         SupportSpring.PileKv[i] = 1000.0 + i;
                         SupportSpring.PileKh[i] = 0.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& { return d; },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CSupportSpringDlg&>(d).Grid(); },
                     IdcPileSpin, IdcPileGrid, 8, 3, 1, false, {"2.2", "\t", "900", "\t"}, 1, "2.2",
                     [](int e) { return SupportSpring.PileX[e]; }, 2.2, IdcPileCount, 2, "950",
                     [](int e) { return SupportSpring.PileKv[e]; }, nullptr});
    // 縦方向 任意荷重: load i from 1 + i m over 1 m, 10 kN/m^2.
    cases.push_back({"縦方向 任意荷重数", RunLongLoadCommand,
                     [](int n) {
                       LongData.ArbLoadOn = 1;
                       LongData.ArbLoadCount = n;
                       for (int i = 0; i < n; ++i) {
                         LongData.ArbLa[i] = 1.0 + i;
                         LongData.ArbLb[i] = 1.0;
                         LongData.ArbWa[i] = LongData.ArbWb[i] = 10.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& { return d; },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CLongLoadDlg&>(d).LoadGrid().Grid(); },
                     IdcLoadSpin, IdcLoadGrid, 1, 3, 1, false,
                     {"8", "\t", "1", "\t", "5", "\t", "8", "\t"}, 1, "8",
                     [](int e) { return LongData.ArbLa[e]; }, 8.0, IdcLoadCount, 2, "1.5",
                     [](int e) { return LongData.ArbLb[e]; }, nullptr});
    // 縦方向 土被り: point i at x = i m, 1.0 m deep.
    cases.push_back({"縦方向 土被りデータ数", RunLongCondCommand,
                     [](int n) {
                       LongData.CoverPointCount = n;
                       for (int i = 0; i < n; ++i) {
                         LongData.CoverX[i] = i;
                         LongData.CoverY[i] = 1.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& { return d; },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CLongCondDlg&>(d).CoverGrid().Grid(); },
                     IdcLongCoverSpin, IdcLongCoverGrid, 2, 2, 1, false, {"9", "\t", "2", "\t"}, 1, "9",
                     [](int e) { return LongData.CoverX[e]; }, 9.0, IdcLongCoverCount, 2, "2.5",
                     [](int e) { return LongData.CoverY[e]; }, nullptr});
    // 縦方向 杭: pile i at 1 + 2 i m, Kv 5000.
    cases.push_back({"縦方向 杭本数", RunLongCondCommand,
                     [](int n) {
                       DesignCond.LongFoundation = 2;
                       LongData.PileCount = n;
                       for (int i = 0; i < n; ++i) {
                         LongData.PileX[i] = 1.0 + 2.0 * i;
                         LongData.PileKv[i] = 5000.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& {
                       d.ClickTab(IdcLongCondTab, 1);
                       return d;
                     },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CLongCondDlg&>(d).PileGrid().Grid(); },
                     IdcLongPileSpin, IdcLongPileGrid, 3, 3, 1, false, {"9.5", "\t", "4000", "\t"}, 1, "9.5",
                     [](int e) { return LongData.PileX[e]; }, 9.5, IdcLongPileCount, 2, "4500",
                     [](int e) { return LongData.PileKv[e]; },
                     [](Dialog& d) {
                       d.ClickTab(IdcLongCondTab, 0);
                       d.ClickTab(IdcLongCondTab, 1);
                     }});
    // 活荷重 輪荷重: wheel i at 1 + 1.25 i m, a line load of 50 kN/m entered directly; wheel 1
    // the front wheel of the T load (its load follows from the table, its distance is typed).
    cases.push_back({"活荷重 輪荷重数", RunLiveLoadCommand,
                     [](int n) {
                       LiveLoadRecord& l = LiveLoad[0];
                       InitLiveLoad(l);
                       l.WheelCount = n;
                       for (int i = 0; i < n; ++i) {
                         l.WheelX[i] = 1.0 + 1.25 * i;
                         l.WheelCode[i] = i == 0 ? 201 : 0;
                         l.WheelP[i] = 50.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& { return dynamic_cast<CLiveLoadDlg&>(d).Page(0); },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CLiveLoadDlg&>(d).Page(0).Grid(); },
                     IdcLiveSpin, IdcLiveGrid, 2, kLiveFirstRow, 1, false, {"5.5", "\t", "\t", "60", "\t"}, 1, "5.5",
                     [](int e) { return LiveLoad[0].WheelX[e]; }, 5.5, IdcLiveCount, 1, "1.5",
                     [](int e) { return LiveLoad[0].WheelX[e]; },
                     [](Dialog& page) {
                       page.Parent()->ClickTab(IdcLiveTab, 1);
                       page.Parent()->ClickTab(IdcLiveTab, 0);
                     }});
    // 任意死荷重: load i on the top slab from 0.1 i m over 0.5 m, 10 kN/m^2.
    cases.push_back({"任意死荷重数", RunArbDeadLoadCommand,
                     [](int n) {
                       ArbDeadLoadRecord& set = ArbDeadLoad[0];
                       InitArbDeadLoad(set);
                       set.Count = n;
                       for (int i = 0; i < n; ++i) {
                         set.Member[i] = 0;
                         set.Direction[i] = 0;
                         set.La[i] = 0.1 * i;
                         set.Lb[i] = 0.5;
                         set.Wa[i] = set.Wb[i] = 10.0;
                       }
                     },
                     [](Dialog& d) -> Dialog& { return dynamic_cast<CDeadLoadDlg&>(d).Sheet(0); },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CDeadLoadDlg&>(d).Sheet(0).Grid(); },
                     IdcDeadSpin, IdcDeadGrid, 2, 3, 1, false,
                     {"\t", "\t", "0.7", "\t", "0.5", "\t", "20", "\t", "20", "\t"}, 3, "0.7",
                     [](int e) { return ArbDeadLoad[0].La[e]; }, 0.7, IdcDeadCount, 5, "15",
                     [](int e) { return ArbDeadLoad[0].Wa[e]; },
                     [](Dialog& page) {
                       page.Parent()->ClickTab(IdcDeadTab, 1);
                       page.Parent()->ClickTab(IdcDeadTab, 0);
                     }});
    // 検討荷重ケース: the cases are columns; Space flips the first mark of the new case.
    cases.push_back({"検討荷重ケース数", RunLoadCaseCommand,
                     [](int n) {
                       LoadCase.CaseCount = n;
                       for (int c = 0; c < kLoadCaseMax; ++c) CaseSelection(LoadCase, c, 1) = CaseSelection(LoadCase, c, 2) = 1;
                     },
                     [](Dialog& d) -> Dialog& { return d; },
                     [](Dialog& d) -> CCellGridEx& { return dynamic_cast<CLoadCaseDlg&>(d).Grid(); },
                     IdcCaseSpin, IdcCaseGrid, 2, 1, 1, true, {" "}, 1, " ",
                     [](int e) { return CaseSelection(LoadCase, e, 1); }, -1.0, IdcCaseCount, kCaseRowFactor, "1.5",
                     [](int e) { return LoadCase.Factor[e]; }, nullptr});
    return cases;
  }

  // A count typed over c's records: `before` entries entered (one more than c.count for a
  // lower count), and the entry and input cell the keys must land in after the change.
  struct TypedCount {
    int before, entry, input;
    double firstBefore, entryBefore;  // the fields of entry 1 and of that entry
  };
  static TypedCount EnterForCount(const CountedGridCase& c, int change) {
    EnterBox();
    TypedCount t{};
    t.before = change > 0 ? c.count : c.count + 1;
    c.enter(t.before);
    t.entry = change > 0 ? c.count : c.count - 1;
    t.input = change > 0 ? c.input : c.fieldCol;
    t.firstBefore = c.field(0);
    t.entryBefore = c.field(t.entry);
    return t;
  }
  // The keys typed after the count filled that entry, and entry 1 kept its value.
  static void ExpectEntryFilled(const CountedGridCase& c, const TypedCount& t) {
    if (t.entry != 0) {
      EXPECT_DOUBLE_EQ(c.field(0), t.firstBefore);
    }
    EXPECT_DOUBLE_EQ(c.field(t.entry), c.typed >= 0 ? c.typed : 1.0 - t.entryBefore);
  }

  // With the current cell in the last of the before entries (in the input a count change
  // concerns), before + change is typed into the count edit; the question a lower count asks
  // is answered はい.
  void TypeCount(const CountedGridCase& c, Dialog& page, CCellGridEx& grid, int before, int change) {
    page.SetFocusItem(c.gridId);
    const GridCell last = EntryCell(c, before - 1, change > 0 ? c.input : c.fieldCol);
    grid.Controller().GoToCell(last.col, last.row);
    page.SetFocusItem(c.countId);
    page.TypeText(std::to_string(before + change));
    boxes->Answer("はい");  // a lower count drops an entry that holds values
  }

  // Opens c's dialog over its records and lets act drive it; the dialog ends with OK.
  void Run(const CountedGridCase& c, const std::function<void(Dialog& page, CCellGridEx& grid)>& act) {
    SetModalHook([&](Dialog& d) {
      Dialog& page = c.page(d);
      act(page, c.grid(d));
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded()) << c.what << ": " << boxes->LastText();
      return kIdCancel;
    });
    c.run(host);
    SetModalHook({});
  }
};

// The grid's current cell is on entry 1, as after opening or after editing it; ▲ adds an
// entry and the value typed at once fills the new entry, entry 1 keeping its value.  (The
// current cell used to stay on entry 1, whose value the typing silently replaced.)
TEST_F(CountSpinTypingTest, AValueTypedAfterTheUpArrowFillsTheNewEntry) {
  for (const CountedGridCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    EnterBox();
    c.enter(c.count);
    const double firstBefore = c.field(0);
    const double newBefore = c.field(c.count);
    Run(c, [&](Dialog& page, CCellGridEx& grid) {
      page.SetFocusItem(c.gridId);
      grid.Controller().GoToCell(c.byColumn ? c.firstRow : c.input, c.byColumn ? c.input : c.firstRow);
      ClickSpinArrow(page, c.spin, true);
      EXPECT_EQ(page.FocusItem(), c.gridId);
      const GridCell cur = grid.Controller().GetCurrentCell();
      const GridCell first{c.byColumn ? c.firstRow + c.count : c.input, c.byColumn ? c.input : c.firstRow + c.count};
      EXPECT_EQ(cur.col, first.col);
      EXPECT_EQ(cur.row, first.row);
      TypeKeys(page, c.keys);
    });
    EXPECT_DOUBLE_EQ(c.field(0), firstBefore);
    // The load case's mark is flipped; the other fields take the typed value.
    EXPECT_DOUBLE_EQ(c.field(c.count), c.typed >= 0 ? c.typed : 1.0 - newBefore);
  }
}

// The current cell is in the last entry; ▼ removes that entry (asked first when it holds
// values) and the value typed at once lands in the same cell of the entry that is last now.
TEST_F(CountSpinTypingTest, AValueTypedAfterTheDownArrowFillsTheLastEntryLeft) {
  for (const CountedGridCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    EnterBox();
    c.enter(c.count + 1);
    const double firstBefore = c.field(0);
    const double lastBefore = c.field(c.count - 1);
    Run(c, [&](Dialog& page, CCellGridEx& grid) {
      page.SetFocusItem(c.gridId);
      const int last = c.firstRow + c.count;
      grid.Controller().GoToCell(c.byColumn ? last : c.fieldCol, c.byColumn ? c.fieldCol : last);
      boxes->Answer("はい");
      ClickSpinArrow(page, c.spin, false);
      const GridCell cur = grid.Controller().GetCurrentCell();
      EXPECT_EQ(c.byColumn ? cur.col : cur.row, last - 1);
      EXPECT_EQ(c.byColumn ? cur.row : cur.col, c.fieldCol);
      TypeKeys(page, {c.fieldText, "\t"});
    });
    if (c.count > 1) {
      EXPECT_DOUBLE_EQ(c.field(0), firstBefore);
    }
    EXPECT_DOUBLE_EQ(c.field(c.count - 1), c.typed >= 0 ? c.typed : 1.0 - lastBefore);
  }
}

// A number typed into entry 1 and not confirmed (no Tab, no Enter), then a command that
// changes the grid's rows or its count, or the page: the number is kept, as OK keeps it.
// (▲ moved the editor to the new entry and dropped the number still being typed.)
TEST_F(CountSpinTypingTest, ANumberBeingTypedIsKeptByEveryCommandOnTheRows) {
  enum Command { kUp, kDown, kTypedCount, kPageChange };
  const char* const names[] = {"▲", "▼", "件数の入力", "ページ切替"};
  for (const CountedGridCase& c : Cases()) {
    for (Command command : {kUp, kDown, kTypedCount, kPageChange}) {
      if (command == kPageChange && !c.flip) continue;
      SCOPED_TRACE(std::string(c.what) + " " + names[command]);
      EnterBox();
      c.enter(command == kDown ? c.count + 1 : c.count);
      Run(c, [&](Dialog& page, CCellGridEx& grid) {
        page.SetFocusItem(c.gridId);
        const GridCell cell = EntryCell(c, 0, c.numberInput);
        grid.Controller().GoToCell(cell.col, cell.row);
        page.TypeText(c.numberText);
        switch (command) {
          case kUp:
            ClickSpinArrow(page, c.spin, true);
            TypeKeys(page, c.keys);  // the entry added, filled
            break;
          case kDown:
            boxes->Answer("はい");
            ClickSpinArrow(page, c.spin, false);
            break;
          case kTypedCount:
            page.SetFocusItem(c.countId);
            page.TypeText(std::to_string(c.count + 1));
            page.PressKey(kKeyTab);
            DispatchPostedMessages();
            page.SetFocusItem(c.gridId);
            TypeKeys(page, c.keys);
            break;
          case kPageChange:
            c.flip(page);
            break;
        }
      });
      EXPECT_DOUBLE_EQ(c.number(0), std::atof(c.numberText.c_str()));
    }
  }
}

// A count typed into the edit moves the grid's current cell as ▲ and ▼ do (the first input
// of the first entry added; after a lower count the same cell of the entry left last), and
// Tab carries the keyboard on from the edit to that very cell.  While the keyboard is on the
// controls between, the grid shows no current cell, so no row looks as if it took the keys.
// (The grid went on showing its old current cell, and Tab into it landed on entry 1, whose
// value the keys then replaced.)
TEST_F(CountSpinTypingTest, ATypedCountMovesTheCurrentCellWhereTabThenLands) {
  for (const CountedGridCase& c : Cases()) {
    for (int change : {+1, -1}) {
      SCOPED_TRACE(std::string(c.what) + (change > 0 ? " +1" : " -1"));
      const TypedCount t = EnterForCount(c, change);
      Run(c, [&](Dialog& page, CCellGridEx& grid) {
        TypeCount(c, page, grid, t.before, change);
        for (int tabs = 0; tabs < 12 && page.FocusItem() != c.gridId; ++tabs) {
          page.PressKey(kKeyTab);
          DispatchPostedMessages();
          if (page.FocusItem() == c.gridId) break;
          const GridCell shown = grid.Controller().GetCurrentCell();
          EXPECT_FALSE(grid.Controller().IsCellHighlighted(shown.col, shown.row)) << "at control " << page.FocusItem();
        }
        ASSERT_EQ(page.FocusItem(), c.gridId);
        const GridCell cur = grid.Controller().GetCurrentCell();
        const GridCell want = EntryCell(c, t.entry, t.input);
        EXPECT_EQ(cur.col, want.col);
        EXPECT_EQ(cur.row, want.row);
        TypeKeys(page, change > 0 ? c.keys : std::vector<std::string>{c.fieldText, "\t"});
      });
      ExpectEntryFilled(c, t);
    }
  }
}

// The dialog (or its owner) that shows the status line.
const Dialog& StatusHolder(const Dialog& page) {
  const Dialog* d = &page;
  while (!d->HasStatusLine() && d->Parent()) d = d->Parent();
  return *d;
}

// A count typed and left by one Tab (or Enter where Enter acts as Tab) that changes the
// entries: that key takes the keyboard into the grid, at the cell the count made current
// and the status line asks for, and what is typed next fills it -- also when the edit's
// leave notice arrives in the middle of the typing.  (Tab went to the next control in the
// tab order, 活荷重図 or a check box, and the digits typed for the cell were lost there.)
// Shift+Tab still goes back.
TEST_F(CountSpinTypingTest, TheTabAfterATypedCountTakesTheKeysIntoTheGrid) {
  for (const CountedGridCase& c : Cases()) {
    for (int change : {+1, -1}) {
      for (bool enterAsTab : {false, true}) {
        if (enterAsTab && change < 0) continue;
        SCOPED_TRACE(std::string(c.what) + (change > 0 ? " +1" : " -1") + (enterAsTab ? " Enter" : " Tab"));
        WriteProfileInt("Ini", "enterbutton", enterAsTab ? 1 : 0);
        const TypedCount t = EnterForCount(c, change);
        Run(c, [&](Dialog& page, CCellGridEx& grid) {
          TypeCount(c, page, grid, t.before, change);
          page.PressKey(enterAsTab ? kKeyReturn : kKeyTab);
          ASSERT_EQ(page.FocusItem(), c.gridId);
          const GridCell want = EntryCell(c, t.entry, t.input);
          const GridCell cur = grid.Controller().GetCurrentCell();
          EXPECT_EQ(cur.col, want.col);
          EXPECT_EQ(cur.row, want.row);
          // The status line asks for that cell: what it says when the cell is entered again.
          const std::string asked = StatusHolder(page).StatusText();
          const GridCell other = EntryCell(c, 0, c.numberInput);
          grid.Controller().GoToCell(other.col, other.row);
          grid.Controller().GoToCell(want.col, want.row);
          EXPECT_EQ(StatusHolder(page).StatusText(), asked);
          // Typed at once; the edit's leave notice comes after the first key.
          std::vector<std::string> keys = change > 0 ? c.keys : std::vector<std::string>{c.fieldText, "\t"};
          const std::string first = keys[0] == "\t" ? keys[0] : keys[0].substr(0, 1);
          TypeKeys(page, {first});
          DispatchPostedMessages();
          keys[0].erase(0, first.size());
          TypeKeys(page, keys);
        });
        ExpectEntryFilled(c, t);
      }
    }
  }
  WriteProfileInt("Ini", "enterbutton", 0);
  // Shift+Tab leaves the count backwards, as from any other field.
  const CountedGridCase c = Cases().front();
  EnterBox();
  c.enter(c.count + 1);
  Run(c, [&](Dialog& page, CCellGridEx&) {
    page.SetFocusItem(c.countId);
    page.TypeText(std::to_string(c.count));
    boxes->Answer("はい");
    page.PressKey(kKeyTab, kModShift);
    EXPECT_NE(page.FocusItem(), c.gridId);
    EXPECT_NE(page.FocusItem(), c.countId);
  });
}

}  // namespace
}  // namespace vek::test
