// The used-rebar dialog after a calculation: every position shows its records' required
// area, bars and used area with the right colour; a bar chosen at an outer corner changes the
// whole corner; OK commits and marks or reruns the stress check; Cancel (also after the
// automatic arrangement was restored) leaves every record as it was.
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ResultTestSupport.h"
#include "../LayoutCheck.h"
#include "calc/CalcDriver.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/RebarArrangeDlg.h"
#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/UsedRebarDlg.h"
#include "model/CheckMethod.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"
#include "platform/gui/Application.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"
#include "ui/DropListWnd.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

std::string Cell(CUsedRebarDlg& d, int col, int row) {
  std::string text;
  d.Grid().Model().GetCellText(col, row, text);
  return text;
}

std::string Bars(int dia, int pitch) {
  char text[32];
  std::snprintf(text, sizeof text, "D%2d@%3d", dia, pitch);
  return text;
}

// All check records and the diagonal inner bars, for byte comparison.
struct Snapshot {
  CheckSection cornerOut[kEndSections], cornerIn[kEndSections], spanOut[kSpanSections], spanIn[kSpanSections],
      extra[kExtraPositions];
  int setA[kExtraPositions][2], setB[kExtraPositions][2];
  static Snapshot Take() {
    Snapshot s;
    std::memcpy(s.cornerOut, CheckCornerOut, sizeof s.cornerOut);
    std::memcpy(s.cornerIn, CheckCornerIn, sizeof s.cornerIn);
    std::memcpy(s.spanOut, CheckSpanOut, sizeof s.spanOut);
    std::memcpy(s.spanIn, CheckSpanIn, sizeof s.spanIn);
    std::memcpy(s.extra, CheckExtra, sizeof s.extra);
    std::memcpy(s.setA, CheckBarSetA, sizeof s.setA);
    std::memcpy(s.setB, CheckBarSetB, sizeof s.setB);
    return s;
  }
  bool operator==(const Snapshot& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

class UsedRebarDlgTest : public ResultDialogTest {
 protected:
  void Calculate(int cells, int bendType) { ResultDialogTest::Calculate(cells, 0, bendType); }
  // The next corner dialog takes the thickest bar at the smallest spacing for the outer face
  // of the first position and ends with OK.
  static void ChangeTheFirstBarOnOk() {
    SetModalHook([](Dialog& d) {
      auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
      dlg->Grid().Controller().SelectListItem(3, 4, 13);
      DispatchPostedMessages();
      EXPECT_EQ(dlg->SaveAndClose(), 1);
      return kIdOk;
    });
  }
  // The records shown at position i of the dialog's mode.
  static void Records(CUsedRebarDlg& d, int i, CheckSection& out, CheckSection& in, bool& diagonal) {
    diagonal = false;
    if (d.Mode() == 1) {
      out = CheckSpanOut[SpanSlotAt(i)];
      in = CheckSpanIn[SpanSlotAt(i)];
      return;
    }
    const int k = RebarListVariant(GetCellCount(), cndC.BendPosType == 1 ? 1 : 0);
    const int s = RebarPosAt(k, i);
    if (s < 30) {
      out = CheckCornerOut[s];
      in = CheckCornerIn[s];
      return;
    }
    diagonal = true;
    out = CheckExtra[s - 30];
    in = CheckSection{};
    for (int j = 0; j < 2; ++j) {
      in.BarDia[j] = CheckBarSetA[s - 30][j];
      in.BarPitch[j] = CheckBarSetB[s - 30][j];
    }
  }
};

TEST_F(UsedRebarDlgTest, EveryPositionShowsItsRecords) {
  struct Case {
    int cells, bendType, mode, positions;
  };
  for (const Case& c : {Case{1, 0, 0, 8}, Case{1, 1, 0, 12}, Case{2, 0, 0, 14}, Case{3, 1, 0, 24}, Case{1, 0, 1, 4},
                        Case{2, 0, 1, 7}, Case{3, 0, 1, 10}}) {
    SCOPED_TRACE("cells " + std::to_string(c.cells) + " type " + std::to_string(c.bendType) + " mode " +
                 std::to_string(c.mode));
    Calculate(c.cells, c.bendType);
    // One outer face short of its requirement, to see the red.
    CheckSection& shortRec = c.mode == 0 ? CheckCornerOut[RebarPosAt(RebarListVariant(c.cells, c.bendType), 0)]
                                         : CheckSpanOut[SpanSlotAt(0)];
    shortRec.RequiredArea = SumBarSetAreas(shortRec) + 0.5;
    RunDialog<CUsedRebarDlg>(c.mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand,
                             [&](CUsedRebarDlg& d) {
      ASSERT_EQ(d.PositionCount(), c.positions);
      for (int i = 0; i < c.positions; ++i) {
        CheckSection out, in;
        bool diagonal;
        Records(d, i, out, in, diagonal);
        const int r = 4 + 2 * i;
        const CheckSection* recs[2] = {&out, &in};
        for (int f = 0; f < 2; ++f) {
          const CheckSection& rec = *recs[f];
          const int a = 2 + 3 * f;
          const bool noRequired = f == 1 && diagonal;
          char required[32];
          std::snprintf(required, sizeof required, "%.2f", rec.RequiredArea);
          EXPECT_EQ(Cell(d, a, r), noRequired ? std::string("------") : std::string(required)) << i;
          EXPECT_EQ(Cell(d, a + 1, r), Bars(rec.BarDia[0], rec.BarPitch[0])) << i;
          EXPECT_EQ(Cell(d, a + 2, r), Bars(rec.BarDia[1], rec.BarPitch[1])) << i;
          EXPECT_EQ(Cell(d, a + 1, r + 1), noRequired ? "------" : Bars(rec.BarDia2[0], rec.BarPitch2[0])) << i;
          double used = 0;
          for (int j = 0; j < 2; ++j)
            used += BarSetArea(rec.BarDia[j], rec.BarPitch[j]) + BarSetArea(rec.BarDia2[j], rec.BarPitch2[j]);
          char usedText[32];
          std::snprintf(usedText, sizeof usedText, "%.2f", used);
          EXPECT_EQ(Cell(d, a, r + 1), usedText) << i;
          // Blue where the bars cover the required area and pass their check.
          const bool covers = noRequired || (RoundTo(used, 2) >= RoundTo(rec.RequiredArea, 2) - 0.0005 &&
                                             IsBendFaceNg(rec) == 0);
          EXPECT_EQ(d.Grid().Model().GetCellTextColor(a, r + 1), covers ? GridRgb(0, 0, 255) : GridRgb(255, 0, 0)) << i;
        }
      }
      EXPECT_EQ(d.Grid().Model().GetCellTextColor(2, 5), GridRgb(255, 0, 0));
    });
  }
}

// A face whose bars cover its required area but fail their check (the design found no
// arrangement that passes, or a stress above its allowable) is red, as the results tree and
// 曲げ応力度 mark it, as long as it holds the bars that check was made with; other bars are
// judged by their area until the check is made again, and so are all bars while the stress
// check is pending.  Its area being enough, OK asks nothing about areas.
TEST_F(UsedRebarDlgTest, AFaceThatFailsItsCheckIsRedThoughItsAreaCovers) {
  const GridColor red = GridRgb(255, 0, 0), blue = GridRgb(0, 0, 255);
  for (int mode : {0, 1}) {
    Calculate(1, 0);
    for (int pending : {0, 1}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " pending " + std::to_string(pending));
      ResultFlags.StressCheckPending = pending;
      // The first face with bars (inner faces first: an inner choice changes only its own
      // position): its area covers a required area 1 cm^2 below it, yet it fails its check.
      int i = -1, face = 1;
      CheckSection* rec = nullptr;
      const int count = mode == 0 ? RebarPosCount(RebarListVariant(1, 0)) : SpanSlotCount();
      for (int f : {1, 0})
        for (int k = 0; k < count && !rec; ++k) {
          const int s = mode == 0 ? RebarPosAt(RebarListVariant(1, 0), k) : SpanSlotAt(k);
          CheckSection& r = mode == 0 ? (f == 0 ? CheckCornerOut[s] : CheckCornerIn[s])
                                      : (f == 0 ? CheckSpanOut[s] : CheckSpanIn[s]);
          if (SumBarSetAreas(r) > 1.0) rec = &r, i = k, face = f;
        }
      ASSERT_NE(rec, nullptr);
      rec->RequiredArea = SumBarSetAreas(*rec) - 1.0;
      if (mode == 0)
        rec->Status |= kStatusNoArrangement;
      else
        rec->SteelStress = rec->AllowSteelStress + 0.1;
      ASSERT_EQ(IsBendFaceNg(*rec), 1);
      const int row = 4 + 2 * i, barCol = face == 0 ? 3 : 6, areaCol = face == 0 ? 2 : 5;
      boxes->Clear();
      RunDialog<CUsedRebarDlg>(mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand, [&](CUsedRebarDlg& d) {
        EXPECT_EQ(d.Grid().Model().GetCellTextColor(areaCol, row + 1), pending ? blue : red);
        // Other bars: the area alone speaks (the largest bar covers it).
        const std::string checked = Cell(d, barCol, row);
        const int list = d.Grid().Model().GetCellListId(barCol, row);
        const std::vector<std::string> items = d.Grid().Model().GetListItems(list);
        d.Grid().Controller().SelectListItem(barCol, row, static_cast<int>(items.size()) - 1);
        DispatchPostedMessages();
        ASSERT_NE(Cell(d, barCol, row), checked);
        EXPECT_EQ(d.Grid().Model().GetCellTextColor(areaCol, row + 1), blue);
        // The checked bars again (as the list puts them in the cell): red again.
        d.Grid().Model().SetCellText(barCol, row, checked);
        d.SendMessage(UM_GRIDLISTSELECT, 0, GridParam(barCol, row));
        EXPECT_EQ(d.Grid().Model().GetCellTextColor(areaCol, row + 1), pending ? blue : red);
        EXPECT_EQ(d.SaveAndClose(), 1);
      });
      EXPECT_TRUE(boxes->Shown().empty());
    }
  }
}

// A middle-wall end whose axial force has crushed it has no number as its need: "断面不足" in
// red where the required area stands, never a black 0.00 beside a red used area; no bars
// cover it, whatever is chosen, and OK asks nothing about areas.
// Also a face short of section whose steel criterion asks for no area (the concrete alone
// fails): its need is the reason, never a black 0.00 that reads as no steel needed.
TEST_F(UsedRebarDlgTest, ACrushedFaceShowsItsReasonForItsNeed) {
  const GridColor red = GridRgb(255, 0, 0);
  for (const int mark : {int(kStatusCrushedByAxialForce), int(kStatusNeedsCompressionBars)}) {
    SCOPED_TRACE(mark);
    Calculate(2, 0);
    const int variant = RebarListVariant(2, 0);
    int i = -1;
    for (int k = 0; k < RebarPosCount(variant); ++k)
      if (RebarPosAt(variant, k) == 16) i = k;
    ASSERT_GE(i, 0);
    for (CheckSection* r : {&CheckCornerOut[16], &CheckCornerIn[16]}) {
      r->RequiredArea = 0.0;
      r->Status |= kStatusNoArrangement | mark;
    }
    boxes->Clear();
    RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) {
      const int row = 4 + 2 * i;
      for (int areaCol : {2, 5}) {
        EXPECT_EQ(Cell(d, areaCol, row), kSectionInsufficientText) << areaCol;
        EXPECT_EQ(d.Grid().Model().GetCellTextColor(areaCol, row), red) << areaCol;
        EXPECT_EQ(d.Grid().Model().GetCellTextColor(areaCol, row + 1), red) << areaCol;
      }
      // The largest bar of the list: still red.
      const int list = d.Grid().Model().GetCellListId(6, row);
      d.Grid().Controller().SelectListItem(6, row, static_cast<int>(d.Grid().Model().GetListItems(list).size()) - 1);
      DispatchPostedMessages();
      EXPECT_EQ(d.Grid().Model().GetCellTextColor(5, row + 1), red);
      EXPECT_EQ(d.SaveAndClose(), 1);
    });
    for (const auto& shown : boxes->Shown()) EXPECT_EQ(shown.text.find("必要鉄筋量を下回"), std::string::npos);
  }
}

