// Chapter 5 of the box report: the arbitrary dead-load sets as entered and their loads on the
// members as the calculation laid them on the axes.
#include <gtest/gtest.h>

#include <string>

#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "report/box/BoxReportTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

class BoxArbitraryChapter : public ::testing::Test {
 protected:
  void TearDown() override { ResetBox(0); }

  // The test box with set 1: the top-slab load of the test box, an upward point load of 30
  // on the bottom slab at 1.8 m and a clockwise couple of 10 on the top slab at 2.0 m.
  static void SetLoads() {
    SetLoadedBox({1, 0, 0});
    ArbDeadLoadRecord& a = ArbDeadLoad[0];
    a.Count = 4;
    a.Member[1] = 1;  // bottom slab, downward, 30 at 1.8 m
    a.Direction[1] = 0;
    a.La[1] = 1.8;
    a.Wa[1] = 30.0;
    a.Member[2] = 20;  // couple on the top slab
    a.Direction[2] = 4;
    a.La[2] = 2.0;
    a.Wa[2] = 10.0;
    a.Member[3] = 26;  // a stored code no member has
    a.Direction[3] = 9;
  }
};

TEST_F(BoxArbitraryChapter, SetTableAsEnteredWithUnknownCodesDashed) {
  SetLoads();
  ASSERT_TRUE(RunBox());
  const auto lines = WriteCodes({13}, 0, 0);
  ExpectNoBadNumbers(lines, "set");
  EXPECT_EQ(Headings(lines)[0], "任意死荷重の荷重計算");
  EXPECT_TRUE(Has(lines, "boxninnishikajyul0.dxf"));
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 1u);
  const ChartRows& t = charts[0];
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[4][1], "頂版");
  EXPECT_EQ(t[4][3], "分布");
  EXPECT_EQ(t[4][6], "5.000");
  EXPECT_EQ(t[4][7], "8.000");
  EXPECT_EQ(t[5][3], "集中");
  EXPECT_EQ(t[5][5], "―――");
  EXPECT_EQ(t[6][3], "ﾓｰﾒﾝﾄ");
  EXPECT_EQ(t[6][8], "10.000");
  EXPECT_EQ(t[7][1], "―――");
  EXPECT_EQ(t[7][2], "―――");
  // A second printed set carries no chapter heading.
  EXPECT_TRUE(Headings(WriteCodes({13}, 0, 1))[0] != "任意死荷重の荷重計算");
}

TEST_F(BoxArbitraryChapter, MemberTablesShowTheAxisLoads) {
  SetLoads();
  ASSERT_TRUE(RunBox());
  ASSERT_EQ(ArbLoadCount[0][0], 2);
  ASSERT_EQ(ArbLoadCount[1][0], 1);
  // Top slab: the spread load and the couple (printed with its sign reversed).
  const auto top = Charts(WriteCodes({14}, 0, 0));
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(top[0].size(), 7u);
  const LoadRecord& spread = ArbLoadTable[0][0][0];
  EXPECT_EQ(top[0][5][1], CRleafFile::Fmt("%.3lf", spread.a));
  EXPECT_EQ(top[0][5][3], "5.000");
  EXPECT_EQ(top[0][5][4], "8.000");
  EXPECT_EQ(top[0][6][5], CRleafFile::Fmt("%.3lf", -ArbLoadTable[0][0][1].Mc));
  EXPECT_EQ(top[0][6][3], "―――");
  // Bottom slab: the downward load entered as positive prints negative.
  const auto bottom = Charts(WriteCodes({14}, 0, 1 + 65536));
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(bottom[0][5][3], "-30.000");
  EXPECT_EQ(bottom[0][5][2], "―――");
}

}  // namespace
