// Section-force dump files: the layout of one file written by hand, the member blocks by cell
// count, the set of files by used unit loads, load cases and earth-pressure cases, and the
// deletion of only this program's dump files.
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ExchangeTestSupport.h"
#include "exchange/SectionForceDump.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/RebarArrange.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

namespace vek::test {
namespace {

class SectionForceDumpTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    ClearForceResults();
    // One cell: axis span 3.35 m, axis height 2.425 m.
    double* d = DimBox.Dim;
    d[0] = 0.40; d[1] = 2.0; d[2] = 0.45; d[3] = 3.0; d[6] = 0.35; d[7] = 0.35;
    UpdateAxisSpans(DimBox, 1);
    cndC.BendPosType = 2;  // user distances
    for (double& x : cndC.BendPos) x = 0.5;
  }
};

TEST_F(SectionForceDumpTest, MaximumMomentFileWritesPointsAndBendingRows) {
  MemberPoints[0].Count = 2;
  MemberPoints[0].Position[0] = 0.0;
  MemberPoints[0].Position[1] = 1.675;
  EnvMomentMax.Moment[0][1] = 12.5;
  EnvMomentMax.Shear[0][1] = -3.25;
  EnvMomentMax.Axial[0][1] = 40.0;
  CheckCornerIn[0].DesignMoment = -7.0;
  CheckCornerIn[0].DesignShear = 20.0;
  CheckCornerIn[0].DesignAxialForce = 5.5;
  CheckCornerIn[7].DesignMoment = 1.0;
  const std::string path = Path("momentmax.dat");
  ASSERT_EQ(WriteSectionForceDumpFile(path, "モーメント最大", EnvMomentMax, DumpMomentMax), 1);
  const std::vector<std::string> lines = FileLines(path);
  const std::vector<std::string> expected = {
      "<<<<< モーメント最大 >>>>>",
      "-照査位置-----モーメント-------せん断力----------軸力-----",
      "[ 頂版 原点－左 ]",
      "   0.00000         0.00000         0.00000         0.00000",
      "   1.67500        12.50000        -3.25000        40.00000",
      " 曲げ照査位置",
      // End 0 at 0.5 m from the left; end 1 at 3.35 - 0.5 m.
      "   0.50000        -7.00000        20.00000         5.50000",
      "   2.85000         0.00000         0.00000         0.00000",
      "[ 底版 原点－左 ]",
      " 曲げ照査位置",
      "   0.50000         0.00000         0.00000         0.00000",
      "   2.85000         0.00000         0.00000         0.00000",
      "[ 左側壁 原点－下 ]",
      " 曲げ照査位置",
      // End 7 (bottom) at 0.5 m; end 6 (top) at 2.425 - 0.5 m.
      "   0.50000         1.00000         0.00000         0.00000",
      "   1.92500         0.00000         0.00000         0.00000",
      "[ 右側壁 原点－下 ]",
      " 曲げ照査位置",
      "   0.50000         0.00000         0.00000         0.00000",
      "   1.92500         0.00000         0.00000         0.00000",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(SectionForceDumpTest, MemberBlocksFollowTheCellCountAndPlainFilesHaveNoBendingRows) {
  struct Case {
    int cells;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1, {"[ 頂版 原点－左 ]", "[ 底版 原点－左 ]", "[ 左側壁 原点－下 ]", "[ 右側壁 原点－下 ]"}},
      {2, {"[ 頂版 原点－左 ]", "[ 底版 原点－左 ]", "[ 左側壁 原点－下 ]", "[ 右側壁 原点－下 ]",
           "[ 中壁 原点－下 ]"}},
      {3, {"[ 頂版 原点－左 ]", "[ 底版 原点－左 ]", "[ 左側壁 原点－下 ]", "[ 右側壁 原点－下 ]",
           "[ 左中壁 原点－下 ]", "[ 右中壁 原点－下 ]"}},
  };
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    const std::string path = Path("shearmax.dat");
    ASSERT_EQ(WriteSectionForceDumpFile(path, "せん断最大", EnvShearMax, DumpPlain), 1);
    std::vector<std::string> lines = FileLines(path);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), c.names) << c.cells;
  }
}

