/*
 * Converts a legacy project file held in memory into the global records. ConvertLegacyProject
 * checks the fixed title and the version number in the 37-byte header, reads a tag and the block
 * sizes from the directory after it, cuts the body into line blocks and hands them in order to the
 * condition, load, rebar and, for version 1.1, wing converters. Each converter walks its block
 * with a LegacyBlock cursor and reads numbers with LineScanner; a missing line, unreadable number
 * or out-of-range count throws LegacyFailure, which becomes false. Records written before a
 * failure stay as written.
 */
#include "app/file/LegacyProjectFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"

namespace vek {

const char kLegacyConversionNotice[] =
    "ＤｒａｖｉｋのﾃﾞｰﾀﾌｧｲﾙをＤｒａｖｉｋ（Ⅱ）用ﾃﾞｰﾀに変換して開きます。\n\n"
    "入力画面でﾃﾞｰﾀを確認した後に計算を実行してください。\n\n"
    "読み込んだﾃﾞｰﾀを再度保存する場合は、Ｄｒａｖｉｋ（Ⅱ）用のﾃﾞｰﾀﾌｧｲﾙとして保存されます。";
const char kNotProjectFileMessage[] =
    "このﾌｧｲﾙは､「 Ｄｒａｖｉｋ ‐ﾎﾞｯｸｽｶﾙﾊﾞｰﾄの設計‐」のﾌｧｲﾙではありません。";

namespace {

constexpr char kLegacyTitle[] = "ボックスカルバートの設計";
static_assert(sizeof kLegacyTitle - 1 == 24, "the title is 12 two-byte characters");
// The header is the title followed by the version text in bytes 32 to 36; the directory starts at
// byte 37.
constexpr std::size_t kHeaderSize = 37;
constexpr std::size_t kVersionOffset = 32;
constexpr std::size_t kTagMax = 14;

// Any reason to give up on the file; caught by ConvertLegacyProject.
struct LegacyFailure {};

[[noreturn]] void Fail() { throw LegacyFailure{}; }

void Require(bool ok) {
  if (!ok) Fail();
}

// The lines of one block and its cursor, which starts on the first line (never read).
class LegacyBlock {
 public:
  // Splits on '\n' and drops one trailing '\r', so a final newline adds no empty line; the views
  // point into text, which must outlive the block.
  explicit LegacyBlock(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
    }
  }

  // Moves the cursor k lines on and returns the line it then stands on.
  std::string_view Next(int k = 1) {
    cursor_ += static_cast<std::size_t>(k);
    Require(cursor_ < lines_.size());
    return lines_[cursor_];
  }
  // "skip, next": passes over a label line and returns the one after it.
  std::string_view SkipNext() { return Next(2); }

 private:
  std::vector<std::string_view> lines_;
  std::size_t cursor_ = 0;
};

// Reads the numbers of one line in turn, as "%d" and "%lf" would; a missing or unreadable
// number, an int out of range or a real that is not finite gives up on the file.
class LineScanner {
 public:
  // The line is copied so that strtol and strtod find a terminating null; p_ walks through that
  // copy.
  explicit LineScanner(std::string_view line) : text_(line), p_(text_.c_str()) {}

  int Int() {
    char* end = nullptr;
    // errno is cleared so an earlier ERANGE is not taken for this number's; the long is then
    // checked against int, which may be narrower.
    errno = 0;
    const long x = std::strtol(p_, &end, 10);
    Require(end != p_ && errno != ERANGE && x >= INT_MIN && x <= INT_MAX);
    p_ = end;
    return static_cast<int>(x);
  }
  double Real() {
    char* end = nullptr;
    const double x = std::strtod(p_, &end);
    Require(end != p_ && std::isfinite(x));
    p_ = end;
    return x;
  }
  void Reals(double* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = Real();
  }
  void Ints(int* out, int n) {
    for (int i = 0; i < n; ++i) out[i] = Int();
  }