TEST_F(UsedRebarDlgTest, OkWithoutChangeKeepsEverything) {
  Calculate(1, 0);
  const Snapshot before = Snapshot::Take();
  ResultFlags.StressCheckPending = 0;
  SetModalHook([](Dialog& d) {
    auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
    EXPECT_EQ(dlg->SaveAndClose(), 1);
    EXPECT_EQ(dlg->Outcome(), 0);
    return kIdOk;
  });
  EXPECT_EQ(RunUsedRebarCornerCommand(host), kIdOk);
  SetModalHook({});
  EXPECT_TRUE(Snapshot::Take() == before);
  EXPECT_EQ(ResultFlags.StressCheckPending, 0);
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(UsedRebarDlgTest, ABarChosenAtAnOuterCornerChangesTheWholeCorner) {
  Calculate(1, 1);  // 12 positions: each outer corner holds slab end, wall end and diagonal
  const Snapshot before = Snapshot::Take();
  RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) {
    d.Grid().Controller().SelectListItem(3, 4, 7);  // the 7th registered bar at the first position
    DispatchPostedMessages();
    const std::string chosen = Cell(d, 3, 4);
    EXPECT_EQ(Cell(d, 3, 6), chosen);  // the other positions of group ①
    EXPECT_EQ(Cell(d, 3, 8), chosen);
    // An inner column changes only its own position.
    const std::string inner6 = Cell(d, 6, 6);
    d.Grid().Controller().SelectListItem(6, 4, 1);
    DispatchPostedMessages();
    EXPECT_EQ(Cell(d, 6, 6), inner6);
  });
  EXPECT_TRUE(Snapshot::Take() == before);  // cancelled
}

