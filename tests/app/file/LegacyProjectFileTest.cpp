// Conversion of the predecessor's ".dvc" files; fixtures in tests/data/projfile (made by
// make_legacy_fixtures.py there, whose lines the expected values below are read from).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ProjectTestSupport.h"
#include "app/file/LegacyProjectFile.h"
#include "app/file/ProjectFile.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Files.h"

namespace vek {
namespace {

std::string Fixture(const char* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFile(std::string(VEK_TEST_DATA) + "/projfile/" + name, bytes)) << name;
  return bytes;
}

// bytes with the first `from` replaced by `to` of the same length (block sizes stay right).
std::string Replace(std::string bytes, const std::string& from, const std::string& to) {
  EXPECT_EQ(from.size(), to.size());
  const std::size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

class LegacyProjectTest : public test::ProjectFileFixture {};

TEST_F(LegacyProjectTest, VersionElevenTwoCellsAllFourBlocks) {
  // The reset a legacy file is converted over: the conventional one.
  ResetSettings conventional = settings_;
  conventional.AllowedUnitSystems = 1;
  ResetProjectRecords(conventional, output_);
  const std::vector<std::string> reset = test::SnapshotRecords(output_);
  ResetProjectRecords(settings_, output_);
  const std::string path = Path("旧データ.DVC");
  ASSERT_TRUE(WriteFile(path, Fixture("legacy_v11_two_cells.dvc")));
  const ProjectFileResult r = OpenProject(path, settings_, output_);
  ASSERT_TRUE(r.Ok()) << r.Message;

  // Block 1: conditions ("4 2 2 0 3 1 0 1 1 0").
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_EQ(std::string(DesignCond.Title), "旧ボックス函渠");
  EXPECT_EQ(DesignCond.BodyStandard, 4);
  EXPECT_EQ(DesignCond.CellCount, 2);
  EXPECT_EQ(DesignCond.SupportType, 2);
  EXPECT_EQ(DesignCond.RigidZone, 1);
  EXPECT_EQ(optD.TLoadKind, 3);
  EXPECT_EQ(optD.FrontWheel, 0);
  EXPECT_EQ(optD.AxleDist, 1);
  EXPECT_EQ(optD.RearReduction, 0);
  EXPECT_EQ(optD.UniformCoverDepth, 4.0);
  EXPECT_EQ(optD.NoImpactCoverDepth, 3.5);
  // Two-cell dimensions: middle wall from legacy value 5, right wall from value 7.
  EXPECT_EQ(DimBox.Dim[8], 0.30);
  EXPECT_EQ(DimBox.Dim[7], 0.36);
  EXPECT_EQ(DimBox.Dim[4], 2.00);
  EXPECT_EQ(DimBox.Dim[12], 0.16);
  EXPECT_EQ(DimBox.Dim[14], 0.12);
  EXPECT_EQ(DimBox.Dim[17], 0.15);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], 2.825);  // 2.50 + (0.35 + 0.30) / 2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[1], 2.33);   // 2.00 + (0.30 + 0.36) / 2
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[3], 3.425);  // 3.00 + (0.40 + 0.45) / 2
  EXPECT_EQ(SupportSpring.GroundKv[2], 3000);
  EXPECT_EQ(SupportSpring.PileCount, 2);
  EXPECT_EQ(SupportSpring.PileX[1], 5.0);
  EXPECT_EQ(SupportSpring.PileKv[1], 31000);
  EXPECT_EQ(SupportSpring.PileKh[0], 8000);
  EXPECT_DOUBLE_EQ(EarthPressure.CoverDepth, 1.25);  // 0.05 + 1.20
  EXPECT_EQ(EarthPressure.Surcharge[1], 0.5);
  EXPECT_EQ(EarthPressure.Ko[1], 0.4);
  EXPECT_EQ(EarthPressure.VertCoefMethod, 0);  // method code 1
  EXPECT_EQ(EarthPressure.ImpactMethod, 1);    // method code 2
  EXPECT_EQ(EarthPressure.Impact, 0.3);
  EXPECT_EQ(AllowStress.Ec, 2.5);
  EXPECT_EQ(AllowStress.SigCaNoHaunch, 85);
  EXPECT_EQ(AllowStress.SigSa, 1800);
  EXPECT_EQ(AllowStress.TauA2, 17);  // Sck 240
  EXPECT_DOUBLE_EQ(MatUnitWeight.Gamma[2], 1.0);  // 2.0 - 1.0
  EXPECT_EQ(cndC.BendPosType, 2);
  EXPECT_EQ(cndC.FullCompressionBars, 0);
  // End sections of two cells: 1 <- e3, 7 <- e7, 17 <- e8, 4 none (e_i = (i + 1) / 100).
  EXPECT_EQ(cndC.BendPos[1], 0.04);
  EXPECT_EQ(cndC.BendPos[7], 0.08);
  EXPECT_EQ(cndC.BendPos[17], 0.09);
  EXPECT_EQ(cndC.BendPos[4], 0.0);
  EXPECT_EQ(cndC.ShearPos[11], 14);  // e13 = 14
  EXPECT_EQ(cndC.ShearPos[16], 6);   // e5 = 6
  EXPECT_EQ(cndC.swShearPos[0], 1);
  EXPECT_EQ(cndC.swShearPos[1], 0);
  EXPECT_EQ(cndC.swShearPos[3], 1);
  EXPECT_EQ(cndC.ReservedFlag, 0);
  // "0 1 0 0 1 1": [0] = !x1, [1] = !x4, [2] = !x2, [3] = !x3, [4] = !x5, [5] = !x6.
  const int axial[6] = {1, 1, 0, 1, 0, 0};
  EXPECT_EQ(std::memcmp(cndC.swAxial, axial, sizeof axial), 0);
  EXPECT_EQ(cndC.AxialMode, 2);
  EXPECT_EQ(cndC.RatioM[1], 0.4);
  EXPECT_EQ(cndC.RatioM[2], 0.2);
  EXPECT_EQ(cndC.RatioMode, 2);  // sum 2.1
  // "1 0 0 1 1 0 1 1".
  EXPECT_EQ(optD.WheelLevel, 1);
  EXPECT_EQ(optD.VertEarthWidth, 1);
  EXPECT_EQ(optD.BuoyancyWidth, 0);
  EXPECT_EQ(optD.OffAxisAsNodal, 1);
  EXPECT_EQ(optD.SlabSelfWeight, 1);
  EXPECT_EQ(optD.OffAxisWeight, 1);
  EXPECT_EQ(optD.DiagonalHeight, 1);

  // Block 2: loads.
  EXPECT_EQ(LoadCase.CaseCount, 2);
  EXPECT_EQ(LoadCase.FixedNames, 0);
  EXPECT_EQ(std::string(LoadCase.CaseName[1]), "常時２");
  EXPECT_EQ(LoadCase.UnitSel[0][6], 1);  // legacy 5
  for (int c : {2, 24}) {
    EXPECT_EQ(LoadCase.UnitSel[c][0], 1);
    for (int u = 1; u < kUnitLoadCount; ++u) EXPECT_EQ(LoadCase.UnitSel[c][u], 0);
  }
  EXPECT_EQ(WaterLevel.WaterOutHeight, 1.5);
  EXPECT_EQ(WaterLevel.InnerWater[0][1], 0.6);
  EXPECT_EQ(std::string(LiveLoad[0].Name), "Ｔ荷重");
  EXPECT_EQ(LiveLoad[0].WheelCount, 2);
  EXPECT_EQ(LiveLoad[0].SurchargeH, 3.0);
  EXPECT_EQ(LiveLoad[0].WheelX[1], 3.0);
  EXPECT_EQ(LiveLoad[0].WheelHorz[0], 1);
  EXPECT_EQ(LiveLoad[0].WheelHorz[1], 0);
  EXPECT_EQ(std::string(LiveLoad[6].Name), "なし");
  EXPECT_EQ(ArbDeadLoad[0].Count, 2);
  EXPECT_EQ(ArbDeadLoad[0].Direction[0], 3);  // legacy 2
  EXPECT_EQ(ArbDeadLoad[0].Direction[1], 2);  // legacy 3
  EXPECT_EQ(ArbDeadLoad[0].Member[1], 3);
  EXPECT_EQ(ArbDeadLoad[0].Wb[0], 12);
  EXPECT_EQ(std::string(ArbDeadLoad[1].Name), "任意２");
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(TempLoad.TempChange[k][0], 15);   // both legacy values 0
    EXPECT_EQ(TempLoad.TempChange[k][1], -15);
  }
  EXPECT_EQ(TempLoad.Alpha, 10);

  // Block 3: moment shift, rigid zones, used bars (row r holds r*10+1 .. r*10+8).
  EXPECT_EQ(DimBox.MomentShift[16], 6);  // e5
  EXPECT_EQ(DimBox.DimRigid[17], 108);   // e8
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 1);
  EXPECT_EQ(CheckCornerOut[0].BarPitch[1], 4);
  EXPECT_EQ(CheckCornerIn[0].BarDia[0], 5);
  EXPECT_EQ(CheckExtra[0].BarDia[0], 21);       // row 2
  EXPECT_EQ(CheckBarSetA[0][0], 25);
  EXPECT_EQ(CheckBarSetB[0][0], 26);
  EXPECT_EQ(CheckBarSetA[0][1], 27);
  EXPECT_EQ(CheckBarSetB[0][1], 28);
  EXPECT_EQ(CheckCornerOut[2].BarDia[0], 121);  // row 12
  EXPECT_EQ(CheckCornerIn[16].BarPitch[1], 138);  // row 13
  EXPECT_EQ(CheckCornerOut[4].BarDia[0], 0);    // row 24 belongs to three cells
  EXPECT_EQ(CheckSpanOut[0].BarDia[0], 501);
  EXPECT_EQ(CheckSpanIn[9].BarPitch[1], 598);

  // Block 4: wings 0 and 1.
  EXPECT_EQ(DimWing[0].Dim[WingHb], 3.2);
  EXPECT_EQ(DimWing[1].Dim[WingHb], 3.3);
  EXPECT_EQ(WingAllow.Value[3], 15);
  EXPECT_EQ(WingAllow.Value[4], 1800);
  EXPECT_EQ(WingSection[1].Beta, 1.3);
  EXPECT_EQ(WingSection[0].SecDist[3], 3.5);
  EXPECT_EQ(WingSection[0].ArbShear[3], 60);
  EXPECT_EQ(WingSection[1].SecDist[0], 1.5);
  EXPECT_EQ(WingRebarUsed[1][2].BarPitch1, 262);
  EXPECT_EQ(WingRebarUsedAdd[0][3].BarDia1, 16);
  EXPECT_EQ(WingRebarUsedAdd[0][3].BarPitch1, 128);
  EXPECT_EQ(DimWing[1].Dim[0], 4);
  EXPECT_EQ(DimWing[1].Dim[9], 70);
  EXPECT_EQ(WingCond[0].SoilGamma, 1.8);
  EXPECT_EQ(WingCond[0].DirectWidth, 1);
  EXPECT_EQ(WingCond[0].ArbPosCount, 2);
  EXPECT_EQ(WingCond[1].DirectWidth, 0);
  EXPECT_EQ(WingCond[1].ArbPosCount, 0);
  // Wings 2 and 3 keep their reset values.
  const std::vector<test::RecordImage> records = test::ProjectRecords(output_);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (std::string(records[i].Name) == "WingCond") {
      EXPECT_EQ(std::memcmp(&WingCond[2], reset[i].data() + 2 * sizeof(WingCondRecord),
                            2 * sizeof(WingCondRecord)), 0);
    }
  }
}

