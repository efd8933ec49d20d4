// The check chapters of the box report: the design section forces and the bending stresses
// printed are those of the check records, with their governing cases, in the table layout of
// the box's cells, unit system and bar arrangement.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../../../bench/ThreeCellBox.h"
#include "../ReportTestSupport.h"
#include "calc/CalcDriver.h"
#include "calc/design/BearingCheck.h"
#include "calc/design/ShearCheck.h"
#include "calc/design/UpliftCheck.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/SupportRecords.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SectionVocabulary.h"
#include "platform/core/Encoding.h"
#include "report/ReportDispatch.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/BoxStressLists.h"

namespace vek::test {
namespace {

std::string Fixed(const char* format, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}

// Calls the routine of code with the convention's arguments; the last chart stays in w.
void Write(CRleafFile& w, int code, int arg1 = 0, int arg2 = 0) {
  InstallReportRoutines();
  ASSERT_TRUE(WriteReportSection(w, 0, code, arg1, arg2)) << "code " << code;
}

class BoxCheckSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); ReportState = {}; }
  void TearDown() override { ResetAllInput(2); ReportState = {}; }
};

// A one-cell box with records set by hand: the four walls and slabs, both faces.
void OneCellRecords() {
  DesignCond.CellCount = 1;
  DesignCond.BodyStandard = 0;
  DesignCond.UnitSystem = 0;
  cndC.BendPosType = 0;
  ClearBoxRebarUsed();
  for (int s = 0; s < kEndSections; ++s) {
    CheckCornerOut[s].DesignMoment = -(10.0 + s);
    CheckCornerOut[s].DesignAxialForce = 5.0 + s;
    CheckCornerOut[s].DesignCase = s % 3 == 0 ? 0 : s;  // some positions have no case
    CheckCornerIn[s].DesignMoment = 20.0 + s;
    CheckCornerIn[s].DesignAxialForce = 1.25;
    CheckCornerIn[s].DesignCase = 2;
  }
  for (int k = 0; k < kSpanSections; ++k) {
    CheckSpanOut[k].DesignMoment = -3.5;
    CheckSpanIn[k].DesignMoment = 30.0 + k;
    CheckSpanIn[k].DesignCase = 1;
  }
}

TEST_F(BoxCheckSectionsTest, TensionForceTablesPrintTheRecordsOfEachPositionAndFace) {
  OneCellRecords();
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    ReportFile f;
    Write(f.writer, side == 0 ? 16 : 17);
    CRleafFile& w = f.writer;
    ASSERT_EQ(w.GetChartRows(), 12 + 3);
    ASSERT_EQ(w.GetChartColumns(), 5);  // one earth-pressure case: no case column
    EXPECT_EQ(w.GetCell(0, 3).Text, "頂  版");
    EXPECT_EQ(w.GetCell(0, 3 + 3).Text, "底  版");
    for (int i = 0; i < 12; ++i) {
      const int id = BendPosAt(i);
      const CheckSection& r = id >= 20 ? (side == 0 ? CheckSpanOut[id - 20] : CheckSpanIn[id - 20])
                                       : (side == 0 ? CheckCornerOut[id] : CheckCornerIn[id]);
      EXPECT_EQ(w.GetCell(1, i + 3).Text, std::to_string(i + 1));
      EXPECT_EQ(w.GetCell(2, i + 3).Text, Fixed("%4.2f", r.DesignMoment)) << i;
      EXPECT_EQ(w.GetCell(3, i + 3).Text, Fixed("%4.2f", r.DesignAxialForce)) << i;
      // Code 0: no governing case, the cell stays empty rather than showing "0".
      EXPECT_EQ(w.GetCell(4, i + 3).Text, r.DesignCase == 0 ? "" : std::to_string(r.DesignCase)) << i;
    }
  }
}

TEST_F(BoxCheckSectionsTest, DiagonalRowsOnlyInTheOuterTableWithHaunchEndPositions) {
  OneCellRecords();
  cndC.BendPosType = 1;
  CheckExtra[2].DesignMoment = -7.75;
  {
    ReportFile f;
    Write(f.writer, 16);
    EXPECT_EQ(f.writer.GetChartRows(), 16 + 3);
    EXPECT_EQ(f.writer.GetCell(0, 12 + 3).Text, "対角線");
    EXPECT_EQ(f.writer.GetCell(2, 14 + 3).Text, "-7.75");
  }
  ReportFile f;
  Write(f.writer, 17);
  EXPECT_EQ(f.writer.GetChartRows(), 12 + 3);
}

