// The design record sheet: three landscape charts of conditions and dimensions, then the
// member-stress pages, one chart of 32 rows each.
#include "report/other/RecordSheetReport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calc/design/BearingCheck.h"
#include "calc/design/ShearCheck.h"
#include "calc/wing/WingResults.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarTable.h"
#include "model/RecordSheet.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "report/ReportDispatch.h"
#include "report/ReportRun.h"
#include "report/ReportSections.h"
#include "report/figures/BoxShapeFigures.h"

namespace vek {

namespace {

// Opens a strike-out span in the report markup; Struck closes it with " }". In each choice the
// selected option stays plain and every other option is struck, so the reader sees which one
// applies.
constexpr const char* kStrike1 = "{@StrikeOut=single; ";
// Indexed by wing number n: left mouth left side, left mouth right side, right mouth left side,
// right mouth right side. This is the order RecordSheetAsymmetric relies on when it pairs wings
// 2·mouth and 2·mouth+1.
const char* const kWingPositionNames[4] = {"左口左側", "左口右側", "右口左側", "右口右側"};
// Full-width page digits indexed by the digit itself, with index 0 left empty. ThreeCellsPage
// reads entry page+3, so its pages 0..3 print as sheets ３ to ６.
const char* const kPageNumbers[10] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Any nonzero UnitSystem selects the conventional units (tf, tf･m, kgf/cm²) in the unit helpers of
// the stress pages.
bool Conventional() { return DesignCond.UnitSystem != 0; }
// Clamped so that an out-of-range cell count prints as one or three cells. This also keeps lookups
// by cells-1, such as kEnds, inside their tables.
int Cells() { return std::clamp(DesignCond.CellCount, 1, 3); }

// printf without the nudge: the record-sheet texts as entered.
template <typename... Args>
std::string Text(const char* format, Args... args) {
  // snprintf stops at 255 bytes and always writes the terminator, so an overlong text is cut
  // rather than overrunning the buffer.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A struck-through option: "{@StrikeOut=single; " + word + "}".
std::string Struck(const char* word) { return std::string(kStrike1) + word + " }"; }

// A user's text of a fixed record buffer, made safe for the markup.
template <std::size_t N>
std::string User(const char (&field)[N]) {
  // strnlen stops at the end of the buffer, so a field filled to its last byte with no terminator
  // still ends there. The text then goes through UserText before it reaches the markup.
  return CRleafFile::UserText(std::string_view(field, strnlen(field, N)));
}

// The page heading of the sheet: the title one and four fifths as wide at margin 30.  With
// chartToo the chart style takes the wide style during the heading and the text style after it.
void PageHeading(CRleafFile& W, const std::string& title, bool chartToo) {
  // SwapStyle returns the style it replaces. The text style is kept in text and put back after the
  // title. The chart swap discards its return value and is restored with that same text style.
  const CFontStyle wide("", 0.0, 1.8);
  const CFontStyle text = W.SwapStyle(StyleText, wide);
  if (chartToo) W.SwapStyle(StyleChart, wide);
  W.BlankLines(1);
  W.WriteText(30, title);
  W.SwapStyle(StyleText, text);
  if (chartToo) W.SwapStyle(StyleChart, text);
  W.BlankLines(1);
}

// Rules, ranges inclusive: vertical rule left of column c over rows r0..r1; horizontal rule
// above row r over columns c0..c1 (-1: to the last column).
void VRule(CRleafFile& W, int c, int r0, int r1) { W.SetVerticalRules(c, r0, r1 + 1, 1); }
// GetChartColumns is used as an exclusive end, so c1 < 0 draws the rule through the last column.
void HRule(CRleafFile& W, int r, int c0, int c1 = -1) {
  W.SetHorizontalRules(r, c0, c1 < 0 ? W.GetChartColumns() : c1 + 1, 1);
}

// ---- Section 1: general items ----

void Section1(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  PageHeading(W, "ボックスカルバート計算結果一覧表（その１）", true);
  W.WriteText(0, "１．一般事項");
  const RecordSheetGeneralRecord& g = RecordSheetGeneral;
  // values[r] and kLabels[r] are in the same order, so row r pairs each label with its own field
  // of the general record.
  const std::string values[9] = {User(g.WorkName),     User(g.FacilityName), User(g.RouteName),
                                 User(g.Location),     User(g.DistanceMark), User(g.OfficeName),
                                 User(g.ContractorName), User(g.EngineerName), User(g.DesignDate)};
  static const char* const kLabels[9] = {"業　　　務　　　名", "施　　　設　　　名", "路　　　線　　　名",
                                         "所　　　在　　　地", "距　　　離　　　標", "事　 務　 所 　名",
                                         "受　 注 　者 　名", "照査・管理技術者名", "設　計　年　月　日"};
  // Two columns, labels of width 24 and values of width 60, and one row per item: nine rows.
  W.InitChart({24, 60}, 9);
  // A single vertical rule divides labels from values on all nine rows. The horizontal rules above
  // rows 1..8 separate the items.
  VRule(W, 1, 0, 8);
  for (int r = 1; r <= 8; ++r) HRule(W, r, 0);
  for (int r = 0; r < 9; ++r) {
    W.SetCell(0, r, kLabels[r], AlignCenter);
    W.SetCell(1, r, values[r], AlignCenter);
  }
  W.WriteChart(4);
  W.BlankLines(1);
}

// ---- Section 2: design conditions ----

std::string NoYes(int value) {
  // 0 keeps 無 plain and strikes 有. Any other value strikes 無 and keeps 有 plain.
  return value == 0 ? " 無  ・ " + Struck("有") : Struck("無") + " ・  有 ";
}

// Fills the fixed texts of the 10-column, 18-row condition chart. Column 0 holds the group names,
// columns 2–3 the item names, columns 6–7 the second column of items, and column 9 the heading of
// the standards column.
void SetConditionLabels(CRleafFile& W) {
  W.SetCell(0, 6, "　基　本　構　造　", AlignE);
  W.SetCell(0, 12, "　基　　礎　　工　", AlignE);
  W.SetCell(0, 14, "　支　持　地　盤　", AlignE);
  // This call passes -1 and 17 as its last two arguments, so the materials group label continues
  // down to row 17 and covers both the concrete and rebar rows.
  W.SetCell(0, 16, "　使　用　材　料　", AlignE, -1, 17);
  // Pairs of chart row and item name, placed in column 2. Rows 4 to 6 are absent because the
  // inner-dimension block fills them separately below.
  static const std::pair<int, const char*> kItems[] = {
      {0, "用途区分"}, {1, "構造形式"},   {2, "製品区分"}, {3, "標準設計"}, {7, "総延長"},
      {8, "斜角"},     {9, "縦断勾配"},   {10, "設計土被り"}, {11, "水位"}, {12, "形式"},
      {13, "土質"},    {14, "単位重量"},  {15, "粘着力"}, {16, "コンクリート"}, {17, "鉄筋"}};
  for (const auto& [row, text] : kItems) W.SetCell(2, row, text, AlignE, 3);
  // The inner-dimension label is merged over rows 4 to 6, next to the width and height rows that
  // SetConditionValues fills per cell.
  W.SetCell(1, 4, "内空寸法", AlignCenter, 2, 6);
  W.SetCell(3, 5, "幅", AlignCenter, 4);
  W.SetCell(3, 6, "高　さ", AlignCenter, 4);
  W.SetCell(6, 3, "標 準 設 計 No.", AlignCenter, 7);
  W.SetCell(6, 7, "　分　　割　　数　", AlignCenter, 7);
  static const char* const kSecond[] = {"　す べ り 止 め　", "　単　位　重　量　", "　内　部　土　砂　",
                                        "　杭 種 ・ 杭 径　", "　Ｎ　　　　　値　", "　内 部 摩 擦 角　",
                                        "　許 容 支 持 力　"};
  for (int i = 0; i < 7; ++i) W.SetCell(6, 9 + i, kSecond[i], AlignE, 7);
  W.SetCell(9, 0, "　適用基準等　", AlignE);
}

// Full-height rules fall at columns 1, 5 and 9. The shorter rules at columns 3, 6, 7 and 8 frame
// only the blocks that have a second label column. The horizontal rules drawn from column 0 close
// the group labels at rows 12, 13 and 16.
void SetConditionRules(CRleafFile& W) {
  for (int c : {1, 5, 9}) VRule(W, c, 0, 17);
  VRule(W, 3, 4, 6);
  for (int c : {6, 8}) {
    VRule(W, c, 3, 7);
    VRule(W, c, 9, 15);
  }
  VRule(W, 7, 8, 8);
  for (int r : {1, 2, 3, 4, 7, 8, 9, 10, 11, 14, 15, 17}) HRule(W, r, 1);
  for (int r : {5, 6}) HRule(W, r, 3);
  for (int r : {12, 13, 16}) HRule(W, r, 0);
}

void SetConditionValues(CRleafFile& W) {
  // Until the user sets the sheet's conditions, those the design data give.
  const BearingCaseResult& first = BearingResult[0][0];
  // The first bearing case supplies the allowable bearing and effective load width that
  // RecordSheetCondInEffect falls back on. The chart reads only the record it returns.
  const RecordSheetCondRecord c = RecordSheetCondInEffect({first.AllowableBearing, first.EffectiveLoadWidth});
  // UseClass 0, 1 or 2 leaves road, channel or other unstruck. Any other value leaves the cell
  // empty.
  switch (c.UseClass) {
    case 0: W.SetCell(5, 0, "  道路  ・ " + Struck("水路") + " ・ " + Struck("その他"), AlignLeft, 6); break;
    case 1: W.SetCell(5, 0, " " + Struck("道路") + " ・  水路  ・ " + Struck("その他"), AlignLeft, 6); break;
    case 2: W.SetCell(5, 0, " " + Struck("道路") + "　・ " + Struck("水路") + " ・  その他 ", AlignLeft, 6); break;
    default: break;
  }
  // Measured within the buffer so that an unterminated field stays in bounds.
  const std::size_t useLength = strnlen(c.UseText, sizeof c.UseText);
  // The other-use text is padded with spaces up to 20 bytes so that the closing bracket keeps its
  // place. For example, a 6-byte text gets 14 spaces, and a text of 20 bytes or more gets none.
  if (c.UseClass == 2 && useLength > 0)
    W.SetCell(7, 0, "（ " + User(c.UseText) + std::string(20 - std::min<std::size_t>(useLength, 20), ' ') + " ）",
              AlignLeft, 8);
  else
    W.SetCell(7, 0, "（ 　　　　　　　　　　 ）", AlignLeft, 8);
  const int cells = Cells();
  // With three cells only 三連ボックス is printed, with no struck alternatives.
  if (cells == 1) W.SetCell(5, 1, "  一連ボックス  ・ " + Struck("二連ボックス"), AlignLeft, 7);
  else if (cells == 2) W.SetCell(5, 1, " " + Struck("一連ボックス") + " ・  二連ボックス ", AlignLeft, 7);
  else W.SetCell(5, 1, "  三連ボックス ", AlignLeft, 7);
  // ProductClass 0 keeps the factory product plain. Any other value keeps cast-in-place plain.
  W.SetCell(5, 2, c.ProductClass == 0 ? "  工場製品  ・ " + Struck("場所打ち") : " " + Struck("工場製品") + " ・  場所打ち ",
            AlignLeft, 6);
  W.SetCell(5, 3, NoYes(c.StdDesign), AlignCenter);
  W.SetCell(8, 3, User(c.StdDesignNo), AlignCenter);
  // Inner widths and height by cell.
  const char* const names[3] = {cells == 3 ? "三連左" : "一連（二連左）", cells == 3 ? "三連中" : "（二連右）", "三連右"};
  const int nameCells = cells == 3 ? 3 : 2;
  // The first and last chart column for each cell. The middle cell spans columns 6 to 7.
  const int columns[3][2] = {{5, 5}, {6, 7}, {8, 8}};
  for (int i = 0; i < nameCells; ++i) W.SetCell(columns[i][0], 4, names[i], AlignCenter, columns[i][1]);
  // Cell i takes its width from DimBox.Dim[3+i] (Dim[3], Dim[4], Dim[5]). Every cell shows the
  // same height, Dim[1].
  for (int i = 0; i < cells; ++i) {
    W.SetCell(columns[i][0], 5, Text("%.3lf m", DimBox.Dim[3 + i]), AlignCenter, columns[i][1]);
    W.SetCell(columns[i][0], 6, Text("%.3lf m", DimBox.Dim[1]), AlignCenter, columns[i][1]);
  }
  W.SetCell(5, 7, Text("Ｌ＝ %.3lf m", c.TotalLength), AlignCenter);
  W.SetCell(8, 7, Text("%d", c.Divisions), AlignCenter);
  // Skew is given as degrees, minutes and seconds for each mouth: index 0 is the left mouth, index
  // 1 the right.
  W.SetCell(5, 8, Text("左口 %d°%d’%d”", c.Skew[0][0], c.Skew[0][1], c.Skew[0][2]), AlignCenter, 6);
  W.SetCell(7, 8, Text("右口 %d°%d’%d”", c.Skew[1][0], c.Skew[1][1], c.Skew[1][2]), AlignCenter, 8);
  W.SetCell(5, 9, Text("%.3lf ％", c.Gradient), AlignCenter);
  W.SetCell(8, 9, NoYes(c.NonSkid), AlignCenter);
  // The cover depth comes from the earth-pressure input, not from the sheet record. It therefore
  // always matches the value the design uses.
  W.SetCell(5, 10, Text("Ｈ@_{Ｄ}＝ %.2lf ｍ", EarthPressure.CoverDepth), AlignCenter);
  // The soil's unit weight in kN/m³ in both unit systems, the whole number the supporting
  // ground takes for the same soil.
  W.SetCell(8, 10, Text("　γ＝ %d kN/m@^{3}", RecordSheetSoilUnitWeight()), AlignLeft);
  W.SetCell(5, 11, Text("Ｈ@_{Ｗ}＝ %.2lf ｍ", WaterLevel.WaterOutHeight), AlignCenter);
  W.SetCell(8, 11, Text("Ｈs＝ %.2lf m", c.InnerSoil), AlignCenter);
  // FoundationForm 0, 1 or 2 leaves direct, replacement or pile unstruck. Any other value leaves
  // the cell empty.
  switch (c.FoundationForm) {
    case 0: W.SetCell(5, 12, " 直接 ・" + Struck("置換") + "・" + Struck("杭＊"), AlignCenter); break;
    case 1: W.SetCell(5, 12, Struck("直接") + "・ 置換 ・" + Struck("杭＊"), AlignCenter); break;
    case 2: W.SetCell(5, 12, Struck("直接") + "・" + Struck("置換") + "・ 杭＊ ", AlignCenter); break;
    default: break;
  }
  // A pile diameter of 0 is one not given: a dash, as for the cohesion, not a pile of φ 0.
  W.SetCell(8, 12, User(c.PileType) + (c.PileDia == 0 ? std::string(" φ ―") : Text(" φ %d", c.PileDia)),
            AlignCenter);
  W.SetCell(5, 13, User(c.SoilType), AlignCenter);
  W.SetCell(8, 13, "Ｎ＝ " + User(c.NValue), AlignCenter);
  // The supporting ground shows the sheet record's own whole-number γ. This can differ from the
  // soil weight printed for the inner soil above.
  W.SetCell(5, 14, Text("　γ＝ %d kN/m@^{3}", c.GroundGamma), AlignCenter);
  W.SetCell(8, 14, Text("φ＝ %d °", c.GroundPhi), AlignCenter);
  W.SetCell(5, 15, c.GroundC == 0 ? std::string("Ｃ＝ ― kN/m@^{2}") : Text("Ｃ＝ %d kN/m@^{2}", c.GroundC),
            AlignCenter);
  // No ground bears at 0: an allowable bearing of 0 is one not given (a pile foundation, no
  // bearing check), a dash as for the cohesion.
  W.SetCell(8, 15, c.GroundQ == 0 ? std::string("Ｑ＝ ― kN/m@^{2}") : Text("Ｑ＝ %d kN/m@^{2}", c.GroundQ),
            AlignCenter);
  // σck in N/mm², the unit of the text, in both unit systems (210 kgf/cm² prints 21).
  W.SetCell(5, 16, Text("　設計基準強度　σck＝ %d N/mm@^{2}", RecordSheetConcreteStrength()), AlignLeft, 8);
  // RebarGrade 0 leaves SD295 plain. Any other value leaves SD345 plain.
  W.SetCell(5, 17, c.RebarGrade == 0 ? "  SD295  ・ " + Struck("SD345") : " " + Struck("SD295") + " ・  SD345 ",
            AlignLeft, 7);
}

void Section2(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  W.WriteText(0, "２．設計条件");
  // Ten columns and eighteen rows. The chart must be initialised before any rules or cells are set
  // and written only after all three fillers have run.
  W.InitChart({20, 2, 10, 10, 2, 22, 10, 10, 20, 20}, 18);
  SetConditionRules(W);
  SetConditionLabels(W);
  SetConditionValues(W);
  W.WriteChart(4);
  W.BlankLines(1);
  W.WriteText(6, "注：＊は杭基礎設計調書を参照のこと");
  // The \\n sequences reach the writer as literal backslash-n, which it treats as line breaks
  // inside the text box.
  W.WriteTextbox("注：摘要基準等欄記載例\\n道示Ⅰ－1～2\\n（適用基準短縮名－記載頁）で示す。", 77.0, 205.0, 30.0, 70.0);
  // Section 3 therefore begins on a fresh page with its own heading.
  W.PageBreaks(1);
}

// ---- Section 3: dimensions ----

std::string Meters(double x) { return Text("%.3lf m", x); }

// Labels go in column, values in column+1. An empty label or a negative value (kNone) leaves its
// cell blank, and a values list shorter than the labels leaves the trailing rows blank. The calls
// that print B6 and B7 rely on this.
void SetDimColumn(CRleafFile& W, int column, const std::vector<std::string>& labels,
                  const std::vector<double>& values) {
  for (std::size_t r = 0; r < labels.size(); ++r) {
    if (!labels[r].empty()) W.SetCell(column, static_cast<int>(r), labels[r], AlignCenter);
  }
  for (std::size_t r = 0; r < values.size(); ++r)
    if (values[r] >= 0.0) W.SetCell(column + 1, static_cast<int>(r), Meters(values[r]), AlignCenter);
}

// Chooses one of three layouts and its matching figure. One or two symmetric cells get five
// columns. Two asymmetric cells get nine columns with H5–H7 and both slab widths. Three cells get
// nine columns, and the figure depends on asymmetry.
void WriteBoxDims(CRleafFile& W, const std::string& bitmaps, int asymmetric) {
  const double* d = DimBox.Dim;
  const double cover = EarthPressure.CoverDepth;
  constexpr double kNone = -1.0;
  const int cells = Cells();
  // In the symmetric layout B2 is passed as kNone, so its value cell stays blank while the label
  // remains.
  if (cells < 3 && !asymmetric) {
    W.InitChart({10, 6, 12, 6, 12}, 5);
    for (int c = 1; c <= 4; ++c) VRule(W, c, 0, 4);
    for (int r = 1; r <= 4; ++r) HRule(W, r, 1);
    W.SetCell(0, 2, "本体", AlignCenter);
    SetDimColumn(W, 1, {"Ｈ@_{r}", "Ｈ@_{1}", "Ｈ@_{2}", "Ｈ@_{3}", "Ｈ@_{4}"}, {cover, d[0], d[1], d[2], d[10]});
    SetDimColumn(W, 3, {"Ｂ@_{r}", "Ｂ@_{1}", "Ｂ@_{2}", "Ｂ@_{3}", "Ｂ@_{4}"}, {d[3], d[6], kNone, d[11], d[13]});
    W.WriteChart(4);
    W.WriteGraphicBox(bitmaps + "ChosyoB02.bmp", 100, 100, 35, 150);
    return;
  }
  W.InitChart({10, 6, 12, 6, 12, 6, 12, 6, 12}, 5);
  W.SetCell(0, 2, "本体", AlignCenter);
  for (int c = 1; c <= 6; ++c) VRule(W, c, 0, 4);
  if (cells < 3) {
    // Columns 7 and 8 carry values only on rows 0 and 1 (B6, B7). Their rules stop there, and the
    // horizontal rules of rows 3 and 4 end at column 6.
    for (int c : {7, 8}) VRule(W, c, 0, 1);
    for (int r : {1, 2}) HRule(W, r, 1);
    for (int r : {3, 4}) HRule(W, r, 1, 6);
    SetDimColumn(W, 1, {"Ｈ@_{r}", "Ｈ@_{1}", "Ｈ@_{2}", "Ｈ@_{3}", "Ｈ@_{4}"}, {cover, d[0], d[1], d[2], d[10]});
    SetDimColumn(W, 3, {"Ｈ@_{5}", "Ｈ@_{6}", "Ｈ@_{7}", "Ｂ@_{r1}", "Ｂ@_{r2}"}, {d[12], d[14], d[16], d[3], d[4]});
    SetDimColumn(W, 5, {"Ｂ@_{1}", "Ｂ@_{2}", "Ｂ@_{3}", "Ｂ@_{4}", "Ｂ@_{5}"}, {d[6], d[7], d[8], d[11], d[13]});
    SetDimColumn(W, 7, {"Ｂ@_{6}", "Ｂ@_{7}", "", "", ""}, {d[15], d[17]});
    W.WriteChartPlain(4);
    W.WriteGraphicBox(bitmaps + "ChosyoB03.bmp", 125, 125, 35, 140);
    return;
  }
  for (int c : {7, 8}) VRule(W, c, 0, 3);
  for (int r = 1; r <= 4; ++r) HRule(W, r, 1);
  SetDimColumn(W, 1, {"Ｈ@_{r}", "Ｈ@_{1}", "Ｈ@_{2}", "Ｈ@_{3}", "Ｈ@_{5}"}, {cover, d[0], d[1], d[2], d[10]});
  SetDimColumn(W, 3, {"Ｈ@_{6}", "Ｈ@_{7}", "Ｈ@_{8}", "Ｂ@_{r1}", "Ｂ@_{r2}"}, {d[12], d[14], d[16], d[3], d[4]});
  SetDimColumn(W, 5, {"Ｂ@_{r3}", "Ｂ@_{1}", "Ｂ@_{2}", "Ｂ@_{3}", "Ｂ@_{4}"}, {d[5], d[6], d[8], d[9], d[7]});
  SetDimColumn(W, 7, {"Ｂ@_{5}", "Ｂ@_{6}", "Ｂ@_{7}", "Ｂ@_{8}", ""}, {d[11], d[13], d[15], d[17]});
  W.WriteChartPlain(4);
  W.WriteGraphicBox(bitmaps + (asymmetric ? "ChosyoB05.bmp" : "ChosyoB04.bmp"), 125, 125, 35, 140);
}

void WriteWingDims(CRleafFile& W, int asymmetric) {
  // Rows 1–6 hold the wing dimensions and rows 8–10 the retaining-wall dimensions. Rows 0 and 7
  // carry the position names.
  W.InitChart({10, 6, 12, 6, 12, 6, 12, 6, 12}, 11);
  // Only the rule above row 7 starts at column 0, so it cuts through the group label column and
  // separates the wing block from the wall block.
  HRule(W, 7, 0);
  for (int r = 1; r <= 10; ++r)
    if (r != 7) HRule(W, r, 1);
  W.SetCell(0, 3, "ウィング", AlignCenter);
  W.SetCell(0, 7, "土留壁", AlignCenter, -1, 10);
  static const char* const kLeft[6] = {"ｂ@_{1}", "ｂ@_{2}", "ｈ@_{1}", "ｈ@_{2}", "ｔ@_{1}", "ｔ@_{2}"};
  static const char* const kRight[6] = {"ｂ@_{3}", "ｂ@_{4}", "ｈ@_{3}", "ｈ@_{4}", "ｔ@_{3}", "ｔ@_{4}"};
  static const char* const kWall[3] = {"ｃ@_{1}", "ｃ@_{2}", "ｄ@_{H}"};
  // Wing n uses column 2n+1 for labels and 2n+2 for values.
  for (int n = 0; n < kWingCount; ++n) {
    const int lc = 2 * n + 1, vc = lc + 1;
    VRule(W, lc, 0, 10);
    VRule(W, vc, 1, 6);
    VRule(W, vc, 8, 10);
    W.SetCell(lc, 0, kWingPositionNames[n], AlignCenter, vc);
    W.SetCell(lc, 7, kWingPositionNames[n], AlignCenter, vc);
    // In an asymmetric box each right-hand wing of a mouth (odd n) gets the labels numbered 3 and
    // 4. Every other wing keeps 1 and 2.
    const char* const* labels = asymmetric && n % 2 == 1 ? kRight : kLeft;
    const double* w = DimWing[n].Dim;
    // Derived values: b1 = w[6]+w[7], b2 = w[7], h1 = w[0], h2 = w[0]+w[1], t1 = w[11], t2 = w[8].
    // For example, w[6]=1.2 and w[7]=0.8 print b1 2.000 m and b2 0.800 m.
    const double values[6] = {w[6] + w[7], w[7], w[0], w[0] + w[1], w[11], w[8]};
    for (int i = 0; i < 6; ++i) {
      W.SetCell(lc, 1 + i, labels[i], AlignCenter);
      W.SetCell(vc, 1 + i, Meters(values[i]), AlignCenter);
    }
    // c1 and c2 come from the sheet's wall record for wing n. dH is the wing's own Dim[2].
    const double wall[3] = {RecordSheetWallDim.WallC1[n], RecordSheetWallDim.WallC2[n], w[2]};
    for (int i = 0; i < 3; ++i) {
      W.SetCell(lc, 8 + i, kWall[i], AlignCenter);
      W.SetCell(vc, 8 + i, Meters(wall[i]), AlignCenter);
    }
  }
  W.WriteChart(4);
  W.PageBreaks(1);
}

void Section3(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  PageHeading(W, "ボックスカルバート計算結果一覧表（その２）", false);
  W.WriteText(0, "３．形状寸法データ");
  const std::string bitmaps = W.GetOutputFolder() + "BMP/";
  const int asymmetric = RecordSheetAsymmetric();
  WriteBoxDims(W, bitmaps, asymmetric);
  WriteWingDims(W, asymmetric);
}

// ---- Section 4: member stresses ----

// A design position: member-end section k or mid-span section k, and its row of
// RecordSheetStress.
struct Position {
  bool span;
  int k;
  int row;
};

std::string ForceUnit() { return Conventional() ? "tf" : "kN"; }
std::string MomentUnit() { return Conventional() ? "tf･m" : "kN･m"; }
std::string StressUnit() { return Conventional() ? "kgf/cm@^{2}" : "N/mm@^{2}"; }

std::string Decimals(double x, int n) {
  // Builds the format from the count, for example n = 1 gives "%.1lf", so the digits can vary per
  // call.
  const std::string format = Text("%%.%dlf", n);
  return CRleafFile::Fmt(format.c_str(), x);
}

// The cover of a record in mm: layer 1 or 2, member end or span, face.
double Cover(int layer, bool span, int face, int section) {
  const RebarArrangeRecord& a = RebarArrange;
  if (span) {
    const int s = std::clamp(section, 0, kSpanSections - 1);
    return layer == 1 ? a.CoverSpan[face][s] : a.Cover2Span[face][s];
  }
  const int s = std::clamp(section, 0, kEndSections - 1);
  return layer == 1 ? a.CoverEnd[face][s] : a.Cover2End[face][s];
}

std::string CoverText(double mm) {
  return CRleafFile::Fmt(CoverPrintFormat(RebarArrange), mm);
}

// A row outside RecordSheetStress yields an empty text. Drawing gives the same, and MinRebar gives
// 0.0, instead of reading past the arrays.
std::string Page(int row) {
  return row >= 0 && row < kRecordSheetStressRows ? User(RecordSheetStress.ReportPage[row]) : std::string();
}
std::string Drawing(int row) {
  return row >= 0 && row < kRecordSheetStressRows ? User(RecordSheetStress.DrawingNo[row]) : std::string();
}
double MinRebar(int row) {
  return row >= 0 && row < kRecordSheetStressRows ? RecordSheetStress.MinRebar[row] : 0.0;
}

// Row layout shared by every stress page: rows 0–8 figures, 9 member, 10 position, 11–14 section
// picture, 15–17 forces, 18–23 rebar, 24–29 stresses, 30 calculation page and 31 drawing number.
// Columns 0–3 carry these labels.
void SetCommonLabels(CRleafFile& W) {
  W.SetCell(0, 4, "概　　要　　図", AlignCenter, 3);
  W.SetCell(0, 9, "部　　　　　材", AlignCenter, 3);
  W.SetCell(0, 10, "設　計　位　置", AlignCenter, 3);
  W.SetCell(0, 11, "断　　面　　図", AlignCenter, 3, 14);
  const char* const group[3][3] = {{"断", "面", "力"}, {"鉄", "筋", "量"}, {"応", "力", "度"}};
  // Each group name is written one character per row in column 0, starting one row into its group
  // so it sits in the middle.
  const int groupRow[3] = {15, 19, 25};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i) W.SetCell(0, groupRow[g] + i, group[g][i], AlignCenter);
  W.SetCell(0, 30, "設計計算書・頁", AlignCenter, 3);
  W.SetCell(0, 31, "設計図・番号", AlignCenter, 3);
  static const char* const kItems[9] = {"Ｍ", "Ｎ", "Ｓ", "必　要", "最　小", "設　計", "鉄筋径", "間　隔", "かぶり"};
  for (int i = 0; i < 9; ++i) W.SetCell(1, 15 + i, kItems[i], AlignCenter, 2);
  static const char* const kValue[6] = {"設", "計", "値", "許", "容", "値"};
  static const char* const kStress[6] = {"σc", "σs", "τm", "σca", "σsa", "τa"};
  // For the stress rows, column 1 holds one character of 設計値 or 許容値 and column 2 the stress
  // symbol. Rows 24–26 are design values and rows 27–29 allowables.
  for (int i = 0; i < 6; ++i) {
    W.SetCell(1, 24 + i, kValue[i], AlignCenter);
    W.SetCell(2, 24 + i, kStress[i], AlignCenter);
  }
  W.SetCell(3, 15, MomentUnit(), AlignCenter);
  W.SetCell(3, 16, ForceUnit(), AlignCenter);
  W.SetCell(3, 17, ForceUnit(), AlignCenter);
  for (int r = 18; r <= 20; ++r) W.SetCell(3, r, "cm@^{2}", AlignCenter);
  for (int r = 21; r <= 23; ++r) W.SetCell(3, r, "mm", AlignCenter);
  for (int r = 24; r <= 29; ++r) W.SetCell(3, r, StressUnit(), AlignCenter);
}

void SetCommonRules(CRleafFile& W) {
  // The last row index, so the rule at column 4 runs the full chart height whatever the row count.
  const int rows = W.GetChartRows() - 1;
  VRule(W, 1, 15, 29);
  VRule(W, 2, 24, 29);
  VRule(W, 3, 15, 29);
  // The rule at column 4 separates the label columns 0–3 from the first value column on every row.
  VRule(W, 4, 0, rows);
  HRule(W, 1, 4);
  for (int r : {9, 10, 11, 15, 18, 24, 30, 31}) HRule(W, r, 0);
  for (int r : {16, 17, 19, 20, 21, 22, 23, 27}) HRule(W, r, 1);
  for (int r : {25, 26, 28, 29}) HRule(W, r, 2);
}

// Rule left of column c on row 10 and rows 15..31 (the value columns of one- and two-cell
// pages).
void ValueColumnRule(CRleafFile& W, int c) {
  // Rows 0–9 are skipped so that figures and member names spanning several value columns are not
  // cut.
  VRule(W, c, 10, 10);
  VRule(W, c, 15, 31);
}

void SetDimensionFigure(CRleafFile& W, int first, int last) {
  // Writes the box figure as a DXF into the output folder, then places it over rows 1–8 from
  // column first to last.
  WriteBoxFigureDxf(W.GetOutputFolder(), "BoxChosyo.dxf", DimBox, 2);
  W.SetCellGraphic(first, 1, "BoxChosyo.dxf", AlignCenter, last, 8);
}

void SetPositionPicture(CRleafFile& W, const char* name, int first, int last) {
  W.SetCellGraphic(first, 1, W.GetOutputFolder() + name, AlignLeft, last, 8);
}

// A bending stress of record r as printed, or the marker of the not-computable record in its
// place.
std::string StressText(const CheckSection& r, const std::string& value) {
  return IsStressNotComputable(r) ? std::string(StressNotComputableText(r)) : value;
}

// The required area as printed, or the reason a face short of section cannot be satisfied.
std::string RequiredText(const CheckSection& r, const std::string& value) {
  return IsSectionInsufficient(r) ? std::string(kSectionInsufficientText) : value;
}

// The shear stress of a position as printed, or the marker of a position without the tension
// bars its shear check presumes: never a stress that reads as within its allowable.
std::string ShearStressText(const RecordSheetShear& s, const std::string& value) {
  // An unshown position prints "---" before the tension bars are looked at.
  if (!s.Shown) return "---";
  return ShearSlotHasTensionBars(s.Slot) ? value : std::string(kNoTensionBarsText);
}

// A stress of wing n's root (normal case) as printed, or the marker when the root carries its
// moment without tension bars.
std::string WingStressText(int n, const std::string& value) {
  return WingCalcFlags.NoBars[n][0][0] ? std::string(kNoTensionBarsText) : value;
}

// The values of one body position in one column (one and two cells).
void SetBodyColumn(CRleafFile& W, int column, const Position& p) {
  // The governing record supplies the bending values together with the face and section used for
  // the cover. Shear comes separately from RecordSheetShearValues, whose slot may belong to a
  // different record.
  const RecordSheetChoice g = RecordSheetGoverning(p.k, p.span);
  const CheckSection& r = *g.Record;
  const RecordSheetShear s = RecordSheetShearValues(p.k, p.span);
  auto put = [&](int row, const std::string& text) { W.SetCell(column, row, text, AlignCenter); };
  put(15, CRleafFile::F2(r.DesignMoment));
  put(16, CRleafFile::F2(r.DesignAxialForce));
  put(17, s.Shown ? CRleafFile::F1(s.Shear) : "---");
  put(18, RequiredText(r, CRleafFile::F2(r.RequiredArea)));
  put(19, CRleafFile::F2(MinRebar(p.row)));
  // The design area is worked out from the first-layer bar diameter and pitch of the governing
  // record, not read from a stored total.
  put(20, CRleafFile::F2(BarSetArea(r.BarDia[0], r.BarPitch[0])));
  put(21, CRleafFile::F0(r.BarDia[0]));
  put(22, CRleafFile::F0(r.BarPitch[0]));
  put(23, CoverText(Cover(1, p.span, g.Face, g.Section)));
  put(24, StressText(r, CRleafFile::F2(r.ConcreteStress)));
  put(25, StressText(r, CRleafFile::F1(r.SteelStress)));
  put(26, ShearStressText(s, CRleafFile::F3(s.Stress)));
  put(27, CRleafFile::F2(r.AllowConcreteStress));
  put(28, CRleafFile::F1(r.AllowSteelStress));
  put(29, s.Shown ? CRleafFile::F3(s.Allowable) : "---");
  put(30, Page(p.row));
  put(31, Drawing(p.row));
}

// The values of one body position over two columns (three cells).
void SetBodyColumnPair(CRleafFile& W, int column, const Position& p, bool twoLayers) {
  const RecordSheetChoice g = RecordSheetGoverning(p.k, p.span);
  const CheckSection& r = *g.Record;
  const RecordSheetShear s = RecordSheetShearValues(p.k, p.span);
  // Each value spans column and column+1, except the rebar rows 21–23, where each layer has its
  // own column.
  auto put = [&](int row, const std::string& text) { W.SetCell(column, row, text, AlignCenter, column + 1); };
  put(15, Decimals(r.DesignMoment, 1));
  put(16, Decimals(r.DesignAxialForce, 1));
  put(17, s.Shown ? Decimals(s.Shear, 1) : "---");
  put(18, RequiredText(r, Decimals(r.RequiredArea, 2)));
  put(19, CRleafFile::F2(MinRebar(p.row)));
  put(20, Decimals(BarSetArea(r.BarDia[0], r.BarPitch[0]), 2));
  // Layer 1 in the first column, layer 2 in the second, with the covers of the governing
  // record's face and section.
  W.SetCell(column, 21, Decimals(r.BarDia[0], 0), AlignCenter);
  W.SetCell(column, 22, Decimals(r.BarPitch[0], 0), AlignCenter);
  W.SetCell(column, 23, CoverText(Cover(1, p.span, g.Face, g.Section)), AlignCenter);
  // The second layer's diameter, pitch and cover are printed only on pages where twoLayers is set;
  // otherwise that column stays blank.
  if (twoLayers) {
    W.SetCell(column + 1, 21, Decimals(r.BarDia2[0], 0), AlignCenter);
    W.SetCell(column + 1, 22, Decimals(r.BarPitch2[0], 0), AlignCenter);
    W.SetCell(column + 1, 23, CoverText(Cover(2, p.span, g.Face, g.Section)), AlignCenter);
  }
  put(24, StressText(r, Decimals(r.ConcreteStress, 1)));
  put(25, StressText(r, Decimals(r.SteelStress, 1)));
  put(26, ShearStressText(s, Decimals(s.Stress, 2)));
  put(27, Decimals(r.AllowConcreteStress, 1));
  put(28, Decimals(r.AllowSteelStress, 1));
  put(29, s.Shown ? Decimals(s.Allowable, 2) : "---");
  put(30, Page(p.row));
  put(31, Drawing(p.row));
}

// The values of wing n's root; pair: over two columns with the front bars in the second.
void SetWingColumn(CRleafFile& W, int column, int n, int row, bool pair) {
  // Index 0 of the wing tables is the root, so each wing column shows only its root section. The
  // allowables are shared by all wings.
  const WingForceRecord& f = WingForceResult[n][0];
  const WingRebarSection& r = WingRebarUsed[n][0];
  const double* a = WingAllow.Value;
  auto put = [&](int rr, const std::string& text) {
    W.SetCell(column, rr, text, AlignCenter, pair ? column + 1 : -1);
  };
  put(15, CRleafFile::F1(f.M));
  // The wing root carries no axial force here, so 0.0 is printed as a fixed text.
  put(16, "0.0");
  put(17, CRleafFile::F1(f.S));
  // A root that no tension area within its balanced area lets pass is short of section.
  put(18, WingCalcFlags.NeedsCompressionBars[n][0][0] ? std::string(kSectionInsufficientText)
                                                       : CRleafFile::F2(r.RequiredArea));
  put(19, CRleafFile::F3(MinRebar(row)));
  put(20, CRleafFile::F2(RebarArea(r.BarDia1, r.BarPitch1)));
  W.SetCell(column, 21, CRleafFile::F0(r.BarDia1), AlignCenter);
  W.SetCell(column, 22, CRleafFile::F0(r.BarPitch1), AlignCenter);
  // The wing cover is stored in metres and printed in millimetres, for example 0.07 → 70.
  W.SetCell(column, 23, CRleafFile::F0(DimWing[n].Dim[9] * 1000.0), AlignCenter);
  // The second column gets front bars only when pair is set and a second diameter exists;
  // otherwise it stays blank.
  if (pair && r.BarDia2 > 0) {
    W.SetCell(column + 1, 21, CRleafFile::F0(r.BarDia2), AlignCenter);
    W.SetCell(column + 1, 22, CRleafFile::F0(r.BarPitch2), AlignCenter);
    W.SetCell(column + 1, 23, CRleafFile::F0(DimWing[n].Dim[10] * 1000.0), AlignCenter);
  }
  put(24, WingStressText(n, CRleafFile::F1(r.ConcreteStress)));
  put(25, WingStressText(n, CRleafFile::F1(r.SteelStress)));
  put(26, WingStressText(n, CRleafFile::F2(r.ShearStress)));
  put(27, CRleafFile::F1(a[WingSigmaCa]));
  put(28, CRleafFile::F1(a[WingSigmaSa]));
  put(29, CRleafFile::F2(a[WingTauA]));
  put(30, Page(row));
  put(31, Drawing(row));
}

void SetSectionPicture(CRleafFile& W, const CheckSection& v, const CheckSection& u, int set, int first, int last) {
  // The picture depends only on whether each record has first-layer bars. It is placed from the
  // BMP folder over rows 11–14.
  const std::string name = SectionPictureName(v.BarDia[0], u.BarDia[0], set);
  W.SetCellGraphic(first, 11, W.GetOutputFolder() + "BMP/" + name, AlignCenter, last, 14);
}

void SetWingPictureOneTwoCells(CRleafFile& W, int first, int last) {
  // Without valid wing results the picture cells stay empty, the same rule the wing value columns
  // follow.
  if (ResultFlags.WingResultsValid == 1)
    W.SetCellGraphic(first, 11, W.GetOutputFolder() + "BMP/TknWing.bmp", AlignCenter, last, 14);
}

void SetRow10Numbers(CRleafFile& W, int first, const std::vector<const char*>& labels, int span = 0) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Label i goes to column first + i·(span+1). For example, first = 4 and span = 1 put labels
    // over columns 4–5, 6–7, 8–9 and 10–11; span 0 uses consecutive single columns.
    const int c = first + static_cast<int>(i) * (span + 1);
    W.SetCell(c, 10, labels[i], AlignCenter, span ? c + span : -1);
  }
}

