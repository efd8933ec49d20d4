// The result dialogs opened after a calculation of sample boxes: every value shown is the
// check record's value in the dialog's format, failing stresses are red, 前 / 次 post the
// neighbours, and each dialog passes the layout walk.  With VEK_SCREENSHOTS naming a folder,
// each dialog's picture is saved to <folder>/dialogs/.
#include <QDir>
#include <QFontMetrics>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ResultTestSupport.h"
#include "../LayoutCheck.h"
#include "calc/CalcDriver.h"
#include "calc/design/BearingCheck.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "dialogs/results/BearingDlg.h"
#include "dialogs/results/BendForceDlg.h"
#include "dialogs/results/BendStressDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"
#include "platform/core/Encoding.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

// A bar area as the bending-stress grid writes it: six characters with two decimals.
std::string Area(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%6.2f", v);
  return text;
}

// The record and face shown at bending position k: outer (face 0) or inner (face 1).
const CheckSection& Record(int k, int face) {
  const int s = BendPosAt(k);
  if (s < 20) return face == 0 ? CheckCornerOut[s] : CheckCornerIn[s];
  if (s < 30) return face == 0 ? CheckSpanOut[s - 20] : CheckSpanIn[s - 20];
  return CheckExtra[s - 30];
}

class ResultDialogsTest : public ResultDialogTest {};

TEST_F(ResultDialogsTest, BendStressShowsEveryPositionOfTheRecords) {
  struct Case {
    int cells, support, bendType;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 2, 0}}) {
    SCOPED_TRACE("cells " + std::to_string(c.cells) + " support " + std::to_string(c.support));
    Calculate(c.cells, c.support, c.bendType);
    // One position exactly at its allowables (not red), one with σs above σsa (red).
    const int s0 = BendPosAt(0), s1 = BendPosAt(1);
    CheckCornerOut[s0].ConcreteStress = CheckCornerOut[s0].AllowConcreteStress;
    CheckCornerOut[s0].SteelStress = CheckCornerOut[s0].AllowSteelStress;
    CheckSection& failing = s1 < 20 ? CheckCornerIn[s1] : CheckSpanIn[s1 - 20];
    failing.ConcreteStress = 0.1;
    failing.SteelStress = failing.AllowSteelStress + 0.01;
    const int positions = (c.cells == 1 ? 12 : c.cells == 2 ? 21 : 30) + (c.bendType == 1 ? 4 : 0);
    RunDialog<CBendStressDlg>(RunBendStressCommand, [&](CBendStressDlg& d) {
      ASSERT_EQ(d.PageCount(), c.cells + 4 + (c.bendType == 1 ? 1 : 0));
      std::string tab;
      d.Tab().GetTabText(0, tab);
      EXPECT_EQ(tab, "全部材");
      d.Tab().GetTabText(c.cells == 2 ? 5 : 1, tab);
      EXPECT_EQ(tab, c.cells == 2 ? "中  壁" : "頂  版");
      CCellGridEx* g = d.Page(0).Grid();
      ASSERT_NE(g, nullptr);
      ASSERT_EQ(g->Model().GetRowCount(), 4 + 3 * positions);
      for (int k = 0; k < positions; ++k) {
        const int r = 4 + 3 * k;
        EXPECT_EQ(Cell(g, 1, r + 1), std::to_string(k + 1));
        const bool diagonal = BendPosAt(k) >= 30;
        for (int face = 0; face < 2; ++face) {
          const CheckSection& rec = Record(k, face);
          const int row = face == 0 ? r : r + 2;
          if (!(face == 1 && diagonal)) {
            EXPECT_EQ(Cell(g, 2, row), Num(rec.DesignMoment, 2)) << k;
            EXPECT_EQ(Cell(g, 3, row), Num(rec.DesignAxialForce, 2)) << k;
            // A face the design could not arrange shows why in place of its neutral axis.
            const bool insufficient = IsSectionInsufficient(rec) != 0;
            EXPECT_EQ(Cell(g, 8, row), insufficient ? "断面不足" : Num(rec.NeutralAxis, 3)) << k;
            EXPECT_EQ(Cell(g, 9, row), Num(rec.ConcreteStress, 1)) << k;
            EXPECT_EQ(Cell(g, 10, row), Num(rec.SteelStress, 1)) << k;
            EXPECT_EQ(Cell(g, 11, row), Num(rec.AllowConcreteStress, 1)) << k;
            EXPECT_EQ(Cell(g, 12, row), Num(rec.AllowSteelStress, 1)) << k;
            // Red marks only the values that fail: each stress above its own allowable, and
            // the section short; the allowables are never red.
            EXPECT_EQ(IsRed(g, 9, row), rec.ConcreteStress > rec.AllowConcreteStress) << k;
            EXPECT_EQ(IsRed(g, 10, row), rec.SteelStress > rec.AllowSteelStress) << k;
            EXPECT_EQ(IsRed(g, 8, row), insufficient) << k;
            EXPECT_FALSE(IsRed(g, 11, row)) << k;
            EXPECT_FALSE(IsRed(g, 12, row)) << k;
            EXPECT_FALSE(IsRed(g, 2, row));
            // The row reads as failing exactly where the face fails its check.
            bool anyRed = false;
            for (int col = 2; col <= 12; ++col) anyRed = anyRed || IsRed(g, col, row);
            EXPECT_EQ(anyRed, IsBendFaceNg(rec) != 0) << k;
          } else {
            EXPECT_EQ(Cell(g, 2, row), "");
            // The diagonal's inner bars are the separate bar sets.
            char bars[32];
            std::snprintf(bars, sizeof bars, "D%2d@%3d", CheckBarSetA[BendPosAt(k) - 30][0],
                          CheckBarSetB[BendPosAt(k) - 30][0]);
            EXPECT_EQ(Cell(g, 6, r), bars);
            EXPECT_EQ(Cell(g, 7, r + 2), "  0.00");
            continue;
          }
          char bars[32];
          std::snprintf(bars, sizeof bars, "D%2d@%3d", rec.BarDia[0], rec.BarPitch[0]);
          EXPECT_EQ(Cell(g, 4 + 2 * face, r), bars);
          std::snprintf(bars, sizeof bars, "D%2d@%3d", rec.BarDia2[1], rec.BarPitch2[1]);
          EXPECT_EQ(Cell(g, 5 + 2 * face, r + 1), bars);
          EXPECT_EQ(Cell(g, 4 + 2 * face, r + 2), Area(Layer1RebarArea(rec)));
        }
      }
      EXPECT_FALSE(IsRed(g, 9, 4));  // equal to the allowables
      EXPECT_FALSE(IsRed(g, 10, 4));
      // σs above σsa: σs red, σc of 0.1 and both allowables not.
      EXPECT_TRUE(IsRed(g, 10, 4 + 3 + 2));
      EXPECT_FALSE(IsRed(g, 9, 4 + 3 + 2));
      EXPECT_FALSE(IsRed(g, 11, 4 + 3 + 2));
      EXPECT_FALSE(IsRed(g, 12, 4 + 3 + 2));
      // A member page continues the numbering of the whole list: the bottom slab.
      d.Tab().SetCurSel(2);
      CCellGridEx* bottom = d.Page(2).Grid();
      ASSERT_NE(bottom, nullptr);
      EXPECT_EQ(Cell(bottom, 1, 5), std::to_string(BendMemberFirst(1) + 1));
      EXPECT_EQ(Cell(bottom, 0, 4), "底\n  \n版");
    });
  }
}

