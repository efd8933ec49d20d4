// The design-shear-force and shear-stress views after a calculation of sample boxes: every
// row is the shear record of its position with both allowables and the results tree's
// verdict, a failing row is red, the increase factor α typed by the engineer is held to the
// range its method can give, stored and rechecked on 再計算 or OK, and opening or closing
// without a change leaves the shear results untouched.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ResultTestSupport.h"
#include "calc/design/ShearCheck.h"
#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/ShearForceDlg.h"
#include "model/MaterialRecords.h"
#include "model/CheckMethod.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

const ShearBlock& BlockAt(int p) { return ShearResult.Block[p >= 20 ? 1 : 0]; }

class ShearForceDlgTest : public ResultDialogTest {
 protected:
  // The shear positions: joints (bit 0) and the 2d positions (bit 1).
  void CalculateShear(int cells, int kind) {
    Calculate(cells, 0, 0);
    cndC.swShearPos[ShearAtJoint] = kind & 1;
    cndC.swShearPos[ShearAt2d] = (kind & 2) ? 1 : 0;
    cndC.swShearPos[ShearAtHalfH] = cndC.swShearPos[ShearArbitrary] = 0;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
    ResultFlags.BoxResultsValid = 1;
  }
};

TEST_F(ShearForceDlgTest, BothViewsShowTheShearRecordOfEveryPosition) {
  struct Case {
    int cells, kind, rows;
  };
  // Rows per box: one or two positions at each member end of every member.
  for (const Case& c : {Case{1, 3, 16}, Case{1, 1, 8}, Case{2, 2, 14}, Case{2, 1, 12}, Case{3, 3, 36}}) {
    SCOPED_TRACE("cells " + std::to_string(c.cells) + " kind " + std::to_string(c.kind));
    CalculateShear(c.cells, c.kind);
    const int k = ShearListVariant(c.cells, c.kind);
    // One position exactly at the concrete's allowable (OK, black), the next just above it
    // (要補強 without stirrups: red), the third above tau_a2 (NG, red).
    const double tauA[3] = {0.0, 0.001, 0.0};
    for (int i = 0; i < 3; ++i) {
      const int p = ShearPosAt(k, i);
      ShearBlock& b = ShearResult.Block[p >= 20];
      b.ShearStress[p % 20] = i == 2 ? b.AllowShearUpper[p % 20] + 0.001 : b.AllowShearConcrete[p % 20] + tauA[i];
    }
    for (int mode : {0, 1}) {
      RunDialog<CShearForceDlg>(mode == 0 ? RunShearForceCommand : RunShearStressCommand, [&](CShearForceDlg& d) {
        CCellGridEx* g = d.Grid();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->Model().GetRowCount(), c.rows + 3);
        ASSERT_EQ(g->Model().GetColCount(), mode == 0 ? 5 : 8);
        EXPECT_EQ(d.IsItemVisible(IdcShearRecalc), mode == 1);
        EXPECT_EQ(Cell(g, 0, 3), "頂  版");
        for (int i = 0; i < c.rows; ++i) {
          const int p = ShearPosAt(k, i);
          const ShearBlock& b = BlockAt(p);
          const int s = p % 20;
          const int r = i + 3;
          EXPECT_EQ(Cell(g, 1, r), std::to_string(i + 1));
          if (mode == 0) {
            EXPECT_EQ(Cell(g, 2, r), Num(b.Moment[s], 2)) << i;
            EXPECT_EQ(Cell(g, 3, r), Num(b.AxialForce[s], 2)) << i;
            EXPECT_EQ(Cell(g, 4, r), Num(b.Shear[s], 2)) << i;
            EXPECT_FALSE(g->Model().IsEditableCell(2, r));
          } else {
            EXPECT_EQ(Cell(g, 2, r), Num(b.IncreaseFactor[s], 2)) << i;
            EXPECT_EQ(Cell(g, 3, r), Num(b.Shear[s], 2)) << i;
            EXPECT_EQ(Cell(g, 4, r), Num(b.ShearStress[s], 2)) << i;
            EXPECT_EQ(Cell(g, 5, r), Num(b.AllowShearConcrete[s], 2)) << i;
            EXPECT_EQ(Cell(g, 6, r), Num(b.AllowShearUpper[s], 2)) << i;
            const int verdict = ShearPositionVerdict(ShearValuesAt(b, s), s);
            EXPECT_EQ(Cell(g, 7, r), ShearVerdictText(verdict)) << i;
            const bool red = IsShearVerdictNg(verdict) != 0;
            for (int col = 2; col <= 7; ++col) EXPECT_EQ(IsRed(g, col, r), red) << i << " col " << col;
            // Only α can be typed.
            EXPECT_TRUE(g->Model().IsEditableCell(2, r));
            EXPECT_FALSE(g->Model().IsEditableCell(3, r));
            EXPECT_FALSE(g->Model().IsEditableCell(7, r));
          }
        }
        if (mode == 1) {
          EXPECT_EQ(Cell(g, 7, 3), "OK");  // τ equal to τa1·α
          EXPECT_FALSE(IsRed(g, 2, 3));
          EXPECT_EQ(Cell(g, 7, 4), "要補強");  // above it, no stirrups designed
          EXPECT_TRUE(IsRed(g, 5, 4));
          EXPECT_EQ(Cell(g, 7, 5), "NG");  // above τa2
          EXPECT_TRUE(IsRed(g, 6, 5));
        }
      });
    }
  }
}