TEST_F(BoxCheckSectionsTest, ShearForceTableReadsBothBlocksWithTheirCases) {
  OneCellRecords();
  cndC.BendPosType = 0;
  ClearShearResults();
  for (int s = 0; s < kEndSections; ++s) {
    for (int b = 0; b < 2; ++b) {
      ShearResult.Block[b].Moment[s] = 100.0 * b + s;
      ShearResult.Block[b].AxialForce[s] = 0.5 * s;
      ShearResult.Block[b].Shear[s] = -(200.0 * b + s + 1);
      ShearResult.Block[b].CaseNumber[s] = b == 0 ? 0 : 103;
    }
  }
  const int kind = GetShearCheckKind();
  const int v = ShearListVariant(1, kind);
  ASSERT_GE(v, 0);
  ReportFile f;
  Write(f.writer, 19);
  CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartRows(), ShearPosCount(v) + 3);
  for (int i = 0; i < ShearPosCount(v); ++i) {
    const int id = ShearPosAt(v, i);
    const int b = id >= 20 ? 1 : 0, s = id % 20;
    EXPECT_EQ(w.GetCell(2, i + 3).Text, Fixed("%.2f", ShearResult.Block[b].Moment[s]));
    EXPECT_EQ(w.GetCell(4, i + 3).Text, Fixed("%.2f", ShearResult.Block[b].Shear[s]));
    // 103: combination 3 in earth-pressure case 2; the combination alone without the column.
    EXPECT_EQ(w.GetCell(5, i + 3).Text, b == 0 ? "" : "3");
  }
}

// The bending-stress table of a one-cell box: outer result in the upper, inner result in the
// lower row of each position, bars of both faces, and the singly reinforced member's unused
// inner bars shown as zero while its forces and stresses stay.
TEST_F(BoxCheckSectionsTest, BendingStressTableRowsAndSinglyReinforcedZeroBars) {
  OneCellRecords();
  RebarArrange.InputMethod = 0;
  CheckSection& out = CheckCornerOut[0];
  CheckSection& in = CheckCornerIn[0];
  out.BarDia[0] = 22, out.BarPitch[0] = 125, out.BarDia[1] = 19, out.BarPitch[1] = 250;
  out.RequiredArea = 12.345, out.NeutralAxis = 15.5, out.ConcreteStress = 6.25;
  out.AllowConcreteStress = 8.0, out.SteelStress = 150.04, out.AllowSteelStress = 180.0;
  in.BarDia[0] = 16, in.BarPitch[0] = 250;
  in.ConcreteStress = 0.0, in.SteelStress = 12.0;
  cndC.swFukuTekkin[0] = 1;  // top slab singly reinforced
  ReportFile f;
  Write(f.writer, 70, 1, 1);
  CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartColumns(), 12);
  ASSERT_EQ(w.GetChartRows(), 12 * 3 + 4);
  const int a = 4;  // position 0: top slab left corner (end section 0)
  ASSERT_EQ(BendPosAt(0), 0);
  EXPECT_EQ(w.GetCell(0, a).Text, "頂  版");
  EXPECT_EQ(w.GetCell(1, a + 1).Text, "左隅角部");
  EXPECT_EQ(w.GetCell(2, a).Text, "-10.00");
  EXPECT_EQ(w.GetCell(4, a).Text, "12.35");
  EXPECT_EQ(w.GetCell(5, a).Text, "D22@125");
  EXPECT_EQ(w.GetCell(5, a + 1).Text, "D19@250");
  // 3.871 cm2 per bar D22 x 8 per metre + 2.865 x 4: 30.968 + 11.46 = 42.43 (nominal areas).
  EXPECT_EQ(w.GetCell(5, a + 2).Text, "42.43");
  EXPECT_EQ(w.GetCell(7, a).Text, "15.50");
  EXPECT_EQ(w.GetCell(8, a).Text, "6.25");
  EXPECT_EQ(w.GetCell(9, a).Text, "150.0");
  EXPECT_EQ(w.GetCell(11, a).Text, "180.0");
  // Inner face: bars shown as zero, its forces and stresses still written in the lower row.
  EXPECT_EQ(w.GetCell(6, a).Text, "D 0@  0");
  EXPECT_EQ(w.GetCell(6, a + 2).Text, "0.00");
  EXPECT_EQ(w.GetCell(2, a + 2).Text, "20.00");
  EXPECT_EQ(w.GetCell(9, a + 2).Text, "12.0");
}

