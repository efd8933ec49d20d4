// Project files of older versions, built byte by byte from the item table with its version
// gates, read over a reset document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ProjectTestSupport.h"
#include "app/file/ProjectFile.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Files.h"

namespace vek {
namespace {

using test::Bytes;

// The value written at position i of the 277 skew-load values.
double SkewValue(int i) { return 1000.0 + i; }

// A project file of version v: two cells, conventional units, mostly zeros, with marked
// values at the items the version gates and conversions concern.
// cover0 is the first value of the cover block of files before version 19.
std::string BuildFile(int v, double cover0 = 50) {
  Bytes b;
  const int n = v >= 11 ? 4 : 2;
  b.T("Vek Project Filedata Version Number Next Line", 50).I(v);
  b.T("旧版の題名", 50).I(2).I(3).I(0).I(1).I(1);  // cells, body standard 3, direct, rigid, conventional
  if (v >= 8) b.I(4).I(1);                         // WingStandard, LongFoundation

  // Part A.
  b.Ds(18, 0.5).Ds(40).Ds(4);
  if (v >= 24) b.I(1);
  b.Ds(3).I(2).Ds(42).Ds(3).Is(2).Ds(2).Ds(3).Ds(4, 0.5);
  b.D(240).D(80).D(90).D(85).D(3.9).D(17).D(2.5).D(15).D(1800);  // Sck .. SigSa
  if (v >= 8) b.D(14).D(1600).D(1.2);                             // TauOa, SigSaLap, LapFactor
  if (v >= 21) b.D(3500).D(2.1);                                  // SigSy, Es
  if (v >= 28) b.D(70).D(1700);                                   // SigCaAxial, SigSaComp
  if (v >= 8) {
    for (int i = 0; i < 6; ++i) {
      b.D(1500 + i);
      if (v >= 28) b.D(1700 + i);
    }
  }
  b.Ds(5, 1.9);
  if (v >= 19) {
    b.Ds(120, 70);
  } else {
    for (int i = 0; i < 11; ++i) {
      b.D(i == 0 ? cover0 : 50 + i);
      if (v >= 8) b.D(100 + i);
    }
  }
  b.Ds(26);
  if (v >= 5) b.I(1);
  b.Is(6).Is(4).Ds(40);
  for (int i = 0; i < 6; ++i) b.I(1).D(0.5);
  if (v >= 5) b.I(1);
  if (v >= 27) b.I(1);
  if (v >= 8) b.I(1).I(1);
  if (v >= 28) b.I(1).I(0);
  b.Is(6).D(100).Is(9).D(0.5).I(0).I(1);
  if (v >= 29) b.Is(3);
  b.I(2).I(1);
  for (int c = 0; c < 25; ++c) b.T("ケース", 50).D(1.0).I(1).Is(15);
  if (v >= 29) b.I(0).I(0);
  b.D(1.25);
  for (int w = 0; w < 3; ++w) b.T("内水", 50).Ds(3);
  for (int k = 0; k < 7; ++k) {
    b.T("活荷重", 50).I(1).Ds(2);
    for (int j = 0; j < 10; ++j) b.Ds(4).Is(2);
    if (v >= 29) b.I(0);
  }
  for (int k = 0; k < 2; ++k) {
    b.T("任意", 50).I(0);
    for (int j = 0; j < 10; ++j) b.Is(2).Ds(4);
  }
  if (v >= 19) b.D(10).D(-10).D(5).D(-5);
  else b.D(12).D(-8);
  b.D(10);
  auto bars = [&](int gate) {
    b.I(13).I(250).I(16).I(125);
    if (v >= gate) b.I(19).I(300).I(22).I(150);
  };
  for (int s = 0; s < 20 * 2; ++s) bars(8);
  for (int x = 0; x < 4 * 2; ++x) {
    b.I(13).I(200);
    if (v >= 10) b.I(10).I(100);
  }
  b.Is(16);
  for (int s = 0; s < 10 * 2; ++s) bars(8);

  // Part B.
  static const int kOrder[15] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 10, 5};
  for (int w = 0; w < n; ++w) {
    for (int k : kOrder) b.D(w * 100 + k);
    if (v >= 25) b.D(w * 100 + 15);
  }
  for (int w = 0; w < n; ++w) {
    b.T("ウィング", 50).Ds(6, 0.5).I(1).I(1).Is(4);
    if (v >= 8) b.I(0).I(1);
  }
  if (v >= 29) {
    for (int w = 0; w < 4; ++w) b.D(w).D(w).D(w).D(w);
  } else {
    b.D(2.0).D(3.0).D(0.5).D(1.5);
  }
  b.I(0).I(2).D(45).D(1.75).D(100).D(0);
  b.D(240).D(80).D(3.9).D(15).D(1800);
  if (v >= 9) b.D(1600);
  if (v >= 20) b.D(2000);
  for (int w = 0; w < n; ++w) b.Ds(5, 1.0);
  for (int w = 0; w < n; ++w) b.Ds(13, 0.5);
  for (int w = 0; w < n; ++w) b.Is(36);