TEST_F(UsedRebarDlgTest, OkCommitsAndMarksOrRerunsTheStressCheck) {
  for (const char* answer : {"いいえ", "はい"}) {
    Calculate(1, 0);
    ResultFlags.StressCheckPending = 0;
    const double steelBefore = CheckCornerOut[0].SteelStress;
    boxes->Clear();
    boxes->Answer(answer);
    int chosenDia = 0;
    SetModalHook([&](Dialog& d) {
      auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
      // The thickest bar at the smallest spacing for the outer face of the first position.
      const std::string was = Cell(*dlg, 3, 4);
      dlg->Grid().Controller().SelectListItem(3, 4, 13);
      DispatchPostedMessages();
      EXPECT_NE(Cell(*dlg, 3, 4), was) << dlg->Grid().Model().GetCellListId(3, 4) << " "
                                       << dlg->Grid().Model().GetListItems(dlg->Grid().Model().GetCellListId(3, 4)).size();
      std::sscanf(Cell(*dlg, 3, 4).c_str(), "D%d", &chosenDia);
      EXPECT_EQ(dlg->SaveAndClose(), 1);
      return kIdOk;
    });
    EXPECT_EQ(RunUsedRebarCornerCommand(host), kIdOk);
    SetModalHook({});
    const int s = RebarPosAt(RebarListVariant(1, 0), 0);
    EXPECT_EQ(CheckCornerOut[s].BarDia[0], chosenDia);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().caption, "再計算");
    if (std::string(answer) == "いいえ") {
      EXPECT_EQ(ResultFlags.StressCheckPending, 1);
    } else {
      EXPECT_EQ(ResultFlags.StressCheckPending, 0);
      EXPECT_NE(CheckCornerOut[0].SteelStress, steelBefore);  // rerun with the new bars
    }
  }
}