// Under a design method with diagonal tension bars the stored allowable of the check is
// tau_a2: a position above tau_a1 alpha but below tau_a2 used to be black here and "OK" in
// the report without any shear reinforcement.  It reads "要補強" and is red without the
// stirrup calculation, black with it.
TEST_F(ShearForceDlgTest, ShearAboveTheConcretesAllowableNeedsReinforcement) {
  for (int stirrups : {0, 1}) {
    SCOPED_TRACE(stirrups);
    Calculate(1, 0, 0);
    cndC.swShearPos[ShearAtJoint] = 1;
    cndC.swShearPos[ShearAt2d] = cndC.swShearPos[ShearAtHalfH] = cndC.swShearPos[ShearArbitrary] = 0;
    cndC.ShearMethod = 1;
    StirrupCond.StirrupCalc = stirrups;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
    const int k = ShearListVariant(1, 1);
    const int p = ShearPosAt(k, 0);
    ShearBlock& b = ShearResult.Block[0];
    b.ShearStress[p] = 0.5 * (b.AllowShearConcrete[p] + b.AllowShearUpper[p]);
    ASSERT_LE(b.ShearStress[p], b.AllowShear[p]);  // within the stored tau_a2
    RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
      CCellGridEx* g = d.Grid();
      EXPECT_EQ(Cell(g, 7, 3), "要補強");
      EXPECT_EQ(IsRed(g, 4, 3), stirrups == 0);
    });
  }
}

// α is held to what the increase method can give (the range message names it and the dialog
// stays open on the first factor outside it, with nothing rechecked); 0 asks for the factor
// to be derived again.  Methods: increase 0 (max(1, 2 - 0.5 a/d)): 1.00 to 2.00; increase 2
// (CN, 0 under axial tension): 0.00 to 2.00; increase 1 and 3 (Cpt Ce CN): 0.00 to 4.20;
// design method 2 takes τa1 alone: 1.00.
TEST_F(ShearForceDlgTest, TypedFactorIsHeldToItsMethodsRange) {
  struct Case {
    int design, increase;
    const char* typed;
    bool accepted;
    const char* message;
  };
  const char* kGuideline = "割増し係数（α）を1.00 ～ 2.00 の範囲で入力してください。 ";
  const char* kNexco = "割増し係数（α）を0.00 ～ 4.20 の範囲で入力してください。 ";
  const char* kAxial = "割増し係数（α）を0.00 ～ 2.00 の範囲で入力してください。 ";
  const char* kPlain = "割増し係数（α）を1.00 ～ 1.00 の範囲で入力してください。 ";
  for (const Case& c : {Case{0, 0, "99999.99", false, kGuideline}, Case{0, 0, "2.50", false, kGuideline},
                        Case{0, 0, "0.99", false, kGuideline}, Case{0, 0, "1.50", true, nullptr},
                        Case{1, 1, "4.30", false, kNexco}, Case{1, 1, "0.35", true, nullptr},
                        Case{0, 3, "4.20", true, nullptr}, Case{1, 2, "2.01", false, kAxial},
                        Case{2, 1, "1.50", false, kPlain}, Case{0, 0, "0", true, nullptr},
                        Case{0, 0, "-1.00", false, kGuideline}}) {
    for (bool viaRecalc : {true, false}) {
      SCOPED_TRACE(testing::Message() << "design " << c.design << " increase " << c.increase << " typed " << c.typed
                                      << (viaRecalc ? " 再計算" : " OK"));
      CalculateShear(1, 3);
      cndC.ShearMethod = c.design;
      cndC.IncreaseMethod = c.increase;
      boxes->Clear();
      const ShearResultRecord before = ShearResult;
      RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
        CCellGridEx* g = d.Grid();
        g->Model().SetCellText(2, 5, c.typed);  // the third row
        d.SendMessage(kMsgCommand, MakeLong(viaRecalc ? IdcShearRecalc : kIdOk, kNotifyClicked), 0);
        if (c.accepted) {
          EXPECT_TRUE(viaRecalc || d.HasEnded());
          return;
        }
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text, c.message);
        EXPECT_EQ(boxes->Shown()[0].caption, "割増し係数（α）");
        EXPECT_FALSE(d.HasEnded());
        EXPECT_FALSE(d.Recalculated());
        EXPECT_EQ(g->Controller().GetCurrentCell().col, 2);
        EXPECT_EQ(g->Controller().GetCurrentCell().row, 5);
        EXPECT_EQ(std::memcmp(&before, &ShearResult, sizeof before), 0) << "rechecked a factor out of range";
      });
    }
  }
}

