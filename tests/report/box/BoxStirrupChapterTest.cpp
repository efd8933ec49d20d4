// Chapter 15 of the box report, stirrups: the values printed are the stirrup records of every
// shear check position, in the units of the unit system, and the range and curve tables
// appear only when the stirrup range is calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/design/ShearCheck.h"
#include "calc/design/StirrupCheck.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/SectionVocabulary.h"
#include "report/box/BoxReportTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

std::string Fixed(const char* format, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}

class BoxStirrupChapter : public ::testing::Test {
 protected:
  void SetUp() override { ResetBox(0); }
  void TearDown() override { ResetBox(0); }
};

// A one-cell box checked at the joints and 2d from them, with stirrup records set by hand:
// the positions of the second block need stirrups, those of the first do not.
void HandRecords(int units, int shearMethod) {
  ResetBox(units);
  DesignCond.CellCount = 1;
  cndC.swShearPos[ShearAtJoint] = 1;
  cndC.swShearPos[ShearAt2d] = 1;
  cndC.swShearPos[ShearAtHalfH] = 0;
  cndC.swShearPos[ShearArbitrary] = 0;
  cndC.ShearMethod = shearMethod;
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupRange = 0;
  const double pitch[4] = {125, 150, 250, 300};
  for (int k = 0; k < 4; ++k) StirrupCond.StirrupPitch[k] = pitch[k];
  ClearShearResults();
  for (int b = 0; b < 2; ++b)
    for (int s = 0; s < kEndSections; ++s) {
      ShearBlock& r = ShearResult.Block[b];
      r.ConcreteShare[s] = 100.27 + s + 50 * b;
      r.ShearStress[s] = 0.34567 + 0.01 * s;
      r.AllowShear[s] = 0.23456;
      r.AllowShearConcrete[s] = 0.12341 + 0.001 * s;
      r.AllowShearUpper[s] = 1.6;
      if (b == 1) {
        r.StirrupShear[s] = 20.07 + s;
        for (int k = 0; k < 4; ++k) r.StirrupArea[s][k] = (1.5123 + s) * pitch[k] / 125.0;
      }
    }
}

