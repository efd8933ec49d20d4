// The design-condition blocks of chapter 1 and the input-data listing.
#include "report/box/ConditionBlocks.h"

#include <cstdio>
#include <string>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "platform/core/NumberText.h"
#include "report/ReportDispatch.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

constexpr int kSubHeadingMargin = 6;

// Any nonzero UnitSystem maps to 1, so the paired format and unit tables are only ever indexed
// with 0 or 1.
int Units() { return DesignCond.UnitSystem != 0 ? 1 : 0; }

// printf without the nudge away from zero (the side-wall coefficients and temperatures are
// formatted this way).
std::string Direct(const char* format, double x) { return FormatReal(format, x); }

void Condition(CRleafFile& f, int indent, int stop1, int stop2, const std::string& symbol,
               const std::string& value, const std::string& description) {
  f.WriteColumns(indent, symbol, stop1, value, stop2, description);
}

void Choice(CRleafFile& f, int indent, int stop, const std::string& label,
            const std::string& text) {
  f.WriteColumns(indent, label, stop, text);
}

// Member m's name with the two-cell middle wall as "中  壁".
std::string MemberLabel(int m) {
  // For any other cell count, or any other member, m is passed to GetMemberName unchanged.
  return GetMemberName(DesignCond.CellCount == 2 && m == 4 ? 6 : m);
}

int MemberCountOfBox() {
  // The cell count is clamped to 1..3, giving 4 to 6 members: top slab, bottom slab, two side
  // walls and the middle walls. A count of 0 counts as one cell (4 members), and 5 counts as three
  // cells (6 members).
  const int cells = DesignCond.CellCount < 1 ? 1 : (DesignCond.CellCount > 3 ? 3 : DesignCond.CellCount);
  return cells + 3;
}

}  // namespace

void WriteAppliedStandard(CRleafFile& f, int indent, int /*stop1*/, int stop2, int* /*state*/) {
  const int standard = DesignCond.BodyStandard;
  // A standard outside 0..kDesignStandardCount-1 prints an empty choice. So does the user-defined
  // standard, which is found by comparing its string-table text rather than its index.
  std::string text = standard >= 0 && standard < kDesignStandardCount ? LoadStr(63200 + standard)
                                                                      : std::string();
  if (text == LoadStr(63200 + StandardUser)) text.clear();
  Choice(f, indent, stop2, "適用基準", text);
  if (DesignCond.SiloPressureOn == 1) f.WriteText(indent, "サイロ効果の影響を考慮した設計");
}

void WriteSideWallPressureCoefs(CRleafFile& f, int indent, int stop1, int stop2, int* /*state*/,
                                double left, double right) {
  // Only the input listing under Nexco appends the case-2 values Ko[2] and Ko[3] to the left and
  // right case-1 values. Nexco elsewhere prints the two cases as separate blocks.
  const bool listingBoth =
      DesignCond.BodyStandard == StandardNexco && ReportState.PartCode == kListingPartCode;
  const double values[2] = {left, right};
  const char* const symbols[2] = {"Ｋ @_{ol}", "Ｋ @_{or}"};
  const char* const texts[2] = {"左側壁用水平土圧係数", "右側壁用水平土圧係数"};
  for (int side = 0; side < 2; ++side) {
    std::string value = Direct("＝ %5.3lf", values[side]);
    if (listingBoth) value += CRleafFile::Fmt(" , %5.3lf", EarthPressure.Ko[2 + side]);
    Condition(f, indent, stop1, stop2, symbols[side], value, texts[side]);
  }
}