 private:
  std::string text_;
  const char* p_;
};

void ReadReals(std::string_view line, double* out, int n) { LineScanner(line).Reals(out, n); }
void ReadInts(std::string_view line, int* out, int n) { LineScanner(line).Ints(out, n); }
void ReadName(std::string_view line, char* field) { CopyToBuffer(field, kTitleSize, line); }
void ExpectMarker(std::string_view line, std::string_view marker) { Require(line == marker); }

// Many legacy flags are stored inverted: Not maps 0 to 1 and any other value to 0, while NonZero
// keeps the sense.
int Not(int x) { return x == 0 ? 1 : 0; }
int NonZero(int x) { return x != 0 ? 1 : 0; }

// Target end section <- legacy value index, by cell count; -1: the target becomes 0.
constexpr int kEndSectionSource[3][kEndSections] = {
    {0, 1, -1, -1, -1, -1, 2, 4, 3, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 3, 1, 2, -1, -1, 4, 7, 6, 9, 10, 13, 11, 12, -1, -1, 5, 8, -1, -1},
    {0, 5, 1, 2, 3, 4, 6, 10, 9, 13, 14, 19, 15, 16, 17, 18, 7, 11, 8, 12},
};

// Reads the two lines of ten legacy end-section values and spreads them over target.
void ReadEndSections(LegacyBlock& block, int cells, double target[kEndSections]) {
  // Twenty values are read whatever the cell count, keeping the cursor in step; cells was checked
  // to be 1 to 3 before the table is indexed. With one cell, target 6 takes e[2] and target 2
  // becomes 0.0.
  double e[20];
  ReadReals(block.Next(), e, 10);
  ReadReals(block.Next(), e + 10, 10);
  for (int s = 0; s < kEndSections; ++s) {
    const int src = kEndSectionSource[cells - 1][s];
    target[s] = src < 0 ? 0.0 : e[src];
  }
}

// Target dimension <- legacy dimension index, by cell count; -1: keeps its reset value.
constexpr int kDimSource[3][kDimCount] = {
    {0, 1, 2, 4, -1, -1, 3, 5, -1, -1, 6, 7, 8, 9, -1, -1, -1, -1},
    {0, 1, 2, 4, 6, -1, 3, 7, 5, -1, 8, 9, 14, 15, 10, 11, 12, 13},
    {0, 1, 2, 4, 6, 8, 3, 9, 5, 7, 10, 11, 16, 17, 12, 13, 14, 15},
};

// Allowable shear with diagonal bars from the concrete strength (kgf/cm2).
double LegacyTauA2(double sck) {
  // Returns the value of the first tabulated strength that sck does not exceed as CompareTol
  // judges it, e.g. 240 gives 17 and 250 gives 18; above 400 it stays at 24.
  static constexpr double kStrength[6] = {210, 240, 270, 300, 350, 400};
  static constexpr double kTau[6] = {16, 17, 18, 19, 21, 24};
  for (int i = 0; i < 6; ++i) {
    if (CompareTol(sck, kStrength[i]) <= 0) return kTau[i];
  }
  return 24;
}

void ConvertConditions(LegacyBlock& b) {
  DesignCondRecord& dc = DesignCond;
  ReadName(b.Next(), dc.Title);
  int a[10];
  ReadInts(b.Next(), a, 10);
  // The cell count selects the conversion tables below: checked before any is indexed.
  Require(a[0] >= 0 && a[0] < kDesignStandardCount && a[1] >= 1 && a[1] <= 3 && a[2] >= 0 &&
          a[2] <= 2);
  dc.BodyStandard = a[0];
  dc.CellCount = a[1];
  dc.SupportType = a[2];
  dc.RigidZone = Not(a[3]);
  optD.TLoadKind = a[4];
  optD.FrontWheel = Not(a[5]);
  optD.AxleDist = Not(a[6]);
  optD.RearReduction = Not(a[7]);
  optD.UniformCoverDepth = a[8] != 0 ? 4.0 : 3.5;
  optD.NoImpactCoverDepth = a[9] != 0 ? 4.0 : 3.5;
  const int cells = dc.CellCount;

  ExpectMarker(b.Next(), "<<DimBox>>");
  double d[18];
  ReadReals(b.Next(), d, 9);
  ReadReals(b.Next(), d + 9, 9);
  // Targets marked -1 keep their reset values; the spans are updated only after all dimensions are
  // in place.
  for (int k = 0; k < kDimCount; ++k) {
    if (kDimSource[cells - 1][k] >= 0) DimBox.Dim[k] = d[kDimSource[cells - 1][k]];
  }
  UpdateAxisSpans(DimBox, cells);

  SupportSpringRecord& sp = SupportSpring;
  ReadReals(b.SkipNext(), sp.GroundKv, 3);
  LineScanner(b.SkipNext()).Ints(&sp.PileCount, 1);
  // Checked before the loop indexes PileX, PileKv and PileKh.
  Require(sp.PileCount >= 0 && sp.PileCount <= kMaxPiles);
  for (int i = 0; i < sp.PileCount; ++i) {
    LineScanner s(b.Next());
    sp.PileX[i] = s.Real();
    sp.PileKv[i] = s.Real();
    sp.PileKh[i] = s.Real();
  }

  EarthPressureRecord& ep = EarthPressure;
  {
    LineScanner s(b.SkipNext());
    ep.PavementThick = s.Real();
    ep.FillThick = s.Real();
    s.Reals(ep.Surcharge, 3);
    // Cover depth is derived, not read: pavement 0.05 plus fill 1.0 gives 1.05.
    ep.CoverDepth = ep.PavementThick + ep.FillThick;
  }
  ReadReals(b.Next(), ep.Ko, 2);
  {
    LineScanner s(b.Next());
    const int m1 = s.Int();
    ep.VertCoef = s.Real();
    const int m2 = s.Int();
    ep.Impact = s.Real();
    // A legacy method of 1 becomes 0 and any other value 1.
    ep.VertCoefMethod = m1 != 1 ? 1 : 0;
    ep.ImpactMethod = m2 != 1 ? 1 : 0;
  }

  AllowStressRecord& as = AllowStress;
  {
    LineScanner s(b.SkipNext());
    as.Ec = s.Real();
    as.N = s.Real();
  }
  {
    double r[8];
    ReadReals(b.Next(), r, 8);
    as.Sck = r[0];
    as.SigCa = r[1];
    as.SigCaHaunch = r[2];
    as.SigCaNoHaunch = r[3];
    as.TauA1 = r[4];
    as.SigSa = r[7];
    // r[5] and r[6] are dropped, and TauA2 comes from the strength rather than the file.
    as.TauA2 = LegacyTauA2(as.Sck);
  }
  ReadReals(b.SkipNext(), MatUnitWeight.Gamma, 5);
  // The third unit weight is stored 1.0 below the file's value, e.g. 20.0 becomes 19.0.
  MatUnitWeight.Gamma[2] -= 1.0;
  // Three lines whose values are not used: they must be there, whatever they hold.
  b.SkipNext();
  b.SkipNext();
  b.Next();

  CndCRecord& c = cndC;
  {
    LineScanner s(b.SkipNext());
    c.BendPosType = s.Int();
    c.FullCompressionBars = Not(s.Int());
  }
  ReadEndSections(b, cells, c.BendPos);
  b.Next();  // a value that is not used
  // Only four flags here: swShearPos[2] keeps its reset value, the third flag going to index 3.
  ReadInts(b.SkipNext(), a, 4);
  c.swShearPos[0] = Not(a[0]);
  c.swShearPos[1] = Not(a[1]);
  c.swShearPos[3] = Not(a[2]);
  c.ReservedFlag = Not(a[3]);
  ReadEndSections(b, cells, c.ShearPos);
  ReadInts(b.SkipNext(), a, 6);
  // The six legacy values are reordered into member groups, x2 to group 2 and x4 to group 1.
  static constexpr int kAxialTarget[6] = {0, 2, 3, 1, 4, 5};  // legacy x1..x6 -> member group
  int axialSum = 0;
  for (int i = 0; i < 6; ++i) {
    c.swAxial[kAxialTarget[i]] = Not(a[i]);
    axialSum += a[i];
  }
  // AxialMode summarises the raw values: sum 0 gives 0, sum 6 gives 1, anything else 2, e.g.
  // {1,0,1,1,1,1} sums to 5 and gives 2.
  c.AxialMode = axialSum == 0 ? 0 : axialSum == 6 ? 1 : 2;
  double ratio[6];
  ReadReals(b.Next(), ratio, 6);
  double ratioSum = 0.0;
  for (int i = 0; i < 6; ++i) {
    c.RatioM[kAxialTarget[i]] = ratio[i];
    ratioSum += ratio[i];
  }
  // Likewise for the ratios: a sum below 0.5 gives 0, above 5.5 gives 1, so six ratios of 1.0 give
  // 1 and a single 1.0 gives 2.
  c.RatioMode = ratioSum < 0.5 ? 0 : ratioSum > 5.5 ? 1 : 2;

  ReadInts(b.SkipNext(), a, 8);
  optD.WheelLevel = a[0];
  optD.RearWheelPos = a[1];
  optD.VertEarthWidth = Not(a[2]);
  optD.BuoyancyWidth = Not(a[3]);
  optD.OffAxisAsNodal = NonZero(a[4]);
  optD.SlabSelfWeight = Not(a[5]);
  optD.OffAxisWeight = NonZero(a[6]);
  optD.DiagonalHeight = a[7];
}

void ConvertLoads(LegacyBlock& b) {
  LoadCaseRecord& lc = LoadCase;
  LineScanner(b.Next()).Ints(&lc.CaseCount, 1);
  // At least one case and no more than kLoadCaseMax, since the loops index CaseName and UnitSel by
  // it.
  Require(lc.CaseCount >= 1 && lc.CaseCount <= kLoadCaseMax);
  lc.FixedNames = 0;
  for (int k = 0; k < lc.CaseCount; ++k) {
    ReadName(b.Next(), lc.CaseName[k]);
    ReadInts(b.Next(), lc.UnitSel[k], kUnitLoadCount);
    for (int& u : lc.UnitSel[k]) u = NonZero(u);
  }
  // Cases the file does not define select only unit load 0.
  for (int k = lc.CaseCount; k < kLoadCaseMax; ++k) {
    for (int u = 0; u < kUnitLoadCount; ++u) lc.UnitSel[k][u] = u == 0 ? 1 : 0;
  }
  ExpectMarker(b.Next(), "<<WaterOutHeight>>");
  ReadReals(b.Next(), &WaterLevel.WaterOutHeight, 1);
  b.Next();
  for (int w = 0; w < kInnerWaterCases; ++w) {
    ReadName(b.Next(), WaterLevel.InnerName[w]);
    ReadReals(b.Next(), WaterLevel.InnerWater[w], 3);
  }
  b.Next();
  for (LiveLoadRecord& ll : LiveLoad) {
    {
      LineScanner s(b.Next());
      ll.WheelCount = s.Int();
      ll.SurchargeV = s.Real();
      ll.SurchargeH = s.Real();
    }
    // Checked after the line is read but before the wheel rows are indexed.
    Require(ll.WheelCount >= 0 && ll.WheelCount <= kWheelRowMax);
    ReadName(b.Next(), ll.Name);
    for (int j = 0; j < ll.WheelCount; ++j) {
      LineScanner s(b.Next());
      ll.WheelX[j] = s.Real();
      ll.WheelP[j] = s.Real();
      ll.WheelWidth[j] = s.Real();
      ll.WheelAngle[j] = s.Real();
      ll.WheelHorz[j] = Not(s.Int());
      ll.WheelCode[j] = 0;
    }
  }
  b.Next();
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) {
    ReadName(b.Next(), arb.Name);
    LineScanner(b.Next()).Ints(&arb.Count, 1);
    Require(arb.Count >= 0 && arb.Count <= kArbDeadLoadMax);
    for (int j = 0; j < arb.Count; ++j) {
      LineScanner s(b.Next());
      arb.Member[j] = s.Int();
      const int d = s.Int();
      // Directions 2 and 3 swap and 0 and 1 stay; any other value leaves Direction[j] as it was.
      if (d == 2) arb.Direction[j] = 3;
      else if (d == 3) arb.Direction[j] = 2;
      else if (d == 0 || d == 1) arb.Direction[j] = d;
      arb.La[j] = s.Real();
      arb.Lb[j] = s.Real();
      arb.Wa[j] = s.Real();
      arb.Wb[j] = s.Real();
    }
  }
  double t[3];
  ReadReals(b.SkipNext(), t, 3);
  TempLoad.Alpha = t[2];
  // When both changes read as zero, every TempChange entry gets 15.0 and -15.0 instead.
  const bool none = !IsNonZero(t[0]) && !IsNonZero(t[1]);
  for (auto& change : TempLoad.TempChange) {
    change[0] = none ? 15.0 : t[0];
    change[1] = none ? -15.0 : t[1];
  }
}

