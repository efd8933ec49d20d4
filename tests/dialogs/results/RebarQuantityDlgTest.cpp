// The stirrup, maximum-rebar, minimum-rebar, uplift and anchorage-position results and the
// check-position window after a calculation of sample boxes:
// every value shown is the record's value in the dialog's format, and a failing position is
// red by the check's own rule.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ResultTestSupport.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "../LayoutCheck.h"
#include "calc/design/ShearCheck.h"
#include "dialogs/results/RebarQuantityDlg.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/StirrupDlg.h"
#include "dialogs/results/UpliftDlg.h"
#include "dialogs/results/CheckPosWindow.h"
#include "dialogs/results/ShearForceDlg.h"
#include "dialogs/results/AnchoragePosDlg.h"
#include "calc/design/Anchorage.h"
#include "model/LoadInput.h"
#include "calc/design/UpliftCheck.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "model/CheckMethod.h"
#include "model/RebarTable.h"
#include "model/DesignCond.h"
#include "model/SectionVocabulary.h"
#include "platform/core/RecordingDC.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

class RebarQuantityDlgTest : public ResultDialogTest {};

TEST_F(RebarQuantityDlgTest, StirrupsShowTheShearRecordAndTheFourSpacings) {
  for (int units : {0, 1}) {
    SCOPED_TRACE("units " + std::to_string(units));
    Calculate(3, 0, 0);
    cndC.swShearPos[ShearAtJoint] = 1;
    cndC.swShearPos[ShearAt2d] = 1;
    StirrupCond.StirrupCalc = 1;
    DesignCond.UnitSystem = units;
    const int k = ShearListVariant(3, 3);
    // Fill the records by hand (tau_a1 alpha 0.5, tau_a2 1.6): one row at the concrete's
    // allowable, one above it with its stirrups designed (passing, black), one above tau_a2
    // (failing, red).  The single stored allowable is tau_a2, as under the design methods with
    // shear reinforcement: the view shows both allowables of the verdict, never it alone.
    cndC.ShearMethod = 1;
    for (int i = 0; i < ShearPosCount(k); ++i) {
      const int p = ShearPosAt(k, i);
      ShearBlock& b = ShearResult.Block[p >= 20];
      b.ShearStress[p % 20] = 0.1 + 0.01 * i;
      b.AllowShearConcrete[p % 20] = 0.5;
      b.AllowShear[p % 20] = 1.6;
      b.AllowShearUpper[p % 20] = 1.6;
      for (int j = 0; j < 4; ++j) b.StirrupArea[p % 20][j] = 100.0 * j + i + 0.2718;
    }
    ShearResult.Block[ShearPosAt(k, 0) >= 20].ShearStress[ShearPosAt(k, 0) % 20] = 0.5;
    ShearResult.Block[ShearPosAt(k, 1) >= 20].ShearStress[ShearPosAt(k, 1) % 20] = 0.5001;
    ShearResult.Block[ShearPosAt(k, 2) >= 20].ShearStress[ShearPosAt(k, 2) % 20] = 1.6001;
    RunDialog<CStirrupDlg>(RunStirrupCommand, [&](CStirrupDlg& d) {
      CCellGridEx* g = d.Grid();
      ASSERT_EQ(g->Model().GetRowCount(), 36 + 3);
      ASSERT_EQ(g->Model().GetColCount(), 10);
      // tau, tau_a1 alpha and tau_a2, the areas of the four spacings, then the verdict.
      const char* stress = units == 0 ? "(N/mm^2)" : "(kgf/cm^2)";
      EXPECT_EQ(Cell(g, 2, 0), std::string("せん断応力度\nτ\n") + stress);
      EXPECT_EQ(Cell(g, 3, 0), std::string("許容応力度\nτa1･α\n") + stress);
      EXPECT_EQ(Cell(g, 4, 0), std::string("上限値\nτa2\n") + stress);
      // 125, 150, 250, 300 mm: millimetres in SI, centimetres otherwise.
      const char* spacings[2][4] = {{" 125", " 150", " 250", " 300"}, {" 12.5", " 15.0", " 25.0", " 30.0"}};
      for (int j = 0; j < 4; ++j) EXPECT_EQ(Cell(g, 5 + j, 2), spacings[units][j]);
      EXPECT_EQ(Cell(g, 5, 0), units == 0 ? "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(mm^2)" : "ｽﾀｰﾗｯﾌﾟの断面積Ａ_w(cm^2)");
      EXPECT_EQ(Cell(g, 9, 0), "判定");
      for (int i = 0; i < 36; ++i) {
        const int p = ShearPosAt(k, i);
        const ShearBlock& b = ShearResult.Block[p >= 20];
        EXPECT_EQ(Cell(g, 2, i + 3), Num(b.ShearStress[p % 20], 3));
        EXPECT_EQ(Cell(g, 3, i + 3), "0.500") << i;
        EXPECT_EQ(Cell(g, 4, i + 3), "1.600") << i;
        for (int j = 0; j < 4; ++j) EXPECT_EQ(Cell(g, 5 + j, i + 3), Num(b.StirrupArea[p % 20][j], units == 0 ? 1 : 3));
        // At tau_a1 alpha the concrete carries it; above, the stirrups are designed for it; above
        // tau_a2 nothing carries it.
        EXPECT_EQ(Cell(g, 9, i + 3), i == 1 ? "要補強" : i == 2 ? "NG" : "OK") << i;
        for (int c = 2; c < 10; ++c) EXPECT_EQ(IsRed(g, c, i + 3), i == 2) << i << " col " << c;
      }
    });
  }
  for (int button : {IdcResultPrev, IdcResultNext}) {
    posted.clear();
    RunDialog<CStirrupDlg>(RunStirrupCommand, [&](CStirrupDlg& d) { d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0); });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], button == IdcResultPrev ? resultcmd::kShearStress : resultcmd::kBendStress);
  }
}