TEST_F(BoxCheckSectionsTest, AnySecondLayerSwitchesToTheFourteenColumnForm) {
  OneCellRecords();
  ReportState.BarTableFlag = 1;
  CheckSpanIn[0].BarDia2[0] = 13, CheckSpanIn[0].BarPitch2[0] = 250;
  ReportFile f;
  Write(f.writer, 70, 1, 1);
  CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartColumns(), 14);
  EXPECT_EQ(w.GetCell(5, 0).Text, "外側鉄筋1");
  EXPECT_EQ(w.GetCell(8, 0).Text, "内側鉄筋2");
  // Position 1 is mid-span section 0: its inner second layer in row a + 1 of column 7.
  ASSERT_EQ(BendPosAt(1), 20);
  const int a = 1 * 3 + 4;
  EXPECT_EQ(w.GetCell(7, a + 1).Text, "D13@250");
  EXPECT_EQ(w.GetCell(5, a + 1).Text, "D 0@  0");  // outer face: no second layer
}

// A face short of section prints its need with "※"; a middle-wall end whose axial force has
// crushed it has no number as its need: the bending table, the bars-used table and the
// bending detail print "断面不足" in its place on both faces (never 0.00), each with the note
// that says why, once under the table.
TEST_F(BoxCheckSectionsTest, AFaceCrushedByItsAxialForcePrintsNoAreaAsItsNeed) {
  OneCellRecords();
  DesignCond.CellCount = 2;
  CheckSection& wallOut = CheckCornerOut[6];  // left wall, top end: short of section
  wallOut.RequiredArea = 12.345;
  wallOut.Status = kStatusNoArrangement | kStatusNeedsCompressionBars;
  CheckSection& wallIn = CheckCornerIn[6];  // short of section, its bars never reach σsa
  wallIn.RequiredArea = 0.0;
  wallIn.Status = kStatusNoArrangement | kStatusNeedsCompressionBars;
  for (CheckSection* r : {&CheckCornerOut[16], &CheckCornerIn[16]}) {
    r->RequiredArea = 0.0;
    r->ConcreteStress = 9.1;  // the detail prints the need of a face with stresses
    r->Status = kStatusNoArrangement | kStatusCrushedByAxialForce;
  }
  const auto count = [](const std::vector<std::string>& lines, const char* text) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  };
  {
    ReportFile f;
    Write(f.writer, 70, 2, 2);
    const CRleafFile& w = f.writer;
    const int first = BendMemberFirst(2);
    int seen = 0;
    for (int j = 0; j < (w.GetChartRows() - 4) / 3; ++j) {
      const int id = BendPosAt(first + j), a = j * 3 + 4;
      if (id == 6) {
        EXPECT_EQ(w.GetCell(4, a).Text, "12.35※");
        EXPECT_EQ(w.GetCell(4, a + 2).Text, "断面不足※");  // never "0.00※"
      }
      if (id != 16) continue;
      ++seen;
      EXPECT_EQ(w.GetCell(4, a).Text, "断面不足");
      EXPECT_EQ(w.GetCell(4, a + 2).Text, "断面不足");
    }
    EXPECT_EQ(seen, 1);
    const std::vector<std::string> lines = f.Lines();
    EXPECT_EQ(count(lines, kCrushedByAxialForceNote), 1);
    EXPECT_EQ(count(lines, kCrushedByAxialForceNote2), 1);
    EXPECT_EQ(count(lines, kSectionInsufficientNote), 1);
  }
  {
    ReportFile f;
    Write(f.writer, 20);
    const CRleafFile& w = f.writer;
    const int row = 4 + 2 * 12;  // the middle wall's top end, after 4 + 4 slab and 2 + 2 wall corners
    EXPECT_EQ(w.GetCell(2, row).Text, "断面不足");
    EXPECT_EQ(w.GetCell(5, row).Text, "断面不足");
    const std::vector<std::string> lines = f.Lines();
    EXPECT_EQ(count(lines, kCrushedByAxialForceNote), 1);
  }
  ReportFile f;
  WriteBendingStressDetail(f.writer, 8);
  const std::vector<std::string> lines = f.Lines();
  EXPECT_EQ(count(lines, kCrushedByAxialForceNote), 1);
  int crushedCells = 0;
  for (const std::string& line : lines) {
    if (line.find("必要鉄筋量") == std::string::npos) continue;
    EXPECT_EQ(line.find("0.00※"), std::string::npos) << line;
    for (std::size_t at = line.find("断面不足"); at != std::string::npos; at = line.find("断面不足", at + 1))
      ++crushedCells;
  }
  EXPECT_EQ(crushedCells, 2);
}

