// The approach-slab used-rebar dialog: the bars and covers of both slabs go back into the
// records on OK, 前 and 次, Cancel keeps them, and the bar list offers spacings whatever bar
// input the box uses, so that what is shown is what is stored.
#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ResultTestSupport.h"
#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "model/ApproachSlab.h"
#include "model/RebarArrange.h"
#include "model/RebarRegistry.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

class SlabRebarDlgTest : public ResultDialogTest {
 protected:
  void SetUp() override {
    ResultDialogTest::SetUp();
    SetBars();
  }
  // Both slabs' bars: left D13@125 / D16@150 at 70 / 80 mm, right D19@250 / D22@300 at 90 /
  // 100 mm (upper / lower face).
  static void SetBars() {
    const double dia[2][2] = {{13, 16}, {19, 22}}, pitch[2][2] = {{125, 150}, {250, 300}}, cover[2][2] = {{70, 80}, {90, 100}};
    for (int side = 0; side < 2; ++side)
      for (int face = 0; face < 2; ++face) {
        ApproachSlab[side].BarDia[face] = dia[side][face];
        ApproachSlab[side].BarPitch[face] = pitch[side][face];
        ApproachSlab[side].BarCover[face] = cover[side][face];
      }
  }
  static std::string Cell(CSlabRebarDlg& d, int col, int row) {
    std::string text;
    d.Grid().Model().GetCellText(col, row, text);
    return text;
  }
};

TEST_F(SlabRebarDlgTest, ShowsTheRecordsAndStoresTheChoiceOnOkPrevAndNext) {
  struct Case {
    int button;
    bool stores;
    int posted;
  };
  for (const Case& c : {Case{kIdOk, true, 0}, Case{kIdCancel, false, 0}, Case{IdcSlabRebarPrev, true, resultcmd::kUsedRebarSpan},
                        Case{IdcSlabRebarNext, true, resultcmd::kShearForce}}) {
    SCOPED_TRACE(c.button);
    SetUp();
    posted.clear();
    RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
      const char* bars[] = {"13@125", "16@150", "19@250", "22@300"};
      const char* covers[] = {"70.00", "80.00", "90.00", "100.00"};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cell(d, 2, 2 + i), bars[i]);
        EXPECT_EQ(Cell(d, 3, 2 + i), covers[i]);
      }
      EXPECT_EQ(Cell(d, 0, 4), "右\n側");
      EXPECT_EQ(Cell(d, 1, 5), "下面側");
      // Right slab, lower face: the empty choice; left slab, upper face: no bars, and a cover
      // that is not a number.
      d.Grid().Model().SetCellText(2, 5, " 0@  0");
      d.Grid().Model().SetCellText(2, 3, "29@200");
      d.Grid().Model().SetCellText(2, 2, " 0@  0");
      d.Grid().Model().SetCellText(3, 2, "abc");
      d.SendMessage(kMsgCommand, MakeLong(c.button, kNotifyClicked), 0);
    });
    if (c.stores) {
      EXPECT_EQ(ApproachSlab[1].BarDia[1], 0.0);
      EXPECT_EQ(ApproachSlab[1].BarPitch[1], 0.0);
      EXPECT_EQ(ApproachSlab[0].BarDia[1], 29.0);
      EXPECT_EQ(ApproachSlab[0].BarPitch[1], 200.0);
      EXPECT_EQ(ApproachSlab[0].BarCover[0], 0.0);
      EXPECT_EQ(ApproachSlab[1].BarCover[1], 100.0);
    } else {
      EXPECT_EQ(ApproachSlab[1].BarDia[1], 22.0);
      EXPECT_EQ(ApproachSlab[0].BarPitch[1], 150.0);
      EXPECT_EQ(ApproachSlab[0].BarCover[0], 70.0);
    }
    ASSERT_EQ(posted.size(), c.posted ? 1u : 0u);
    if (c.posted) { EXPECT_EQ(posted[0], c.posted); }
  }
}