  // Part C.
  b.Is(3, 1).I(0);
  if (v >= 14) {
    for (int i = 0; i < 18; ++i) b.I(1).I(i % 2);
  } else {
    for (int i = 0; i < 14; ++i) b.I(1).I(100 + i);  // Selected carries the pair number
  }
  b.I(1).I(1).I(1).I(0).I(1);
  b.I(5).I(6).I(7).I(8).Is(3);
  b.Is(v >= 29 ? 10 : v >= 11 ? 7 : v >= 7 ? 5 : 0, 1);
  if (v >= 7) b.T("", 999);

  // Part D.
  if (v >= 2) {
    b.I(1).I(1).D(125).I(2).I(1).D(3.5).D(4.0);
    for (int w = 0; w < n; ++w) b.Ds(4, 0.7);
    b.I(1);
    if (v >= 29) b.I(1);
    b.Ds(4, 150);
    if (v <= 12) {
      b.D(5.0).Ds(5, 0.3).I(1);
      if (v >= 11) b.I(1);
      b.Is(7, 1);
    }
    b.I(1).D(18).I(2);
    for (int i = 0; i < 10; ++i) b.D(i).D(2.0);
    b.D(20.0);
    for (int j = 0; j < 4; ++j) b.D(13).D(70).I(5);
    b.I(2);
    const int piles = v >= 6 ? 20 : v == 5 ? 10 : 5;
    for (int i = 0; i < piles; ++i) b.D(5000).D(1.0 + i);
    b.I(0).I(0).Ds(40);
    if (v >= 3) b.Ds(4).I(0);
    if (v >= 4) {
      b.I(0).Ds(6, 1750).I(0);
      for (int i = 0; i < 7; ++i) b.D(100 + i).D(25).D(10);
    }
    if (v >= 8) {
      for (int w = 0; w < n; ++w) {
        b.I(16).I(70);
        for (int k = 0; k < 3; ++k) b.I(13).I(300);
        b.I(19).I(75);
        for (int k = 0; k < 3; ++k) b.I(13).I(250);
      }
      b.I(2).D(3000);  // Foundation 2 differs from LongFoundation 1
    }
    if (v >= 11) {
      for (int i = 0; i < 9; ++i) b.T("一般事項", 50);
      b.I(2).T("用途", 20).I(1).I(1).T("No.7", 20).D(30).I(3).D(0.5).I(1).D(0.2).I(2);
      b.T("鋼管杭", 20).I(600).T("砂", 20).T("N=20", 20).Is(5, 18).Is(6, 1);
      b.Ds(8, 0.4);
      for (int r = 0; r < (v >= 13 ? 28 : 20); ++r) b.D(r).T("頁", 20).T("図", 20);
    }
    if (v >= 12) b.I(1);
  }