// A calculated three-cell NEXCO box: every table cell equals its record, the earth-pressure
// case column is there and the two parts of the bending table cover every position once.
TEST_F(BoxCheckSectionsTest, CalculatedThreeCellBoxTablesMatchTheRecords) {
  SetUpThreeCellBox();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  ReportFile f;
  CRleafFile& w = f.writer;
  Write(w, 16);
  ASSERT_EQ(w.GetChartColumns(), 6);
  int cases = 0;
  for (int i = 0; i < BendPosCount() && BendPosAt(i) < 30; ++i) {
    const CheckSection& r = BendCheckRecord(BendPosAt(i), 0);
    EXPECT_EQ(w.GetCell(2, i + 3).Text, Fixed("%4.2f", r.DesignMoment));
    if (r.DesignCase > 0) {
      ++cases;
      EXPECT_EQ(w.GetCell(5, i + 3).Text, r.DesignCase >= 100 ? "2" : "1");
      EXPECT_EQ(w.GetCell(4, i + 3).Text, std::to_string(r.DesignCase % 100));
    }
  }
  EXPECT_GT(cases, 0);
  int rows = 0;
  for (int part = 1; part <= 2; ++part) {
    Write(w, 70, part, 3);
    const int first = part == 1 ? 0 : BendMemberFirst(2);
    const int n = (w.GetChartRows() - 4) / 3;
    rows += n;
    for (int j = 0; j < n; ++j) {
      const int id = BendPosAt(first + j);
      const CheckSection& out = BendCheckRecord(id, 0);
      const CheckSection& in = BendCheckRecord(id, 1);
      const int a = j * 3 + 4;
      EXPECT_EQ(w.GetCell(8, a).Text, Fixed("%.2f", out.ConcreteStress)) << id;
      EXPECT_EQ(w.GetCell(9, a).Text, Fixed("%.1f", out.SteelStress)) << id;
      EXPECT_EQ(w.GetCell(11, a).Text, Fixed("%.1f", out.AllowSteelStress)) << id;
      if (id < 30) {
        EXPECT_EQ(w.GetCell(9, a + 2).Text, Fixed("%.1f", in.SteelStress)) << id;
      }
    }
  }
  // The list ends with the four diagonals, shown only with haunch-end positions.
  EXPECT_EQ(rows, BendPosCount() - (GetBendCheckType() == 1 ? 0 : 4));
  // Every section of the reinforced box has its stresses: no not-computable note.
  for (const std::string& line : f.Lines()) EXPECT_EQ(line.find("計算不能"), std::string::npos) << line;
}