TEST_F(RebarQuantityDlgTest, MaximumRebarShowsTheCheckOfEveryPosition) {
  struct Case {
    int cells, check;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE("cells " + std::to_string(c.cells) + " check " + std::to_string(c.check));
    Calculate(c.cells, 0, 1);
    DesignCond.MaxRebarCheck = c.check;
    const int positions = c.cells == 1 ? 12 : c.cells == 2 ? 21 : 30;
    for (int k = 0; k < positions; ++k) {
      const int s = BendPosAt(k);
      CheckSection& rec = s < 20 ? CheckCornerOut[s] : CheckSpanIn[s - 20];
      rec.AxialCaseForce = 12.3456 + k;
      rec.MaxRebarUsedArea = 1000.04 + k;
      rec.MaxRebarBalancedArea = 5000.06 + k;
      rec.MaxRebarOk = k == 2 ? 0 : 1;
      // The check was made where the face holds bars.
      if (Layer1RebarArea(rec) + Layer2RebarArea(rec) > 0.0) rec.Status |= kStatusMaxRebarChecked;
    }
    RunDialog<CRebarQuantityDlg>(RunMaxRebarCommand, [&](CRebarQuantityDlg& d) {
      ASSERT_EQ(d.PageCount(), c.cells + 4);  // no diagonal page
      CCellGridEx* g = d.Page(0).Grid();
      ASSERT_EQ(g->Model().GetRowCount(), 4 + positions);
      EXPECT_EQ(Cell(g, 0, 4), "頂  版");
      for (int k = 0; k < positions; ++k) {
        const int s = BendPosAt(k);
        const CheckSection& rec = s < 20 ? CheckCornerOut[s] : CheckSpanIn[s - 20];
        EXPECT_EQ(Cell(g, 1, 4 + k), std::to_string(k + 1));
        // A face the design left without bars (never in tension) has no maximum check: no
        // number stands there.  The axial force is the one the check used, the case's own.
        const bool bars = Layer1RebarArea(rec) + Layer2RebarArea(rec) > 0.0;
        EXPECT_EQ(Cell(g, 2, 4 + k), c.check == 1 ? (bars ? Num(MaxRebarAxialForce(rec), 3) : "―") : "") << k;
        EXPECT_EQ(Cell(g, 3, 4 + k), c.check == 1 ? (bars ? Num(rec.MaxRebarUsedArea, 1) : "―") : "") << k;
        EXPECT_EQ(Cell(g, 4, 4 + k), c.check == 1 ? (bars ? Num(rec.MaxRebarBalancedArea, 1) : "―") : "") << k;
        for (int col = 2; col <= 4; ++col) EXPECT_EQ(IsRed(g, col, 4 + k), c.check == 1 && k == 2) << k;
      }
      if (c.cells == 2) {
        std::string tab;
        d.Tab().GetTabText(5, tab);
        EXPECT_EQ(tab, "中  壁");
        d.Tab().SetCurSel(5);
        CCellGridEx* wall = d.Page(5).Grid();
        ASSERT_EQ(wall->Model().GetRowCount(), 4 + 3);
        EXPECT_EQ(Cell(wall, 1, 4), "19");
        EXPECT_EQ(Cell(wall, 1, 6), "21");
      }
    });
  }
}

