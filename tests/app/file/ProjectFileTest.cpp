#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "ProjectTestSupport.h"
#include "app/file/ProjectFile.h"
#include "model/CheckMethod.h"
#include "model/DefaultsFiles.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

namespace vek {
namespace {

using test::ProjectFileFixture;

// Size of a version-29 file from the item table (bytes; int 4, double 8, text as counted).
constexpr std::size_t kPrefixBytes = 50 + 4 + 50 + 5 * 4 + 2 * 4;  // P1..P5 = 132
constexpr std::size_t kPartABytes =
    18 * 8 + 40 * 8 + 4 * 8 + 4          // A1..A4 (dimensions, shifts and rigid zones, spans, CoverLink)
    + 3 * 8 + 4 + 42 * 8                 // A5..A7 (ground springs, pile count, piles)
    + 3 * 8 + 2 * 4 + 2 * 8 + 3 * 8 + 4 * 8  // A8..A12 (earth pressure)
    + 16 * 8 + 12 * 8 + 5 * 8            // A13..A15 (allowables, per member, unit weights)
    + 120 * 8 + 26 * 8 + 4               // A16..A18 (covers, anchorage and radii, InputMethod)
    + 6 * 4 + 4 * 4 + 40 * 8 + 6 * (4 + 8)   // A19..A22 (check method)
    + 4 + 4 + 2 * 4 + 2 * 4              // A23..A26
    + 6 * 4 + 8 + 9 * 4 + 8 + 2 * 4 + 3 * 4  // A27..A32 (options)
    + 2 * 4 + 25 * (50 + 8 + 16 * 4) + 2 * 4  // A33..A35 (load cases)
    + 8 + 3 * (50 + 3 * 8)               // A36..A37 (water)
    + 7 * (50 + 4 + 2 * 8 + 10 * (4 * 8 + 2 * 4) + 4)  // A38 (live loads)
    + 2 * (50 + 4 + 10 * (2 * 4 + 4 * 8))  // A39 (arbitrary dead loads)
    + 4 * 8 + 8                          // A40..A41 (temperature)
    + 320 * 4 + 32 * 4 + 16 * 4 + 160 * 4;  // A42..A45 (used bars)
constexpr std::size_t kPartBBytes = 4 * 16 * 8 + 4 * (50 + 6 * 8 + 6 * 4 + 2 * 4) + 4 * 4 * 8 +
                                    (2 * 4 + 4 * 8) + 7 * 8 + 4 * 5 * 8 + 4 * 13 * 8 +
                                    4 * (4 + 32) * 4;  // B1..B8
constexpr std::size_t kPartCBytes = 3 * 4 + 4 + 36 * 4 + 5 * 4 + 7 * 4 + 10 * 4 + 999;  // C1..C7
constexpr std::size_t kPartDBytes =
    4 + (4 + 8) + 4 + 4 + 2 * 8 + 4 * 4 * 8 + (2 * 4 + 4 * 8)  // D1..D7
    + (4 + 8 + 4 + 20 * 8 + 8 + 4 * (2 * 8 + 4) + 4 + 40 * 8 + 2 * 4 + 40 * 8)  // D8
    + (4 * 8 + 4) + (4 + 6 * 8) + 4 + 21 * 8  // D9..D12
    + 4 * 16 * 4 + 4 + 8                 // D13..D15
    + 9 * 50                             // D16
    + (4 + 20 + 2 * 4 + 20 + 8 + 4 + 8 + 4 + 8 + 4 + 20 + 4 + 2 * 20 + 5 * 4 + 6 * 4)  // D17
    + 8 * 8 + 28 * (8 + 20 + 20) + 4;    // D18..D20
constexpr std::size_t kPartEBytes =
    4 * 4 + (5 * 8 + 4 + 8) + 3 * 8 + 40 * 8 + 20 * 8 + (8 + 4 + 4) + 6 * 4 + 75 * 4  // E1..E8
    + (8 + 2 * (4 + 6 * 8)) + 20 * 4 + 12 * 8 + 6 * 8 + 4  // E9..E13
    + 2 * (4 + 6 * 8 + 4 + 4 + 7 * 4 + 4 * 4 + 2 * 8 + 2 * 3 * 8 + 2 * 8)  // E14
    + 277 * 8 + 3 * (654 * 4 + 2644 * 8) + 648 * 8  // E15..E17
    + 20 * 4 + 8 * 4 + (4 + 3 * 8);      // E18..E20
constexpr std::size_t kVersion29Bytes =
    kPrefixBytes + kPartABytes + kPartBBytes + kPartCBytes + kPartDBytes + kPartEBytes;

TEST_F(ProjectFileFixture, Version29FileHasTheSizeOfItsItemTable) {
  static_assert(kPrefixBytes == 132);
  EXPECT_EQ(WriteProjectBytes(output_).size(), kVersion29Bytes);
  test::ScribbleRecords(output_, 7);
  EXPECT_EQ(WriteProjectBytes(output_).size(), kVersion29Bytes);
}

TEST_F(ProjectFileFixture, PrefixIsHeaderVersionTitleAndConditions) {
  CopyToBuffer(DesignCond.Title, kTitleSize, "Culvert A");
  DesignCond.CellCount = 2;
  DesignCond.BodyStandard = 4;
  DesignCond.SupportType = 1;
  DesignCond.RigidZone = 1;
  DesignCond.UnitSystem = 0;
  DesignCond.WingStandard = 3;
  DesignCond.LongFoundation = 2;
  const std::string bytes = WriteProjectBytes(output_);
  const std::string expected = test::Bytes()
                                   .T("Vek Project Filedata Version Number Next Line", 50)
                                   .I(29)
                                   .T("Culvert A", 50)
                                   .I(2).I(4).I(1).I(1).I(0)
                                   .I(3).I(2)
                                   .str();
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

// Every stored field survives: the bytes written after reading a file equal the file, and a
// second reading gives the same records byte for byte.
TEST_F(ProjectFileFixture, RoundTripKeepsEveryStoredField) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    test::ScribbleRecords(output_, seed);
    const std::string first = WriteProjectBytes(output_);
    ResetProjectRecords(settings_, output_);
    ASSERT_EQ(ReadProjectBytes(first, 2, output_), ProjectFileStatus::Ok);
    const std::vector<std::string> afterFirst = test::SnapshotRecords(output_);
    const std::string second = WriteProjectBytes(output_);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);