// The same box without any bar: where the check found no stress state, the bending table,
// the bending detail and the all-case list print that, never a stress of 0, and no neutral
// axis; every other computed record keeps its numbers.  A member without any bar has no
// reinforced-concrete check at all: its records name the missing bars ("鉄筋なし").
TEST_F(BoxCheckSectionsTest, BarlessBoxPrintsNoStressWhereNoneExists) {
  SetUpThreeCellBox();
  optD.BendAllCases = 1;
  ClearBoxRebarUsed();
  ASSERT_EQ(RunBoxCalculation(CalcFullUserRebar), CalcOk);
  ReportFile f;
  CRleafFile& w = f.writer;
  int notComputable = 0;
  for (int part = 1; part <= 2; ++part) {
    Write(w, 70, part, 3);
    const int first = part == 1 ? 0 : BendMemberFirst(2);
    const int n = (w.GetChartRows() - 4) / 3;
    for (int j = 0; j < n; ++j) {
      const int id = BendPosAt(first + j);
      for (int side = 0; side < (id < 30 ? 2 : 1); ++side) {
        const CheckSection& r = BendCheckRecord(id, side);
        const int row = j * 3 + 4 + 2 * side;
        if (r.Status & kStatusStressNotComputable) {
          ++notComputable;
          EXPECT_EQ(w.GetCell(7, row).Text, "―") << id;
          const std::string marker = (r.Status & kStatusNoTensionBars) ? "鉄筋なし" : "計算不能";
          EXPECT_EQ(w.GetCell(8, row).Text, marker) << id;
          EXPECT_EQ(w.GetCell(9, row).Text, marker) << id;
        } else {
          EXPECT_EQ(w.GetCell(8, row).Text, Fixed("%.2f", r.ConcreteStress)) << id;
        }
      }
    }
  }
  EXPECT_GT(notComputable, 0);
  // Below the table the marker is read as the verdict it is.
  int notes = 0;
  for (const std::string& line : f.Lines())
    if ((line.find("計算不能：") != std::string::npos || line.find("鉄筋なし：") != std::string::npos) &&
        line.find("（NG）") != std::string::npos)
      ++notes;
  EXPECT_EQ(notes, 2);  // one under each part of the table
  ReportState.OutputBendDetail = 1;
  ReportState.OutputAllCases = 1;
  ReportFile all;
  Write(all.writer, 30);
  int printed = 0;
  for (const std::string& line : all.Lines()) {
    for (const char* marker : {"計算不能", "鉄筋なし"})
      for (std::size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at + 1)) ++printed;
  }
  // At least both stresses of every such record in the detail, and more in the list.
  EXPECT_GT(printed, 2 * notComputable);
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

std::string AllText(ReportFile& f) {
  std::string text;
  for (const std::string& line : f.Lines()) text += line + "\n";
  return text;
}

class BoxBearingSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); }
  void TearDown() override { ResetAllInput(2); }
};

// The verdict printed is the stored one; a case whose resultant lies outside the base (Be <= 0)
// prints as failing with the reason, even with a V of 0 that Qa = 0 would "carry".
TEST_F(BoxBearingSectionTest, VerdictIsTheStoredOneAndNoEffectiveWidthFails) {
  DesignCond.UnitSystem = 0;
  DirectFound.BearingCheck = 2;
  DirectFound.SafetyN = 3.0;
  struct Case {
    int ok, status;
    double qa, v;
    const char* sign;
    const char* verdict;
  } cases[] = {
      {1, kBearingComputed, 300.0, 250.0, "≧ ", "･･･ ＯＫ"},
      {0, kBearingComputed, 200.0, 250.0, "＜ ", "･･･ ＯＵＴ"},
      {0, kBearingNoEffectiveWidth, 0.0, 0.0, "＜ ", "･･･ ＯＵＴ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status * 10 + c.ok);
    BearingCaseResult& r = BearingResult[0][1];
    r = {};
    r.BearingOk = c.ok, r.Status = c.status, r.AllowableBearing = c.qa, r.UltimateBearing = 3.0 * c.qa;
    GroundReaction[0][1].SumV = c.v;
    ReportFile f;
    Write(f.writer, 96, 0, 1);
    const std::string text = AllText(f);
    const std::string line = "＝@frac{" + Fixed("%.3f", 3.0 * c.qa) + "}{3.0}＝" + Fixed("%.3f", c.qa) + "（kN/m）" +
                             c.sign + Fixed("%.3f", c.v) + "（kN/m）" + c.verdict;
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find("有効載荷幅Ｂ@_{e}が０以下") != std::string::npos, c.status == kBearingNoEffectiveWidth);
  }
}

