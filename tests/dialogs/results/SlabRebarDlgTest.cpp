// The approach-slab used-rebar dialog: the bars and covers of both slabs go back into the
// records on OK, 前 and 次, Cancel keeps them, and the bar list offers spacings whatever bar
// input the box uses, so that what is shown is what is stored.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../LayoutCheck.h"
#include "ResultTestSupport.h"
#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SupportRecords.h"
#include "model/RebarArrange.h"
#include "model/RebarRegistry.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/DropListWnd.h"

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
       "左側踏掛版の下面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。"},
      {"right upper bars 5 mm deep, by 次", 4, nullptr, "5", IdcSlabRebarNext,
       "右側踏掛版の上面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。"},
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

// The stresses of a singly reinforced slab strip 1 m wide by the cracked-section formulas:
// p = As / (b d), k = sqrt((n p)^2 + 2 n p) - n p, j = 1 - k / 3, σs = M / (As j d),
// σc = 2 M / (k j b d^2); M in kN m, As in cm2, d in cm, stresses in N/mm2.
struct HandStresses {
  double concrete, steel;
};
HandStresses SinglyReinforced(double M, double As, double d, double n) {
  const double b = 100.0, np = n * As / (b * d);
  const double k = std::sqrt(np * np + 2.0 * np) - np, j = 1.0 - k / 3.0;
  const double Mncm = M * 1e5;
  return {2.0 * Mncm / (k * j * b * d * d) / 100.0, Mncm / (As * j * d) / 100.0};
}

// A designed left slab after a calculation: 0.3 m thick under a 10 kN/m2 surcharge on a
// 4.0 m span (no cover, no live load), so M = (24.5 x 0.3 + 10) x 4.0^2 / 8 = 34.7 kN m/m,
// its lower bars 50 mm from the underside (d = 25 cm), no upper bars, n = 15.  The dialog
// shows beside the bars the check the report prints: with D13 at 250 (As 5.068 cm2)
// σs = 295.3 > 180 fails, red, NG; choosing D16 at 125 (15.888 cm2) gives σs = 99.0 and OK
// at once; OK stores the bars and their check, so the results tree turns from red to green.
class SlabCheckTest : public SlabRebarDlgTest {
 protected:
  void SetUp() override {
    SlabRebarDlgTest::SetUp();
    DesignCond.UnitSystem = UnitsSI;
    DesignCond.ApproachSlabOn = 1;
    ApproachSlabRecord& a = ApproachSlab[0];
    a.Present = 1, a.DesignSlab = 1, a.SlabThick = 0.3, a.Surcharge = 10.0, a.LiveKind = 0;
    a.SigCa = 7.0, a.SigSa = 180.0;
    a.BarDia[0] = a.BarPitch[0] = 0.0;
    a.BarDia[1] = 13.0, a.BarPitch[1] = 250.0;
    a.BarCover[0] = 50.0, a.BarCover[1] = 50.0;
    ApproachSlab[1].Present = 0;
    EarthPressure.PavementThick = EarthPressure.FillThick = 0.0;
    MatUnitWeight.Gamma[3] = 24.5;
    AllowStress.N = 15.0;
    GenLoad[0].Span = 4.0;
    ResultFlags.BoxResultsValid = 1;
  }
  // The check cells of the left slab: moment, σc, σs, σca, σsa, verdict.
  static std::vector<std::string> CheckCells(CSlabRebarDlg& d) {
    std::vector<std::string> cells;
    for (int c = SlabColMoment; c < SlabColumns; ++c) cells.push_back(Cell(d, c, CSlabRebarDlg::SideRow(0)));
    return cells;
  }
  static bool Red(CSlabRebarDlg& d, int col) {
    return d.Grid().Model().GetCellTextColor(col, CSlabRebarDlg::SideRow(0)) == GridRgb(255, 0, 0);
  }
};