    ResetProjectRecords(settings_, output_);
    ASSERT_EQ(ReadProjectBytes(second, 2, output_), ProjectFileStatus::Ok);
    const std::vector<test::RecordImage> records = test::ProjectRecords(output_);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(std::memcmp(records[i].Data, afterFirst[i].data(), records[i].Size), 0)
          << records[i].Name;
    }
  }
}

// A new project saved, opened and saved again gives the same bytes: what the reader aligns
// on opening (the longitudinal foundation with the design conditions' choice) a new project
// holds already.  The document's own new project and open path, in each unit system, with the
// built-in default tables and with the defaults files the program ships.
TEST_F(ProjectFileFixture, NewProjectSavedOpenedAndSavedAgainIsTheSameFile) {
  DocumentCore core;
  ResetSettings opening;
  opening.ApplyStandardDefaults = [&core] { core.ApplyStandardDefaults(0); };
  opening.ApplyRebarDefaults = [&core] { core.ApplyRebarDefaults(0); };
  const char* resources = std::getenv("VEK_RESOURCES");
  ASSERT_NE(resources, nullptr);
  for (int units : {0, 1, 10, 11}) {
    SCOPED_TRACE(units);
    const std::string defaults = folder_ + "/";
    if (units == 0) core.LoadDefaultTables(defaults.c_str());  // no defaults files there yet
    if (units == 10) {
      ASSERT_TRUE(CopyFile(JoinPath(resources, "vek75_org.def"), Path("vek75.def")));
      ASSERT_TRUE(CopyFile(JoinPath(resources, "vek_stl5_org.def"), Path("vek_stl5.def")));
      int standard = -1, rebar = -1;
      core.LoadDefaultTables(defaults.c_str(), &standard, &rebar);
      ASSERT_EQ(standard, DefaultsFileRead);
      ASSERT_EQ(rebar, DefaultsFileRead);
    }
    core.ResetAllInput(units % 10);
    const std::string first = Path("新規.dvs"), second = Path("再保存.dvs");
    ASSERT_TRUE(SaveProject(first, core.OutputSettings).Ok());
    opening.AllowedUnitSystems = units % 10;
    ASSERT_TRUE(OpenProject(first, opening, core.OutputSettings).Ok());
    ASSERT_TRUE(SaveProject(second, core.OutputSettings).Ok());
    EXPECT_EQ(test::FirstDifference(first, second), std::string::npos);
  }
}