void WriteEarthPressureCoefs(CRleafFile& f, int indent, int stop1, int stop2, int* state) {
  Condition(f, indent, stop1, stop2, "α @_{  }", CRleafFile::Fmt("＝ %5.3lf", EarthPressure.VertCoef),
            "鉛直土圧係数");
  // With silo pressure, this prints Ka with its tan² formula and φ, then returns. Neither the Ko
  // lines nor the bearing φ line follow.
  if (DesignCond.SiloPressureOn == 1) {
    Condition(f, indent, stop1, stop2, "Ｋ@_{h }", "＝ tan@^{2}（４５－φ／２)", "");
    Condition(f, indent, stop1, stop2, "　 @_{  }", CRleafFile::Fmt("＝ %5.3lf", EarthPressure.Ka),
              "水平土圧係数");
    Condition(f, indent, stop1, stop2, "φ @_{  }",
              CRleafFile::Fmt("＝ %5.3lf（度）", EarthPressure.Phi), "土のせん断抵抗角");
    return;
  }
  // Outside the listing, Nexco gets two labelled blocks, Ko[0..1] as case 1 and Ko[2..3] as case
  // 2. Every other path prints Ko[0..1] once.
  if (DesignCond.BodyStandard == StandardNexco && ReportState.PartCode != kListingPartCode) {
    f.WriteText(kSubHeadingMargin, "ケース１");
    WriteSideWallPressureCoefs(f, indent, stop1, stop2, state, EarthPressure.Ko[0], EarthPressure.Ko[1]);
    f.WriteText(kSubHeadingMargin, "ケース２");
    WriteSideWallPressureCoefs(f, indent, stop1, stop2, state, EarthPressure.Ko[2], EarthPressure.Ko[3]);
  } else {
    WriteSideWallPressureCoefs(f, indent, stop1, stop2, state, EarthPressure.Ko[0], EarthPressure.Ko[1]);
  }
  // φ appears here only when BearingCheck is 2, and then with one decimal.
  if (DirectFound.BearingCheck == 2)
    Condition(f, indent, stop1, stop2, "φ @_{  }",
              CRleafFile::Fmt("＝ %5.1lf（度）", EarthPressure.Phi), "土のせん断抵抗角");
}

void WriteCoverDepths(CRleafFile& f, int indent, int stop1, int stop2, int* /*state*/,
                      bool showCover) {
  // showCover only controls the cover depth line. Pavement and fill thicknesses are always
  // written.
  if (showCover)
    Condition(f, indent, stop1, stop2, "ｈ @_{1 }",
              CRleafFile::Fmt("＝ %6.3lf（m）", EarthPressure.CoverDepth), "土かぶり厚さ");
  Condition(f, indent, stop1, stop2, "ｈ @_{p }",
            CRleafFile::Fmt("＝ %6.3lf（m）", EarthPressure.PavementThick), "舗装部厚さ");
  Condition(f, indent, stop1, stop2, "ｈ @_{s }",
            CRleafFile::Fmt("＝ %6.3lf（m）", EarthPressure.FillThick), "盛土部厚さ");
}