  // Part E.
  if (v >= 13) {
    b.I(1).I(1).I(1);
    if (v >= 27) b.I(1);
    b.Ds(5, 2.0);
    if (v >= 14) b.I(1).D(300);
    b.D(30).D(0.333).D(1.2);
    b.Ds(40, v >= 19 ? 70 : 71).Ds(20, v >= 19 ? 70 : 71);
    b.D(40).I(1);
    if (v >= 24) b.I(16);
    b.Is(6).Is(75);
    b.D(0.1);
    for (int i = 0; i < 2; ++i) b.I(1).Ds(6, 1.0);
    b.Is(20);
    if (v >= 19) b.D(10).D(-10).Ds(4).D(5).D(-5).Ds(4);
    else b.D(12).D(12).Ds(4).D(-8).D(-8).Ds(4);
    b.Ds(6).I(0);
    for (int i = 0; i < 2; ++i) {
      b.I(1).Ds(6, 0.4).I(1).I(1).Is(7, 1).Is(4, 1).D(0.3).D(10);
      for (int j = 0; j < 2; ++j) b.D(16).D(125).D(70);
      b.D(70).D(1800);
    }
    if (v >= 15 && v <= 17) b.I(99);
    if (v >= 16) {
      for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) b.D(SkewValue(4 * k + i));
        for (int j = 0; j < 10; ++j) {
          for (int base = 17; base <= 217; base += 40) b.D(SkewValue(base + 10 * i + j));
        }
        for (int base = 257; base <= 269; base += 4) b.D(SkewValue(base + i));
      }
      for (int k : {16, 273, 274, 275, 276}) b.D(SkewValue(k));
      for (int t = 0; t < 3; ++t) {
        for (int g = 0; g < 6; ++g) {
          for (int p = 0; p < 109; ++p) b.I(t).D(g + p * 0.01).D(0).D(0);
        }
        b.Ds(28);
        for (int g = 0; g < 4; ++g) {
          for (int p = 0; p < 109; ++p) b.D(t + g * 0.1 + p * 0.001);
        }
        b.Ds(2 * 109, 999.0);  // filler rows
      }
      b.Ds(648, 0.25);
    }
    if (v >= 17) b.Is(20, 0);
    if (v >= 18) b.Is(8, 1);
    if (v >= 22) b.I(1).Ds(3, 1.5);
  }
  return b.str();
}

class ProjectVersionsTest : public test::ProjectFileFixture {
 protected:
  // Reads the version-v file over a reset document and expects it accepted.
  void Read(int v) {
    ResetProjectRecords(settings_, output_);
    std::string detail;
    ASSERT_EQ(ReadProjectBytes(BuildFile(v), 2, output_, &detail), ProjectFileStatus::Ok)
        << "version " << v << " " << detail;
  }
};

// Every version's layout is accepted whole: a gate too many or too few would leave bytes over
// or run past the end.
TEST_F(ProjectVersionsTest, EveryVersionReadsToItsLastByte) {
  for (int v = 1; v <= 29; ++v) {
    SCOPED_TRACE(v);
    Read(v);
    EXPECT_EQ(std::string(DesignCond.Title), "旧版の題名");
    EXPECT_EQ(LoadCase.CaseCount, 2);
    EXPECT_EQ(WaterLevel.WaterOutHeight, 1.25);
  }
}