// Target check position of each of the 36 legacy used-rebar rows, twelve rows per cell:
// 0..19 end sections, 30..33 extra positions 0..3, -1 none.
constexpr int kRowMap[3][12] = {
    {0, 6, 30, 1, 8, 31, 10, 7, 32, 11, 9, 33},
    {2, 16, -1, 12, 17, -1, 3, -1, -1, 13, -1, -1},
    {4, 18, -1, 14, 19, -1, 5, -1, -1, 15, -1, -1},
};

void SetLayerOne(CheckSection& sec, const int* b) {
  sec.BarDia[0] = b[0];
  sec.BarPitch[0] = b[1];
  sec.BarDia[1] = b[2];
  sec.BarPitch[1] = b[3];
}

// A used-rebar row: two reals that are dropped, then eight ints.
void ReadRebarRow(std::string_view line, int bars[8]) {
  LineScanner s(line);
  s.Real();
  s.Real();
  s.Ints(bars, 8);
}

void ConvertRebar(LegacyBlock& b, int cells) {
  ReadEndSections(b, cells, DimBox.MomentShift);
  ExpectMarker(b.Next(), "<<DimRigid>>");
  ReadEndSections(b, cells, DimBox.DimRigid);
  b.Next();
  // All 36 rows are read whatever the cell count, keeping the cursor in step; rows of cells beyond
  // it, 24 to 35 with two cells, are dropped.
  for (int r = 0; r < 36; ++r) {
    int bars[8];
    ReadRebarRow(b.Next(), bars);
    // Row r belongs to cell r / 12; e.g. row 13 maps to end section 16 and row 2 to extra position
    // 0.
    const int t = r / 12 < cells ? kRowMap[r / 12][r % 12] : -1;
    if (t < 0) continue;
    if (t < 30) {
      SetLayerOne(CheckCornerOut[t], bars);
      SetLayerOne(CheckCornerIn[t], bars + 4);
    } else {
      // Extra positions take their first four ints as layer one and the other four as two pairs of
      // bar sets.
      const int x = t - 30;
      SetLayerOne(CheckExtra[x], bars);
      CheckBarSetA[x][0] = bars[4];
      CheckBarSetB[x][0] = bars[5];
      CheckBarSetA[x][1] = bars[6];
      CheckBarSetB[x][1] = bars[7];
    }
  }
  b.Next();
  for (int s = 0; s < kSpanSections; ++s) {
    int bars[8];
    ReadRebarRow(b.Next(), bars);
    SetLayerOne(CheckSpanOut[s], bars);
    SetLayerOne(CheckSpanIn[s], bars + 4);
  }
  b.SkipNext();  // seven values that are not used
}