TEST_F(ProjectFileFixture, FieldsNotStoredComeBackWithTheirResetValues) {
  const std::vector<std::string> reset = test::SnapshotRecords(output_);
  test::ScribbleRecords(output_, 11);
  const double storedDia = CheckCornerOut[3].BarDia[1];
  const std::string bytes = WriteProjectBytes(output_);
  ResetProjectRecords(settings_, output_);
  ASSERT_EQ(ReadProjectBytes(bytes, 2, output_), ProjectFileStatus::Ok);
  EXPECT_EQ(CheckCornerOut[3].BarDia[1], storedDia);
  EXPECT_EQ(CheckCornerOut[3].SteelStress, 0.0);      // written by the member checks only
  EXPECT_EQ(WingWind[1].PostForce[0], 0.0);           // written by the wing calculation only
  EXPECT_EQ(std::memcmp(LiveLoadGen, reset[25].data(), sizeof LiveLoadGen), 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(ProjectFileFixture, JapaneseTitleSurvivesByteForByte) {
  // 25 two-byte characters fill the 50 stored bytes exactly.
  const std::string full = "ボックスカルバート設計計算書第一号函渠上流側左岸部";
  ASSERT_EQ(full.size(), 50u);
  // "表", "ソ" and "能" have the trail byte 0x5C.
  for (const std::string& title : {std::string("函渠　第１号（改）表ソ能"), full}) {
    CopyToBuffer(DesignCond.Title, kTitleSize, title);
    char expected[kTitleSize];
    std::memcpy(expected, DesignCond.Title, kTitleSize);
    const std::string path = Path("題名.dvm");
    ASSERT_TRUE(SaveProject(path, output_).Ok());
    std::memset(DesignCond.Title, 'x', kTitleSize - 1);
    const ProjectFileResult opened = OpenProject(path, settings_, output_);
    ASSERT_TRUE(opened.Ok()) << opened.Message;
    EXPECT_EQ(std::memcmp(DesignCond.Title, expected, kTitleSize), 0);
    EXPECT_EQ(opened.DataFolder, folder_);
  }
}

// A stored text that fills its 50 bytes and ends in the first byte of a two-byte character is
// read without that byte.
TEST_F(ProjectFileFixture, TextEndingInsideACharacterLosesTheLoneByte) {
  std::memset(DesignCond.Title, 'a', 49);
  DesignCond.Title[49] = '\x82';  // lead byte of a two-byte character
  std::memcpy(LiveLoad[2].Name, "荷", 2);
  std::memset(LiveLoad[2].Name + 2, 'b', 48);  // 50 bytes ending in a whole ASCII character
  const std::string bytes = WriteProjectBytes(output_);
  ResetProjectRecords(settings_, output_);
  ASSERT_EQ(ReadProjectBytes(bytes, 2, output_), ProjectFileStatus::Ok);
  EXPECT_EQ(std::string(DesignCond.Title), std::string(49, 'a'));
  EXPECT_EQ(std::strlen(LiveLoad[2].Name), 50u);
}

// The data folder is cut at the last path separator, not at a 0x5C that is the second byte of
// a two-byte character in the file name.
TEST_F(ProjectFileFixture, DataFolderIgnoresTrailBytesThatLookLikeBackslashes) {
  for (const std::string name : {"表.dvm", "ソ能表"}) {
    ASSERT_NE(name.find('\\'), std::string::npos) << "the name must hold a 0x5C trail byte";
    const std::string path = Path(name);
    ASSERT_TRUE(SaveProject(path, output_).Ok());
    const ProjectFileResult opened = OpenProject(path, settings_, output_);
    ASSERT_TRUE(opened.Ok()) << opened.Message;
    EXPECT_EQ(opened.DataFolder, folder_);
  }
}

TEST_F(ProjectFileFixture, OpeningClearsTheResultFlagsButKeepsTheFigureFlags) {
  ResultFlags = {1, 1, 1, 1, 1, 1, 1};
  const std::string path = Path("flags.dvm");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  ASSERT_TRUE(OpenProject(path, settings_, output_).Ok());
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.Spare, 0);
  EXPECT_EQ(ResultFlags.StressCheckPending, 0);
  EXPECT_EQ(ResultFlags.CoverScalingFlag, 1);
  EXPECT_EQ(ResultFlags.FigureStyleFlag, 1);
}

TEST_F(ProjectFileFixture, OpeningClearsImportedDataOfThePreviousProject) {
  SkewLoad.PartD[3] = 2.5;
  ImportFrame.ImportPointPos[1][2][3] = 4.0;
  ImportForce[0].Moment[0][0] = 9.0;
  const std::string bytes =
      test::Bytes().T("Vek Project Filedata Version Number Next Line", 50).I(30).str();
  const std::string path = Path("any.dvs");
  ASSERT_TRUE(WriteFile(path, bytes));
  EXPECT_FALSE(OpenProject(path, settings_, output_).Ok());
  EXPECT_EQ(SkewLoad.PartD[3], 0.0);
  EXPECT_EQ(ImportFrame.ImportPointPos[1][2][3], 0.0);
  EXPECT_EQ(ImportForce[0].Moment[0][0], 0.0);
}

// A refused file leaves a freshly reset document, whatever the records held before.
class ProjectRefusalTest : public ProjectFileFixture {
 protected:
  void ExpectRefused(const std::string& bytes, ProjectFileStatus status, const char* ext = "dvs") {
    const std::vector<std::string> reset = test::SnapshotRecords(output_);
    const std::string path = Path(std::string("壊れた.") + ext);
    ASSERT_TRUE(WriteFile(path, bytes));
    CopyToBuffer(DesignCond.Title, kTitleSize, "before");
    test::ScribbleRecords(output_, 5);
    const ProjectFileResult r = OpenProject(path, settings_, output_);
    EXPECT_EQ(r.Status, status);
    EXPECT_NE(r.Message.find(path), std::string::npos) << "the message names the file";
    const std::vector<test::RecordImage> records = test::ProjectRecords(output_);
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(std::memcmp(records[i].Data, reset[i].data(), records[i].Size), 0)
          << records[i].Name;
    }
  }
};