// OK, 前 and 次 take the bars only when the cover of every face with bars is one of a main
// bar (10 to 999 mm) and fits into the slab: bars at the concrete face would be calculated
// with d = h.  A refused cover is named, its cell becomes current, and nothing is stored.
TEST_F(SlabRebarDlgTest, TheCoverOfAFaceWithBarsIsCheckedAsTheCalculationTakesIt) {
  struct Case {
    const char* what;
    int row;           // the grid row changed (2 left upper .. 5 right lower)
    const char* bar;   // its bar, nullptr: as shown
    const char* cover;
    int button;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"left lower bars at the face", 3, nullptr, "0", kIdOk,
       "左側踏掛版の下面側の主鉄筋かぶりを 10～999の範囲で入力してください。"},
      {"right upper bars 5 mm deep, by 次", 4, nullptr, "5", IdcSlabRebarNext,
       "右側踏掛版の上面側の主鉄筋かぶりを 10～999の範囲で入力してください。"},
      {"left lower bars as deep as the 0.4 m slab, by 前", 3, nullptr, "400", IdcSlabRebarPrev,
       "左側踏掛版の主鉄筋かぶりが、踏掛版厚さ 400 mmに収まりません。\n\n入力を変更してください。"},
      {"left lower bars at the least cover", 3, nullptr, "10", kIdOk, nullptr},
      {"no right lower bars, no cover", 5, " 0@  0", "0", kIdOk, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBars();
    ApproachSlab[0].SlabThick = ApproachSlab[1].SlabThick = 0.4;
    const ApproachSlabRecord before[2] = {ApproachSlab[0], ApproachSlab[1]};
    boxes->Clear();
    posted.clear();
    bool ended = false;
    RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
      if (c.bar) d.Grid().Model().SetCellText(2, c.row, c.bar);
      d.Grid().Model().SetCellText(3, c.row, c.cover);
      d.SendMessage(kMsgCommand, MakeLong(c.button, kNotifyClicked), 0);
      ended = d.HasEnded();
      if (!ended) {
        EXPECT_EQ(d.Grid().Controller().GetCurrentCell(), (GridCell{3, c.row}));
        d.PressButton(kIdCancel);
      }
    });
    EXPECT_EQ(ended, c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(boxes->Shown().size(), 1u);
      EXPECT_EQ(boxes->Shown()[0].text, c.message);
      EXPECT_EQ(boxes->Shown()[0].caption, "踏掛版の使用鉄筋");
      EXPECT_TRUE(posted.empty());
      EXPECT_EQ(std::memcmp(before, ApproachSlab, sizeof before), 0);
    } else {
      EXPECT_TRUE(boxes->Shown().empty());
      const int side = (c.row - 2) / 2, face = (c.row - 2) % 2;
      EXPECT_EQ(ApproachSlab[side].BarCover[face], std::atof(c.cover));
    }
  }
}

TEST_F(SlabRebarDlgTest, TheBarListOffersSpacingsUnderEitherBarInput) {
  std::vector<std::string> lists[2];
  for (int method : {0, 1}) {
    RebarArrange.InputMethod = method;
    RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
      lists[method] = d.BarChoices();
    });
  }
  ASSERT_FALSE(lists[0].empty());
  EXPECT_EQ(lists[0][0], " 0@  0");
  EXPECT_EQ(lists[0], lists[1]);
  // Every choice reads as diameter @ spacing, and a chosen item stores its own numbers.
  RebarArrange.InputMethod = 1;
  const std::string last = lists[1].back();
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    d.Grid().Model().SetCellText(2, 2, last);
    d.SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
  });
  EXPECT_EQ(SlabBarText(ApproachSlab[0].BarDia[0], ApproachSlab[0].BarPitch[0]), last);
}

// A side without its approach slab: its bar and cover cells are empty, greyed and read-only
// (no " 0@  0" or "0.00" in them), the other side is edited as usual, and OK keeps the absent
// side's stored bars as they were.
TEST_F(SlabRebarDlgTest, ASideWithoutItsSlabIsGreyedAndKeepsItsBars) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  for (int absent : {0, 1}) {
    SCOPED_TRACE(absent);
    SetUp();
    ApproachSlab[absent].Present = 0;
    ApproachSlab[1 - absent].Present = 1;
    const int used = 1 - absent;
    RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
      CellGridModel& m = d.Grid().Model();
      auto checkRows = [&] {
        for (int face = 0; face < 2; ++face) {
          const int off = 2 + 2 * absent + face, on = 2 + 2 * used + face;
          for (int col : {2, 3}) {
            EXPECT_EQ(m.GetCellType(col, off), kCellReadOnly) << col << "," << off;
            EXPECT_EQ(Cell(d, col, off), "") << col << "," << off;
            EXPECT_NE(m.GetCellBkColor(col, off), m.GetCellBkColor(col, on)) << col << "," << off;
          }
          EXPECT_EQ(m.GetCellType(2, on), kCellDropList);
          EXPECT_EQ(m.GetCellType(3, on), kCellEdit);
        }
      };
      checkRows();
      EXPECT_EQ(d.Grid().Controller().GetCurrentCell(), (GridCell{2, 2 + 2 * used}));
      EXPECT_EQ(Cell(d, 2, 2 + 2 * used), used == 0 ? "13@125" : "19@250");
      if (folder && *folder && absent == 0) {
        d.ShowWindow(true);
        DispatchPostedMessages();
        EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/approach-slab-rebar-right-only.png"));
      }
      d.Grid().Model().SetCellText(2, 2 + 2 * used + 1, "29@200");
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(ApproachSlab[used].BarDia[1], 29.0);
    EXPECT_EQ(ApproachSlab[used].BarPitch[1], 200.0);
    // The absent side as it was stored (SetUp's bars), not zeros from its empty cells.
    const double dia[2][2] = {{13, 16}, {19, 22}}, pitch[2][2] = {{125, 150}, {250, 300}}, cover[2][2] = {{70, 80}, {90, 100}};
    for (int face = 0; face < 2; ++face) {
      EXPECT_EQ(ApproachSlab[absent].BarDia[face], dia[absent][face]) << face;
      EXPECT_EQ(ApproachSlab[absent].BarPitch[face], pitch[absent][face]) << face;
      EXPECT_EQ(ApproachSlab[absent].BarCover[face], cover[absent][face]) << face;
    }
  }
}