void SetWingNames(CRleafFile& W, int first, int span) {
  SetRow10Numbers(W, first, {kWingPositionNames[0], kWingPositionNames[1], kWingPositionNames[2], kWingPositionNames[3]},
                  span);
}

// One-cell page (variant 0).
void StressPageOneCell(CRleafFile& W) {
  W.WriteText(0, "４．部材応力度");
  // Seventeen columns: the four label columns, nine body positions (columns 4–12) and four wing
  // columns (13–16).
  W.InitChart({4, 4, 6, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 32);
  SetCommonRules(W);
  for (int c : {7, 10, 13}) VRule(W, c, 9, 31);
  VRule(W, 11, 0, 8);
  ValueColumnRule(W, 11);
  for (int c : {5, 6, 8, 9, 12, 14, 15, 16}) ValueColumnRule(W, c);
  // Three positions per member: top slab end 0, span 0, end 1; side wall end 6, span 2, end 7;
  // bottom slab end 10, span 1, end 11. The printed position number is the stress row plus one.
  const Position positions[9] = {{false, 0, 0}, {true, 0, 1}, {false, 1, 2}, {false, 6, 3}, {true, 2, 4},
                                 {false, 7, 5}, {false, 10, 6}, {true, 1, 7}, {false, 11, 8}};
  for (int j = 0; j < 9; ++j) SetBodyColumn(W, 4 + j, positions[j]);
  if (ResultFlags.WingResultsValid == 1)
    for (int n = 0; n < kWingCount; ++n) SetWingColumn(W, 13 + n, n, 16 + n, false);
  SetPositionPicture(W, "bmp/box1.bmp", 11, 16);
  SetDimensionFigure(W, 4, 10);
  // One section picture per member group, spanning the group's three columns.
  SetSectionPicture(W, CheckCornerOut[0], CheckSpanIn[0], 1, 4, 6);
  SetSectionPicture(W, CheckSpanIn[2], CheckCornerOut[6], 2, 7, 9);
  SetSectionPicture(W, CheckSpanIn[1], CheckCornerOut[7], 1, 10, 12);
  SetWingPictureOneTwoCells(W, 13, 16);
  SetCommonLabels(W);
  W.SetCell(4, 0, "寸　法　図", AlignCenter, 10);
  W.SetCell(11, 0, "設　計　位　置　図", AlignCenter, 16);
  W.SetCell(4, 9, "頂　　　　　版", AlignCenter, 6);
  W.SetCell(7, 9, "側　　　　　壁", AlignCenter, 9);
  W.SetCell(10, 9, "底　　　　　版", AlignCenter, 12);
  W.SetCell(13, 9, "ウ　ィ　ン　グ", AlignCenter, 16);
  SetRow10Numbers(W, 4, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  SetWingNames(W, 13, 0);
}

// Two-cell pages: the slabs (variant 1) and the walls with the wing walls (variant 2).
void StressPageTwoCellsSlabs(CRleafFile& W) {
  W.WriteText(0, "４．部材応力度");
  // Fourteen columns: four label columns and ten slab positions, five per slab. The rule at column
  // 9 splits top from bottom slab over the whole height.
  W.InitChart({4, 4, 6, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 32);
  SetCommonRules(W);
  VRule(W, 9, 0, 31);
  for (int c : {5, 6, 7, 8, 10, 11, 12, 13}) ValueColumnRule(W, c);
  // The intermediate spans and ends (span 4, end 1; span 5, end 11) take stress rows 9, 10, 14 and
  // 15. As on every one- and two-cell page, the printed number is the row plus one.
  const Position positions[10] = {{false, 0, 0},  {true, 0, 1},  {false, 2, 2},  {true, 4, 9},  {false, 1, 10},
                                  {false, 10, 6}, {true, 1, 7},  {false, 12, 8}, {true, 5, 14}, {false, 11, 15}};
  for (int j = 0; j < 10; ++j) SetBodyColumn(W, 4 + j, positions[j]);
  SetPositionPicture(W, "bmp/box2.bmp", 9, 13);
  SetDimensionFigure(W, 4, 8);
  SetSectionPicture(W, CheckCornerOut[0], CheckSpanIn[0], 1, 5, 7);
  SetSectionPicture(W, CheckSpanIn[1], CheckCornerOut[7], 1, 10, 12);
  SetCommonLabels(W);
  W.SetCell(4, 0, "寸　法　図", AlignCenter, 8);
  W.SetCell(9, 0, "設　計　位　置　図", AlignCenter, 13);
  W.SetCell(4, 9, "頂　　　　　版", AlignCenter, 8);
  W.SetCell(9, 9, "底　　　　　版", AlignCenter, 13);
  SetRow10Numbers(W, 4, {"1", "2", "3", "10", "11", "7", "8", "9", "15", "16"});
}

// The continuation page of two cells has no section title; only the heading that Section4 writes
// precedes it.
void StressPageTwoCellsWalls(CRleafFile& W) {
  W.InitChart({4, 4, 6, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}, 32);
  SetCommonRules(W);
  VRule(W, 10, 0, 31);
  VRule(W, 7, 9, 31);
  for (int c : {5, 6, 8, 9, 11, 12, 13}) ValueColumnRule(W, c);
  // Left wall end 6, span 2, end 7 and right wall end 8, span 3, end 9, on stress rows 3–5 and
  // 11–13. The four wings follow in columns 10–13.
  const Position positions[6] = {{false, 6, 3}, {true, 2, 4}, {false, 7, 5}, {false, 8, 11}, {true, 3, 12}, {false, 9, 13}};
  for (int j = 0; j < 6; ++j) SetBodyColumn(W, 4 + j, positions[j]);
  if (ResultFlags.WingResultsValid == 1)
    for (int n = 0; n < kWingCount; ++n) SetWingColumn(W, 10 + n, n, 16 + n, false);
  SetPositionPicture(W, "bmp/box3.bmp", 10, 13);
  SetDimensionFigure(W, 4, 9);
  SetSectionPicture(W, CheckSpanIn[2], CheckCornerOut[6], 2, 4, 6);
  SetSectionPicture(W, CheckSpanIn[3], CheckCornerOut[1], 2, 7, 9);
  SetWingPictureOneTwoCells(W, 10, 13);
  SetCommonLabels(W);
  W.SetCell(4, 0, "寸　法　図", AlignCenter, 9);
  W.SetCell(10, 0, "設　計　位　置　図", AlignCenter, 13);
  W.SetCell(4, 9, "左　　側　　壁", AlignCenter, 6);
  W.SetCell(7, 9, "右　　側　　壁", AlignCenter, 9);
  W.SetCell(10, 9, "ウ　ィ　ン　グ", AlignCenter, 13);
  SetRow10Numbers(W, 4, {"4", "5", "6", "12", "13", "14"});
  SetWingNames(W, 10, 0);
}

// The heading of a member-stress page; chartToo as in PageHeading (one- and two-cell pages
// set the chart style again, three-cell pages leave it).
void StressHeading(CRleafFile& W, const std::string& number, bool chartToo) {
  PageHeading(W, "ボックスカルバート計算結果一覧表（その" + number + "）", chartToo);
}

void Section4(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  StressHeading(W, "３", true);
  // A single cell fits on one page. Any other count takes the two-page layout here, with a page
  // break and a repeated heading before the wall page.
  if (Cells() == 1) {
    StressPageOneCell(W);
    W.WriteChart(4);
    return;
  }
  StressPageTwoCellsSlabs(W);
  W.WriteChart(4);
  W.PageBreaks(1);
  StressHeading(W, "３", true);
  StressPageTwoCellsWalls(W);
  W.WriteChart(4);
}

// Layer count of a record: 0 without bars, 2 with a second layer, else 1.
int LayerCount(const CheckSection& r) {
  // The layer count is derived from the first-layer and second-layer diameters.
  if (r.BarDia[0] <= 0) return 0;
  return r.BarDia2[0] > 0 ? 2 : 1;
}

std::string LayerPictureName(const CheckSection& a, const CheckSection& b, int page) {
  // Page 2 (walls) names inner and outer layer counts, and other pages name upper and lower. For
  // example, an outer record with a second layer and an inner one without bars gives "TknUp2Dwn0"
  // on page 0.
  return Text(page == 2 ? "TknIn%dOut%d" : "TknUp%dDwn%d", LayerCount(a), LayerCount(b));
}

void ThreeCellsPage(CRleafFile& W, int page) {
  // Page 0 is the top slab, 1 the bottom slab, 2 the walls and 3 the wings. Only page 0 carries
  // the section title.
  StressHeading(W, kPageNumbers[page + 3], false);
  if (page == 0) W.WriteText(0, "４．部材応力度");
  std::vector<int> widths;
  if (page <= 1) widths = {4, 4, 6};
  else widths = {4, 4, 6, 8};
  // With the label columns this gives 18 columns on pages 0–1 (seven positions × 2), 24 on page 2
  // (ten × 2) and 12 on page 3 (four wings × 2).
  const int valueColumns = page <= 1 ? 15 : page == 2 ? 20 : 8;
  const int valueWidth = page <= 1 ? 8 : page == 2 ? 6 : 10;
  for (int i = 0; i < valueColumns; ++i) widths.push_back(valueWidth);
  W.InitChart(widths.data(), static_cast<int>(widths.size()), 32);
  const int last = static_cast<int>(widths.size()) - 1;
  SetCommonRules(W);
  if (page <= 1) VRule(W, 12, 0, 8);
  if (page == 2) VRule(W, 16, 0, 20);
  // Even columns from 5 on separate positions from row 10 down. Odd columns separate only the two
  // layer columns on rows 21–23. For example, on page 3 the full rules fall at 6, 8 and 10, and
  // the short ones at 5, 7, 9 and 11.
  for (int c = 5; c <= last; ++c) {
    if (c % 2 == 0) VRule(W, c, 10, 31);
    else VRule(W, c, 21, 23);
  }
  SetCommonLabels(W);
  static const char* const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                         "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
  if (page <= 1) {
    W.SetCell(4, 0, "寸　法　図", AlignCenter, 11);
    W.SetCell(12, 0, "設　計　位　置　図", AlignCenter, 17);
    W.SetCell(4, 9, page == 0 ? "頂　　　　　版" : "底　　　　　版", AlignCenter, 17);
    // Page 0 numbers its positions 1–7 and page 1 numbers them 14–20, each label spanning a
    // position's two columns.
    for (int j = 0; j < 7; ++j) W.SetCell(4 + 2 * j, 10, kNumbers[j + (page == 0 ? 0 : 13)], AlignCenter, 5 + 2 * j);
  } else if (page == 2) {
    W.SetCell(4, 0, "寸　法　図", AlignCenter, 15);
    W.SetCell(16, 0, "設　計　位　置　図", AlignCenter, 23);
    W.SetCell(4, 9, "左　　側　　壁", AlignCenter, 9);
    W.SetCell(10, 9, "右　　側　　壁", AlignCenter, 15);
    W.SetCell(16, 9, "左　　隔　　壁", AlignCenter, 19);
    W.SetCell(20, 9, "右　　隔　　壁", AlignCenter, 23);
    // The side-wall positions are numbered 8–13. The four partition-wall positions are labelled by
    // end instead: upper and lower for each wall.
    for (int j = 0; j < 6; ++j) W.SetCell(4 + 2 * j, 10, kNumbers[7 + j], AlignCenter, 5 + 2 * j);
    const char* const ends[4] = {"上端", "下端", "上端", "下端"};
    for (int j = 0; j < 4; ++j) W.SetCell(16 + 2 * j, 10, ends[j], AlignCenter, 17 + 2 * j);
  } else {
    W.SetCell(4, 0, "設　計　位　置　図", AlignCenter, 11);
    W.SetCell(4, 9, "ウ　ィ　ン　グ", AlignCenter, 11);
    SetWingNames(W, 4, 1);
  }
  const std::string bitmaps = W.GetOutputFolder() + "BMP/";
  if (page == 3) {
    SetPositionPicture(W, "bmp/wing.bmp", 4, 11);
    if (ResultFlags.WingResultsValid == 1)
      for (int n = 0; n < kWingCount; ++n) {
        // A missing wing is skipped, leaving its two columns empty; it is not shifted left.
        if (!HasWing(n)) continue;
        SetWingColumn(W, 2 * n + 4, n, 24 + n, true);
        W.SetCellGraphic(2 * n + 4, 11, W.GetOutputFolder() + "bmp/TknWing1.bmp", AlignLeft, 2 * n + 5, 14);
      }
  } else {
    SetPositionPicture(W, "bmp/box3-1.bmp", page <= 1 ? 12 : 16, page <= 1 ? 17 : 23);
    SetDimensionFigure(W, 4, page <= 1 ? 11 : 15);
    // Stress rows run 0–23 across the three pages in order. Pages 0 and 1 read only their first
    // seven entries.
    static const Position kPages[3][10] = {
        {{false, 0, 0}, {true, 0, 1}, {false, 2, 2}, {true, 4, 3}, {false, 4, 4}, {true, 7, 5}, {false, 1, 6}},
        {{false, 10, 7}, {true, 1, 8}, {false, 12, 9}, {true, 5, 10}, {false, 14, 11}, {true, 8, 12}, {false, 11, 13}},
        {{false, 6, 14}, {true, 2, 15}, {false, 7, 16}, {false, 8, 17}, {true, 3, 18}, {false, 9, 19},
         {false, 16, 20}, {false, 17, 21}, {false, 18, 22}, {false, 19, 23}}};
    const int count = page == 2 ? 10 : 7;
    // The flag applies to the whole page: either every position shows a second-layer column or
    // none does.
    const bool twoLayers = ComputeBarTableFlag() != 0;
    for (int j = 0; j < count; ++j) {
      const Position& p = kPages[page][j];
      const int column = 2 * j + 4;
      SetBodyColumnPair(W, column, p, twoLayers);
      // The picture uses the span or end tables chosen by p.span, at the same k as the values.
      const CheckSection& out = p.span ? CheckSpanOut[p.k] : CheckCornerOut[p.k];
      const CheckSection& in = p.span ? CheckSpanIn[p.k] : CheckCornerIn[p.k];
      // The bottom slab passes the inner record first, so its "Up" count is the inner face. The
      // top slab and walls pass the outer record first.
      const std::string name = page == 1 ? LayerPictureName(in, out, page) : LayerPictureName(out, in, page);
      W.SetCellGraphic(column, 11, bitmaps + name + ".bmp", AlignLeft, column + 1, 14);
    }
  }
  W.WriteChart(4);
  W.PageBreaks(1);
}

void Section4ThreeCells(ReportSectionCall& call) {
  // The three body pages are always written. The wing page follows only when at least one wing
  // exists.
  for (int page = 0; page < 3; ++page) ThreeCellsPage(call.W, page);
  bool anyWing = false;
  for (int n = 0; n < kWingCount; ++n) anyWing = anyWing || HasWing(n) == 1;
  if (anyWing) ThreeCellsPage(call.W, 3);
}

}  // namespace

// Returns 1 when any compared pair differs beyond CompareTol, else 0. One cell compares Dim[10]
// with Dim[12], two cells compare six pairs, and three cells compare no box dimensions.
int RecordSheetAsymmetric() {
  const double* d = DimBox.Dim;
  auto differs = [](double a, double b) { return CompareTol(a, b) != 0; };
  bool asymmetric = false;
  const int cells = Cells();
  if (cells == 1) asymmetric = differs(d[10], d[12]);
  if (cells == 2) {
    static const int kPairs[6][2] = {{3, 4}, {10, 12}, {14, 16}, {10, 16}, {11, 15}, {13, 17}};
    for (const auto& p : kPairs) asymmetric = asymmetric || differs(d[p[0]], d[p[1]]);
  }
  // The wings of a mouth are compared only when both exist. Indices 0, 1, 6, 7, 8 and 11 are the
  // wing dimensions WriteWingDims prints.
  for (int mouth = 0; mouth < 2; ++mouth) {
    const int a = 2 * mouth, b = a + 1;
    if (HasWing(a) != 1 || HasWing(b) != 1) continue;
    for (int k : {0, 1, 6, 7, 8, 11}) asymmetric = asymmetric || differs(DimWing[a].Dim[k], DimWing[b].Dim[k]);
  }
  return asymmetric ? 1 : 0;
}

namespace {

// Of the two slots a and e that share one line of the sheet, the one whose verdict fails;
// where both or neither fail, the one with the larger tau (e on a tie).  The slots have their
// own alpha and so their own allowable: the larger tau may pass where the smaller fails.
int ShownShearSlot(const ShearBlock& b, int a, int e) {
  // Each verdict is taken with the slot's own index, so each slot is judged against its own
  // allowable.
  const bool aFails = IsShearVerdictNg(ShearPositionVerdict(ShearValuesAt(b, a), a)) != 0;
  const bool eFails = IsShearVerdictNg(ShearPositionVerdict(ShearValuesAt(b, e), e)) != 0;
  if (aFails != eFails) return aFails ? a : e;
  // For example, tau 0.5 at a and 0.6 at e with neither failing returns e. If a alone fails it
  // returns a whatever the taus.
  return b.ShearStress[a] > b.ShearStress[e] ? a : e;
}

}  // namespace

RecordSheetShear RecordSheetShearValues(int k, bool span) {
  const int kind = GetShearCheckKind();
  const int cells = Cells();
  if (span) {
    // Span shear is shown only for check kind 3; otherwise the position prints "---".
    if (kind != 3) return {false, 0.0, 0.0, 0.0};
    // The two member ends of each span, per cell count: (A, B) by span section.
    static const int kEnds[3][kSpanSections][2] = {
        {{0, 1}, {10, 11}, {6, 7}},
        {{0, 2}, {10, 12}, {6, 7}, {8, 9}, {3, 1}, {13, 11}},
        {{0, 2}, {10, 12}, {6, 7}, {8, 9}, {3, 4}, {13, 14}, {0, 0}, {5, 1}, {15, 11}}};
    k = std::clamp(k, 0, kSpanSections - 1);
    const ShearBlock& b = ShearResult.Block[1];
    const int a = kEnds[cells - 1][k][0], e = kEnds[cells - 1][k][1];
    const int id = ShownShearSlot(b, a, e);
    // The chosen slot is returned along with its values, so ShearStressText can check the bars of
    // the same slot.
    return {true, b.Shear[id], b.ShearStress[id], ShearVerdictAllowable(ShearValuesAt(b, id)), id};
  }
  k = std::clamp(k, 0, kEndSections - 1);
  // Kind 2 reads end shears from block 1, and any other kind from block 0.
  const int block = kind == 2 ? 1 : 0;
  const ShearBlock& b = ShearResult.Block[block];
  int id = k;
  // With two cells, ends 2 and 12 choose between slots k+1 and k. For example, k = 2 compares
  // slots 3 and 2 and keeps 2 on a tie. With three cells this happens only for kind 2 where
  // RecordSheetPairStart(k) holds.
  const bool pairChoice = cells == 3 ? (kind == 2 && RecordSheetPairStart(k)) : (k == 2 || k == 12) && cells == 2;
  if (pairChoice) id = ShownShearSlot(b, k + 1, k);
  return {true, b.Shear[id], b.ShearStress[id], ShearVerdictAllowable(ShearValuesAt(b, id)), id};
}

std::string SectionPictureName(double v, double u, int set) {
  // For example, v = 16, u = 0 and set = 2 give "TknUp2.bmp". With both zero the name is "TknNone"
  // plus the set.
  const char* stem = v > 0.0 && u > 0.0 ? "TknUD" : v > 0.0 ? "TknUp" : u > 0.0 ? "TknDwn" : "TknNone";
  return stem + std::to_string(set) + ".bmp";
}

void InstallRecordSheetSections() {
  // Registers five routines under the record-sheet kind: the single-page-set member-stress routine
  // and the three-cell one have separate section ids.
  SetReportSectionRoutine(ReportKindRecordSheet, kRecordSheetSection1, Section1);
  SetReportSectionRoutine(ReportKindRecordSheet, kRecordSheetSection2, Section2);
  SetReportSectionRoutine(ReportKindRecordSheet, kRecordSheetSection3, Section3);
  SetReportSectionRoutine(ReportKindRecordSheet, kRecordSheetSection4, Section4);
  SetReportSectionRoutine(ReportKindRecordSheet, kRecordSheetSection4ThreeCells, Section4ThreeCells);
}

}  // namespace vek