TEST_F(ProjectRefusalTest, HeaderVersionAndUnitSystem) {
  settings_.AllowedUnitSystems = 1;  // so that the reset before and after agree
  ResetProjectRecords(settings_, output_);
  const std::string header = test::Bytes().T("Vek Project Filedata Version Number Next Line", 50).str();
  ExpectRefused("", ProjectFileStatus::NotProjectFile);
  ExpectRefused(test::Bytes().T("Vek Project Filedata Version Number Next Linf", 50).I(29).str(),
                ProjectFileStatus::NotProjectFile);
  ExpectRefused(header, ProjectFileStatus::Truncated);
  for (int version : {0, -1, 30, 1000})
    ExpectRefused(header + test::Bytes().I(version).str(), ProjectFileStatus::UnknownVersion);

  DesignCond.UnitSystem = 0;
  const std::string si = WriteProjectBytes(output_);
  ResetProjectRecords(settings_, output_);
  ExpectRefused(si, ProjectFileStatus::UnitSystemNotAllowed);
  EXPECT_EQ(DesignCond.UnitSystem, 1);
}

TEST_F(ProjectRefusalTest, TruncatedOrLongerFile) {
  test::ScribbleRecords(output_, 9);
  const std::string bytes = WriteProjectBytes(output_);
  ResetProjectRecords(settings_, output_);
  for (std::size_t n : {std::size_t{0}, std::size_t{49}, std::size_t{53}, std::size_t{131},
                        std::size_t{5000}, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(n);
    ExpectRefused(bytes.substr(0, n),
                  n < 50 ? ProjectFileStatus::NotProjectFile : ProjectFileStatus::Truncated);
  }
  ExpectRefused(bytes + '\0', ProjectFileStatus::ExtraBytes);
}

// Each row puts one count, index or code out of bounds in otherwise valid records.
TEST_F(ProjectRefusalTest, CountsAndCodesOutOfBounds) {
  struct Row {
    const char* what;
    std::function<void()> spoil;
  };
  const Row rows[] = {
      {"cell count 0", [] { DesignCond.CellCount = 0; }},
      {"cell count 4", [] { DesignCond.CellCount = 4; }},
      {"body standard 5", [] { DesignCond.BodyStandard = 5; }},
      {"wing standard -1", [] { DesignCond.WingStandard = -1; }},
      {"support type 3", [] { DesignCond.SupportType = 3; }},
      {"unit system 2", [] { DesignCond.UnitSystem = 2; }},
      {"longitudinal foundation 0", [] { DesignCond.LongFoundation = 0; }},
      {"pile count 15", [] { SupportSpring.PileCount = 15; }},
      {"pile count -1", [] { SupportSpring.PileCount = -1; }},
      {"T-load kind 7", [] { optD.TLoadKind = 7; }},
      {"load cases 0", [] { LoadCase.CaseCount = 0; }},
      {"load cases 26", [] { LoadCase.CaseCount = 26; }},
      {"factor 0 in a used case", [] { LoadCase.CaseCount = 3; LoadCase.Factor[2] = 0.0; }},
      {"wheel count 11", [] { LiveLoad[6].WheelCount = 11; }},
      {"arbitrary loads 11", [] { ArbDeadLoad[1].Count = 11; }},
      {"arbitrary member 6", [] { ArbDeadLoad[0].Count = 1; ArbDeadLoad[0].Member[0] = 6; }},
      {"arbitrary direction 6", [] { ArbDeadLoad[0].Count = 1; ArbDeadLoad[0].Direction[0] = 6; }},
      {"wing positions 4", [] { WingCond[3].ArbPosCount = 4; }},
      {"blocks 2", [] { LongData.BlockCount = 2; }},
      {"cover points 11", [] { LongData.CoverPointCount = 11; }},
      {"longitudinal piles 21", [] { LongData.PileCount = 21; }},
      {"longitudinal loads 11", [] { LongData.ArbLoadCount = 11; }},
      {"longitudinal bars 101", [] { LongData.BarCount[0][2] = 101; }},
      {"longitudinal bars -1", [] { LongData.BarCount[0][0] = -1; }},
      {"longitudinal bars 2^31 - 1", [] { LongData.BarCount[0][3] = 2147483647; }},
      {"vehicles 4", [] { WingLiveLoad.VehicleCount = 4; }},
      {"vehicles -1", [] { WingLiveLoad.VehicleCount = -1; }},
      {"cover not a number", [] { RebarArrange.CoverEnd[1][5] = std::nan(""); }},
      {"cover 1e300", [] { RebarArrange.Cover2Span[0][9] = 1e300; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ResetProjectRecords(settings_, output_);
    row.spoil();
    const std::string bytes = WriteProjectBytes(output_);
    ResetProjectRecords(settings_, output_);
    ExpectRefused(bytes, ProjectFileStatus::ValueOutOfRange);
  }
}

TEST_F(ProjectFileFixture, FactorZeroOfAnUnusedCaseIsAccepted) {
  LoadCase.CaseCount = 2;
  LoadCase.Factor[2] = 0.0;
  const std::string bytes = WriteProjectBytes(output_);
  ResetProjectRecords(settings_, output_);
  EXPECT_EQ(ReadProjectBytes(bytes, 2, output_), ProjectFileStatus::Ok);
}

// A value that is not a number opens as it was stored (nothing else of the project is lost),
// and the opening says so, naming the file and the field: the check before a calculation
// refuses it until it is corrected in its editor.  A value in a field outside the box input
// is still reported, without a name.
TEST_F(ProjectFileFixture, ValuesThatAreNotNumbersOpenWithANoticeNamingTheField) {
  LoadCase.CaseCount = 2;
  LoadCase.Factor[0] = 1.0;
  LoadCase.Factor[1] = std::numeric_limits<double>::quiet_NaN();
  EarthPressure.Phi = 30.0;
  const std::string path = Path("factor.dvs");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  ResetProjectRecords(settings_, output_);
  const ProjectFileResult opened = OpenProject(path, settings_, output_);
  ASSERT_TRUE(opened.Ok()) << opened.Message;
  EXPECT_TRUE(std::isnan(LoadCase.Factor[1]));
  EXPECT_EQ(LoadCase.Factor[0], 1.0);
  EXPECT_EQ(EarthPressure.Phi, 30.0);
  EXPECT_EQ(opened.Notice, "「" + path + "」\n\n「割増係数」に数値でない値（NaN または無限大）が含まれています。\n\n"
                           "このままでは計算できません。入力画面で正しい値を入力してください。");

  ResetProjectRecords(settings_, output_);
  WingCond[3].Surcharge = std::numeric_limits<double>::infinity();
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  const ProjectFileResult wing = OpenProject(path, settings_, output_);
  ASSERT_TRUE(wing.Ok());
  EXPECT_EQ(wing.Notice, "「" + path + "」\n\n数値でない値（NaN または無限大）が含まれています。\n\n"
                         "このままでは計算できません。入力画面で正しい値を入力してください。");

  ResetProjectRecords(settings_, output_);
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  EXPECT_EQ(OpenProject(path, settings_, output_).Notice, "");

  // The yield strength, the Young's modulus of the bars and the two covers of the live-load
  // options are named too, and the check before a calculation refuses them by that name.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double* value;
    const char* field;
  } fields[] = {{&AllowStress.SigSy, "降伏点強度"},
                {&AllowStress.Es, "ヤング係数（鉄筋）"},
                {&optD.UniformCoverDepth, "等分布荷重となる厚さ"},
                {&optD.NoImpactCoverDepth, "衝撃係数を無視する厚さ"}};
  for (const auto& f : fields) {
    ResetProjectRecords(settings_, output_);
    const double box[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};  // a one-cell box, 3 x 3 m
    std::copy(std::begin(box), std::end(box), DimBox.Dim);
    UpdateAxisSpans(DimBox, 1);
    *f.value = nan;
    ASSERT_TRUE(SaveProject(path, output_).Ok());
    ResetProjectRecords(settings_, output_);
    const ProjectFileResult named = OpenProject(path, settings_, output_);
    ASSERT_TRUE(named.Ok()) << f.field;
    EXPECT_TRUE(std::isnan(*f.value)) << f.field;
    EXPECT_EQ(named.Notice, "「" + path + "」\n\n「" + f.field + "」に数値でない値（NaN または無限大）が含まれています。\n\n"
                            "このままでは計算できません。入力画面で正しい値を入力してください。");
    CalcInputFault fault;
    EXPECT_EQ(CheckBoxCalcInput(fault), 0) << f.field;
    EXPECT_EQ(fault.field, f.field);
  }
}

TEST_F(ProjectFileFixture, SaveReplacesTheOldFileOnlyWhenComplete) {
  const std::string path = Path("project.dvs");
  DesignCond.UnitSystem = 0;
  CopyToBuffer(DesignCond.Title, kTitleSize, "old");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));

  // The side file cannot be created: the save fails and the project stays as it was.
  CopyToBuffer(DesignCond.Title, kTitleSize, "new");
  ProjectFileResult failed;
  {
    test::ScopedWriteHooks fault(test::CreateFails(EROFS));
    failed = SaveProject(path, output_);
  }
  EXPECT_EQ(failed.Status, ProjectFileStatus::CannotWrite);
  EXPECT_NE(failed.Message.find(path), std::string::npos);
  std::string now;
  ASSERT_TRUE(ReadFile(path, now));
  EXPECT_TRUE(now == old);

  // The user's own files of the names temporary files have or had, and a folder of the
  // temporary file's name, stay as they are; the save goes through another temporary file.
  const std::string folder = Path(SafeWriteTempName("project.dvs", 1));
  for (const char* ending : {".saving", ".vek-saving"}) ASSERT_TRUE(WriteFile(path + ending, "the user's notes"));
  ASSERT_TRUE(MakeFolder(folder));
  {
    test::ScopedWriteHooks nonces(test::NoncesInTurn({1}));
    ASSERT_TRUE(SaveProject(path, output_).Ok());
  }
  ASSERT_TRUE(ReadFile(path, now));
  EXPECT_TRUE(now == WriteProjectBytes(output_));
  for (const char* ending : {".saving", ".vek-saving"}) {
    ASSERT_TRUE(ReadFile(path + ending, now));
    EXPECT_EQ(now, "the user's notes");
    RemoveFile(path + ending);
  }
  EXPECT_TRUE(FolderExists(folder));
  EXPECT_EQ(ListFolder(Path(""), "*"), std::vector<std::string>{"project.dvs"});
  RemoveFolder(folder);
}