// A factor is never negative: a '-' typed into the α cell is refused at once with the factor's
// range, as every other field refuses it, and the cell keeps its number.
TEST_F(ShearForceDlgTest, AMinusTypedIntoTheFactorIsRefusedWithItsRange) {
  CalculateShear(1, 3);
  cndC.ShearMethod = 0;
  cndC.IncreaseMethod = 0;
  boxes->Clear();
  RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
    CCellGridEx* g = d.Grid();
    ASSERT_EQ(g->Controller().GetCurrentCell(), (GridCell{2, 3}));
    const std::string shown = g->Model().CellText(2, 3);
    d.TypeText("-");
    DispatchPostedMessages();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "割増し係数（α）を1.00 ～ 2.00 の範囲で入力してください。 ");
    d.PressKey(kKeyTab);
    EXPECT_EQ(g->Model().CellText(2, 3), shown);
    d.PressButton(kIdCancel);
  });
}

TEST_F(ShearForceDlgTest, OpeningAndClosingUnchangedStoresNothing) {
  CalculateShear(1, 3);
  // Factors with more decimals than the grid shows: they must survive opening and OK.
  ShearResult.Block[0].IncreaseFactor[0] = 1.23456;
  ShearResult.Block[1].IncreaseFactor[0] = 0.98765;
  ShearResultRecord before;
  std::memcpy(&before, &ShearResult, sizeof before);
  for (int button : {kIdOk, kIdCancel, int(IdcResultNext)}) {
    const int end = RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
      EXPECT_EQ(std::memcmp(&before, &ShearResult, sizeof before), 0) << "opening wrote the results";
      d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      EXPECT_FALSE(d.Recalculated());
    });
    EXPECT_EQ(end, button == kIdCancel ? kIdCancel : kIdOk);
    EXPECT_EQ(std::memcmp(&before, &ShearResult, sizeof before), 0) << button;
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(ShearForceDlgTest, ATypedFactorIsStoredAndRechecked) {
  struct Case {
    const char* typed;
    bool viaRecalc;
    bool changes;
    const char* message;
  };
  for (const Case& c : {Case{"1.50", true, true, "許容応力度の割増し係数（α）が変更されています。\n\nせん断力の許容応力度を再計算します。"},
                        Case{"1.50", false, true,
                             "許容応力度の割増し係数（α）が変更されています。\n\nせん断力の許容応力度を再計算した後で終了します。"},
                        Case{nullptr, true, false, "許容応力度の割増し係数（α）を変更した場合に再計算します。"}}) {
    SCOPED_TRACE(std::string(c.typed ? c.typed : "(shown + 0.0004)") + (c.viaRecalc ? " 再計算" : " OK"));
    CalculateShear(1, 3);
    boxes->Clear();
    const int k = ShearListVariant(1, 3);
    const int p = ShearPosAt(k, 1);  // second row
    const double before = BlockAt(p).IncreaseFactor[p % 20];
    const double otherBefore = BlockAt(ShearPosAt(k, 0)).IncreaseFactor[ShearPosAt(k, 0) % 20];
    double typed = 0;
    std::vector<MessageBoxRecord> shown;
    RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
      CCellGridEx* g = d.Grid();
      std::string text = c.typed ? c.typed : "";
      if (!c.typed) {  // less than 0.001 away from what is shown: no change
        char t[32];
        std::snprintf(t, sizeof t, "%.4f", std::atof(Cell(g, 2, 4).c_str()) + 0.0004);
        text = t;
      }
      typed = std::atof(text.c_str());
      g->Model().SetCellText(2, 4, text);
      d.SendMessage(kMsgCommand, MakeLong(c.viaRecalc ? IdcShearRecalc : kIdOk, kNotifyClicked), 0);
      if (c.viaRecalc) {
        EXPECT_FALSE(d.HasEnded());
        if (c.changes) {
          EXPECT_EQ(Cell(g, 5, 4), Num(BlockAt(p).AllowShear[p % 20], 2));  // rows filled again
        }
        // OK after 再計算 without a further edit rechecks nothing more.
        shown = boxes->Shown();
        boxes->Clear();
        d.SendMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
        EXPECT_TRUE(boxes->Shown().empty());
      }
      EXPECT_EQ(d.Recalculated(), c.changes);
    });
    if (!c.viaRecalc) shown = boxes->Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].caption, "せん断力の許容応力度変更");
    const double after = BlockAt(p).IncreaseFactor[p % 20];
    if (c.changes) {
      EXPECT_DOUBLE_EQ(after, typed);
      // τa of the concrete is the base allowable times the typed factor.
      EXPECT_NEAR(BlockAt(p).AllowShearConcrete[p % 20], AllowStress.TauA1 * 1.5, 1e-9);
    } else {
      EXPECT_DOUBLE_EQ(after, before);
    }
    // Positions that were not edited keep their factor to the last digit.
    EXPECT_DOUBLE_EQ(BlockAt(ShearPosAt(k, 0)).IncreaseFactor[ShearPosAt(k, 0) % 20], otherBefore);
  }
}

