// The CAD linkage files: names beside the project, the header, every box and wing record
// compared field by field with the records of a sample box, and the choice of bars.
#include <functional>
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "calc/design/Anchorage.h"
#include "exchange/CadLinkage.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"
#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

namespace vek::test {
namespace {

class CadLinkageTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    const DateTime day{2026, 3, 7, 10, 0, 0};
    SetFixedNow(&day);
    // A one-cell box 3.0 m wide inside, 2.0 m high, walls 0.35 m, slabs 0.40 / 0.45 m,
    // haunches 0.15 / 0.20 m.
    double* d = DimBox.Dim;
    d[0] = 0.40; d[1] = 2.0; d[2] = 0.45; d[3] = 3.0; d[6] = 0.35; d[7] = 0.35;
    d[10] = 0.15; d[11] = 0.15; d[12] = 0.20; d[13] = 0.20;
    UpdateAxisSpans(DimBox, 1);  // axis span 3.35 m, axis height 2.425 m
    RebarArrange.CoverEnd[0][0] = 70; RebarArrange.CoverEnd[0][10] = 75;
    RebarArrange.CoverEnd[0][6] = 80; RebarArrange.CoverEnd[0][8] = 85;
    RebarArrange.CoverEnd[1][0] = 60; RebarArrange.CoverEnd[1][10] = 65;
    RebarArrange.CoverEnd[1][6] = 66; RebarArrange.CoverEnd[1][8] = 67;
    RebarArrange.CoverEnd[0][16] = 90; RebarArrange.CoverEnd[0][18] = 95;
    CheckCornerOut[0].BarDia[0] = 16; CheckCornerOut[0].BarPitch[0] = 250;
    CheckCornerOut[0].BarDia[1] = 13; CheckCornerOut[0].BarPitch[1] = 125;
    CheckCornerIn[0].BarDia[0] = 19; CheckCornerIn[0].BarPitch[0] = 125;
    CheckExtra[2].BarDia[0] = 22; CheckExtra[2].BarPitch[0] = 300;
    CheckBarSetA[2][0] = 10; CheckBarSetB[2][0] = 200; CheckBarSetA[2][1] = 13; CheckBarSetB[2][1] = 400;
    CheckSpanOut[3].BarDia[0] = 25; CheckSpanOut[3].BarPitch[0] = 150;
    CheckSpanIn[3].BarDia[1] = 29; CheckSpanIn[3].BarPitch[1] = 300;
    // Anchorage: end 0 at 85 cm, end 1 not found (the axis span), end 6 exactly 0, end 7 not
    // found (the axis height).
    for (AnchorRecord& a : AnchorResult) a.GoverningCutoff = -1.0;
    AnchorResult[0].GoverningCutoff = 85.0;
    AnchorResult[6].GoverningCutoff = 0.0;
    LongData.BlockCount = 1;
    LongData.BlockLength[0] = 12.5;
  }
};

TEST_F(CadLinkageTest, FileNamesFollowTheProjectStemWhateverItsExtension) {
  EXPECT_EQ(BoxLinkagePath("/d/box.dvs"), "/d/box.KMB");
  EXPECT_EQ(BoxLinkagePath("/d/box.project"), "/d/box.KMB");  // the real suffix, not 4 bytes
  EXPECT_EQ(BoxLinkagePath("/d.x/box"), "/d.x/box.KMB");       // no extension at all
  EXPECT_EQ(WingLinkagePath(0, "/d/box.dvm"), "/d/box_左口_.KML");
  EXPECT_EQ(WingLinkagePath(1, "/d/box.dvm"), "/d/box_左口.KMR");
  EXPECT_EQ(WingLinkagePath(2, "/d/box.dvm"), "/d/box_右口_.KML");
  EXPECT_EQ(WingLinkagePath(3, "/d/box.dvm"), "/d/box_右口.KMR");
}