TEST_F(ProjectVersionsTest, Version8) {
  const AllowStressRecord reset = AllowStress;
  Read(8);
  EXPECT_EQ(DesignCond.WingStandard, 4);
  EXPECT_EQ(DesignCond.LongFoundation, 1);
  // Allowables: SigSy and Es keep their reset values; the axial values come from their
  // neighbours; SigSaCompM from SigSaLap.
  EXPECT_EQ(AllowStress.TauOa, 14);
  EXPECT_EQ(AllowStress.SigSy, reset.SigSy);
  EXPECT_EQ(AllowStress.SigCaAxial, 85);  // SigCaNoHaunch
  EXPECT_EQ(AllowStress.SigSaComp, 1600);  // SigSaLap
  EXPECT_EQ(AllowStress.SigSaLapM[5], 1505);
  EXPECT_EQ(AllowStress.SigSaCompM[5], 1600);
  // Covers of the 11-value block, two cells: top-slab ends 0..3 outer a0 inner a1, bottom-slab
  // ends 10..13 a2 / a3, left wall a4 / a5, right wall a6 / a7, middle wall 16 and 17 a9,
  // haunch a8; the layer-2 values b alike.
  EXPECT_EQ(RebarArrange.CoverEnd[0][3], 50);
  EXPECT_EQ(RebarArrange.CoverEnd[1][3], 51);
  EXPECT_EQ(RebarArrange.CoverEnd[0][13], 52);
  EXPECT_EQ(RebarArrange.CoverEnd[1][10], 53);
  EXPECT_EQ(RebarArrange.CoverEnd[0][7], 54);
  EXPECT_EQ(RebarArrange.CoverEnd[1][9], 57);
  EXPECT_EQ(RebarArrange.CoverEnd[1][17], 59);
  EXPECT_EQ(RebarArrange.CoverHaunch, 58);
  EXPECT_EQ(RebarArrange.Cover2End[1][3], 101);
  // Spans: cell 1 spans 0 and 1, cell 2 spans 4 and 5, walls 2 and 3, middle wall span 6
  // with its inner face equal to its outer face.
  EXPECT_EQ(RebarArrange.CoverSpan[0][4], 50);
  EXPECT_EQ(RebarArrange.CoverSpan[1][5], 53);
  EXPECT_EQ(RebarArrange.CoverSpan[1][3], 57);
  EXPECT_EQ(RebarArrange.CoverSpan[0][6], 59);
  EXPECT_EQ(RebarArrange.CoverSpan[1][6], 59);
  EXPECT_EQ(RebarArrange.Cover2Span[0][2], 104);
  // Gates of part A.
  EXPECT_EQ(DimBox.CoverLink, 0);
  EXPECT_EQ(cndC.ShearHaunch, 0);
  EXPECT_EQ(cndC.MinRebarCompBars, 0);
  EXPECT_EQ(cndC.TensionOuterBars, 1);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);
  EXPECT_EQ(TempLoad.TempChange[0][1], 12);
  EXPECT_EQ(TempLoad.TempChange[1][1], -8);
  EXPECT_EQ(CheckCornerIn[19].BarPitch2[1], 150);
  EXPECT_EQ(CheckExtra[3].BarDia2[1], 0);  // layer 2 of the extra positions from version 10
  EXPECT_EQ(CheckSpanOut[9].BarDia2[0], 19);
  // Wings: two stored; the stored embankment goes to all four; the missing allowables take
  // value 4.
  EXPECT_EQ(DimWing[1].Dim[5], 105);
  EXPECT_EQ(DimWing[1].Dim[10], 110);
  EXPECT_EQ(DimWing[1].Dim[15], 109);  // = value 9
  EXPECT_EQ(WingSlope[3].FillWidth, 3.0);
  EXPECT_EQ(WingAllow.Value[5], 1800);
  EXPECT_EQ(WingAllow.Value[6], 1800);
  EXPECT_EQ(WingCond[1].ReinfCalc, 1);
  // Chapters: 14 pairs to chapters 0..10 and 12..14; chapter 11 off.
  EXPECT_EQ(output_.Chapters[10].Selected, 110);
  EXPECT_EQ(output_.Chapters[11].Available, 0);
  EXPECT_EQ(output_.Chapters[12].Selected, 111);
  EXPECT_EQ(output_.Chapters[14].Selected, 113);
  EXPECT_EQ(output_.Chapters[18].Selected, 0);
  EXPECT_EQ(output_.PageSettings[1], 7);
  EXPECT_EQ(output_.PartFlags[3], 1);  // the first five output parts stored
  EXPECT_EQ(output_.PartFlags[4], 0);
  // The old approach slab goes to both sides; the foundation follows the design conditions.
  EXPECT_EQ(ApproachSlab[1].L0, 5.0);
  EXPECT_EQ(ApproachSlab[1].LiveCase[6], 1);
  EXPECT_EQ(LongData.PileX[19], 20.0);
  EXPECT_EQ(LongData.Foundation, 1);
  EXPECT_EQ(LongData.BlockKv[0], 3000);
  EXPECT_EQ(WingRebar[1].DistPitch[1][2], 250);
  EXPECT_EQ(WheelLoadTable.RearP[6], 106);
}

