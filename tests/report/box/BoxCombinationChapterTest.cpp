// Chapter 8 of the box report: the unit loads by name and every load a load case combines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/BoxReportTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxCombinationChapter : public ::testing::Test {
 protected:
  void SetUp() override { ResetBox(0); }
  void TearDown() override { ResetBox(0); }
};

TEST_F(BoxCombinationChapter, UnitLoadNamesTakeTheUsersNames) {
  std::strcpy(LiveLoad[0].Name, "Ｔ荷重;後輪");
  std::memset(LiveLoad[1].Name, 'x', 30);  // 30 bytes: too long, the fixed text stays
  LiveLoad[1].Name[30] = '\0';
  std::strcpy(WaterLevel.InnerName[2], "満水");
  const auto lines = WriteCodes({10});
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  const ChartRows& t = charts[0];
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[1][0], "１");
  EXPECT_EQ(t[1][1], "死荷重（外水位無し）");
  EXPECT_EQ(t[1][3], "Ｔ荷重@;後輪");  // escaped: the user's ";" prints and ends no cell
  EXPECT_EQ(t[2][3], "任意活荷重２");
  EXPECT_EQ(t[10][3], "満水");
  EXPECT_EQ(t[3][5], "柱頭せん断力");
  EXPECT_EQ(t[4][5], "");
  EXPECT_EQ(UnitLoadName(19), "―――");
  EXPECT_EQ(UnitLoadName(-1), "―――");
}

// Every load of a case is listed, also beyond twelve; a case of unit loads 1 and 7 shows "２"
// and "８" in its first two number columns.
TEST_F(BoxCombinationChapter, EveryCombinedLoadIsListed) {
  LoadCase.CaseCount = 2;
  std::strcpy(LoadCase.CaseName[0], "全部");
  for (int j = 0; j < kUnitLoadCount; ++j) LoadCase.UnitSel[0][j] = 1;
  for (int k = 0; k < kImportTableCount; ++k) LoadCase.ImportSel[0][k] = 1;
  LoadCase.Factor[0] = 1.5;
  std::strcpy(LoadCase.CaseName[1], "二つ");
  std::memset(LoadCase.UnitSel[1], 0, sizeof LoadCase.UnitSel[1]);
  LoadCase.UnitSel[1][1] = LoadCase.UnitSel[1][7] = 1;
  LoadCase.Factor[1] = 1.15;
  const auto lines = WriteCodes({81});
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  const ChartRows& t = charts[0];
  ASSERT_EQ(t.size(), 1u + 3u + 2u);
  EXPECT_EQ(t[1][0], "１");
  EXPECT_EQ(t[1][1], "全部");
  std::vector<std::string> listed;
  for (int r : {2, 3})
    for (int c = 1; c <= 12; ++c)
      if (!t[r][c].empty()) listed.push_back(t[r][c]);
  ASSERT_EQ(listed.size(), 19u);
  EXPECT_EQ(listed.front(), "１");
  EXPECT_EQ(listed.back(), "１９");
  EXPECT_EQ(t[2][13], "1.50");
  EXPECT_EQ(t[5][1], "２");
  EXPECT_EQ(t[5][2], "８");
  EXPECT_EQ(t[5][3], "");
  EXPECT_EQ(t[5][13], "1.15");
}

TEST_F(BoxCombinationChapter, FigureLinePerCoefficientCase) {
  LoadCase.CaseCount = 2;
  std::strcpy(LoadCase.CaseName[1], "常時");
  DesignCond.BodyStandard = StandardNexco;
  const auto lines = WriteCodes({93}, 1, 1);
  EXPECT_TRUE(Has(lines, "loadcmb_1_1.dxf"));
  EXPECT_TRUE(Has(lines, "静止土圧係数ケース番号"));
  EXPECT_TRUE(Has(lines, "常時"));
  // A load case beyond the count writes nothing.
  InstallReportRoutines();
  ReportFile file;
  WriteReportSection(file.writer, 0, 93, 0, 5);
  EXPECT_TRUE(file.Lines().empty());
}

}  // namespace
