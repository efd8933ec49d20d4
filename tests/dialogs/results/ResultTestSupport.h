// Shared set-up of the result dialog tests: a sample box of one to three cells on a chosen
// support, calculated with the automatic bar arrangement, its results marked valid as the
// calculation command does after a successful run.
#pragma once

#include "../DialogTestSupport.h"
#include "calc/CalcDriver.h"
#include "model/CheckMethod.h"
#include "model/RebarArrange.h"
#include "platform/core/Encoding.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridModel.h"

#include <cstdio>
#include <string>

namespace vek::test {

// The text a number takes in a grid cell: printf's rounding, leading blanks dropped.
inline std::string Num(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

inline std::string Cell(CCellGridEx* grid, int col, int row) {
  std::string text;
  grid->Model().GetCellText(col, row, text);
  return text;
}

inline bool IsRed(CCellGridEx* grid, int col, int row) {
  return grid->Model().GetCellTextColor(col, row) == GridRgb(255, 0, 0);
}

class ResultDialogTest : public BoxDialogTest {
 protected:
  // bendType: the bending check-position type (1 adds the haunch ends and the diagonals).
  void Calculate(int cells, int support, int bendType) {
    ResetAllInput(2);
    EnterSampleBox();
    DesignCond.CellCount = cells;
    DimBox.Dim[4] = cells >= 2 ? 1.8 : 0.0;
    DimBox.Dim[5] = cells == 3 ? 1.6 : 0.0;
    DimBox.Dim[8] = cells >= 2 ? 0.25 : 0.0;
    DimBox.Dim[9] = cells == 3 ? 0.25 : 0.0;
    for (int k = 14; k < kDimCount; ++k) DimBox.Dim[k] = cells > 1 ? 0.15 : 0.0;
    UpdateAxisSpans(DimBox, cells);
    // The bottom-slab cover for all its sections and the mid-spans of every cell.
    for (auto& face : RebarArrange.CoverEnd) face[15] = face[10];
    for (auto& face : RebarArrange.CoverSpan) face[5] = face[8] = face[1];
    DesignCond.SupportType = support;
    for (double& k : SupportSpring.GroundKv) k = 3e4;
    SupportSpring.PileCount = 2;
    SupportSpring.PileX[0] = 0.5;
    SupportSpring.PileX[1] = 2.0;
    for (int i = 0; i < 2; ++i) {
      SupportSpring.PileKv[i] = 2e5;
      SupportSpring.PileKh[i] = 3e4;
    }
    cndC.BendPosType = bendType;
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.BoxResultsValid = 1;
  }
};

}  // namespace vek::test