TEST_F(ShearForceDlgTest, RecalcFollowsTheEveryCombinationShearOption) {
  struct Case {
    int bendAll, shearAll;
    bool recalcEnabled, editable;
  };
  for (const Case& c : {Case{0, 0, true, true}, Case{1, 0, true, true}, Case{0, 1, false, false}, Case{1, 1, false, false}}) {
    SCOPED_TRACE("bend all " + std::to_string(c.bendAll) + " shear all " + std::to_string(c.shearAll));
    CalculateShear(1, 1);
    optD.BendAllCases = c.bendAll;
    optD.ShearAllCases = c.shearAll;
    RunDialog<CShearForceDlg>(RunShearStressCommand, [&](CShearForceDlg& d) {
      EXPECT_TRUE(d.IsItemVisible(IdcShearRecalc));
      EXPECT_EQ(d.IsItemEnabled(IdcShearRecalc), c.recalcEnabled);
      EXPECT_EQ(d.Grid()->Model().IsEditableCell(2, 3) != 0, c.editable);
    });
  }
}

TEST_F(ShearForceDlgTest, PrevAndNextPostTheNeighbours) {
  CalculateShear(1, 1);
  struct Case {
    int mode, stirrups, pending, prev, next;
  };
  for (const Case& c : {Case{0, 0, 0, resultcmd::kUsedRebarSpan, resultcmd::kBendForce},
                        Case{1, 0, 0, resultcmd::kBendForce, resultcmd::kBendStress},
                        Case{1, 0, 1, resultcmd::kBendForce, resultcmd::kForceDiagram},
                        Case{1, 1, 1, resultcmd::kBendForce, resultcmd::kStirrup}}) {
    StirrupCond.StirrupCalc = c.stirrups;
    ResultFlags.StressCheckPending = c.pending;
    for (int button : {IdcResultPrev, IdcResultNext}) {
      posted.clear();
      const int end = RunDialog<CShearForceDlg>(c.mode == 0 ? RunShearForceCommand : RunShearStressCommand,
                                                [&](CShearForceDlg& d) { d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0); });
      EXPECT_EQ(end, kIdOk);
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0], button == IdcResultPrev ? c.prev : c.next) << c.mode;
    }
  }
}

}  // namespace
}  // namespace vek::test