// New bars whose stresses are calculated at once over a cover the arrangement refuses (5 mm):
// the calculation is refused and the arrangement is posted with that cover as its field, so it
// opens with the keyboard there.
TEST_F(UsedRebarDlgTest, ARecheckRefusedForACoverPostsTheArrangementOnThatCover) {
  Calculate(1, 0);
  ResultFlags.StressCheckPending = 0;
  RebarArrange.CoverEnd[0][0] = 5;
  int row = 0, column = 0;
  std::string message, field;
  const int code = CheckRebarCovers(RebarArrange, row, column, message, field);
  ASSERT_EQ(code, 3);
  std::vector<std::pair<int, FieldFocus>> refused;
  host.postRefused = [&](int command, const FieldFocus& focus) { refused.emplace_back(command, focus); };
  boxes->Clear();
  boxes->Answer("はい");
  ChangeTheFirstBarOnOk();
  EXPECT_EQ(RunUsedRebarCornerCommand(host), kIdOk);
  SetModalHook({});
  EXPECT_EQ(boxes->LastText(), "鉄筋かぶりデータに関して、データが不正です。データを確認して下さい。");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].first, boxcmd::kRebarArrange);
  EXPECT_EQ(refused[0].second.item, IdcArrCornerGrid);
  EXPECT_EQ(refused[0].second.row, row);
  EXPECT_EQ(refused[0].second.col, column);
  EXPECT_EQ(ResultFlags.StressCheckPending, 1);
}