void WriteMaterialValues(CRleafFile& f, int indent, int stop1, int stop2, int* /*state*/) {
  const int u = Units();
  const char* stressFormat = ValueFormat62_72[u];
  const std::string stressUnit = CRleafFile::UnitStress(u, 0);
  const AllowStressRecord& a = AllowStress;
  f.WriteText(kSubHeadingMargin, "1 ）コンクリート");
  struct Row {
    const char* symbol;
    double value;
    const char* text;
  };
  const Row concrete[] = {
      {"σ @_{ck}", a.Sck, "設計基準強度"},
      {"σ @_{ca}", a.SigCa, "許容曲げ圧縮応力度（一般部）"},
      {"σ @_{ca}", a.SigCaHaunch, "許容曲げ圧縮応力度（ハンチ有り隅角部）"},
      {"σ @_{ca}", a.SigCaNoHaunch, "許容曲げ圧縮応力度（ハンチ無し隅角部）"},
      {"σ @_{ca}", a.SigCaAxial, "許容軸圧縮応力度"},
      {"τ @_{a }", a.TauA1, "許容せん断応力度（コンクリートのみで負担）"},
      {"τ @_{a }", a.TauA2, "許容せん断応力度（斜鉄筋と協同で負担）"},
  };
  for (const Row& row : concrete)
    Condition(f, indent, stop1, stop2, row.symbol, CRleafFile::Fmt(stressFormat, row.value) + stressUnit,
              row.text);
  const std::string modulusUnit = CRleafFile::UnitStress(u, 1);
  // When u is 1, the moduli get a ×10^5 or ×10^6 suffix. When u is 0, the plain format is used.
  // The stored value is printed unchanged either way.
  Condition(f, indent, stop1, stop2, "Ｅ @_{c }",
            CRleafFile::Fmt(u ? "＝ %7.2lf×10@^{5 }" : "＝ %6.2lf", a.Ec) + modulusUnit,
            "ヤング係数（コンクリート）");
  Condition(f, indent, stop1, stop2, "Ｅ @_{s }",
            CRleafFile::Fmt(u ? "＝ %7.2lf×10@^{6 }" : "＝ %6.2lf", a.Es) + modulusUnit,
            "ヤング係数（鉄筋）");
  Condition(f, indent, stop1, stop2, "ｎ @_{  }", CRleafFile::Fmt(ValueFormat51_61[u], a.N) + "@_{ }",
            "ヤング係数比");
  // The thermal expansion coefficient is listed only in the input-data listing part.
  if (ReportState.PartCode == kListingPartCode)
    Condition(f, indent, stop1, stop2, "α @_{c }", CRleafFile::Fmt("＝ %6.1lf×10@^{-6}", TempLoad.Alpha),
              "熱膨張係数");
  // The allowable bond stress is listed only when AnchorMethod is 2.
  if (optD.AnchorMethod == 2)
    Condition(f, indent, stop1, stop2, "τ @_{oa}", CRleafFile::Fmt("＝ %4.1lf", a.TauOa) + stressUnit,
              "許容付着応力度");
  f.WriteText(kSubHeadingMargin, "2 ）鉄筋");
  // PerMember 0 prints one set of three bar stresses for all members. Any other value prints a
  // chart with one row per member.
  if (a.PerMember == 0) {
    Condition(f, indent, stop1, stop2, "σ @_{sa}", CRleafFile::Fmt(stressFormat, a.SigSa) + stressUnit,
              "許容曲げ引張応力度");
    Condition(f, indent, stop1, stop2, "σ @_{sa}", CRleafFile::Fmt(stressFormat, a.SigSaLap) + stressUnit,
              "許容曲げ引張応力度（重ね継手・定着用）");
    Condition(f, indent, stop1, stop2, "σ @_{sa}", CRleafFile::Fmt(stressFormat, a.SigSaComp) + stressUnit,
              "許容圧縮応力度");
  } else {
    f.WriteText(indent, "許容応力度");
    const int members = MemberCountOfBox();
    // The chart has a header row, a unit row, then one row per member, so three cells give 6
    // members and 8 rows.
    const int rows = members + 2;
    f.InitChart({12, 14, 14, 14}, rows);
    const char* const header[4] = {"部材", "引張 一般用", "引張 定着長用", "圧縮"};
    for (int c = 0; c < 4; ++c) f.SetCell(c, 0, header[c], AlignCenter);
    // Column 0 of the unit row stays empty, since the member column has no unit.
    for (int c = 1; c < 4; ++c) f.SetCell(c, 1, stressUnit, AlignCenter);
    const char* const names[6] = {"頂版", "底版", "左側壁", "右側壁", "左中壁", "右中壁"};
    for (int m = 0; m < members; ++m) {
      const int row = 2 + m;
      // The two-cell middle wall gets its own text here, as in MemberLabel, instead of the
      // left-wall name of index 4.
      f.SetCell(0, row, DesignCond.CellCount == 2 && m == 4 ? "中壁" : names[m], AlignCenter);
      f.SetCell(1, row, CRleafFile::Fmt("%7.2lf", a.SigSaM[m]), AlignRight);
      f.SetCell(2, row, CRleafFile::Fmt("%7.2lf", a.SigSaLapM[m]), AlignRight);
      f.SetCell(3, row, CRleafFile::Fmt("%7.2lf", a.SigSaCompM[m]), AlignRight);
    }
    // Vertical rules go at borders 1..3 between the four columns. Horizontal rules start at border
    // 2 and run to rows-1.
    for (int border = 1; border <= 3; ++border) f.SetVerticalRules(border, -1, -1, 1);
    for (int border = 2; border < rows; ++border) f.SetHorizontalRules(border, -1, -1, 1);
    f.WriteChart(indent);
    f.BlankLines(1);
  }
  Condition(f, indent, stop1, stop2, "σ @_{y }", CRleafFile::Fmt(stressFormat, a.SigSy) + stressUnit,
            "降伏点強度");
}