TEST_F(SectionForceDumpTest, FilesFollowUsedUnitLoadsCasesAndEarthPressureCases) {
  InitLoadCase(LoadCase);
  LoadCase.CaseCount = 2;
  LoadCase.UnitSel[1][0] = 0;
  LoadCase.UnitSel[1][6] = 1;  // case 2 uses 活荷重１ (unit load 7)
  std::vector<std::string> expected = {"comb1-1.dat", "comb1-2.dat", "load1-1.dat",
                                       "load1-7.dat", "momentmax.dat", "momentmin.dat",
                                       "shearmax.dat"};
  EXPECT_EQ(WriteSectionForceDumps(folder_), 3);
  EXPECT_EQ(ListFolder(folder_, "*.dat"), expected);
  EXPECT_EQ(FileLines(Path("load1-7.dat"))[0], "<<<<< 土圧係数ケース１－活荷重１ >>>>>");
  EXPECT_EQ(FileLines(Path("comb1-2.dat"))[0], "<<<<< 土圧係数ケース１－死無 >>>>>");
  // NEXCO without silo pressure: the second earth-pressure case too.
  DesignCond.BodyStandard = StandardNexco;
  DesignCond.SiloPressureOn = 0;
  EXPECT_EQ(WriteSectionForceDumps(folder_), 3);
  EXPECT_TRUE(FileExists(Path("load2-7.dat")));
  EXPECT_TRUE(FileExists(Path("comb2-2.dat")));
  EXPECT_FALSE(FileExists(Path("load2-2.dat")));
}

// A second run replaces the files of the first, and the folder never mixes the two: a dump
// file this run has no file for (a load case deleted since) is gone, and so is the first
// run's file of a name this run cannot write, which is named with its cause.  A file the user
// made read-only stays and its line says so; files of other programs stay.
TEST_F(SectionForceDumpTest, ASecondRunReplacesTheFirstAndNeverMixesWithIt) {
  MemberPoints[0].Count = 1;
  MemberPoints[0].Position[0] = 0.0;
  ASSERT_TRUE(WriteFile(Path("notes.dat"), "mine"));
  auto firstRun = [this] {
    LoadCase.CaseCount = 2;
    EnvMomentMax.Moment[0][0] = 1.0;
    ASSERT_EQ(WriteSectionForceDumps(folder_), 3);
    LoadCase.CaseCount = 1;
    EnvMomentMax.Moment[0][0] = 99.0;
  };
  for (WriteFailureCase& c : WriteFailureCases(100)) {
    SCOPED_TRACE(c.what);
    firstRun();
    ASSERT_TRUE(FileExists(Path("comb1-2.dat")));
    std::vector<FileFailure> failed;
    {
      ScopedWriteHooks fault(c.hooks);
      EXPECT_EQ(WriteSectionForceDumps(folder_, &failed), 0);
    }
    ASSERT_FALSE(failed.empty());
    EXPECT_EQ(failed[0].Path, Path("momentmax.dat"));
    EXPECT_NE(failed[0].Reason.find(c.cause), std::string::npos) << Cp932ToUtf8(failed[0].Reason);
    EXPECT_NE(failed[0].Reason.find("。以前の計算のﾌｧｲﾙは削除しました"), std::string::npos);
    const std::string message = DumpFailureMessage(failed);
    EXPECT_EQ(message.find("以下の断面力ﾃﾞｰﾀﾌｧｲﾙが作成できませんでした。\n"), 0u);
    EXPECT_NE(message.find(Path("momentmax.dat") + "\n　" + failed[0].Reason + "。"), std::string::npos);
    EXPECT_EQ(ListFolder(folder_, "*.dat"), std::vector<std::string>{"notes.dat"});
  }

  // The user made the first run's file read-only: it stays, and the message says that it
  // is the earlier one.
  firstRun();
  ASSERT_EQ(::chmod(ToFsPath(Path("momentmax.dat")).c_str(), 0444), 0);
  std::string oldMax;
  ASSERT_TRUE(ReadFile(Path("momentmax.dat"), oldMax));
  std::vector<FileFailure> failed;
  EXPECT_EQ(WriteSectionForceDumps(folder_, &failed), 2);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_NE(failed[0].Reason.find("読み取り専用のファイルです"), std::string::npos) << Cp932ToUtf8(failed[0].Reason);
  EXPECT_NE(failed[0].Reason.find("。以前の計算のﾌｧｲﾙが残っています"), std::string::npos);
  std::string now;
  ASSERT_TRUE(ReadFile(Path("momentmax.dat"), now));
  EXPECT_TRUE(now == oldMax);
  ASSERT_EQ(::chmod(ToFsPath(Path("momentmax.dat")).c_str(), 0644), 0);

  failed.clear();
  EXPECT_EQ(WriteSectionForceDumps(folder_, &failed), 3);
  EXPECT_TRUE(failed.empty());
  EXPECT_EQ(DumpFailureMessage(failed), "");
  EXPECT_FALSE(FileExists(Path("comb1-2.dat")));
  EXPECT_TRUE(FileExists(Path("comb1-1.dat")));
  EXPECT_TRUE(FileExists(Path("notes.dat")));
  EXPECT_EQ(FileLines(Path("momentmax.dat"))[3],
            "   0.00000        99.00000         0.00000         0.00000");
}