// A bar outside the bar table that a project file brought (D-13) stays in the records; the
// stress check the dialog runs again would calculate it as D6, so it is refused, named, and
// the check stays pending.
TEST_F(UsedRebarDlgTest, RecalculationRefusesABarOutsideTheBarTable) {
  Calculate(1, 0);
  ResultFlags.StressCheckPending = 0;
  const int other = RebarPosAt(RebarListVariant(1, 0), 2);
  CheckCornerIn[other].BarDia[0] = -13;  // an inner face: no other position follows it
  CheckCornerIn[other].BarPitch[0] = 125;
  boxes->Clear();
  boxes->Answer("はい");
  ChangeTheFirstBarOnOk();
  const double steelBefore = CheckCornerOut[0].SteelStress;
  EXPECT_EQ(RunUsedRebarCornerCommand(host), kIdOk);
  SetModalHook({});
  EXPECT_EQ(CheckCornerIn[other].BarDia[0], -13);
  EXPECT_EQ(ResultFlags.StressCheckPending, 1);
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->Shown().back().caption, "使用鉄筋（隅角部）");
  EXPECT_NE(boxes->Shown().back().text.find("の鉄筋 D-13 は鉄筋径の表（D6～D51）にない径です。"), std::string::npos);
  EXPECT_EQ(CheckCornerOut[0].SteelStress, steelBefore);  // nothing was calculated
}