TEST_F(RebarQuantityDlgTest, MinimumRebarShowsTheColumnsOfItsMethod) {
  // First method.
  Calculate(1, 0, 0);
  DesignCond.MinRebarCheck = 1;
  const int s0 = BendPosAt(0), s1 = BendPosAt(1), s2 = BendPosAt(2);
  auto set = [](CheckSection& r, double mu, double mc, double m17, double a1, double asAll, double as) {
    r.UltimateMoment = mu;
    r.CrackingMoment = mc;
    r.FactoredMoment = m17;
    r.AxialMinArea = a1;
    r.CheckedArea = asAll;
    r.TensionUsedArea = as;
  };
  CheckSection& p0 = s0 < 20 ? CheckCornerOut[s0] : CheckSpanIn[s0 - 20];
  CheckSection& q0 = s0 < 20 ? CheckCornerIn[s0] : CheckSpanOut[s0 - 20];
  CheckSection& p1 = s1 < 20 ? CheckCornerOut[s1] : CheckSpanIn[s1 - 20];
  CheckSection& p2 = s2 < 20 ? CheckCornerOut[s2] : CheckSpanIn[s2 - 20];
  // Position 1: Mu of the primary face zero, the partner's block with the primary's As; the
  // partner's Mu < Mc but 1.7 M = Mc passes.
  set(p0, 0.0, 0.0, 0.0, 0.0, 0.0, 800.0);
  set(q0, 20.0, 30.0, 30.0, 100.0, 900.0, 10.0);
  // Position 2: As = 499.9 mm2 fails whatever the moments.
  set(p1, 50.0, 10.0, 5.0, 100.0, 900.0, 499.9);
  // Position 3: Mu < Mc and 1.7 M > Mc fails.
  set(p2, 20.0, 30.0, 30.5, 100.0, 900.0, 800.0);
  // The axial force the check used: the shown record's design force times its case's increase
  // factor, 40 kN x 1.25 = 50 kN (the partner's block at position 1).
  LoadCase.Factor[1] = 1.25;
  q0.DesignAxialForce = 40.0;
  q0.DesignCase = 2;
  RunDialog<CRebarQuantityDlg>(RunMinRebarCommand, [&](CRebarQuantityDlg& d) {
    CCellGridEx* g = d.Page(0).Grid();
    ASSERT_EQ(g->Model().GetColCount(), 9);
    EXPECT_EQ(Cell(g, 2, 0), "軸力\n\nＮ\n(kN)");
    const char* row0[] = {"50.000", "20.000", "30.000", "30.000", "100.0", "900.0", "800.0"};
    for (int c = 2; c < 9; ++c) {
      EXPECT_EQ(Cell(g, c, 4), row0[c - 2]) << c;
      EXPECT_FALSE(IsRed(g, c, 4));
      EXPECT_TRUE(IsRed(g, c, 5));
      EXPECT_TRUE(IsRed(g, c, 6));
    }
  });
  // Second method: As equal to the minimum passes; a zero minimum takes the partner's.
  DesignCond.MinRebarCheck = 2;
  p0.TensionUsedArea = 700.0;
  p0.CheckedArea = 700.0;
  p1.TensionUsedArea = 600.0;
  p1.CheckedArea = 0.0;
  CheckSection& q1 = s1 < 20 ? CheckCornerIn[s1] : CheckSpanOut[s1 - 20];
  q1.CheckedArea = 650.0;
  RunDialog<CRebarQuantityDlg>(RunMinRebarCommand, [&](CRebarQuantityDlg& d) {
    CCellGridEx* g = d.Page(0).Grid();
    ASSERT_EQ(g->Model().GetColCount(), 4);
    EXPECT_EQ(Cell(g, 2, 4), "700.0");
    EXPECT_EQ(Cell(g, 3, 4), "700.0");
    EXPECT_FALSE(IsRed(g, 2, 4));
    EXPECT_EQ(Cell(g, 2, 5), "600.0");
    EXPECT_EQ(Cell(g, 3, 5), "650.0");
    EXPECT_TRUE(IsRed(g, 2, 5));
    EXPECT_TRUE(IsRed(g, 3, 5));
  });
}