TEST_F(LegacyProjectTest, VersionTenOneCellLeavesTheWings) {
  const std::vector<std::string> reset = test::SnapshotRecords(output_);
  ResetProjectRecords(settings_, output_);
  ASSERT_TRUE(ConvertLegacyProject(Fixture("legacy_v10_one_cell.dvc")));
  // One-cell dimensions: Dim7 <- d5, Dim10 <- d6, Dim13 <- d9; Dim8 keeps its reset value.
  EXPECT_EQ(DimBox.Dim[7], 0.30);
  EXPECT_EQ(DimBox.Dim[10], 2.00);
  EXPECT_EQ(DimBox.Dim[13], 0.11);
  EXPECT_EQ(DimBox.Dim[8], 0.0);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], 2.825);  // 2.50 + (0.35 + 0.30) / 2
  // One-cell end sections: 1 <- e1, 7 <- e4, 9 <- e5.
  EXPECT_EQ(cndC.BendPos[1], 0.02);
  EXPECT_EQ(cndC.BendPos[7], 0.05);
  EXPECT_EQ(cndC.BendPos[9], 0.06);
  EXPECT_EQ(CheckCornerOut[2].BarDia[0], 0);  // row 12 belongs to two cells
  EXPECT_EQ(CheckCornerOut[11].BarDia[0], 91);  // row 9
  const std::vector<test::RecordImage> records = test::ProjectRecords(output_);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string name = records[i].Name;
    if (name.rfind("Wing", 0) == 0 || name == "DimWing") {
      EXPECT_EQ(std::memcmp(records[i].Data, reset[i].data(), records[i].Size), 0) << name;
    }
  }
}