TEST_F(CadLinkageTest, BoxFileHoldsTheHeaderAndEveryRecordInOrder) {
  const std::string path = Path("box.KMB");
  ASSERT_EQ(WriteBoxLinkageFile(path), 1);
  const std::vector<std::string> lines = FileLines(path);
  ASSERT_EQ(lines.size(), 7u + 54u);
  const std::string stars =
      "//******************************************************************************";
  EXPECT_EQ(lines[0], stars);
  EXPECT_EQ(lines[1], "// ＫＯＬＭＥＴ－ＰＣ データ連動ファイル");
  EXPECT_EQ(lines[2], "//                                                Exe Name       vek");
  EXPECT_EQ(lines[3], "//                                                All Unit       mm");
  EXPECT_EQ(lines[4], "//                                                File Version   1.01");
  EXPECT_EQ(lines[5], "//                                                Output Day     2026.03.07");
  EXPECT_EQ(lines[6], stars);
  // Records written by hand from the sample box (10-column fields, lengths in whole mm).
  const char* expected[] = {
      "    TYPE_B         1",
      "    SHP_T1       400       450       350       350",
      "    SHP_H1       150       150       200       200",
      "    SHP_W1      2000      3000",
      "    DDS_O1        70        75        80        85",
      "    DDS_I1        60        65        66        67",
      "    SG_T11        16       250        13       125        19       125         0         0",
      "    SG_L11         0         0         0         0         0         0         0         0",
      "    SG_H11         0         0         0         0         0         0         0         0",
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[7 + i], expected[i]) << i;
  // Diagonal 2 (SG_H31): its outer bars, then the inner sets A/B of set 1 and of set 2.
  EXPECT_EQ(lines[7 + 14],
            "    SG_H31        22       300         0         0        10       200        13       400");
  // Mid-span 3 (SS_R41): outer bars, then inner bars.
  EXPECT_EQ(lines[7 + 21],
            "    SS_R41        25       150         0         0         0         0        29       300");
  EXPECT_EQ(lines[7 + 22], "    FIX_T1       850      3350");  // 85 cm; end 1 the axis span
  EXPECT_EQ(lines[7 + 24], "    FIX_L1         0      2425");  // exactly 0; end 7 the axis height
  EXPECT_EQ(lines[7 + 29], "    DDS_N2        90        95");
  EXPECT_EQ(lines[7 + 52], "    TATE_B         1");
  EXPECT_EQ(lines[7 + 53], "    TATE_L     12500");
  const char* keys[] = {
      "TYPE_B", "SHP_T1", "SHP_H1", "SHP_W1", "DDS_O1", "DDS_I1", "SG_T11", "SG_L11", "SG_H11",
      "SG_T21", "SG_R21", "SG_H21", "SG_B31", "SG_L31", "SG_H31", "SG_B41", "SG_R41", "SG_H41",
      "SS_T11", "SS_B21", "SS_L31", "SS_R41", "FIX_T1", "FIX_B1", "FIX_L1", "FIX_R1", "SHP_T2",
      "SHP_H2", "SHP_W2", "DDS_N2", "SG_T52", "SG_A52", "SG_M52", "SG_B62", "SG_A62", "SG_M62",
      "SS_T52", "SS_B62", "SS_M72", "FIX_T2", "FIX_B2", "SG_T73", "SG_A73", "SG_M73", "SG_B83",
      "SG_A83", "SG_M83", "SS_T83", "SS_B93", "SS_M03", "FIX_T3", "FIX_B3", "TATE_B", "TATE_L"};
  for (int i = 0; i < 54; ++i) {
    const std::string key = std::string(10 - std::string(keys[i]).size(), ' ') + keys[i];
    EXPECT_EQ(lines[7 + i].substr(0, 10), key) << i;
  }
}