void ConvertWings(LegacyBlock& b) {
  {
    LineScanner s(b.Next());
    DimWing[0].Dim[WingHb] = s.Real();
    DimWing[1].Dim[WingHb] = s.Real();
    // The file's fourth value goes to index 4 and its fifth to index 3.
    for (int k : {0, 1, 2, 4, 3}) WingAllow.Value[k] = s.Real();
    WingSection[0].Beta = s.Real();
    WingSection[1].Beta = s.Real();
  }
  for (int w = 0; w < 2; ++w) {
    for (int j = 0; j < kWingSectionMax; ++j) {
      LineScanner s(b.Next());
      WingSection[w].SecDist[j] = s.Real();
      WingSection[w].ArbMoment[j] = s.Real();
      WingSection[w].ArbShear[j] = s.Real();
      LineScanner bars(b.Next());
      WingRebarUsed[w][j].BarDia1 = bars.Int();
      WingRebarUsed[w][j].BarPitch1 = bars.Int();
      WingRebarUsedAdd[w][j].BarDia1 = bars.Int();
      WingRebarUsedAdd[w][j].BarPitch1 = bars.Int();
    }
    {
      LineScanner s(b.Next());
      for (int k : {0, 1, 2, 3, 6, 7, 8, 9}) DimWing[w].Dim[k] = s.Real();
    }
    LineScanner s(b.Next());
    WingCondRecord& wc = WingCond[w];
    for (double* d : {&wc.EarthCoefK, &wc.SoilGamma, &wc.Surcharge, &wc.Alpha1, &wc.Alpha2})
      *d = s.Real();
    const int g = s.Int();
    const int n = s.Int();
    // A count of 1 to 4 is stored as 0 to 3; DirectWidth is set only for g equal to 1.
    Require(n >= 1 && n <= 4);
    wc.ArbPosCount = n - 1;
    wc.DirectWidth = g == 1 ? 1 : 0;
  }
}

}  // namespace