// The predecessor knew conventional units only: whatever its file does not set keeps the
// conventional reset value even where the application allows both unit systems.
TEST_F(LegacyProjectTest, ValuesNotConvertedAreConventionalDefaults) {
  settings_.AllowedUnitSystems = 2;
  const std::string path = Path("旧.dvc");
  ASSERT_TRUE(WriteFile(path, Fixture("legacy_v10_one_cell.dvc")));
  const ProjectFileResult r = OpenProject(path, settings_, output_);
  ASSERT_TRUE(r.Ok()) << r.Message;
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_EQ(AllowStress.SigSaLap, 2000.0);     // kgf/cm2 (SI 200 N/mm2)
  EXPECT_EQ(AllowStress.SigSy, 3000.0);        // kgf/cm2 (SI 295 N/mm2)
  EXPECT_EQ(AllowStress.Es, 2.0);              // 10^6 kgf/cm2 (SI 200 kN/mm2)
  EXPECT_EQ(WingLiveLoad.WheelLoad[0], 10.0);  // T load 10 tf (SI 100 kN)
  EXPECT_EQ(WingCond[2].Surcharge, 1.0);       // tf/m2 (SI 10 kN/m2)
  EXPECT_EQ(ApproachSlab[0].SigSa, 1800.0);    // kgf/cm2 (SI 180 N/mm2)
}