void WriteUnitWeights(CRleafFile& f, int indent, int stop1, int stop2, int* /*state*/) {
  const int u = Units();
  const char* const symbols[5] = {"γ @_{p }", "γ @_{s }", "γ'@_{s }", "γ @_{c }", "γ @_{w }"};
  const char* const texts[5] = {"舗装", "土（地下水位以上）", "土（地下水位以下）", "鉄筋コンクリート",
                                "水"};
  // The Gamma order is pavement, soil above water, soil below water, reinforced concrete, then
  // water. BoxSection33 relies on index 4 being water.
  for (int k = 0; k < 5; ++k)
    Condition(f, indent, stop1, stop2, symbols[k],
              CRleafFile::Fmt(ValueFormat52_42[u], MatUnitWeight.Gamma[k]) + CRleafFile::UnitWeight(u, 0),
              texts[k]);
}

void WriteSurcharges(CRleafFile& f, int indent, int stop1, int stop2, int* /*state*/) {
  const int u = Units();
  const char* const symbols[3] = {"Ｑ @_{s }", "Ｑ @_{q }", "Ｑ @_{x }"};
  const char* const texts[3] = {"雪による荷重", "群集による荷重", "その他の上載荷重"};
  // The Surcharge order is snow, crowd, then other surcharge, matching the labels above.
  for (int k = 0; k < 3; ++k)
    Condition(f, indent, stop1, stop2, symbols[k],
              CRleafFile::Fmt(ValueFormat63_53[u], EarthPressure.Surcharge[k]) +
                  CRleafFile::UnitPressure(u, 0),
              texts[k]);
}

void WriteForceCalcConditions(CRleafFile& f, int indent, int stop, int* /*state*/) {
  const char* const widthTexts[2] = {"軸線間幅で考慮", "ボックス全幅で考慮"};
  Choice(f, indent, stop, "剛域", DesignCond.RigidZone != 0 ? "考慮する" : "考慮しない");
  Choice(f, indent, stop, "頂版・底版自重の考え方",
         optD.SlabSelfWeight == 1 ? "部材厚のみ" : "ハンチ部を含める");
  // The off-axis self-weight choice is printed only when SlabSelfWeight is 1, meaning member
  // thickness only.
  if (optD.SlabSelfWeight == 1)
    Choice(f, indent, stop, "軸線外の自重",
           optD.OffAxisWeight != 0 ? "節点集中荷重として考慮する" : "考慮しない");
  // Each flag maps to index 0 or 1. VertEarthWidth and BuoyancyWidth count only 1 as full width,
  // while SlabReactionWidth counts any nonzero value.
  Choice(f, indent, stop, "鉛直土圧", widthTexts[optD.VertEarthWidth == 1 ? 1 : 0]);
  Choice(f, indent, stop, "浮力", widthTexts[optD.BuoyancyWidth == 1 ? 1 : 0]);
  Choice(f, indent, stop, "底版反力", widthTexts[optD.SlabReactionWidth != 0 ? 1 : 0]);
  Choice(f, indent, stop, "軸線外に作用する分布荷重",
         optD.OffAxisAsNodal != 0 ? "節点集中荷重として考慮する" : "節点集中荷重として考慮しない");
  std::string ratio;
  // A mode of 0 or below gives 1/2 and mode 1 gives 1/3. A higher mode prints the stored
  // CornerRatio, so 0.25 prints as 0.250.
  if (optD.CornerRatioMode <= 0)
    ratio = "１／２";
  else if (optD.CornerRatioMode == 1)
    ratio = "１／３";
  else
    ratio = CRleafFile::Fmt("%5.3lf", optD.CornerRatio);
  Choice(f, indent, stop, "隅角部に対する鉄筋量比", ratio);
}