TEST_F(UsedRebarDlgTest, AutomaticArrangementWorksOnACopy) {
  Calculate(1, 0);
  // The engineer's own bars at the first position, both layers.
  const int s = RebarPosAt(RebarListVariant(1, 0), 0);
  CheckCornerOut[s].BarDia[0] = 29;
  CheckCornerOut[s].BarPitch[0] = 150;
  CheckCornerOut[s].BarDia2[0] = 16;
  CheckCornerOut[s].BarPitch2[0] = 250;
  const Snapshot before = Snapshot::Take();
  RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) {
    d.SendMessage(kMsgCommand, MakeLong(IdcUsedAuto, kNotifyClicked), 0);
    EXPECT_NE(Cell(d, 3, 4), Bars(29, 150));  // the automatic bars are shown
    EXPECT_TRUE(Snapshot::Take() == before);  // the project's records are untouched
  });
  EXPECT_TRUE(Snapshot::Take() == before);  // Cancel

  boxes->Answer("いいえ");
  std::string shown;
  SetModalHook([&](Dialog& d) {
    auto* dlg = dynamic_cast<CUsedRebarDlg*>(&d);
    dlg->SendMessage(kMsgCommand, MakeLong(IdcUsedAuto, kNotifyClicked), 0);
    shown = Cell(*dlg, 3, 4);
    dlg->SaveAndClose();
    return kIdOk;
  });
  RunUsedRebarCornerCommand(host);
  SetModalHook({});
  EXPECT_EQ(Bars(CheckCornerOut[s].BarDia[0], CheckCornerOut[s].BarPitch[0]), shown);  // committed
  EXPECT_EQ(CheckCornerOut[s].BarDia2[0], 16);  // the second layer stays
  EXPECT_EQ(CheckCornerOut[s].BarPitch2[0], 250);
}

// The rebar position figure opens with the dialog, in its mode and with the project's check
// type (the diagonal positions belong to their corner), and marks the position of the cell
// entered: a position is the pair of grid rows 4 + 2i and 5 + 2i.
TEST_F(UsedRebarDlgTest, TheFigureMarksThePositionBeingEdited) {
  Calculate(1, 1);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    RunDialog<CUsedRebarDlg>(mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand, [&](CUsedRebarDlg& d) {
      ASSERT_NE(d.Figure(), nullptr);
      EXPECT_TRUE(d.Figure()->IsWindowVisible());
      EXPECT_EQ(d.Figure()->View().mode, mode);
      EXPECT_EQ(d.Figure()->View().checkType, 1);
      EXPECT_EQ(d.Figure()->View().cells, 1);
      d.SetFocusItem(IdcResultGrid);
      d.Grid().Controller().GoToCell(3, 4 + 2 * 2 + 1);  // position 2, its second layer
      EXPECT_EQ(d.Figure()->View().highlighted, 2);
      d.Grid().Controller().GoToCell(6, 4 + 2 * 3);
      EXPECT_EQ(d.Figure()->View().highlighted, 3);
    });
  }
}