TEST_F(LegacyProjectTest, TauA2ByConcreteStrength) {
  const struct {
    const char* sck;
    int tau;
  } rows[] = {{"160", 16}, {"210", 16}, {"210.0005", 16}, {"211", 17}, {"300", 19},
              {"350", 21}, {"400", 24}, {"500", 24}};
  const std::string base = Fixture("legacy_v10_one_cell.dvc");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sck);
    std::string line = std::string(row.sck) + " 8 9 8 4 0 0 1800";
    line.resize(25, ' ');  // the length of the fixture's line
    ResetProjectRecords(settings_, output_);
    ASSERT_TRUE(ConvertLegacyProject(Replace(base, "240 80 90 85 3.9 0 0 1800", line)));
    EXPECT_EQ(AllowStress.TauA2, row.tau);
  }
}

// Lines whose values the conversion does not use are passed over whatever they hold.
TEST_F(LegacyProjectTest, UnusedLinesAreNotParsed) {
  std::string bytes = Fixture("legacy_v10_one_cell.dvc");
  bytes = Replace(bytes, "[未使用]\n0 0 0 0 0 0 0 0 0 0 0", "[未使用]\nunused values here...");
  bytes = Replace(bytes, "0.20\n0\n[せん断]", "0.20\n-\n[せん断]");
  bytes = Replace(bytes, "]\n0 0 0 0 0 0 0\n", "]\nunused values\n");
  ResetProjectRecords(settings_, output_);
  ASSERT_TRUE(ConvertLegacyProject(bytes));
  EXPECT_EQ(cndC.ShearPos[9], 6);  // read after the unused value: legacy e5
  EXPECT_EQ(CheckSpanIn[9].BarPitch[1], 598);
}