void WriteShearCheckConditions(CRleafFile& f, int indent, int stop, int* /*state*/) {
  const char* const positions[4] = {"隅角部節点", "２ｄ位置", "ｈ／２位置", "任意位置"};
  std::string chosen;
  // Every position switched on is joined with "、" in table order, so switches 1,0,1,0 give
  // 隅角部節点、ｈ／２位置. With none switched on, the text is empty.
  for (int k = 0; k < 4; ++k) {
    if (cndC.swShearPos[k] == 0) continue;
    if (!chosen.empty()) chosen += "、";
    chosen += positions[k];
  }
  Choice(f, indent, stop, "照査位置", chosen);
  // The methods with diagonal bars take two lines: on one they would run past the text
  // width.
  const char* const methods[3] = {"コンクリートのみでせん断力を負担する",
                                  "斜引張鉄筋と協同してせん断力を負担する", "斜引張鉄筋と協同してせん断力を負担する"};
  const char* const methodNotes[3] = {"", "(τa1に補正係数を用いる)", "(τa1のみ)"};
  // A method outside 0..2 falls back to 0. Methods 1 and 2 share the main text and are told apart
  // only by the note on a second line with an empty label.
  const int method = cndC.ShearMethod >= 0 && cndC.ShearMethod < 3 ? cndC.ShearMethod : 0;
  Choice(f, indent, stop, "設計法", methods[method]);
  if (methodNotes[method][0] != '\0') Choice(f, indent, stop, "", methodNotes[method]);
  Choice(f, indent, stop, "部材端の有効高",
         cndC.ShearHaunch != 0 ? "ハンチの影響を考慮する" : "ハンチの影響を考慮しない");
  // The two-layer bar depth choice appears only when BarTableFlag is nonzero.
  if (ReportState.BarTableFlag != 0)
    Choice(f, indent, stop, "２段鉄筋の有効高", cndC.ShearDepth2 == 1 ? "重心位置" : "最縁部");
}

void WriteBendingCheckConditions(CRleafFile& f, int indent, int stop, int* /*state*/) {
  const char* const types[3] = {"部材端", "ハンチ＋対角線", "任意位置"};
  // A position type outside 0..2 falls back to member end (index 0).
  const int type = cndC.BendPosType >= 0 && cndC.BendPosType < 3 ? cndC.BendPosType : 0;
  Choice(f, indent, stop, "照査位置", types[type]);
  // The stresses of a fully compressed section always take the bars into its centroid,
  // whatever the stored switch says.
  Choice(f, indent, stop, "全断面圧縮", "図心に鉄筋断面積考慮する");
  Choice(f, indent, stop, "部材端の有効高",
         cndC.BendHaunch != 0 ? "ハンチの影響を考慮する" : "ハンチの影響を考慮しない");
  if (ReportState.BarTableFlag != 0)
    Choice(f, indent, stop, "２段鉄筋の有効高", cndC.BendDepth2 == 1 ? "重心位置" : "最縁部");
}

void WriteTemperatureTable(CRleafFile& f, int indent, int* /*state*/, int column) {
  // The three header lines grow together by one column for each temperature case in use, then by
  // the shrinkage column, so headers and member rows keep equal widths.
  std::string header1 = "部材　";
  std::string header2 = "    　";
  std::string header3 = "―――";
  bool caseColumn[2] = {false, false};
  const char* const caseNames[2] = {"ケース１", "ケース２"};
  for (int c = 0; c < 2; ++c) {
    // A case column appears only when unit load 4 or 5 is in use. caseColumn remembers the choice,
    // so every member row prints the same columns as the header.
    if (IsUnitLoadUsed(4 + c) == 0) continue;
    caseColumn[c] = true;
    header1 += std::string("　　") + caseNames[c];
    header2 += "　　  (℃)　";
    header3 += "――――――";
  }
  header1 += "　　乾燥収縮";
  header2 += "　　  (℃)　";
  header3 += "――――――";
  for (const std::string* line : {&header1, &header2, &header3}) f.WriteColumns(indent, "", column, *line);
  for (int m = 0; m < MemberCountOfBox(); ++m) {
    char name[64];
    // snprintf pads the member name to at least six bytes. The 64-byte buffer cuts off any longer
    // name.
    std::snprintf(name, sizeof name, "%6s", MemberLabel(m).c_str());
    std::string row = name;
    for (int c = 0; c < 2; ++c)
      if (caseColumn[c]) row += Direct("  %10.1lf", TempLoad.TempChange[c][m]);
    row += Direct("  %10.1lf", TempLoad.Shrinkage[m]);
    f.WriteColumns(indent, "", column, row);
  }
}

}  // namespace vek