TEST_F(CadLinkageTest, WingFileTakesTheLargerBarsAndBlanksUnusedPositions) {
  DesignCond.WingStandard = StandardNexco;
  double* w = DimWing[1].Dim;
  w[WingH1] = 3.0; w[WingH2] = 0.5; w[WingH3] = 1.2; w[WingH4] = 0.3; w[WingHb] = 2.85;
  w[WingLa] = 2.0; w[WingLb] = 1.5; w[WingT] = 0.4; w[WingCoverBack] = 0.07;
  w[WingCoverFront] = 0.06; w[WingHaunch] = 0.25; w[WingTb] = 0.0;  // no Tb: the right wall
  WingCond[1].ArbPosCount = 1;  // NEXCO: 1 + 1 + 1 = 3 positions
  WingSection[1].SecDist[0] = 0.0;
  WingSection[1].SecDist[1] = 0.25;
  WingSection[1].SecDist[2] = 1.1;
  WingSection[1].SecDist[3] = 9.9;  // beyond the count: written as 0
  RebarArrange.InputMethod = 0;
  // Position 0: normal D16@250 + D13@250 (larger than the additional D13@250 alone).
  WingRebarUsed[1][0] = {};
  WingRebarUsed[1][0].BarDia1 = 16; WingRebarUsed[1][0].BarPitch1 = 250;
  WingRebarUsed[1][0].BarDia2 = 13; WingRebarUsed[1][0].BarPitch2 = 250;
  WingRebarUsedAdd[1][0].BarDia1 = 13; WingRebarUsedAdd[1][0].BarPitch1 = 250;
  // Position 1: equal (both none): the additional case's (zero) bars.
  // Position 2: additional D19@125 larger than normal D13@250.
  WingRebarUsed[1][2].BarDia1 = 13; WingRebarUsed[1][2].BarPitch1 = 250;
  WingRebarUsedAdd[1][2].BarDia1 = 19; WingRebarUsedAdd[1][2].BarPitch1 = 125;
  WingRebarUsed[1][3].BarDia1 = 29; WingRebarUsed[1][3].BarPitch1 = 100;
  // Corner: equal areas -> the additional case.
  WingCornerRebarUsed[1].CornerBarDia[0] = 16; WingCornerRebarUsed[1].CornerBarPitch[0] = 200;
  WingCornerRebarUsed[1].CornerBarDia[1] = 16; WingCornerRebarUsed[1].CornerBarPitch[1] = 200;
  DimBox.Dim[7] = 0.55;
  const std::string path = Path("w.KMR");
  ASSERT_EQ(WriteWingLinkageFile(1, path), 1);
  const std::vector<std::string> lines = FileLines(path);
  ASSERT_EQ(lines.size(), 7u + 11u);
  const char* expected[] = {
      "    SHP_BD      2850       550",
      "    SHP_WH      1200       300       500      3000",
      "    SHP_WW      2000      1500",
      "    SHP_WT       250       400",
      "    DDS_WW        70        60",
      "    SEC_WN         3",
      "    SEC_W1         0        16       250        13       250",
      "    SEC_W2       250         0         0         0         0",
      "    SEC_W3      1100        19       125         0         0",
      "    SEC_W4         0         0         0         0         0",
      "    SEC_CC        16       200",
  };
  for (int i = 0; i < 11; ++i) EXPECT_EQ(lines[7 + i], expected[i]) << i;
}

TEST_F(CadLinkageTest, OnlyTheExistingPartsGetFilesAndAFailureIsReported) {
  DimWing[0].Dim[WingH1] = 2.0;
  DimWing[3].Dim[WingH1] = 2.0;
  const std::string project = Path("p.dvs");
  std::vector<FileFailure> failed;
  EXPECT_TRUE(WriteCadLinkageFiles(project, &failed));
  EXPECT_TRUE(failed.empty());
  EXPECT_TRUE(FileExists(Path("p.KMB")));
  EXPECT_TRUE(FileExists(Path("p_左口_.KML")));
  EXPECT_FALSE(FileExists(Path("p_左口.KMR")));
  EXPECT_FALSE(FileExists(Path("p_右口_.KML")));
  EXPECT_TRUE(FileExists(Path("p_右口.KMR")));
  // A folder in the way of the box file: the box file fails, the wing files are still written.
  ASSERT_TRUE(MakeFolder(Path("q.KMB")));
  EXPECT_FALSE(WriteCadLinkageFiles(Path("q.dvs"), &failed));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Path, Path("q.KMB"));
  EXPECT_EQ(failed[0].Reason.find("同じ名前のフォルダがあります"), 0u);
  EXPECT_TRUE(FileExists(Path("q_右口.KMR")));
}

// Every linkage file is replaced whole: a failed write keeps the older file byte for byte and
// names the cause.
TEST_F(CadLinkageTest, AFailedWriteKeepsTheOlderFileAndNamesTheCause) {
  DimBox.Dim[0] = 0.4;
  DimWing[1].Dim[WingH1] = 2.0;
  struct Writer {
    const char* name;
    std::function<int(const std::string&, std::string*)> write;
  };
  const Writer writers[] = {
      {"box", [](const std::string& p, std::string* r) { return WriteBoxLinkageFile(p, r); }},
      {"wing", [](const std::string& p, std::string* r) { return WriteWingLinkageFile(1, p, r); }},
  };
  for (const Writer& w : writers) {
    const std::string path = Path(std::string(w.name) + ".KM");
    ASSERT_TRUE(WriteFile(path, "older linkage file\r\n"));
    for (WriteFailureCase& c : WriteFailureCases(300)) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.what);
      std::string reason;
      {
        ScopedWriteHooks fault(c.hooks);
        EXPECT_EQ(w.write(path, &reason), 0);
      }
      EXPECT_NE(reason.find(c.cause), std::string::npos) << Cp932ToUtf8(reason);
      std::string now;
      ASSERT_TRUE(ReadFile(path, now));
      EXPECT_EQ(now, "older linkage file\r\n");
    }
    std::string reason;
    EXPECT_EQ(w.write(path, &reason), 1);
    EXPECT_EQ(reason, "");
  }
}

}  // namespace
}  // namespace vek::test