// Every refusal leaves a fresh reset document and names the file.
TEST_F(LegacyProjectTest, BrokenFilesAreRefused) {
  const std::string v10 = Fixture("legacy_v10_one_cell.dvc");
  const std::string v11 = Fixture("legacy_v11_two_cells.dvc");
  const struct {
    const char* what;
    std::string bytes;
  } rows[] = {
      {"short header", v10.substr(0, 36)},
      {"other title", Replace(v10, "ボックス", "ボックヌ")},
      {"version 1.2", Replace(v10, "Ver 1.00", "Ver 1.20")},
      {"no directory", v10.substr(0, 50)},
      {"block larger than the file", v10.substr(0, v10.size() - 1)},
      {"marker", Replace(v10, "<<DimBox>>", "<<DimBax>>")},
      {"cell count 4", Replace(v10, "4 1 2 0 3", "4 4 2 0 3")},
      {"pile count 15", Replace(v10, "[杭]\n2", "[x]\n15")},
      {"not a number", Replace(v10, "1000 2000 3000", "1000 2000 abcd")},
      {"load cases 0", Replace(v10, "]\n2\n常時１", "]\n0\n常時１")},
      {"lines run out", Replace(v10, "]\n2\n常時１", "]\n9\n常時１")},
      {"wheel count 11", Replace(v10, "2 10.0 3.0", "11 0.0 3.0")},
      {"wing positions 5", Replace(v11, "1.0 1 3", "1.0 1 5")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ResetProjectRecords(settings_, output_);
    const std::vector<std::string> reset = test::SnapshotRecords(output_);
    const std::string path = Path("壊れた.dvc");
    ASSERT_TRUE(WriteFile(path, row.bytes));
    const ProjectFileResult r = OpenProject(path, settings_, output_);
    EXPECT_EQ(r.Status, ProjectFileStatus::NotProjectFile);
    EXPECT_NE(r.Message.find(kNotProjectFileMessage), std::string::npos);
    EXPECT_NE(r.Message.find(path), std::string::npos);
    const std::vector<test::RecordImage> records = test::ProjectRecords(output_);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(std::memcmp(records[i].Data, reset[i].data(), records[i].Size), 0)
          << records[i].Name;
    }
  }
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

// A converted project saves and reads back, and from the first save on the bytes stay the
// same.  The reset gives the longitudinal Foundation the design conditions' choice (the reader
// aligns the two; a reset that left it at 0 was found by the fuzzer), and the converter keeps
// that choice.
TEST_F(LegacyProjectTest, ConvertedProjectSavesAndReadsBack) {
  for (const char* name : {"legacy_v10_one_cell.dvc", "legacy_v11_two_cells.dvc"}) {
    SCOPED_TRACE(name);
    ResetProjectRecords(settings_, output_);
    ASSERT_TRUE(ConvertLegacyProject(Fixture(name)));
    EXPECT_EQ(LongData.Foundation, DesignCond.LongFoundation);
    const std::string converted = WriteProjectBytes(output_);
    ResetProjectRecords(settings_, output_);
    ASSERT_EQ(ReadProjectBytes(converted, 2, output_), ProjectFileStatus::Ok);
    EXPECT_EQ(std::string(DesignCond.Title), "旧ボックス函渠");
    EXPECT_EQ(LongData.Foundation, DesignCond.LongFoundation);
    const std::string first = WriteProjectBytes(output_);
    ResetProjectRecords(settings_, output_);
    ASSERT_EQ(ReadProjectBytes(first, 2, output_), ProjectFileStatus::Ok);
    const std::string second = WriteProjectBytes(output_);
    EXPECT_TRUE(converted == first);
    EXPECT_TRUE(second == first);
  }
}

}  // namespace
}  // namespace vek