// 鉄筋データの登録 opens the registry of the spacing list (also when the box gives its bars by
// number) over the bars offered; on OK the cells offer the edited list and keep the bars
// chosen in them, and only the spacing list's file is written.
TEST_F(SlabRebarDlgTest, RegistryButtonEditsTheSpacingList) {
  RebarArrange.InputMethod = 1;
  CRebarRegistryFile spacing, count;
  spacing.Load(RebarRegistryFileName(0), 0);
  count.Load(RebarRegistryFileName(1), 1);
  std::vector<std::string> offered, registered, after;
  std::string chosen;
  SetModalHook([&](Dialog& d) {
    if (auto* reg = dynamic_cast<CRebarRegistryDlg*>(&d)) {
      for (int i = 0; i < reg->ItemCount(IdcRegList); ++i) registered.push_back(reg->ItemString(IdcRegList, i));
      reg->SetFocusItem(IdcRegDiameter);
      reg->SetItemText(IdcRegDiameter, "51");
      reg->SetFocusItem(IdcRegValue);
      reg->SetItemText(IdcRegValue, "300");
      reg->PressButton(IdcRegAdd);
      reg->PressButton(kIdOk);
      return kIdOk;
    }
    if (auto* slab = dynamic_cast<CSlabRebarDlg*>(&d)) {
      offered = slab->BarChoices();
      slab->Grid().Model().SetCellText(2, 3, offered[2]);
      slab->PressButton(IdcSlabRebarRegistry);
      after = slab->BarChoices();
      chosen = Cell(*slab, 2, 3);
      EXPECT_EQ(Cell(*slab, 2, 2), "13@125");
      EXPECT_EQ(Cell(*slab, 3, 5), "100.00");
    }
    return kIdCancel;
  });
  RunSlabRebarCommand(host);
  SetModalHook({});
  ASSERT_EQ(registered.size() + 1, offered.size());
  for (size_t i = 0; i < registered.size(); ++i) {
    EXPECT_EQ(registered[i], "D" + offered[i + 1]) << i;  // the same bars, by spacing
  }
  std::vector<std::string> expected = offered;
  expected.push_back("51@300");
  EXPECT_EQ(after, expected);
  EXPECT_EQ(chosen, offered[2]);
  CRebarRegistryFile spacingAfter, countAfter;
  spacingAfter.Load(RebarRegistryFileName(0), 0);
  countAfter.Load(RebarRegistryFileName(1), 1);
  ASSERT_EQ(spacingAfter.Size(), spacing.Size() + 1);
  EXPECT_EQ(spacingAfter.Diameter(spacing.Size()), 51.0);
  EXPECT_EQ(spacingAfter.Value(spacing.Size()), 300.0);
  ASSERT_EQ(countAfter.Size(), count.Size());
  for (int i = 0; i < count.Size(); ++i) {
    EXPECT_EQ(countAfter.Diameter(i), count.Diameter(i)) << i;
    EXPECT_EQ(countAfter.Value(i), count.Value(i)) << i;
  }
  spacing.Save(RebarRegistryFileName(0));  // the other tests' list again
}

// A click on a cover cell makes it current and puts the editor on it, as the keyboard does,
// also right after a click on a bar cell opened that cell's list.
TEST_F(SlabRebarDlgTest, AClickOnACoverCellEditsIt) {
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    d.ShowWindow(true);
    DispatchPostedMessages();
    CCellGridEx& grid = d.Grid();
    const CellGridLayout& layout = grid.Layout();
    auto click = [&](int col, int row) {
      const QPointF at(layout.ColX(col) + 6 + 1, layout.RowY(row) + 4 + 1);  // + the window's border
      QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&grid, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&grid, &release);
      DispatchPostedMessages();
    };
    for (int row : {2, 5}) {
      click(2, row == 2 ? 3 : 4);  // a bar cell: its list opens
      ASSERT_NE(grid.Controller().List().mode, kListClosed) << row;
      click(3, row);
      EXPECT_EQ(grid.Controller().List().mode, kListClosed) << row;
      EXPECT_EQ(grid.Controller().GetCurrentCell(), (GridCell{3, row}));
      EXPECT_TRUE(grid.Controller().Editor().visible) << row;
    }
  });
}

}  // namespace
}  // namespace vek::test