// No project is saved under the name of a temporary file: a user's own such file stays as it
// was and the message says why.
TEST_F(ProjectFileFixture, AProjectIsNeverSavedUnderATemporaryName) {
  const std::string kept = Path("kept.vek-saving");
  ASSERT_TRUE(WriteFile(kept, "the user's file"));
  for (const std::string& path : {Path("mine.vek-saving"), kept, Path(SafeWriteTempName("p.dvs", 9))}) {
    const ProjectFileResult r = SaveProject(path, output_);
    EXPECT_EQ(r.Status, ProjectFileStatus::CannotWrite);
    EXPECT_EQ(r.Message, "「" + path + "」\n\n名前が「.vek-saving」で終わるファイルには保存できません"
                         "（保存中の一時ファイルの名前です）。別の名前で保存してください。")
        << Cp932ToUtf8(r.Message);
  }
  std::string bytes;
  ASSERT_TRUE(ReadFile(kept, bytes));
  EXPECT_EQ(bytes, "the user's file");
  EXPECT_EQ(ListFolder(Path(""), "*"), std::vector<std::string>{"kept.vek-saving"});
}

TEST_F(ProjectFileFixture, SaveIntoAnUnwritableFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
  const std::string path = Path("locked.dvs");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0);
  CopyToBuffer(DesignCond.Title, kTitleSize, "new");
  EXPECT_EQ(SaveProject(path, output_).Status, ProjectFileStatus::CannotWrite);
  ::chmod(folder_.c_str(), 0755);
  std::string now;
  ASSERT_TRUE(ReadFile(path, now));
  EXPECT_TRUE(now == old);
}