// A record whose stresses could not be computed reads so across σc and σs, in red (its
// allowables not), and shows no neutral axis: never a 0 that would pass.
TEST_F(ResultDialogsTest, BendStressShowsStressesThatCouldNotBeComputed) {
  Calculate(1, 0, 0);
  const int s0 = BendPosAt(0);
  CheckCornerIn[s0].Status |= kStatusStressNotComputable;
  CheckCornerIn[s0].ConcreteStress = CheckCornerIn[s0].SteelStress = CheckCornerIn[s0].NeutralAxis = 0.0;
  RunDialog<CBendStressDlg>(RunBendStressCommand, [&](CBendStressDlg& d) {
    CCellGridEx* g = d.Page(0).Grid();
    ASSERT_NE(g, nullptr);
    const int row = 4 + 2;  // position 1, inner face
    EXPECT_EQ(Cell(g, 9, row), "計算不能");
    EXPECT_EQ(Cell(g, 8, row), "―");
    EXPECT_TRUE(IsRed(g, 9, row));
    EXPECT_FALSE(IsRed(g, 11, row));
    EXPECT_FALSE(IsRed(g, 12, row));
    EXPECT_EQ(Cell(g, 11, row), Num(CheckCornerIn[s0].AllowConcreteStress, 1));
    // The outer face of the same position keeps its numbers.
    EXPECT_EQ(Cell(g, 9, 4), Num(CheckCornerOut[s0].ConcreteStress, 1));
    if (const char* folder = std::getenv("VEK_SCREENSHOTS"); folder && *folder) {
      QDir().mkpath(QString::fromStdString(std::string(folder) + "/dialogs"));
      EXPECT_TRUE(d.Widget()->grab().save(
          QString::fromStdString(std::string(folder) + "/dialogs/bending-stress-not-computable.png")));
    }
  });
}