TEST_F(ProjectVersionsTest, Version13) {
  Read(13);
  // Wings 2 and 3 stored; the record sheet with 28 rows; part E without the later items.
  EXPECT_EQ(DimWing[3].Dim[14], 314);
  EXPECT_EQ(RecordSheetStress.MinRebar[27], 27);
  EXPECT_EQ(std::string(RecordSheetCond.PileType), "鋼管杭");
  EXPECT_EQ(RecordSheetCond.Skew[1][2], 1);
  EXPECT_EQ(optD.InnerWidthRule, 1);
  EXPECT_EQ(DesignCond.MaxRebarCheck, 0);
  EXPECT_EQ(DesignCond.UpliftCheck, 1);
  EXPECT_EQ(RebarArrange.CoverEnd[1][19], 71);  // the second copy of the covers
  EXPECT_EQ(RebarArrange.AutoDia, 13);
  EXPECT_EQ(ApproachSlab[0].MomentAt, 0);       // the int at its place is dropped
  EXPECT_EQ(ApproachSlab[1].SigSa, 1800);
  EXPECT_EQ(output_.PartFlags[5], 1);           // seven output parts stored
  EXPECT_EQ(output_.RecordSheetPart, 0);
  EXPECT_EQ(AnchorCond.AnchorOn[0], 1);         // reset value, stored from version 17
}

TEST_F(ProjectVersionsTest, Version16) {
  SkewLoad.Single = -1.0;
  Read(16);
  EXPECT_EQ(SkewLoad.PartA[0][0], SkewValue(0));
  EXPECT_EQ(SkewLoad.PartA[3][2], SkewValue(14));
  EXPECT_EQ(SkewLoad.Single, SkewValue(16));
  EXPECT_EQ(SkewLoad.PartB[5][3][9], SkewValue(256));
  EXPECT_EQ(SkewLoad.PartC[2][1], SkewValue(266));
  EXPECT_EQ(SkewLoad.PartD[3], SkewValue(276));
  EXPECT_EQ(ImportForce[2].CaseCode[5][108], 2);
  EXPECT_DOUBLE_EQ(ImportForce[1].Moment[3][50], 3.5);
  EXPECT_DOUBLE_EQ(ImportFrame.ImportPointPos[2][3][108], 2.0 + 0.3 + 0.108);
  EXPECT_EQ(ImportFrame.ImportMForceS[5][2][1][5], 0.25);
  EXPECT_EQ(DirectFound.Qa, 300);
}

TEST_F(ProjectVersionsTest, Version19) {
  Read(19);
  EXPECT_EQ(RebarArrange.Cover2Span[1][9], 70);
  EXPECT_EQ(TempLoad.TempChange[1][1], -5);
  EXPECT_EQ(AnchorCond.AnchorOn[19], 0);
  EXPECT_EQ(WingCond[3].OutputHaunchEnd, 1);
  EXPECT_EQ(DirectFound.InputDf, 0);  // from version 22
  EXPECT_EQ(WingAllow.Value[6], 1800);
}