// The earlier run's file of a load case deleted since, which the user made read-only, stays
// as a read-only file of a name this run could not write does, and the message names it;
// this run's files are all written.
TEST_F(SectionForceDumpTest, AReadOnlyFileOfACaseDeletedSinceStaysAndIsNamed) {
  LoadCase.CaseCount = 2;
  ASSERT_EQ(WriteSectionForceDumps(folder_), 3);
  const std::string dropped = Path("comb1-2.dat");
  std::string earlier;
  ASSERT_TRUE(ReadFile(dropped, earlier));
  ASSERT_EQ(::chmod(ToFsPath(dropped).c_str(), 0444), 0);

  LoadCase.CaseCount = 1;
  std::vector<FileFailure> failed;
  EXPECT_EQ(WriteSectionForceDumps(folder_, &failed), 3);
  std::string now;
  ASSERT_TRUE(ReadFile(dropped, now));
  EXPECT_TRUE(now == earlier);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Path, dropped);
  EXPECT_EQ(failed[0].Reason,
            "この計算にはないﾌｧｲﾙですが、読み取り専用のため削除しませんでした。以前の計算のﾌｧｲﾙが残っています")
      << Cp932ToUtf8(failed[0].Reason);
  EXPECT_NE(DumpFailureMessage(failed).find(dropped + "\n　" + failed[0].Reason + "。"), std::string::npos);
  EXPECT_TRUE(FileExists(Path("comb1-1.dat")));

  // Writable again, it goes with the next run.
  ASSERT_EQ(::chmod(ToFsPath(dropped).c_str(), 0644), 0);
  failed.clear();
  EXPECT_EQ(WriteSectionForceDumps(folder_, &failed), 3);
  EXPECT_TRUE(failed.empty());
  EXPECT_FALSE(FileExists(dropped));
}

TEST_F(SectionForceDumpTest, DeletingRemovesOnlyThisProgramsDumpFiles) {
  const char* ours[] = {"momentmax.dat", "momentmin.dat", "shearmax.dat", "load1-16.dat",
                        "comb2-25.dat"};
  const char* foreign[] = {"frame.dat", "ECHO.DAT", "load3-1.dat", "comb1-26.dat",
                           "load1-01.dat", "momentmax.dat.bak", "MOMENTMAX.DAT"};
  for (const char* n : ours) ASSERT_TRUE(WriteFile(Path(n), "x"));
  for (const char* n : foreign) ASSERT_TRUE(WriteFile(Path(n), "x"));
  EXPECT_EQ(DeleteDumpFiles(folder_), 5);
  for (const char* n : ours) EXPECT_FALSE(FileExists(Path(n))) << n;
  for (const char* n : foreign) EXPECT_TRUE(FileExists(Path(n))) << n;
}

}  // namespace
}  // namespace vek::test