TEST_F(ProjectFileFixture, SaveRefusesAReadOnlyFileAndKeepsTheModeOfOthers) {
  const std::string path = Path("project.dvs");
  CopyToBuffer(DesignCond.Title, kTitleSize, "old");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  const std::string fsPath = ToFsPath(path);

  // Read-only: refused with a message that says so; file and mode stay as they were.
  ASSERT_EQ(::chmod(fsPath.c_str(), 0444), 0);
  CopyToBuffer(DesignCond.Title, kTitleSize, "new");
  const ProjectFileResult refused = SaveProject(path, output_);
  EXPECT_EQ(refused.Status, ProjectFileStatus::CannotWrite);
  EXPECT_NE(refused.Message.find("読み取り専用"), std::string::npos) << Cp932ToUtf8(refused.Message);
  std::string now;
  ASSERT_TRUE(ReadFile(path, now));
  EXPECT_TRUE(now == old);
  struct stat st {};
  ASSERT_EQ(::stat(fsPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);

  // A writable file with a mode of its own keeps that mode when it is replaced.
  ASSERT_EQ(::chmod(fsPath.c_str(), 0604), 0);
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  ASSERT_TRUE(ReadFile(path, now));
  EXPECT_TRUE(now == WriteProjectBytes(output_));
  ASSERT_EQ(::stat(fsPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(ProjectFileFixture, AFailedSaveSaysWhy) {
  const std::string path = Path("project.dvs");
  // No temporary file can be made beside the target (a read-only file system): the message
  // says so and gives the system's reason.
  ProjectFileResult r;
  {
    test::ScopedWriteHooks fault(test::CreateFails(EROFS));
    r = SaveProject(path, output_);
  }
  EXPECT_EQ(r.Status, ProjectFileStatus::CannotWrite);
  EXPECT_NE(r.Message.find("一時ファイル"), std::string::npos) << Cp932ToUtf8(r.Message);
  EXPECT_NE(r.Message.find(SystemErrorText(EROFS)), std::string::npos) << Cp932ToUtf8(r.Message);

  // A missing folder: the system's reason is given.
  const ProjectFileResult missing = SaveProject(Path("missing/project.dvs"), output_);
  EXPECT_NE(missing.Message.find(SystemErrorText(ENOENT)), std::string::npos)
      << Cp932ToUtf8(missing.Message);
}

TEST_F(ProjectFileFixture, AProjectInAFolderNamedOutsideCp932SavesAndOpens) {
  // The folder "café" as the file dialog names it (UTF-8 from the file system).
  const std::string fsFolder = ToFsPath(Path("")) + "caf\xC3\xA9";
  ASSERT_TRUE(MakeFolder(FromFsPath(fsFolder)));
  const std::string path = FromFsPath(fsFolder + "/" + ToFsPath("盛土.dvs"));
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  struct stat st {};
  EXPECT_EQ(::stat((fsFolder + "/" + ToFsPath("盛土.dvs")).c_str(), &st), 0);
  ResetProjectRecords(settings_, output_);
  const ProjectFileResult opened = OpenProject(path, settings_, output_);
  ASSERT_TRUE(opened.Ok()) << Cp932ToUtf8(opened.Message);
  EXPECT_EQ(ToFsPath(opened.DataFolder).find(fsFolder), 0u);
}

TEST_F(ProjectFileFixture, SaveIntoAMissingFolderFails) {
  const ProjectFileResult r = SaveProject(Path("missing/project.dvs"), output_);
  EXPECT_EQ(r.Status, ProjectFileStatus::CannotWrite);
  EXPECT_FALSE(r.Message.empty());
}

TEST_F(ProjectFileFixture, EveryFailedSaveKeepsTheOldProjectAndNamesTheCause) {
  const std::string path = Path("project.dvs");
  CopyToBuffer(DesignCond.Title, kTitleSize, "old");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  CopyToBuffer(DesignCond.Title, kTitleSize, "new");
  for (test::WriteFailureCase& c : test::WriteFailureCases(old.size() / 2)) {
    SCOPED_TRACE(c.what);
    ProjectFileResult r;
    {
      test::ScopedWriteHooks fault(c.hooks);
      r = SaveProject(path, output_);
    }
    EXPECT_EQ(r.Status, ProjectFileStatus::CannotWrite);
    EXPECT_NE(r.Message.find(path), std::string::npos);
    EXPECT_NE(r.Message.find(c.cause), std::string::npos) << Cp932ToUtf8(r.Message);
    std::string now;
    ASSERT_TRUE(ReadFile(path, now));
    EXPECT_TRUE(now == old);
    EXPECT_EQ(ListFolder(Path(""), "*"), std::vector<std::string>{"project.dvs"});
  }
}

TEST_F(ProjectFileFixture, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
  const std::string victim = Path("victim.txt");
  ASSERT_TRUE(WriteFile(victim, "another file"));
  const std::string path = Path("project.dvs");
  const std::string temp = Path(SafeWriteTempName("project.dvs", 1));
  ASSERT_EQ(::symlink(ToFsPath(victim).c_str(), ToFsPath(temp).c_str()), 0);
  {
    test::ScopedWriteHooks nonces(test::NoncesInTurn({1}));
    ASSERT_TRUE(SaveProject(path, output_).Ok());
  }
  std::string bytes;
  ASSERT_TRUE(ReadFile(victim, bytes));
  EXPECT_EQ(bytes, "another file");
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_TRUE(bytes == WriteProjectBytes(output_));
  // The link is not the program's: it stays, still leading to the file it named.
  struct stat st {};
  ASSERT_EQ(::lstat(ToFsPath(temp).c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(ProjectFileFixture, SavingThroughALinkedProjectWritesTheFileItNames) {
  ASSERT_TRUE(MakeFolder(Path("store")));
  const std::string real = Path("store/real.dvs");
  const std::string link = Path("project.dvs");
  ASSERT_TRUE(SaveProject(real, output_).Ok());
  ASSERT_EQ(::symlink("store/real.dvs", ToFsPath(link).c_str()), 0);
  CopyToBuffer(DesignCond.Title, kTitleSize, "through the link");
  ASSERT_TRUE(SaveProject(link, output_).Ok());
  struct stat st {};
  ASSERT_EQ(::lstat(ToFsPath(link).c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  std::string bytes;
  ASSERT_TRUE(ReadFile(real, bytes));
  EXPECT_TRUE(bytes == WriteProjectBytes(output_));
}

TEST_F(ProjectFileFixture, ALeftoverOfAKilledSaveIsClearedAndNeverOpened) {
  const std::string path = Path("project.dvs");
  CopyToBuffer(DesignCond.Title, kTitleSize, "kept");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  // A save killed midway left half of another project under the temporary name.
  const std::string other = WriteProjectBytes(output_);
  const std::string leftover = Path(SafeWriteTempName("project.dvs", 0xdeadbeef));
  ASSERT_TRUE(WriteFile(leftover, other.substr(0, other.size() / 2)));
  ResetProjectRecords(settings_, output_);
  ASSERT_TRUE(OpenProject(path, settings_, output_).Ok());
  EXPECT_STREQ(DesignCond.Title, "kept");
  CopyToBuffer(DesignCond.Title, kTitleSize, "saved again");
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  EXPECT_FALSE(FileExists(leftover));
  ResetProjectRecords(settings_, output_);
  ASSERT_TRUE(OpenProject(path, settings_, output_).Ok());
  EXPECT_STREQ(DesignCond.Title, "saved again");
}

// A pipe or a device chosen as a project is refused at once (formerly opening a pipe waited
// for a writer for ever and /dev/zero was read until memory ran out); the document is reset.
TEST_F(ProjectFileFixture, APipeOrADeviceIsNoProject) {
  const std::string pipe = Path("pipe.dvs");
  ASSERT_EQ(::mkfifo(ToFsPath(pipe).c_str(), 0600), 0);
  const std::string zero = Path("zero.dvs");
  ASSERT_EQ(::symlink("/dev/zero", ToFsPath(zero).c_str()), 0);
  for (const std::string& path : {pipe, zero, Path("")}) {
    CopyToBuffer(DesignCond.Title, kTitleSize, "before");
    const ProjectFileResult r = OpenProject(path, settings_, output_);
    EXPECT_EQ(r.Status, ProjectFileStatus::CannotOpen) << path;
    EXPECT_NE(r.Message.find("ファイルを開けません。"), std::string::npos);
    EXPECT_STREQ(DesignCond.Title, "");
  }
}

TEST(ProjectFilePaths, LegacyExtensionInAnyCase) {
  EXPECT_TRUE(IsLegacyProjectPath("a/b.dvc"));
  EXPECT_TRUE(IsLegacyProjectPath("a/b.DvC"));
  EXPECT_FALSE(IsLegacyProjectPath("a/b.dvs"));
  EXPECT_FALSE(IsLegacyProjectPath("dv"));
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST_F(ProjectFileFixture, SaveWithTheLinkageOptionStillSavesTheProject) {
  optD.WriteLinkage = 1;
  const std::string path = Path("linked.dvs");
  DesignCond.UnitSystem = 0;
  ASSERT_TRUE(SaveProject(path, output_).Ok());
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_TRUE(bytes == WriteProjectBytes(output_));
}

}  // namespace
}  // namespace vek

namespace vek {
namespace {

TEST_F(ProjectFileFixture, SaveWritesTheLinkageFilesOnlyWithTheOptionAndReportsAFailure) {
  DesignCond.UnitSystem = 0;
  DimBox.Dim[0] = 0.4;  // the box shape exists
  optD.WriteLinkage = 0;
  ASSERT_TRUE(SaveProject(Path("plain.dvs"), output_).Ok());
  EXPECT_FALSE(FileExists(Path("plain.KMB")));
  optD.WriteLinkage = 1;
  ProjectFileResult saved = SaveProject(Path("linked.dvs"), output_);
  ASSERT_TRUE(saved.Ok());
  EXPECT_TRUE(saved.Notice.empty());
  EXPECT_TRUE(FileExists(Path("linked.KMB")));
  // The box file cannot be created: the project is saved, and the notice names the file.
  ASSERT_TRUE(MakeFolder(Path("blocked.KMB")));
  saved = SaveProject(Path("blocked.dvs"), output_);
  ASSERT_TRUE(saved.Ok());
  EXPECT_TRUE(FileExists(Path("blocked.dvs")));
  EXPECT_NE(saved.Notice.find(Path("blocked.KMB")), std::string::npos);
}

}  // namespace
}  // namespace vek