// The table of shares and areas for every unit system and shear method: the column set (tau
// beside both allowables, tau_a1 alpha and tau_a2, under every method), the unit texts and
// every value as the record holds it, rounded as printed.
TEST_F(BoxStirrupChapter, StirrupTablePrintsTheRecordsInTheUnitsOfTheUnitSystem) {
  struct Case {
    int units, shearMethod;
    const char *force, *stress, *area, *length;
    std::vector<std::string> spacings;
  };
  const Case cases[] = {
      {0, 0, "(kN)", "（N/mm@^{2}）", "Ａ@_{w }（mm@^{2}）", "ａ（mm）", {"125", "150", "250", "300"}},
      {0, 1, "(kN)", "（N/mm@^{2}）", "Ａ@_{w }（mm@^{2}）", "ａ（mm）", {"125", "150", "250", "300"}},
      {1, 0, "(tf)", "（kgf/cm@^{2}）", "Ａ@_{w }（cm@^{2}）", "ａ（cm）", {"12.5", "15.0", "25.0", "30.0"}},
      {1, 2, "(tf)", "（kgf/cm@^{2}）", "Ａ@_{w }（cm@^{2}）", "ａ（cm）", {"12.5", "15.0", "25.0", "30.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "units " << c.units << ", shear method " << c.shearMethod);
    HandRecords(c.units, c.shearMethod);
    const auto charts = Charts(WriteCodes({58}));
    ASSERT_EQ(charts.size(), 1u);  // no range table without the range switch
    const ChartRows& t = charts[0];
    const int v = ShearListVariant(1, GetShearCheckKind());
    const int n = ShearPosCount(v);
    ASSERT_EQ(static_cast<int>(t.size()), n + 3);
    const int f = 7;
    ASSERT_EQ(static_cast<int>(t[0].size()), f + 4);
    EXPECT_EQ(t[1][2], c.force);
    EXPECT_EQ(t[1][3], c.force);
    for (int col = 4; col < f; ++col) EXPECT_EQ(t[1][col], c.stress);
    EXPECT_EQ(t[0][5], "τ@_{a1}･α");
    EXPECT_EQ(t[0][6], "τ@_{a2}");
    EXPECT_EQ(t[0][f], c.area);
    EXPECT_EQ(t[1][f], c.length);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[2][f + k], c.spacings[k]);
    EXPECT_EQ(t[3][0], "頂  版");
    for (int i = 0; i < n; ++i) {
      const int id = ShearPosAt(v, i);
      const ShearBlock& b = ShearResult.Block[id >= 20 ? 1 : 0];
      const int s = id % 20;
      const auto& row = t[i + 3];
      EXPECT_EQ(row[1], std::to_string(i + 1));
      EXPECT_EQ(row[2], Fixed("%.1f", b.ConcreteShare[s])) << i;
      EXPECT_EQ(row[3], Fixed("%.1f", b.StirrupShear[s])) << i;
      EXPECT_EQ(row[4], Fixed("%.3f", b.ShearStress[s])) << i;
      EXPECT_EQ(row[5], Fixed("%.3f", b.AllowShearConcrete[s])) << i;
      EXPECT_EQ(row[6], "1.600") << i;
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(row[f + k], Fixed(c.units ? "%.3f" : "%.1f", b.StirrupArea[s][k])) << i << " " << k;
    }
  }
}

// The formulas and legend: the concrete share is whole or half by the increase method, its
// tau_a is tau_a1 alpha and tau_a2 bounds it under every shear method, and every unit follows
// the unit system (the shear forces of the formulas in N or kgf).
TEST_F(BoxStirrupChapter, LegendFollowsMethodAndUnitSystem) {
  struct Case {
    int units, increase, shearMethod;
    const char* sc;
    const char* force;
    const char* stress;
  };
  const Case cases[] = {
      {0, 0, 0, "Ｓ_{c }  ＝ 0.5・τ_{a }・ｂ・ｄ", "（N）", "（N/mm@^{2}）"},
      {0, 1, 1, "Ｓ_{c }  ＝ τ_{a }・ｂ・ｄ", "（N）", "（N/mm@^{2}）"},
      {1, 2, 0, "Ｓ_{c }  ＝ 0.5・τ_{a }・ｂ・ｄ", "（kgf）", "（kgf/cm@^{2}）"},
      {1, 3, 2, "Ｓ_{c }  ＝ τ_{a }・ｂ・ｄ", "（kgf）", "（kgf/cm@^{2}）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "units " << c.units << ", increase " << c.increase);
    ResetBox(c.units);
    cndC.IncreaseMethod = c.increase;
    cndC.ShearMethod = c.shearMethod;
    const auto lines = WriteCodes({57});
    EXPECT_EQ(Headings(lines).at(1), "スターラップ断面積");
    EXPECT_TRUE(Has(lines, c.sc));
    EXPECT_TRUE(Has(lines, std::string("：コンクリートのみで負担する許容せん断応力度（τ@_{a1}･α）") + c.stress));
    EXPECT_TRUE(Has(lines, std::string("：斜引張鉄筋と協同して負担する許容せん断応力度の上限") + c.stress));
    EXPECT_TRUE(Has(lines, std::string("：コンクリートが負担するせん断力") + c.force));
    EXPECT_TRUE(Has(lines, std::string("：断面に作用するせん断力") + c.force));
    EXPECT_TRUE(Has(lines, std::string("：スターラップが負担するせん断力") + c.force));
    EXPECT_TRUE(Has(lines, std::string("：有効高") + (c.units ? "（cm）" : "（mm）")));
  }
}

// The range table: a position with stirrups shows its five range values, one without shows
// "―――" across; the curve tables follow for the spans that have curves.
TEST_F(BoxStirrupChapter, RangeAndCurveTablesWithTheRangeSwitch) {
  HandRecords(0, 0);
  StirrupCond.StirrupRange = 1;
  for (int s = 0; s < kEndSections; ++s)
    for (int k = 0; k < 5; ++k) StirrupRangeResult.Values[1][s][k] = 0.123456 * (k + 1) + s;
  // Curves of the top slab (span 0) from the first block, of the left wall (span 2) from the
  // second where the first has no concrete capacity.
  ShearDetailSpan& top = ShearDetail.Span[0][0];
  top.Count = 3;
  const double dist[3] = {0.0, 1.825, 3.65};
  for (int j = 0; j < 3; ++j) {
    top.Distance[j] = dist[j];
    top.Capacity[j] = 150.0;
    top.DesignShear[j] = 200.0 - 100.0 * j;
  }
  ShearDetail.Span[1][2].Count = 2;
  ShearDetail.Span[1][2].Distance[1] = 2.5;
  ShearDetail.Span[1][2].Capacity[1] = 88.0;
  ShearDetail.Span[1][2].DesignShear[1] = -12.34;
  const auto lines = WriteCodes({58});
  const auto charts = Charts(lines);
  ASSERT_EQ(charts.size(), 4u);
  const ChartRows& range = charts[1];
  const int v = ShearListVariant(1, GetShearCheckKind());
  for (int i = 0; i < ShearPosCount(v); ++i) {
    const int id = ShearPosAt(v, i);
    const auto& row = range[i + 3];
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(row[2 + k], id >= 20 ? Fixed("%.4f", StirrupRangeResult.Values[1][id - 20][k]) : "―――") << i;
  }
  const ChartRows& topCurve = charts[2];
  ASSERT_EQ(topCurve.size(), 6u);
  EXPECT_EQ(topCurve[0][0], "左隅角部からの");
  EXPECT_EQ(topCurve[4][0], "1.825");
  EXPECT_EQ(topCurve[4][1], "150.0");
  EXPECT_EQ(topCurve[4][2], "100.0");
  const ChartRows& wall = charts[3];
  ASSERT_EQ(wall.size(), 5u);
  EXPECT_EQ(wall[0][0], "下隅角部からの");
  EXPECT_EQ(wall[4][0], "2.500");
  EXPECT_EQ(wall[4][2], "-12.3");
  // One text block per table: the title opens the first, every further table its own.
  int begins = 0;
  for (const std::string& l : lines) begins += l.rfind("@Text_Begin;Paging=1;", 0) == 0;
  EXPECT_EQ(begins, 2);
  EXPECT_TRUE(Has(lines, "Caption=・頂版@l;"));
  EXPECT_TRUE(Has(lines, "Caption=・左側壁@l;"));
  EXPECT_TRUE(Has(lines, "Caption=ｂ：部材幅（1.000 m）@r;"));

  // No span with curves: the range table alone.
  ShearDetail = {};
  const auto charts2 = Charts(WriteCodes({58}));
  EXPECT_EQ(charts2.size(), 2u);
}

// A calculated box of each cell count, support and unit system: the printed shares and areas are
// the records', and each position's area grows with the spacing in one proportion
// (Aw = 1.15 S'h a / (sigma_s d)).
TEST_F(BoxStirrupChapter, CalculatedBoxesPrintTheirStirrupRecords) {
  for (int cells = 1; cells <= 3; ++cells)
    for (int support = 0; support <= 2; ++support)
      for (int units = 0; units <= 1; ++units) {
        const BoxCase c{cells, support, units};
        SCOPED_TRACE(CaseName(c));
        SetLoadedBox(c);
        StirrupCond.StirrupCalc = 1;
        StirrupCond.StirrupRange = 1;
        // Thin slabs so that the concrete alone does not carry the shear at the corners.
        DimBox.Dim[0] = DimBox.Dim[2] = 0.2;
        for (int k = 0; k < 4; ++k) LiveLoad[0].WheelP[k] *= 3.0;
        UpdateAxisSpans(DimBox, cells);
        if (!RunBox()) continue;
        const auto lines = WriteCodes({57, 58});
        ExpectNoBadNumbers(lines, CaseName(c));
        const auto charts = Charts(lines);
        ASSERT_GE(charts.size(), 2u);
        const ChartRows& t = charts[0];
        const int v = ShearListVariant(cells, GetShearCheckKind());
        const int f = 7;
        int withStirrups = 0;
        for (int i = 0; i < ShearPosCount(v); ++i) {
          const int id = ShearPosAt(v, i);
          const ShearBlock& b = ShearResult.Block[id >= 20 ? 1 : 0];
          const int s = id % 20;
          EXPECT_EQ(t[i + 3][2], Fixed("%.1f", b.ConcreteShare[s] + 1e-10 * (b.ConcreteShare[s] >= 0 ? 1 : -1)));
          EXPECT_EQ(t[i + 3][f], Fixed(units ? "%.3f" : "%.1f", b.StirrupArea[s][0] + 1e-10));
          if (b.StirrupArea[s][0] <= 0.0) continue;
          ++withStirrups;
          for (int k = 1; k < 4; ++k)
            EXPECT_NEAR(b.StirrupArea[s][k] / b.StirrupArea[s][0],
                        StirrupCond.StirrupPitch[k] / StirrupCond.StirrupPitch[0], 1e-9);
        }
        EXPECT_GT(withStirrups, 0) << "the box should need stirrups somewhere";
      }
}

}  // namespace
