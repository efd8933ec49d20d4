// Chapter 1 of the box report: the design conditions as entered, each group under its level-2
// heading (CRleafFile::BeginGroup): a group stays on one page where it fits and carries its
// heading on where it does not.
#include <string>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/ConditionBlocks.h"
#include "report/box/LabelTables.h"
#include "report/box/RebarCoverTables.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/SiloUpliftFigures.h"

namespace vek {

namespace {

// Writes the design-conditions chapter as four section routines, BoxSection1 to BoxSection4, each
// called with a ReportSectionCall. Every routine reads the global input records (DesignCond,
// WaterLevel, ApproachSlab, DirectFound, SupportSpring, SiloPressure, cndC) and opens each group
// with BeginGroup. Each table follows the same order: InitChart, then SetCell, then rules, then
// WriteChart. Each routine closes its chapter text with EndText. Units turns the unit system into
// index 0 or 1 for the unit-text tables, and Cells clamps the cell count so every table and figure
// sees 1 to 3 cells.
int Units() { return DesignCond.UnitSystem != 0 ? 1 : 0; }

// The stored cell count is clamped into 1..3, so 0 gives 1 and 5 gives 3; FullWidthNumeral[cells -
// 1] and the row counts below rely on this range.
int Cells() {
  return DesignCond.CellCount < 1 ? 1 : (DesignCond.CellCount > 3 ? 3 : DesignCond.CellCount);
}

// The per-member table of chapter 1: header text, then one row per member with the text
// chosen by choose(member).
template <typename Choose>
void WriteMemberChoiceTable(CRleafFile& f, int margin, const char* header, Choose choose) {
  // There is one row per member, cell count + 3, so a two-cell box gets 5 member rows under the
  // header row.
  const int members = Cells() + 3;
  f.InitChart({8, 10}, members + 1);
  f.SetCell(1, 0, header, AlignCenter);
  for (int m = 0; m < members; ++m) {
    // In a two-cell box the fifth row (m == 4) takes member name 6 rather than 4; the other file's
    // MarkedPositionLines uses the same mapping.
    f.SetCell(0, 1 + m, GetMemberName(Cells() == 2 && m == 4 ? 6 : m), AlignCenter);
    f.SetCell(1, 1 + m, choose(m), AlignCenter);
  }
  f.SetVerticalRules(1, -1, -1, 1);
  for (int row = 1; row <= members; ++row) f.SetHorizontalRules(row, -1, -1, 1);
  f.WriteChart(margin);
  f.BlankLines(1);
}

// Whether the bending stresses of member m take the axial force, as the design forces do.
bool AxialForceConsidered(int m) {
  // AxialMode 1 drops the axial force for all members, 2 takes each member's swAxial switch, and
  // any other value keeps it for every member.
  if (cndC.AxialMode == 1) return false;
  if (cndC.AxialMode == 2) return cndC.swAxial[m] != 0;
  return true;
}

void WriteInnerWaterTable(CRleafFile& f, int margin) {
  const int cells = Cells();
  // Row 0 holds the header spanning the three case columns, row 1 the case labels, and the rows
  // from 2 on one cell each, hence cells + 2 rows.
  f.InitChart({8, 10, 10, 10}, cells + 2);
  f.SetCell(1, 0, "内水位高さ（m）", AlignCenter, 3, -1);
  for (int c = 0; c < 3; ++c)
    f.SetCell(1 + c, 1, std::string("Case") + FullWidthNumeral[c], AlignCenter);
  for (int i = 0; i < cells; ++i) {
    const int row = 2 + i;
    f.SetCell(0, row, std::string(FullWidthNumeral[i]) + "連目", AlignCenter);
    for (int c = 0; c < 3; ++c) {
      const double level = WaterLevel.InnerWater[c][i];
      // A level that IsNonZero rejects prints as dashes, so an unset case shows no 0.000.
      if (IsNonZero(level))
        f.SetCell(1 + c, row, CRleafFile::Fmt("%.3lf", level), AlignRight);
      else
        f.SetCell(1 + c, row, "―――", AlignCenter);
    }
  }
  f.SetVerticalRules(1, -1, -1, 1);
  // The inner column rules start at row 1, so the header cell spanning columns 1 to 3 stays
  // unbroken.
  f.SetVerticalRules(2, 1, -1, 1);
  f.SetVerticalRules(3, 1, -1, 1);
  f.SetHorizontalRules(1, 1, -1, 1);
  for (int row = 2; row < cells + 2; ++row) f.SetHorizontalRules(row, -1, -1, 1);
  f.WriteChart(margin);
  f.BlankLines(1);
}

// Only kinds 0 to 2 have a name, and any other stored value prints as dashes.
const char* LiveLoadKindName(int kind) {
  switch (kind) {
    case 0: return "考慮しない";
    case 1: return "A活荷重";
    case 2: return "B活荷重";
    default: return "―――";
  }
}

void WriteApproachSlabBlock(CRleafFile& f, int margin) {
  const int u = Units();
  f.BlankLines(1);
  f.BeginGroup(2, "踏掛版");
  f.BlankLines(1);
  // The chart has four columns (item, unit, left slab, right slab) and four rows (header, live
  // load, impact factor, surcharge).
  f.InitChart({10, 10, 12, 12}, 4);
  f.SetCell(1, 0, "単位", AlignCenter);
  f.SetCell(2, 0, "左側踏掛版", AlignCenter);
  f.SetCell(3, 0, "右側踏掛版", AlignCenter);
  f.SetCell(0, 1, "活荷重", AlignCenter);
  f.SetCell(0, 2, "衝撃係数", AlignCenter);
  f.SetCell(0, 3, "上載荷重", AlignCenter);
  f.SetCell(1, 1, "---", AlignCenter);
  f.SetCell(1, 2, "---", AlignCenter);
  f.SetCell(1, 3, u ? "tf/m@^{2}" : "kN/m@^{2}", AlignCenter);
  for (int s = 0; s < kApproachSlabSides; ++s) {
    const ApproachSlabRecord& slab = ApproachSlab[s];
    // A side whose Present is not 1 gets "---" in all three rows, so its stored values are never
    // printed.
    if (slab.Present == 1) {
      f.SetCell(2 + s, 1, LiveLoadKindName(slab.LiveKind), AlignCenter);
      f.SetCell(2 + s, 2, CRleafFile::Fmt("%.3lf", slab.Impact), AlignCenter);
      f.SetCell(2 + s, 3, CRleafFile::Fmt("%.3lf", slab.Surcharge), AlignCenter);
    } else {
      for (int row = 1; row <= 3; ++row) f.SetCell(2 + s, row, "---", AlignCenter);
    }
  }
  for (int k = 1; k <= 3; ++k) {
    f.SetHorizontalRules(k, -1, -1, 1);
    f.SetVerticalRules(k, -1, -1, 1);
  }
  f.WriteChart(margin);
  f.BlankLines(1);
  // The allowable stresses of the slab that is designed: the left slab's, or the right
  // slab's when only the right slab exists.
  const ApproachSlabRecord& slab =
      ApproachSlab[0].Present != 1 && ApproachSlab[1].Present == 1 ? ApproachSlab[1] : ApproachSlab[0];
  const std::string unit = CRleafFile::UnitStress(u);
  f.WriteText(margin, "σ@_{ca} ＝ " + CRleafFile::Fmt("%10.2lf", slab.SigCa) + unit +
                          "　　コンクリート許容曲げ圧縮応力度");
  f.WriteText(margin, "σ@_{sa} ＝ " + CRleafFile::Fmt("%9.1lf", slab.SigSa) + " " + unit +
                          "　　鉄筋許容引張応力度");
  f.BlankLines(1);
}

void WriteBearingBlock(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c2 = call.Col2;
  const int c3 = call.Col3;
  const int u = Units();
  const DirectFoundRecord& d = DirectFound;
  f.BeginGroup(2, "鉛直支持力");
  const std::string weight = CRleafFile::UnitWeight(u);
  // BearingCheck 1 prints the entered allowable bearing capacity Qa, 2 prints the static-formula
  // inputs, and any other value prints only that the check is not made.
  switch (d.BearingCheck) {
    case 1:
      f.WriteColumns(m, "支持力の検討", c3, "許容鉛直支持力を入力する");
      f.WriteColumns(m, "Ｑ@_{a}", c2, CRleafFile::Fmt("＝ %7.1lf", d.Qa) + UnitPairLineLoad[u], c3,
                     "許容鉛直支持力");
      break;
    case 2:
      f.WriteColumns(m, "支持力の検討", c3, "許容鉛直支持力を静力学公式より算出する");
      f.WriteColumns(m, "ｎ@_{   }", c2, CRleafFile::Fmt("＝ %7.1lf", d.SafetyN), c3, "安全率");
      f.WriteColumns(m, "Ｄ@_{f}'@_{  }", c2, CRleafFile::Fmt("＝ %9.3lf", d.DfPrime) + " (m)", c3,
                     "根入れ深さ");
      f.WriteColumns(m, "ｃ@_{   }", c2,
                     CRleafFile::Fmt("＝ %8.2lf", d.Cohesion) + " " + CRleafFile::UnitPressure(u), c3,
                     "支持地盤の粘着力");
      f.WriteColumns(m, "Ｇ@_{t  }", c2, CRleafFile::Fmt("＝ %8.2lf", d.GammaT) + weight, c3,
                     "支持地盤の単位体積重量（湿潤）");
      f.WriteColumns(m, "Ｇ@_{sat}", c2, CRleafFile::Fmt("＝ %8.2lf", d.GammaSat) + weight, c3,
                     "支持地盤の単位体積重量（飽和）");
      // The effective embedment depth and the two embedment-soil weights appear only when InputDf
      // is 1.
      if (d.InputDf == 1) {
        f.WriteColumns(m, "Ｄ@_{f  }", c2, CRleafFile::Fmt("＝ %9.3lf", d.Df) + " (m)", c3,
                       "基礎の有効根入れ深さ");
        f.WriteColumns(m, "γ@_{2  }", c2, CRleafFile::Fmt("＝ %8.2lf", d.Gamma2Dry) + weight, c3,
                       "根入れ地盤の単位体積重量（外水位なし）");
        f.WriteColumns(m, "γ@_{2  }", c2, CRleafFile::Fmt("＝ %8.2lf", d.Gamma2Wet) + weight, c3,
                       "根入れ地盤の単位体積重量（外水位あり）");
      }
      break;
    default:
      f.WriteColumns(m, "支持力の検討", c3, "検討しない");
      break;
  }
  f.BlankLines(1);
}

// Prints one ground spring constant Kv per cell from SupportSpring.GroundKv, under a header row
// and a unit row, at the fixed margin 10 rather than the caller's margin.
void WriteSpringTable(CRleafFile& f) {
  const int u = Units();
  const int cells = Cells();
  f.WriteText(10, "バネ定数");
  f.InitChart({9, 12}, cells + 2);
  f.SetCell(0, 0, "支間番号", AlignCenter);
  f.SetCell(1, 0, "Ｋ", AlignCenter);
  f.SetCell(1, 1, UnitPairPressure[u], AlignCenter);
  for (int i = 0; i < cells; ++i) {
    f.SetCell(0, 2 + i, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
    f.SetCell(1, 2 + i, CRleafFile::Fmt("%.1lf", SupportSpring.GroundKv[i]), AlignRight);
  }
  f.SetVerticalRules(1, -1, -1, 1);
  f.SetHorizontalRules(2, -1, -1, 1);
  f.WriteChart(10);
  f.BlankLines(1);
}

void WritePileSpringTable(CRleafFile& f) {
  const int u = Units();
  // The pile count is clamped into 0..kMaxPiles before it sizes the chart and indexes PileX,
  // PileKv and PileKh.
  const int count = SupportSpring.PileCount < 0 ? 0
                    : (SupportSpring.PileCount > kMaxPiles ? kMaxPiles : SupportSpring.PileCount);
  f.WriteText(10, "支点バネ定数");
  // Rows 0 to 2 hold the split headers and units and each pile follows from row 3, so count + 3
  // rows fit exactly.
  f.InitChart({4, 14, 12, 12}, count + 3);
  f.SetCell(0, 1, "Ｎ@_{o }", AlignCenter);
  f.SetCell(1, 0, "ボックス左側", AlignCenter);
  f.SetCell(1, 1, "からの距離", AlignCenter);
  f.SetCell(1, 2, "（m）", AlignCenter);
  f.SetCell(2, 0, "Ｋ@_{v }", AlignCenter);
  f.SetCell(2, 2, UnitPairLineLoad[u], AlignCenter);
  f.SetCell(3, 0, "Ｋ@_{h }", AlignCenter);
  f.SetCell(3, 2, UnitPairLineLoad[u], AlignCenter);
  for (int k = 0; k < count; ++k) {
    const int row = 3 + k;
    f.SetCell(0, row, CRleafFile::FmtInt("%2d", k + 1), AlignCenter);
    f.SetCell(1, row, CRleafFile::Fmt("%.3lf", SupportSpring.PileX[k]), AlignRight);
    f.SetCell(2, row, CRleafFile::Fmt("%.1lf", SupportSpring.PileKv[k]), AlignRight);
    f.SetCell(3, row, CRleafFile::Fmt("%.1lf", SupportSpring.PileKh[k]), AlignRight);
  }
  for (int k = 1; k <= 3; ++k) f.SetVerticalRules(k, -1, -1, 1);
  f.SetHorizontalRules(3, -1, -1, 1);
  f.WriteChart(10);
  f.BlankLines(1);
}

const char* SiloSidesText() {
  // On[0] is taken as the left side and On[1] as the right side, and the four combinations map to
  // four texts.
  const bool left = SiloPressure.On[0] != 0;
  const bool right = SiloPressure.On[1] != 0;
  if (left && right) return "両側共考慮する";
  if (left) return "左側のみ考慮する";
  if (right) return "右側のみ考慮する";
  return "両側共考慮しない";
}

}  // namespace

void BoxSection1(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  WriteChapterHeading(f, call.State, 1);
  using Block = void (*)(CRleafFile&, int, int, int, int*);
  struct Item {
    const char* title;
    Block block;
  };
  // The groups are written in this array order, and every block receives the margin, Col2, Col3
  // and the report state.
  const Item items[] = {
      {"適用基準", WriteAppliedStandard},
      {"土圧係数", WriteEarthPressureCoefs},
      {"土かぶり", [](CRleafFile& w, int i, int s1, int s2, int* st) { WriteCoverDepths(w, i, s1, s2, st); }},
      {"材料の基準値", WriteMaterialValues},
      {"材料の単位体積重量", WriteUnitWeights},
      {"上載荷重", WriteSurcharges},
  };
  for (std::size_t k = 0; k < std::size(items); ++k) {
    f.BeginGroup(2, items[k].title);
    items[k].block(f, m, call.Col2, call.Col3, call.State);
    // Blank lines go only between groups, so none is left before EndText.
    if (k + 1 < std::size(items)) f.BlankLines(1);
  }
  f.EndText();
}

void BoxSection2(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  f.BeginGroup(2, "水位");
  f.WriteText(6, "1 ）外水位（底版下面からの高さ）");
  f.WriteEquation(m, "Ｗ_{h} " + CRleafFile::Fmt("＝ %6.3lf（m）", WaterLevel.WaterOutHeight));
  f.BlankLines(1);
  f.WriteText(6, "２）内水位（底版上面からの高さ）");
  f.BlankLines(1);
  WriteInnerWaterTable(f, m);

  f.BeginGroup(2, "鉄筋かぶり");
  if (RebarArrange.ClearCover == 1) f.WriteText(m, "かぶりを純かぶりとみなして曲げ応力度の照査を行う");
  f.BlankLines(1);
  // A nonzero BarTableFlag selects the two-layer cover table.
  if (ReportState.BarTableFlag != 0)
    WriteRebarCoverTable2Layers(f, m);
  else
    WriteRebarCoverTable(f, m);

  f.BeginGroup(2, "曲げ応力度の軸力の考え方");
  f.BlankLines(1);
  WriteMemberChoiceTable(f, m, "軸力考慮",
                         [](int member) { return AxialForceConsidered(member) ? "する" : "しない"; });
  f.BeginGroup(2, "複鉄筋時の応力度の計算方法");
  f.BlankLines(1);
  // A swFukuTekkin value of 0 prints the double-reinforcement method, and any other value prints
  // single reinforcement.
  WriteMemberChoiceTable(f, m, "計算方法",
                         [](int member) { return cndC.swFukuTekkin[member] == 0 ? "複鉄筋" : "単鉄筋"; });
  f.EndText();
}

void BoxSection3(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c3 = call.Col3;
  // The approach-slab block is written only when approach slabs are on, and the bearing block only
  // for support type 0.
  if (DesignCond.ApproachSlabOn == 1) WriteApproachSlabBlock(f, m);
  if (DesignCond.SupportType == 0) WriteBearingBlock(call);

  f.BeginGroup(2, "計算条件");
  WriteForceCalcConditions(f, m, c3, call.State);
  // WheelLevel 1 selects the next string after 63052, and any other value selects 63052 itself.
  f.WriteColumns(m, "活荷重分布作用位置", c3, LoadStr(63052 + (optD.WheelLevel == 1 ? 1 : 0)));
  f.WriteColumns(m, "温度荷重・乾燥収縮");
  WriteTemperatureTable(f, 10, call.State, c3);
  f.WriteColumns(m, "曲げ応力度");
  WriteBendingCheckConditions(f, 10, c3, call.State);
  f.WriteColumns(m, "せん断応力度");
  WriteShearCheckConditions(f, 10, c3, call.State);
  if (DesignCond.MinRebarCheck == 1)
    f.WriteColumns(m, "最小鉄筋量の照査方法", c3, "道路橋示方書Ⅳ（平成14年3月）に従う");
  else if (DesignCond.MinRebarCheck == 2)
    f.WriteColumns(m, "最小鉄筋量の照査方法", c3, "コンクリート標準示方書（2002年）に従う");
  // A support type outside 0..2 falls back to 0 before it offsets the string number, so LoadStr
  // gets only 63020 to 63022.
  const int support = DesignCond.SupportType >= 0 && DesignCond.SupportType <= 2 ? DesignCond.SupportType : 0;
  f.WriteColumns(m, "基礎形式", c3, LoadStr(63020 + support));
  // Support type 1 adds the ground spring table and type 2 the pile spring table, and type 0 gets
  // neither.
  if (DesignCond.SupportType == 1) WriteSpringTable(f);
  if (DesignCond.SupportType == 2) WritePileSpringTable(f);
  if (DesignCond.SiloPressureOn == 1) f.WriteColumns(m, "サイロ効果の影響", c3, SiloSidesText());
  // Only UpliftCheck 1 or 2 prints a method line, naming the form that the uplift chapter follows.
  if (DesignCond.UpliftCheck == 1 || DesignCond.UpliftCheck == 2)
    f.WriteColumns(m, "浮き上がりの検討方法", c3,
                   std::string(DesignCond.UpliftCheck == 1 ? "水路工" : "共同溝") + "に従う");
  if (DesignCond.ApproachSlabOn == 1) {
    f.WriteText(m, "側圧開始位置");
    const char* const sides[2] = {"左側", "右側"};
    // One line is written per approach-slab side, giving where its side pressure starts: 1 means
    // the slab's lower face, and any other value means the ground surface.
    for (int s = 0; s < kApproachSlabSides; ++s)
      f.WriteColumns(m, "", call.Col2, sides[s], c3,
                     ApproachSlab[s].SidePressFrom == 1 ? "踏掛版下面" : "地表面");
  }
  f.EndText();
}

void BoxSection4(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int cells = Cells();
  f.BeginGroup(2, "ＢＯＸ形状");
  f.WriteText(m, std::string(FullWidthNumeral[cells - 1]) + "連ボックス");
  // The inner widths are listed as Dim[3] plus Dim[3 + i] for each further cell; a three-cell box
  // prints Dim[3]＋Dim[4]＋Dim[5].
  std::string widths = "内空幅            " + CRleafFile::Fmt("%6.3lf", DimBox.Dim[3]);
  for (int i = 1; i < cells; ++i) widths += "＋" + CRleafFile::Fmt("%5.3lf", DimBox.Dim[3 + i]);
  f.WriteText(m, widths + "（m）");
  f.WriteText(m, CRleafFile::Fmt("内空高さ          %6.3lf（m）", DimBox.Dim[1]));
  f.WriteText(80, "（mm）");
  const std::string folder = f.GetOutputFolder();
  const double noSlabs[10] = {};
  // The shape figure gets a zero-filled slab array and the cover scaling plus 1, while the
  // approach-slab figure below passes real slab dimensions and 0.
  WriteBoxShapeDxf(folder, "box1.dxf", DimBox, noSlabs, GetCoverScaling() + 1);
  f.WriteGraphic("box1.dxf", 20, 8, 6);
  // The silo figure takes precedence, so with silo pressure on the approach-slab figure is not
  // drawn even when slabs are on.
  if (DesignCond.SiloPressureOn == 1) {
    f.BlankLines(2);
    f.BeginGroup(2, "サイロ形状");
    f.WriteText(80, "（mm）");
    const SiloPressureRecord& s = SiloPressure;
    // The array is ordered bottom width, top width and trench height for side 0, then the same
    // three for side 1, then the two slopes.
    const double silo[8] = {s.BottomWidth[0], s.TopWidth[0], s.TrenchHeight[0],
                            s.BottomWidth[1], s.TopWidth[1], s.TrenchHeight[1],
                            s.Slope[0],       s.Slope[1]};
    WriteSiloShapeDxf(folder, "boxSilo.dxf", DimBox, silo, WaterLevel.WaterOutHeight);
    f.WriteGraphic("boxSilo.dxf", 20, 8, 6);
  } else if (DesignCond.ApproachSlabOn == 1) {
    f.BlankLines(2);
    f.BeginGroup(2, "踏掛版形状");
    f.WriteText(80, "（mm）");
    double slabs[10];
    CopyApproachSlabDims(slabs, ApproachSlab[0], ApproachSlab[1]);
    WriteBoxShapeDxf(folder, "boxFumi.dxf", DimBox, slabs, 0);
    f.WriteGraphic("boxFumi.dxf", 20, 8, 6);
  }
  f.EndText();
}

}  // namespace vek