// Every text line of the bearing chapter ends inside the text area (99 positions of 5 pt on
// portrait A4), in both unit systems and with Df and gamma2 worked out or entered; the unit
// weights with the groundwater remark put their value on a line of their own.
TEST_F(BoxBearingSectionTest, LegendLinesFitTheTextArea) {
  constexpr int kTextAreaPositions = 99;
  for (int units = 0; units < 2; ++units)
    for (int entered = 0; entered < 2; ++entered) {
      SCOPED_TRACE(units * 10 + entered);
      DesignCond.UnitSystem = units;
      DirectFound.BearingCheck = 2;
      DirectFound.InputDf = entered;
      DirectFound.SafetyN = 3.0;
      DirectFound.DfPrime = 12.5;
      DirectFound.Cohesion = 150.0;
      BearingCaseResult& r = BearingResult[0][0];
      r = {};
      r.Status = kBearingComputed;
      r.SupportUnitWeight = r.EmbedmentUnitWeight = 18.0;
      r.UltimateBearing = 12345.678, r.AllowableBearing = 4115.226, r.EffectiveArea = 13.3;
      r.Overburden = 1234.5, r.EmbedmentDepth = 12.5, r.EffectiveLoadWidth = 13.3;
      GroundReaction[0][0].SumV = 1390.713;
      ReportFile f;
      Write(f.writer, 96, 0, 0);
      int legend = 0;
      for (const std::string& line : f.Lines()) {
        const std::size_t at = line.find("LeftMargin=");
        if (line.rfind("@Font;", 0) != 0 || at == std::string::npos) continue;
        const int margin = std::atoi(line.c_str() + at + 11);
        const std::string text = line.substr(line.find("Text=") + 5);
        EXPECT_LE(margin + CRleafFile::MarkupWidth(text), kTextAreaPositions) << Cp932ToUtf8(text);
        if (text.find("地下水位以下では水中単位重量とする") != std::string::npos) ++legend;
      }
      EXPECT_EQ(legend, entered ? 1 : 2);
    }
}

TEST_F(BoxBearingSectionTest, EnteredAllowableShowsOnlyTheCheckAndTwoLegendRows) {
  DesignCond.UnitSystem = 1;
  DirectFound.BearingCheck = 1;
  BearingResult[1][0] = {};
  BearingResult[1][0].AllowableBearing = 30.0;
  BearingResult[1][0].BearingOk = 1;
  GroundReaction[1][0].SumV = 12.5;
  ReportFile f;
  Write(f.writer, 96, 1, 0);
  const std::string text = AllText(f);
  EXPECT_NE(text.find("Ｑ_{a}≧Ｖ"), std::string::npos);
  EXPECT_NE(text.find("＝30.000（tf/m）≧ 12.500（tf/m）･･･ ＯＫ"), std::string::npos) << text;
  EXPECT_NE(text.find("基礎底面に作用する鉛直力＝12.500（tf/m）"), std::string::npos);
  EXPECT_EQ(text.find("安全率"), std::string::npos);
  EXPECT_EQ(text.find("Ｑ_{u}"), std::string::npos);
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

class BoxUpliftSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); UpliftResult = {}; }
  void TearDown() override { ResetAllInput(2); UpliftResult = {}; }
};

// Both forms print the uplift check's verdict; without outer water they say that the check
// does not apply instead of printing a failure.
TEST_F(BoxUpliftSectionTest, VerdictWithAndWithoutOuterWater) {
  DesignCond.CellCount = 1;
  DesignCond.UnitSystem = 0;
  AllowStress.Fsa = 1.2;
  struct Case {
    double pwb, fs;
    const char* expected;
  } cases[] = {
      {150.0, 1.307, "　_{ } ＝ 1.307 ≧ Ｆ_{sa} ＝ 1.200 ･･･ ＯＫ"},
      {150.0, 1.199, "　_{ } ＝ 1.199 ＜ Ｆ_{sa} ＝ 1.200 ･･･ ＯＵＴ"},
      {0.0, 0.0, "外水位がないため浮き上がりは生じない（照査の対象外）"},
  };
  for (int form = 1; form <= 2; ++form) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(form) + " " + c.expected);
      DesignCond.UpliftCheck = form;
      UpliftResult.UpliftPressure = c.pwb;
      UpliftResult.SafetyFactor = c.fs;
      ReportFile f;
      Write(f.writer, 97);
      const std::string text = AllText(f);
      EXPECT_NE(text.find(c.expected), std::string::npos) << text;
      if (c.pwb == 0.0) {
        EXPECT_EQ(text.find("ＯＵＴ"), std::string::npos);
      }
    }
  }
}