// The neutral axis carries its unit, cm in either unit system as the report prints it, beside
// the moment's and the stresses' units of the system.
TEST_F(ResultDialogsTest, BendStressNeutralAxisHeaderNamesItsUnit) {
  Calculate(1, 0, 0);
  for (int units : {0, 1}) {
    DesignCond.UnitSystem = units;
    RunDialog<CBendStressDlg>(RunBendStressCommand, [&](CBendStressDlg& d) {
      CCellGridEx* g = d.Page(0).Grid();
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(Cell(g, 8, 0), "中立軸\nｘ\n(cm)") << units;
      EXPECT_EQ(Cell(g, 2, 0), units == 0 ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)") << units;
    });
  }
}

// The header's multi-line texts (使用鉄筋 over three rows, 部材名称 and 照査位置 written
// downwards over four) get rows a font line tall, so their lines stand apart and whole.
TEST_F(ResultDialogsTest, BendStressHeaderRowsHoldALineOfTheFontEach) {
  Calculate(1, 0, 0);
  RunDialog<CBendStressDlg>(RunBendStressCommand, [&](CBendStressDlg& d) {
    CCellGridEx* g = d.Page(0).Grid();
    ASSERT_NE(g, nullptr);
    const int line = QFontMetrics(g->NormalFont()).height();
    for (int r = 0; r < 4; ++r) EXPECT_GE(g->Model().GetRowHeight(r), line) << r;
  });
}

TEST_F(ResultDialogsTest, BendForceShowsTheCopiedRecordsOnBothPages) {
  struct Case {
    int cells, bendType;
  };
  for (const Case& c : {Case{1, 1}, Case{1, 0}, Case{2, 0}, Case{3, 1}}) {
    const int bendType = c.bendType;
    const int base = c.cells == 1 ? 12 : c.cells == 2 ? 21 : 30;
    Calculate(c.cells, 0, bendType);
    RunDialog<CBendForceDlg>(RunBendForceCommand, [&](CBendForceDlg& d) {
      CCellGridEx* g = d.Page(0).Grid();
      ASSERT_NE(g, nullptr);
      const int outerRows = base + (bendType == 1 ? 4 : 0);
      ASSERT_EQ(g->Model().GetRowCount(), outerRows + 3);
      for (int i = 0; i < outerRows; ++i) {
        const CheckSection& rec = Record(i, 0);
        EXPECT_EQ(Cell(g, 1, i + 3), std::to_string(i + 1));
        EXPECT_EQ(Cell(g, 2, i + 3), Num(rec.DesignMoment, 2));
        EXPECT_EQ(Cell(g, 3, i + 3), Num(rec.DesignAxialForce, 2));
        EXPECT_EQ(Cell(g, 4, i + 3), Num(rec.DesignShear, 2));
      }
      EXPECT_EQ(Cell(g, 0, 3), "頂  版");
      if (bendType == 1) { EXPECT_EQ(Cell(g, 0, base + 3), "対角線"); }
      if (c.cells == 2) { EXPECT_EQ(Cell(g, 0, BendMemberFirst(4) + 3), "中  壁"); }
      if (c.cells == 3) { EXPECT_EQ(Cell(g, 0, BendMemberFirst(5) + 3), "右中壁"); }
      d.Tab().SetCurSel(1);
      CCellGridEx* in = d.Page(1).Grid();
      ASSERT_NE(in, nullptr);
      ASSERT_EQ(in->Model().GetRowCount(), base + 3);
      for (int i = 0; i < base; ++i) EXPECT_EQ(Cell(in, 2, i + 3), Num(Record(i, 1).DesignMoment, 2));
    });
  }
}

TEST_F(ResultDialogsTest, PrevAndNextPostTheNeighbours) {
  Calculate(1, 0, 0);
  struct Case {
    int stirrups, maxCheck, minCheck, prev, next;
  };
  for (const Case& c : {Case{0, 0, 0, resultcmd::kShearStress, resultcmd::kForceDiagram},
                        Case{1, 1, 1, resultcmd::kStirrup, resultcmd::kMaxRebar},
                        Case{0, 0, 1, resultcmd::kShearStress, resultcmd::kMinRebar}}) {
    StirrupCond.StirrupCalc = c.stirrups;
    DesignCond.MaxRebarCheck = c.maxCheck;
    DesignCond.MinRebarCheck = c.minCheck;
    for (int button : {IdcResultPrev, IdcResultNext}) {
      posted.clear();
      const int end = RunDialog<CBendStressDlg>(RunBendStressCommand, [&](CBendStressDlg& d) {
        d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      });
      EXPECT_EQ(end, kIdOk);
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0], button == IdcResultPrev ? c.prev : c.next);
    }
  }
  for (int button : {IdcResultPrev, IdcResultNext}) {
    posted.clear();
    RunDialog<CBendForceDlg>(RunBendForceCommand, [&](CBendForceDlg& d) {
      d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
    });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], button == IdcResultPrev ? resultcmd::kShearForce : resultcmd::kShearStress);
  }
}