TEST_F(RebarQuantityDlgTest, PrevAndNextPostTheNeighbours) {
  Calculate(1, 0, 0);
  struct Case {
    int (*run)(const BoxDialogHost&);
    int maxCheck, minCheck, pending, prev, next;
  };
  for (const Case& c : {Case{RunMaxRebarCommand, 1, 0, 0, resultcmd::kBendStress, resultcmd::kForceDiagram},
                        Case{RunMaxRebarCommand, 1, 1, 1, resultcmd::kShearStress, resultcmd::kMinRebar},
                        Case{RunMinRebarCommand, 1, 1, 0, resultcmd::kMaxRebar, resultcmd::kForceDiagram},
                        Case{RunMinRebarCommand, 0, 1, 1, resultcmd::kShearStress, resultcmd::kForceDiagram},
                        Case{RunMinRebarCommand, 0, 1, 0, resultcmd::kBendStress, resultcmd::kForceDiagram}}) {
    DesignCond.MaxRebarCheck = c.maxCheck;
    DesignCond.MinRebarCheck = c.minCheck;
    ResultFlags.StressCheckPending = c.pending;
    for (int button : {IdcResultPrev, IdcResultNext}) {
      posted.clear();
      RunDialog<CRebarQuantityDlg>(c.run, [&](CRebarQuantityDlg& d) { d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0); });
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0], button == IdcResultPrev ? c.prev : c.next);
    }
  }
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