TEST_F(UsedRebarDlgTest, NeighboursAndLayout) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  Calculate(3, 1);
  for (int mode : {0, 1}) {
    RunDialog<CUsedRebarDlg>(mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand, [&](CUsedRebarDlg& d) {
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << mode << ": " << fault;
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(
            QString::fromStdString(dir + (mode == 0 ? "/used-rebar-corner.png" : "/used-rebar-span.png"))));
      }
      if (mode != 0) return;
      // The bar list (as long as the registry) of the lowest row in view opens inside the
      // dialog, above its cell.
      d.SetFocusItem(IdcResultGrid);
      d.Grid().Controller().GoToCell(6, d.Grid().Layout().LastVisibleRow());
      d.Grid().Refresh();
      d.PressKey(kKeyDown, kModAlt);
      const QWidget* drop = d.Grid().DropList();
      ASSERT_NE(drop, nullptr);
      const QRect placed(drop->mapTo(d.Widget(), QPoint(0, 0)), drop->size());
      EXPECT_TRUE(d.Widget()->rect().contains(placed));
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/used-rebar-bar-list.png")));
      }
    });
  }
  struct Case {
    int mode, support, button, posted;
  };
  for (const Case& c : {Case{0, 0, IdcUsedPrev, resultcmd::kGroundReaction}, Case{0, 2, IdcUsedPrev, resultcmd::kPileReaction},
                        Case{0, 0, IdcUsedNext, resultcmd::kUsedRebarSpan}, Case{1, 0, IdcUsedPrev, resultcmd::kUsedRebarCorner},
                        Case{1, 0, IdcUsedNext, resultcmd::kShearForce}}) {
    DesignCond.SupportType = c.support;
    posted.clear();
    RunDialog<CUsedRebarDlg>(c.mode == 0 ? RunUsedRebarCornerCommand : RunUsedRebarSpanCommand, [&](CUsedRebarDlg& d) {
      d.SendMessage(kMsgCommand, MakeLong(c.button, kNotifyClicked), 0);
    });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], c.posted);
  }
  DesignCond.SupportType = 1;
  RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) { EXPECT_FALSE(d.IsItemEnabled(IdcUsedPrev)); });

  // A design no bars make pass (a cell 3.0 m wide with 0.25 m members under 10 m of fill):
  // its failing faces red, those whose bars cover their required area too.
  Calculate(1, 0);
  for (int k : {0, 2, 6, 7}) DimBox.Dim[k] = 0.25;
  DimBox.Dim[1] = 2.5;
  DimBox.Dim[3] = 3.0;
  UpdateAxisSpans(DimBox, 1);
  EarthPressure.FillThick = 10.0;
  EarthPressure.CoverDepth = EarthPressure.PavementThick + EarthPressure.FillThick;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 0;
  RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) {
    int red = 0;
    for (int i = 0; i < d.PositionCount(); ++i)
      for (int col : {2, 5}) red += d.Grid().Model().GetCellTextColor(col, 5 + 2 * i) == GridRgb(255, 0, 0);
    EXPECT_GT(red, 0);
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << "short design: " << fault;
    if (!dir.empty()) {
      EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/used-rebar-corner-section-short.png")));
    }
  });
}

// The window title names the sections shown: corners or spans.
TEST_F(UsedRebarDlgTest, TitleNamesTheSections) {
  Calculate(1, 0);
  RunDialog<CUsedRebarDlg>(RunUsedRebarCornerCommand, [&](CUsedRebarDlg& d) {
    EXPECT_EQ(FromQString(d.Widget()->windowTitle()), "隅角部の使用鉄筋");
  });
  RunDialog<CUsedRebarDlg>(RunUsedRebarSpanCommand, [&](CUsedRebarDlg& d) {
    EXPECT_EQ(FromQString(d.Widget()->windowTitle()), "支間部の使用鉄筋");
  });
}

// 鉄筋データの登録 opens the registry over the bars the drop-down lists offer; cancelled, the
// lists stay.
TEST_F(UsedRebarDlgTest, RegistryButtonEditsTheOfferedBars) {
  Calculate(1, 0);
  std::vector<std::string> offered, registered, after;
  auto barList = [](CUsedRebarDlg& d) {
    CellGridModel& m = d.Grid().Model();
    for (int c = 0; c < m.GetColCount(); ++c)
      for (int r = 0; r < m.GetRowCount(); ++r)
        if (m.GetCellListId(c, r) > 0) return m.GetListItems(m.GetCellListId(c, r));
    return std::vector<std::string>{};
  };
  SetModalHook([&](Dialog& d) {
    if (auto* reg = dynamic_cast<CRebarRegistryDlg*>(&d)) {
      for (int i = 0; i < reg->ItemCount(IdcRegList); ++i) registered.push_back(reg->ItemString(IdcRegList, i));
      return kIdCancel;
    }
    if (auto* u = dynamic_cast<CUsedRebarDlg*>(&d)) {
      offered = barList(*u);
      u->PressButton(IdcUsedRegistry);
      after = barList(*u);
    }
    return kIdCancel;
  });
  RunUsedRebarCornerCommand(host);
  SetModalHook({});
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered[0], "");  // the empty choice comes first
  EXPECT_EQ(std::vector<std::string>(offered.begin() + 1, offered.end()), registered);
  EXPECT_EQ(after, offered);
}

}  // namespace
}  // namespace vek::test