// The utility-tunnel form lists the members that weigh something, the middle wall of a
// two-cell box named by its member even when haunches are absent; water above the ground
// surface prints no negative dry fill depth.
TEST_F(BoxUpliftSectionTest, WeightTableNamesMembersAndFillDepthsStayInRange) {
  DesignCond.CellCount = 2;
  DesignCond.UpliftCheck = 2;
  DimBox.Dim[0] = 0.4, DimBox.Dim[1] = 3.0, DimBox.Dim[2] = 0.5;
  EarthPressure.FillThick = 1.0;
  WaterLevel.WaterOutHeight = 6.0;  // 2.1 m above the ground surface
  UpliftResult.TopSlabWeight = 50.0;
  UpliftResult.InnerWall1Weight = 20.0;  // no wall weights otherwise: the wall is row 2
  UpliftResult.BoxWeight = 70.0;
  UpliftResult.UpliftPressure = 100.0;
  ReportFile f;
  Write(f.writer, 97);
  CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartRows(), 2 + 2 + 1);
  EXPECT_EQ(w.GetCell(0, 2).Text, "頂版");
  EXPECT_EQ(w.GetCell(0, 3).Text, "中壁");
  EXPECT_EQ(w.GetCell(2, 3).Text, "  20.000");
  EXPECT_EQ(w.GetCell(0, 4).Text, "合計(Ｗ@_{b})");
  const std::string text = AllText(f);
  EXPECT_EQ(text.find("×  -"), std::string::npos) << text;  // no negative thickness
  EXPECT_NE(text.find("×   0.000 ＝"), std::string::npos);   // dry depth 0
  EXPECT_NE(text.find("×   1.000 ＝"), std::string::npos);   // the whole fill submerged
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

class BoxReactionSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); }
  void TearDown() override { ResetAllInput(2); }
};

// The table of loads: a wall's self weight in V and x, its earth pressure in H and y, a row
// without force and arm in dashes (its moment still printed), the totals of the record; the
// silo note only with a second silo load.
TEST_F(BoxReactionSectionTest, LoadTableColumnsDashesTotalsAndSiloNote) {
  DesignCond.CellCount = 1;
  ReactionRecord& r = GroundReaction[0][2];
  r = {};
  r.ItemCount = 4;
  const int member[] = {0, 2, 2, 2};
  const int kind[] = {2, 2, 1, 202};
  const double force[] = {120.5, 30.25, 15.0, 0.0};
  const double pos[] = {2.0, 0.2, 1.5, 0.0};
  for (int j = 0; j < 4; ++j) {
    r.ItemMember[j] = member[j], r.ItemKind[j] = kind[j], r.ItemForce[j] = force[j], r.ItemPosition[j] = pos[j];
    r.ItemMoment[j] = force[j] * pos[j];
  }
  r.ItemMoment[3] = 1.75;
  r.SumV = 150.75, r.SumH = 15.0, r.SumM = 270.8;
  ReportFile f;
  Write(f.writer, 59, 2, (4 + 1) << 16);
  CRleafFile& w = f.writer;
  ASSERT_EQ(w.GetChartRows(), 3 + 4 + 1);
  EXPECT_EQ(w.GetCell(2, 1).Text, "Ｎ");
  EXPECT_EQ(w.GetCell(2, 3).Text, "120.50");
  EXPECT_EQ(w.GetCell(0, 4).Text, "左側壁");
  EXPECT_EQ(w.GetCell(0, 5).Text, "");  // same member: no second name
  EXPECT_EQ(w.GetCell(2, 4).Text, "30.25");  // wall self weight: vertical
  EXPECT_EQ(w.GetCell(3, 5).Text, "15.00");  // wall earth pressure: horizontal
  EXPECT_EQ(w.GetCell(5, 5).Text, "1.50");
  EXPECT_EQ(w.GetCell(2, 5).Text, "");
  EXPECT_EQ(w.GetCell(2, 6).Text, "―――――");
  EXPECT_EQ(w.GetCell(6, 6).Text, "1.75");
  EXPECT_EQ(w.GetCell(0, 7).Text, "合  計");
  EXPECT_EQ(w.GetCell(2, 7).Text, "150.75");
  EXPECT_EQ(w.GetCell(6, 7).Text, "270.80");
  EXPECT_NE(AllText(f).find("サイロ土圧２は外水位より下"), std::string::npos);
}