TEST_F(ResultDialogsTest, BearingShowsForceAgainstCapacityPerEarthCase) {
  for (int standard : {0, 2}) {
    SCOPED_TRACE("standard " + std::to_string(standard));
    Calculate(1, 0, 0);
    DesignCond.BodyStandard = standard;
    DirectFound.BearingCheck = 1;
    // Case 1 exactly at its capacity (black), case 2 above it (red).
    LoadCase.CaseCount = 2;
    std::snprintf(LoadCase.CaseName[1], sizeof LoadCase.CaseName[1], "%s", "地震時の荷重ケース名");
    GroundReaction[0][1].SumV = 123.456;
    BearingResult[0][0].AllowableBearing = GroundReaction[0][0].SumV;
    BearingResult[0][1].AllowableBearing = 123.446;
    RunDialog<CBearingDlg>(RunBearingCommand, [&](CBearingDlg& d) {
      ASSERT_EQ(d.PageCount(), standard == 2 ? 2 : 1);
      for (int e = 0; e < d.PageCount(); ++e) {
        d.Tab().SetCurSel(e);
        CBearingSheet& page = d.Page(e);
        ASSERT_EQ(page.ItemCount(IdcBearingList), LoadCase.CaseCount);
        for (int c = 0; c < LoadCase.CaseCount; ++c) {
          char expected[128];
          std::snprintf(expected, sizeof expected, "%d\n%s\n%8.2f\n%8.2f", c + 1, CutToBytes(LoadCase.CaseName[c], 12).c_str(),
                        GroundReaction[e][c].SumV, BearingResult[e][c].AllowableBearing);
          EXPECT_EQ(page.ItemString(IdcBearingList, c), expected) << c;
          const bool red = GroundReaction[e][c].SumV > BearingResult[e][c].AllowableBearing;
          EXPECT_EQ(page.List().RowColor(c), red ? Rgb(255, 0, 0) : Rgb(0, 0, 0)) << c;
        }
      }
      EXPECT_EQ(d.Page(0).List().RowColor(0), Rgb(0, 0, 0));
      EXPECT_EQ(d.Page(0).List().RowColor(1), Rgb(255, 0, 0));
    });
  }
}

TEST_F(ResultDialogsTest, EveryDialogIsLaidOutCleanly) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  struct Case {
    const char* name;
    int cells;
    int (*run)(const BoxDialogHost&);
    int support = 0, bendType = 1;
  };
  // "bending-stress-section-short": three cells on piles whose design has faces no bars that
  // can be placed make pass (断面不足 in place of the neutral axis).
  for (const Case& c : {Case{"bending-stress-1", 1, RunBendStressCommand}, Case{"bending-stress-3", 3, RunBendStressCommand},
                        Case{"bending-stress-section-short", 3, RunBendStressCommand, 2, 0},
                        Case{"design-forces-bending", 2, RunBendForceCommand},
                        Case{"bearing-capacity", 1, RunBearingCommand},
                        Case{"design-forces-shear", 3, RunShearForceCommand},
                        Case{"shear-stress", 1, RunShearStressCommand},
                        Case{"slab-reaction", 1, RunSlabReactionCommand},
                        Case{"ground-reaction", 2, RunGroundReactionCommand},
                        Case{"stirrups", 2, RunStirrupCommand},
                        Case{"maximum-rebar", 2, RunMaxRebarCommand},
                        Case{"minimum-rebar", 1, RunMinRebarCommand},
                        Case{"approach-slab-rebar", 1, RunSlabRebarCommand},
                        Case{"uplift", 1, RunUpliftCommand},
                        Case{"anchorage-positions", 2, RunAnchorPosCommand},
                        Case{"outer-anchorage-1", 1, RunAnchorPosCommand},
                        Case{"outer-anchorage-3", 3, RunAnchorPosCommand}}) {
    Calculate(c.cells, c.support, c.bendType);
    // The rebar-quantity checks run with the calculation.
    DesignCond.MaxRebarCheck = DesignCond.MinRebarCheck = 1;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
    ResultFlags.BoxResultsValid = 1;
    RunDialog<Dialog>(c.run, [&](Dialog& d) {
      for (const std::string& fault : CheckDialogLayout(d)) {
        // A table header spans its list's rectangle and the list sits inside it.
        if (fault.rfind("QWidget (", 0) == 0 && fault.find("overlaps QListWidget #1171") != std::string::npos) continue;
        ADD_FAILURE() << c.name << ": " << fault;
      }
      // The program's icon is the window icon (the application itself sets none).
      EXPECT_FALSE(d.Widget()->windowIcon().pixmap(32, 32).isNull()) << c.name;
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + c.name + ".png"))) << c.name;
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