TEST_F(RebarQuantityDlgTest, UpliftJudgesTheSafetyFactorAgainstItsAllowable) {
  Calculate(1, 0, 0);
  struct Case {
    double fs, fsa;
    const char* judgement;
  };
  // Both factors have three decimals; a difference below 0.001 is no difference.
  for (const Case& c : {Case{1.200, 1.200, "OK"}, Case{1.199, 1.200, "OUT"}, Case{1.5, 1.2, "OK"}, Case{1.1996, 1.2, "OK"}}) {
    UpliftResult.SafetyFactor = c.fs;
    AllowStress.Fsa = c.fsa;
    RunDialog<CUpliftDlg>(RunUpliftCommand, [&](CUpliftDlg& d) {
      CCellGridEx* g = d.Grid();
      ASSERT_EQ(g->Model().GetRowCount(), 3);
      EXPECT_EQ(Cell(g, 0, 2), Num(c.fs, 3));
      EXPECT_EQ(Cell(g, 1, 2), Num(c.fsa, 3));
      EXPECT_EQ(Cell(g, 2, 2), c.judgement);
      for (int col = 0; col < 3; ++col) EXPECT_EQ(IsRed(g, col, 2), std::string(c.judgement) == "OUT") << c.fs;
      EXPECT_FALSE(d.IsItemEnabled(IdcResultNext));
    });
  }
  struct Prev {
    int valid, bearing, anchorMethod, posted;
  };
  for (const Prev& p : {Prev{1, 1, 0, resultcmd::kBearing}, Prev{1, 0, 2, resultcmd::kLoadDiagram},
                        Prev{1, 0, 1, resultcmd::kAnchorPos}, Prev{0, 1, 0, 0}}) {
    ResultFlags.BoxResultsValid = p.valid;
    DirectFound.BearingCheck = p.bearing;
    optD.AnchorMethod = p.anchorMethod;
    posted.clear();
    RunDialog<CUpliftDlg>(RunUpliftCommand, [&](CUpliftDlg& d) { d.SendMessage(kMsgCommand, MakeLong(IdcResultPrev, kNotifyClicked), 0); });
    ASSERT_EQ(posted.size(), p.posted ? 1u : 0u);
    if (p.posted) { EXPECT_EQ(posted[0], p.posted); }
  }
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// 定着位置: the positions handed over are the results' governing cut-offs in millimetres, the
// figure is painted, and 次 follows the bearing and uplift checks.  An end without outer bars
// (the right wall's top) is handed over as such and gets neither a bar nor a length.
TEST_F(RebarQuantityDlgTest, AnchoragePositionsTakeTheCutoffsAndLeadOn) {
  Calculate(1, 0, 0);
  AnchorResult[0].GoverningCutoff = 85.5;
  AnchorResult[7].GoverningCutoff = -1.0;
  AnchorResult[8].GoverningCutoff = 66.5;
  AnchorResult[8].OuterBars = 0;
  RunDialog<CAnchoragePosDlg>(RunAnchorPosCommand, [&](CAnchoragePosDlg& d) {
    EXPECT_DOUBLE_EQ(d.m_position[0], 855.0);
    EXPECT_DOUBLE_EQ(d.m_position[7], -10.0);
    EXPECT_EQ(d.m_outerBars[8], 0);
    EXPECT_EQ(d.m_outerBars[0], 1);
    const QImage image = d.Widget()->grab().toImage();
    // Something besides white is drawn inside the figure frame (the section and the bars).
    const Rect r = d.GetItemRect(IdcAnchorFigure);
    int inked = 0;
    for (int y = r.top + 4; y < r.bottom - 4; y += 2)
      for (int x = r.left + 4; x < r.right - 4; x += 2)
        if (image.pixelColor(x, y) != QColor(255, 255, 255)) ++inked;
    EXPECT_GT(inked, 50);
    // The dimension texts are the millimetres handed over; the left wall's bottom bar runs
    // through (-1 cm) and is not dimensioned.
    RecordingDC rec;
    d.DrawFigure(rec, {0, 0, r.Width(), r.Height()});
    std::vector<std::string> texts;
    for (const std::string& e : rec.Entries())
      if (e.rfind("TextOut(", 0) == 0) texts.push_back(e.substr(e.find(',', e.find(',') + 1) + 1));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "855)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "-10)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "665)"), texts.end());
  });
  struct Case {
    int bearing, uplift;
    double water;
    int next;
  };
  for (const Case& c : {Case{1, 0, 0.0, resultcmd::kBearing}, Case{0, 1, 1.0, resultcmd::kUplift}, Case{0, 1, 0.0, 0},
                        Case{0, 0, 1.0, 0}}) {
    DirectFound.BearingCheck = c.bearing;
    DesignCond.UpliftCheck = c.uplift;
    WaterLevel.WaterOutHeight = c.water;
    for (int button : {IdcAnchorPrev, IdcAnchorNext}) {
      posted.clear();
      RunDialog<CAnchoragePosDlg>(RunAnchorPosCommand, [&](CAnchoragePosDlg& d) {
        EXPECT_EQ(d.IsItemEnabled(IdcAnchorNext), c.next != 0);
        if (d.IsItemEnabled(button)) d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      });
      const int expected = button == IdcAnchorPrev ? resultcmd::kLoadDiagram : c.next;
      ASSERT_EQ(posted.size(), expected ? 1u : 0u);
      if (expected) { EXPECT_EQ(posted[0], expected); }
    }
  }
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// 照査位置: one window at a time with the figure of the dialog's kind; Esc closes it and
// enables the button again; Enter closes the result dialog as well.
TEST_F(RebarQuantityDlgTest, CheckPositionWindowOpensOnceAndClosesBack) {
  Calculate(1, 0, 0);
  struct Case {
    int (*run)(const BoxDialogHost&);
    int kind;
  };
  for (const Case& c : {Case{RunBendStressCommand, 1}, Case{RunShearStressCommand, 0}, Case{RunStirrupCommand, 0}}) {
    SetModalHook([&](Dialog& d) {
      auto press = [&](int id) { d.SendMessage(kMsgCommand, MakeLong(id, kNotifyClicked), 0); };
      CCheckPosOpener* opener = nullptr;
      if (auto* r = dynamic_cast<CResultDlg*>(&d)) opener = &r->CheckPos();
      if (auto* g = dynamic_cast<CResultGridDlg*>(&d)) opener = &g->CheckPos();
      if (!opener) return kIdCancel;
      EXPECT_TRUE(d.IsItemEnabled(IdcResultCheckPos));
      press(IdcResultCheckPos);
      CCheckPosWindow* w = opener->Window();
      EXPECT_NE(w, nullptr);
      if (!w) return kIdCancel;
      EXPECT_EQ(w->Kind(), c.kind);
      EXPECT_FALSE(d.IsItemEnabled(IdcResultCheckPos));
      press(IdcResultCheckPos);
      EXPECT_EQ(opener->Window(), w);  // still the one window
      // The figure draws something on its white ground.
      const QImage image = w->Widget()->grab().toImage();
      int inked = 0;
      for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
          if (image.pixelColor(x, y) != QColor(255, 255, 255)) ++inked;
      EXPECT_GT(inked, 50);
      const char* folder = std::getenv("VEK_SCREENSHOTS");
      if (folder && *folder && c.run != RunStirrupCommand)
        image.save(QString::fromStdString(std::string(folder) + "/dialogs/check-positions-" + (c.kind ? "bending" : "shear") + ".png"));
      w->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);
      DispatchPostedMessages();
      EXPECT_EQ(opener->Window(), nullptr);
      EXPECT_TRUE(d.IsItemEnabled(IdcResultCheckPos));
      EXPECT_FALSE(d.HasEnded());
      // Enter in the window ends the result dialog too.
      press(IdcResultCheckPos);
      EXPECT_NE(opener->Window(), nullptr);
      if (!opener->Window()) return kIdCancel;
      opener->Window()->SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
      DispatchPostedMessages();
      EXPECT_TRUE(d.HasEnded());
      return kIdCancel;
    });
    c.run(host);
    SetModalHook({});
  }
}

}  // namespace
}  // namespace vek::test