// The formulas print the reaction record's pressures and resultant position of the case.
TEST_F(BoxReactionSectionTest, FormulasPrintTheRecordOfTheCase) {
  DesignCond.CellCount = 1;
  DesignCond.UnitSystem = 0;
  ReactionRecord& r = GroundReaction[1][3];
  r = {};
  r.SumV = 300.0, r.SumM = 900.0, r.E = 3.0, r.Q1 = 41.25, r.Q2 = 58.75;
  ReportFile f;
  Write(f.writer, 53, 30 + 3);
  const std::string text = AllText(f);
  EXPECT_NE(text.find("＝  41.25（kN/m^{2}）"), std::string::npos) << text;
  EXPECT_NE(text.find("＝  58.75（kN/m^{2}）"), std::string::npos);
  EXPECT_NE(text.find("＝ ΣＭ／ΣＮ ＝ 900.00／300.00"), std::string::npos);
  EXPECT_NE(text.find("＝   3.000（m）"), std::string::npos);
  EXPECT_NE(text.find("２"), std::string::npos);  // earth-pressure case 2 in the header
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

class BoxShearSectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllInput(2); ClearShearResults(); }
  void TearDown() override { ResetAllInput(2); ClearShearResults(); }
};

// The shear table prints S, d, tau and both allowables, tau_a1 alpha and tau_a2, of each
// position's block; a two-cell box names its middle-wall node "中 壁 節点" and an h/2 second
// position ends in "ｈ/2".
TEST_F(BoxShearSectionTest, ShearTableValuesAndLabels) {
  DesignCond.CellCount = 2;
  DesignCond.UnitSystem = 0;
  DesignCond.BodyStandard = 0;
  cndC.swShearPos[0] = 1, cndC.swShearPos[1] = 0, cndC.swShearPos[2] = 1, cndC.swShearPos[3] = 0;
  ASSERT_EQ(GetShearCheckKind(), 3);
  for (int b = 0; b < 2; ++b)
    for (int s = 0; s < kEndSections; ++s) {
      ShearResult.Block[b].Shear[s] = 100.0 + s + 50.0 * b;
      ShearResult.Block[b].EffectiveDepth[s] = 0.4321;
      ShearResult.Block[b].ShearStress[s] = 0.25 + 0.001 * s;
      ShearResult.Block[b].AllowShear[s] = 0.35;
      ShearResult.Block[b].AllowShearConcrete[s] = 0.35;
      ShearResult.Block[b].AllowShearUpper[s] = 1.6;
    }
  ReportFile f;
  Write(f.writer, 30);
  CRleafFile& w = f.writer;
  const int v = ShearListVariant(2, 3);
  ASSERT_EQ(w.GetChartRows(), ShearPosCount(v) + 3);
  bool middleNode = false, half = false;
  for (int i = 0; i < ShearPosCount(v); ++i) {
    const int z = ShearPosAt(v, i);
    const int b = z >= 20 ? 1 : 0, s = z % 20;
    EXPECT_EQ(w.GetCell(2, i + 3).Text, Fixed("%3.1f", ShearResult.Block[b].Shear[s]));
    EXPECT_EQ(w.GetCell(3, i + 3).Text, "0.432");
    EXPECT_EQ(w.GetCell(4, i + 3).Text, Fixed("%5.3f", ShearResult.Block[b].ShearStress[s]));
    EXPECT_EQ(w.GetCell(5, i + 3).Text, "0.350");
    EXPECT_EQ(w.GetCell(6, i + 3).Text, "1.600");
    EXPECT_EQ(w.GetCell(7, i + 3).Text, "OK");
    middleNode = middleNode || w.GetCell(1, i + 3).Text == "中 壁 節点";
    if (z >= 20) {
      const std::string label = w.GetCell(1, i + 3).Text;
      half = true;
      EXPECT_EQ(label.substr(label.size() - std::string("ｈ/2").size()), "ｈ/2") << label;
    }
  }
  EXPECT_TRUE(middleNode);
  EXPECT_TRUE(half);
  EXPECT_EQ(w.GetCell(0, ShearMemberFirst(v, 4) + 3).Text, "中  壁");
}

}  // namespace
}  // namespace vek::test