TEST_F(ProjectVersionsTest, Version28) {
  Read(28);
  EXPECT_EQ(AllowStress.SigCaAxial, 70);
  EXPECT_EQ(AllowStress.SigSaCompM[2], 1702);
  EXPECT_EQ(cndC.ShearHaunch, 1);
  EXPECT_EQ(cndC.TensionOuterBars, 0);
  EXPECT_EQ(DimBox.CoverLink, 1);
  EXPECT_EQ(DimWing[2].Dim[15], 215);
  EXPECT_EQ(LoadCase.LiveLoadManual, 1);
  EXPECT_EQ(WingSlope[2].Distance, 0.5);  // one embankment for all wings before version 29
  EXPECT_EQ(WingAllow.Value[6], 2000);
  EXPECT_EQ(ApproachSlab[1].MomentAt, 1);
  EXPECT_EQ(RebarArrange.AutoDia, 16);
  EXPECT_EQ(DirectFound.Gamma2Wet, 1.5);
  EXPECT_EQ(StirrupCond.StirrupRange, 0);
  EXPECT_EQ(output_.DetailAllCases, 0);
}

// An older conventional file opened where both unit systems are allowed: what it lacks takes
// the conventional reset values, not the SI ones of a new document.
TEST_F(ProjectVersionsTest, MissingValuesTakeTheResetOfTheFilesUnitSystem) {
  settings_.AllowedUnitSystems = 2;
  const std::string path = Path("旧版.dvm");
  ASSERT_TRUE(WriteFile(path, BuildFile(8)));
  const ProjectFileResult r = OpenProject(path, settings_, output_);
  ASSERT_TRUE(r.Ok()) << r.Message;
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_EQ(AllowStress.SigSy, 3000.0);       // yield strength, conventional default (SI 295)
  EXPECT_EQ(AllowStress.Es, 2.0);             // 10^6 kgf/cm2 (SI 200 kN/mm2)
  EXPECT_EQ(ApproachSlab[1].SigSa, 1800.0);   // kgf/cm2 (SI 180 N/mm2)
}

TEST_F(ProjectVersionsTest, VersionsBeforeEightDeriveTheirMissingValues) {
  Read(7);
  EXPECT_EQ(DesignCond.WingStandard, 0);  // body standard 3 gives wing standard 0
  EXPECT_EQ(DesignCond.LongFoundation, 2);
  EXPECT_EQ(AllowStress.TauOa, 16.0);     // conventional
  EXPECT_EQ(AllowStress.SigSy, 3000.0);
  EXPECT_EQ(AllowStress.SigSaLap, 1750);  // SigSaM[0]
  EXPECT_EQ(AllowStress.SigSaLapM[3], 1750);
  EXPECT_EQ(LongData.Foundation, 2);      // a block length is given
  EXPECT_EQ(WingRebar[0].MainDiaOut, 0);
  EXPECT_EQ(WingCond[0].AnchorCalc, 1);

  Read(3);
  EXPECT_EQ(AllowStress.SigSaM[5], 1800);  // SigSa before version 4
  EXPECT_EQ(LongData.PileX[4], 5.0);
  EXPECT_EQ(LongData.PileX[5], 0.0);
}

// Found by the fuzzer: wings 2 and 3 of a file before version 11 take their defaults from the
// box covers just read, which turn into whole millimetres; a cover beyond any int crashed.
TEST_F(ProjectVersionsTest, CoversOutOfBoundsAreRefused) {
  for (double cover : {-1.0, 10000.5, -2.68e154, 1e300}) {
    for (int v : {8, 10}) {
      SCOPED_TRACE(v);
      ResetProjectRecords(settings_, output_);
      std::string item;
      EXPECT_EQ(ReadProjectBytes(BuildFile(v, cover), 2, output_, &item),
                ProjectFileStatus::ValueOutOfRange);
      EXPECT_EQ(item, "かぶり");
    }
  }
}

TEST_F(ProjectVersionsTest, Version1HasNoPartD) {
  Read(1);
  EXPECT_EQ(WingCond[0].DirectWidth, 0);
  EXPECT_EQ(optD.UniformCoverDepth, 3.5);
  EXPECT_EQ(output_.BoxPart, 0);
}

}  // namespace
}  // namespace vek