bool ConvertLegacyProject(std::string_view bytes) {
  try {
    // Set first, so it stays even when the conversion then fails.
    DesignCond.UnitSystem = UnitsConventional;
    Require(bytes.size() >= kHeaderSize);
    Require(bytes.substr(0, sizeof kLegacyTitle - 1) == kLegacyTitle);
    // The five version bytes are copied into a string and read as a real; only 1.0 and 1.1 are
    // accepted.
    const std::string versionText(bytes.substr(kVersionOffset, kHeaderSize - kVersionOffset));
    const double version = LineScanner(versionText).Real();
    const bool v10 = version == 1.0;
    const bool v11 = version == 1.1;
    Require(v10 || v11);
    // Version 1.0 has a 30-byte directory and three blocks, 1.1 one of 35 bytes and a fourth block
    // for the wings.
    const std::size_t dirSize = v10 ? 30 : 35;
    const int blockCount = v10 ? 3 : 4;
    Require(bytes.size() >= kHeaderSize + dirSize);
    std::string_view dir = bytes.substr(kHeaderSize, dirSize);
    // The tag runs to the first blank, at most 14 bytes; the block sizes follow it.
    std::size_t tagEnd = 0;
    while (tagEnd < kTagMax && tagEnd < dir.size() && dir[tagEnd] != ' ') ++tagEnd;
    LineScanner sizes(dir.substr(tagEnd));
    std::size_t pos = kHeaderSize + dirSize;
    std::vector<LegacyBlock> blocks;
    for (int i = 0; i < blockCount; ++i) {
      const int size = sizes.Int();
      // Compared against bytes.size() - pos, which cannot wrap since pos never passes the end;
      // e.g. with 100 bytes left a size of 120 gives up.
      Require(size >= 0 && static_cast<std::size_t>(size) <= bytes.size() - pos);
      blocks.emplace_back(bytes.substr(pos, static_cast<std::size_t>(size)));
      pos += static_cast<std::size_t>(size);
    }
    // The order matters: the rebar block uses the cell count the condition block has just stored.
    ConvertConditions(blocks[0]);
    ConvertLoads(blocks[1]);
    ConvertRebar(blocks[2], DesignCond.CellCount);
    if (std::fabs(version - 1.1) <= 0.001) ConvertWings(blocks[3]);
    return true;
  } catch (const LegacyFailure&) {
    return false;
  }
}

}  // namespace vek