TEST_F(SlabCheckTest, TheDialogShowsTheStressesOfTheBarsShownAndTheirVerdict) {
  const double M = (24.5 * 0.3 + 10.0) * 4.0 * 4.0 / 8.0;
  const HandStresses thin = SinglyReinforced(M, 4 * 1.267, 25.0, 15.0);
  const HandStresses thick = SinglyReinforced(M, 8 * 1.986, 25.0, 15.0);
  ASSERT_NEAR(thin.steel, 295.3, 0.1);  // the hand values this fixture stands on
  ASSERT_NEAR(thick.steel, 99.0, 0.1);
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    EXPECT_EQ(Cell(d, SlabColConcrete, 1), "σ_c");
    EXPECT_EQ(Cell(d, SlabColSteelAllowable, 1), "σ_s_a");
    EXPECT_EQ(Cell(d, SlabColVerdict, 0), "判定");
    EXPECT_EQ(Cell(d, SlabColArea, 3), "5.068");
    const std::vector<std::string> failing = CheckCells(d);
    ASSERT_EQ(failing.size(), 6u);
    EXPECT_EQ(failing[0], "34.700");
    EXPECT_NEAR(std::atof(failing[1].c_str()), thin.concrete, 0.0015);
    EXPECT_NEAR(std::atof(failing[2].c_str()), thin.steel, 0.0015);
    EXPECT_EQ(failing[3], "7.000");
    EXPECT_EQ(failing[4], "180.000");
    EXPECT_EQ(failing[5], "NG");
    EXPECT_FALSE(Red(d, SlabColConcrete));
    EXPECT_TRUE(Red(d, SlabColSteel));
    EXPECT_TRUE(Red(d, SlabColVerdict));
    // The right side has no slab: no check.
    EXPECT_EQ(Cell(d, SlabColVerdict, CSlabRebarDlg::SideRow(1)), "");

    // D16 at 125 chosen for the lower face: checked again at once.
    const int lower = CSlabRebarDlg::SideRow(0) + 1;
    d.Grid().Model().SetCellText(SlabColBars, lower, "16@125");
    d.PostMessage(UM_GRIDLISTCHANGED, IdcResultGrid, GridParam(SlabColBars, lower));
    DispatchPostedMessages();
    const std::vector<std::string> passing = CheckCells(d);
    EXPECT_EQ(Cell(d, SlabColArea, lower), "15.888");
    EXPECT_NEAR(std::atof(passing[1].c_str()), thick.concrete, 0.0015);
    EXPECT_NEAR(std::atof(passing[2].c_str()), thick.steel, 0.0015);
    EXPECT_EQ(passing[5], "OK");
    EXPECT_FALSE(Red(d, SlabColSteel));
    EXPECT_FALSE(Red(d, SlabColVerdict));
    d.PressButton(kIdOk);
  });
  // OK stores the bars and the check of the bars stored: the tree and the report judge them.
  EXPECT_EQ(ApproachSlab[0].BarDia[1], 16.0);
  EXPECT_EQ(ApproachSlab[0].BarPitch[1], 125.0);
  EXPECT_NEAR(ApproachSlabResult[0].SteelStress, thick.steel, 1e-6);
  EXPECT_NEAR(ApproachSlabResult[0].ConcreteStress, thick.concrete, 1e-6);
  EXPECT_EQ(ApproachSlabResult[0].StressNotComputable, 0);
}

// Without lower bars the slab has no stresses: its stress cells say why and it fails; a slab
// that is not designed, and any slab before a calculation, shows no check ("―").
TEST_F(SlabCheckTest, NoStressesWithoutLowerBarsAndNoCheckWithoutResults) {
  ApproachSlab[0].BarDia[1] = ApproachSlab[0].BarPitch[1] = 0.0;
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    const std::vector<std::string> cells = CheckCells(d);
    EXPECT_EQ(cells[1], "鉄筋なし");
    EXPECT_EQ(cells[2], "鉄筋なし");
    EXPECT_EQ(cells[5], "NG");
    EXPECT_TRUE(Red(d, SlabColVerdict));
    EXPECT_FALSE(d.IsItemVisible(IdcSlabRebarNote));
  });
  for (int state = 0; state < 2; ++state) {
    ResultFlags.BoxResultsValid = state == 0 ? 0 : 1;
    ApproachSlab[0].DesignSlab = state == 0 ? 1 : 0;
    RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
      for (const std::string& cell : CheckCells(d)) EXPECT_EQ(cell, "―") << state;
      // Before a calculation the dialog says when the check is shown.
      EXPECT_EQ(d.IsItemVisible(IdcSlabRebarNote), state == 0) << state;
    });
  }
}

// The dialog with the failing slab checked: every control inside, none over another, every
// text fitting its cell; saved for the documentation when VEK_SCREENSHOTS names a folder.
TEST_F(SlabCheckTest, FailingSlabPictureAndLayout) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    d.ShowWindow(true);
    DispatchPostedMessages();
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/approach-slab-rebar-check.png"));
    }
  });
}

// A bar list that closes leaves nothing of itself on the screen: from the grid's own bottom
// edge down, the dialog shows what it showed before the list opened (a dotted strip of the
// list stayed along the grid's bottom edge, which the grid did not paint again).
TEST_F(SlabRebarDlgTest, AClosedListLeavesNothingOnTheDialog) {
  RunDialog<CSlabRebarDlg>(RunSlabRebarCommand, [&](CSlabRebarDlg& d) {
    d.ShowWindow(true);
    DispatchPostedMessages();
    CCellGridEx& grid = d.Grid();
    QWidget* window = d.Widget();
    auto below = [&] {
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
      const int edge = grid.mapTo(window, QPoint(0, grid.height() - 1)).y();
      return shown.copy(QRect(0, edge, window->width(), window->height() - edge));
    };
    const QImage before = below();
    const CellGridLayout& layout = grid.Layout();
    for (int row = 2; row <= 5; ++row) {
      SCOPED_TRACE(row);
      // A click on the bar cell opens its list; the next item is chosen with the keys.
      const QPointF at(layout.ColX(SlabColBars) + 7, layout.RowY(row) + 5);
      QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&grid, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(&grid, &release);
      DispatchPostedMessages();
      ASSERT_NE(grid.DropList(), nullptr);
      QApplication::processEvents();
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(&grid, &down);
      QApplication::processEvents();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&grid, &enter);
      DispatchPostedMessages();
      EXPECT_EQ(grid.DropList(), nullptr);
      EXPECT_TRUE(below() == before);
    }
  });
}

}  // namespace
}  // namespace vek::test
