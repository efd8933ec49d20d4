// The bending-stress detail of chapter 14 of the box report: per member part a table of its
// three check positions (end, span, end) with the outer-tension and the inner-tension case
// side by side, showing the design forces, the section, the bars and their areas, the neutral
// axis, the stresses against their allowables and the governing case; then the corner
// diagonals when they are checked.  Every value is a check record's own.
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/design/DesignForces.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "report/ReportDispatch.h"
#include "report/VerdictNotes.h"
#include "report/box/BoxStressLists.h"

namespace vek {

namespace {

// Group index one past the last member group that WriteBendingStressDetail walks (0 through cells
// + 2, at most 5 for three cells); CollectBendRows takes it to mean the corner diagonals, and
// GroupSwitch gives it 0.
constexpr int kDiagonals = 6;

// One face of a detail row.
struct DetailFace {
  // Section height, width, cover layers of each face and effective depth, as CopyDetailRow copies
  // them from one check record; d alone is scaled by 0.1.
  double h = 0, b = 0, inner[2] = {}, outer[2] = {}, d = 0;
  double M = 0, N = 0, x = 0, sc = 0, ss = 0, sca = 0, ssa = 0;
  bool notComputable = false;  // the check found no stress state: no x, no stresses
  bool noBars = false;         // ... because the face in tension has no bars
  int governingCase = 0;  // the record's code: 0 none, case + 1, plus 100 in earth case 2
  std::string required;   // as printed (BoxRequiredAreaText)
  VerdictNotes marks;     // what that text carries (断面不足)
  // Bar set 0/1 of layer 1 (dia1, pitch1) and of layer 2 (dia2, pitch2); an ItemRow's layer and
  // set choose which one a cell prints.
  int dia1[2] = {}, pitch1[2] = {}, dia2[2] = {}, pitch2[2] = {};
  // total is area1 + area2, except on a diagonal's inner face, where CollectBendRows sets it
  // directly from its two first-layer sets and leaves area1 and area2 at zero.
  double area1 = 0, area2 = 0, total = 0;
};
struct DetailRow {
  DetailFace face[2];  // 0 outer tension, 1 inner tension
};

// Zeroes only bars and areas; the face's forces, stresses and geometry remain, so its column still
// prints them.
void ClearBars(DetailFace& f) {
  for (int j = 0; j < 2; ++j) f.dia1[j] = f.pitch1[j] = f.dia2[j] = f.pitch2[j] = 0;
  f.area1 = f.area2 = f.total = 0.0;
}

// Face f of row from record r; a singly reinforced member then drops the bars of the face
// that carries no tension bars in the record's case.
void CopyDetailRow(DetailRow& row, const CheckSection& r, int f, int singly) {
  DetailFace& o = row.face[f];
  o.h = r.SectionHeight;
  // Every face shows 100 in the b row; the record's own width is not read.
  o.b = 100.0;
  for (int k = 0; k < 2; ++k) {
    o.inner[k] = r.InnerCovers[k];
    o.outer[k] = r.OuterCovers[k];
  }
  // A negative moment puts tension on the outer face (face 0), a positive one on the inner face
  // (face 1); the face in tension takes the tension depth, the other the compression depth.
  const bool ownTension = (f == 0 && r.DesignMoment < 0.0) || (f == 1 && r.DesignMoment > 0.0);
  o.d = 0.1 * (ownTension ? r.TensionDepth : r.CompressionDepth);
  o.M = r.DesignMoment;
  o.N = r.DesignAxialForce;
  o.x = r.NeutralAxis;
  o.sc = r.ConcreteStress;
  o.ss = r.SteelStress;
  o.sca = r.AllowConcreteStress;
  o.ssa = r.AllowSteelStress;
  o.notComputable = IsStressNotComputable(r) != 0;
  o.noBars = HasNoTensionBars(r) != 0;
  o.governingCase = r.DesignCase;
  o.marks = VerdictNotes{};
  // The marks are cleared first so that they carry only what this record's required-area text
  // reports.
  o.required = BoxRequiredAreaText(r, o.marks);
  for (int j = 0; j < 2; ++j) {
    o.dia1[j] = r.BarDia[j];
    o.pitch1[j] = r.BarPitch[j];
    o.dia2[j] = r.BarDia2[j];
    o.pitch2[j] = r.BarPitch2[j];
  }
  o.area1 = Layer1RebarArea(r);
  o.area2 = Layer2RebarArea(r);
  o.total = o.area1 + o.area2;
  // With the group's switch at 1 the record's moment decides which face drops its bars: below
  // -1e-10 face 1, above 1e-10 face 0, and a near-zero moment clears this face only when its
  // effective depth is near zero too. The cleared face may be the other one, so the call order in
  // CollectBendRows matters.
  if (singly != 1) return;
  if (r.DesignMoment < -1e-10)
    ClearBars(row.face[1]);
  else if (r.DesignMoment > 1e-10)
    ClearBars(row.face[0]);
  else if (o.d < 1e-10)
    ClearBars(o);
}

// Out-of-range groups, the diagonals among them, read as 0, so CopyDetailRow skips the bar
// clearing for them.
int GroupSwitch(int g) { return (g >= 0 && g < kMemberGroups) ? cndC.swFukuTekkin[g] : 0; }

std::vector<DetailRow> CollectBendRows(int g) {
  std::vector<DetailRow> rows;
  // Each diagonal's record fills face 0 with no bar clearing; face 1 gets only first-layer bars
  // from CheckBarSetA/B and their area, and all its other fields stay zero.
  if (g == kDiagonals) {
    rows.resize(kExtraPositions);
    for (int d = 0; d < kExtraPositions; ++d) {
      CopyDetailRow(rows[d], CheckExtra[d], 0, 0);
      DetailFace& in = rows[d].face[1];
      for (int j = 0; j < 2; ++j) {
        in.dia1[j] = CheckBarSetA[d][j];
        in.pitch1[j] = CheckBarSetB[d][j];
      }
      in.total = RebarArea(in.dia1[0], in.pitch1[0]) + RebarArea(in.dia1[1], in.pitch1[1]);
      double length = 0, height = 0, depth = 0, c1 = 0, c2 = 0, ci = 0;
      CornerSectionGeometry(d, length, height, depth, c1, c2, ci);
      // The effective depth of face 0 is replaced by the one CornerSectionGeometry gives, not the
      // record's scaled depth.
      rows[d].face[0].d = depth;
    }
    return rows;
  }
  int ends[6] = {};
  const int n = GetGroupSections(g, ends);
  int spans[3] = {};
  const int ns = MemberGroupSpans(g, spans);
  // Groups 2 and above with exactly two end sections list them in reverse of GetGroupSections'
  // order.
  if (g >= 2 && n == 2) std::swap(ends[0], ends[1]);
  struct Source {
    const CheckSection* out;
    const CheckSection* in;
  };
  std::vector<Source> sources;
  // Rows interleave ends and spans: after each even-indexed end comes span k / 2 if it exists. For
  // n = 4 and ns = 2 this gives end0, span0, end1, end2, span1, end3, which DetailParts cuts into
  // slices starting at 0 and 3.
  for (int k = 0; k < n; ++k) {
    sources.push_back({&CheckCornerOut[ends[k]], &CheckCornerIn[ends[k]]});
    if (k % 2 == 0 && k / 2 < ns) sources.push_back({&CheckSpanOut[spans[k / 2]], &CheckSpanIn[spans[k / 2]]});
  }
  rows.resize(sources.size());
  const int singly = GroupSwitch(g);
  // All outer records go into face 0 before any inner record goes into face 1: bars the first pass
  // clears from face 1 are rewritten by the second pass, while the second pass can clear bars
  // already written into face 0.
  for (std::size_t i = 0; i < sources.size(); ++i) CopyDetailRow(rows[i], *sources[i].out, 0, singly);
  for (std::size_t i = 0; i < sources.size(); ++i) CopyDetailRow(rows[i], *sources[i].in, 1, singly);
  return rows;
}

// What an item row shows.
enum class Item {
  Moment, Axial, Length, Width, Height, OuterCover, InnerCover, Depth, Required,
  OuterBars, OuterArea, InnerBars, InnerArea, NeutralAxis, Sc, Ss, Sca, Ssa, Combination, EarthCase
};
struct ItemRow {
  Item item;
  int layer;  // cover layer or bar layer 0/1
  int set;    // bar set 0/1
  bool opens; // a whole-width rule above it
  std::string label, sub, symbol, unit;
};

// The list's length sets the chart's height. Without the diagonal, with one layer and one earth
// case it holds 20 rows; two layers add two cover rows and four bar rows, giving 26.
std::vector<ItemRow> ItemRows(bool diagonal, bool twoLayers, bool twoEarthCases) {
  const int conv = GetUnitSystem();
  const std::string stress = conv ? "kgf/cm@^{2}" : "N/mm@^{2}";
  const std::string bar = RebarArrange.InputMethod == 1 ? "mm・本" : "mm";
  std::vector<ItemRow> r;
  r.push_back({Item::Moment, 0, 0, true, "曲げモーメント", "", "M", conv ? "tf・m" : "kN・m"});
  r.push_back({Item::Axial, 0, 0, false, "軸力", "", "N", conv ? "tf" : "kN"});
  if (diagonal) r.push_back({Item::Length, 0, 0, true, "対角線長さ", "", "R", "cm"});
  // The width row opens a rule only when no length row above it has already done so.
  r.push_back({Item::Width, 0, 0, !diagonal, "部材幅", "", "b", "cm"});
  r.push_back({Item::Height, 0, 0, false, "部材高", "", "h", "cm"});
  if (!twoLayers) {
    r.push_back({Item::OuterCover, 0, 0, false, "外側かぶり", "", "d'", "cm"});
    r.push_back({Item::InnerCover, 0, 0, false, "内側かぶり", "", "d''", "cm"});
  } else {
    r.push_back({Item::OuterCover, 0, 0, false, "外側かぶり", "1段目", "d'", "cm"});
    r.push_back({Item::OuterCover, 1, 0, false, "", "2段目", "", "cm"});
    r.push_back({Item::InnerCover, 0, 0, false, "内側かぶり", "1段目", "d''", "cm"});
    r.push_back({Item::InnerCover, 1, 0, false, "", "2段目", "", "cm"});
  }
  r.push_back({Item::Depth, 0, 0, false, "有効高", "", "d", "cm"});
  r.push_back({Item::Required, 0, 0, true, "必要鉄筋量", "", "", "cm@^{2}"});
  for (int face = 0; face < 2; ++face) {
    const Item bars = face == 0 ? Item::OuterBars : Item::InnerBars;
    const std::string name = face == 0 ? "外側鉄筋" : "内側鉄筋";
    if (!twoLayers) {
      r.push_back({bars, 0, 0, true, name, "", "", bar});
      r.push_back({bars, 0, 1, false, "", "", "", bar});
    } else {
      for (int set = 0; set < 2; ++set) {
        // Two layers give each face two sets, each with a first- and a second-layer row; only the
        // first row of a set carries the label with its set number.
        r.push_back({bars, 0, set, set == 0, name + (set == 0 ? "1" : "2"), "1段目", "", bar});
        r.push_back({bars, 1, set, false, "", "2段目", "", bar});
      }
    }
    r.push_back({face == 0 ? Item::OuterArea : Item::InnerArea, 0, 0, false, "鉄筋量", "", "A@_{s}", "cm@^{2}"});
  }
  r.push_back({Item::NeutralAxis, 0, 0, true, "中立軸", "", "x", "cm"});
  r.push_back({Item::Sc, 0, 0, true, "曲げ圧縮応力度", "", "σ@_{c}", stress});
  r.push_back({Item::Ss, 0, 0, false, "曲げ引張応力度", "", "σ@_{s}", stress});
  r.push_back({Item::Sca, 0, 0, true, "許容圧縮応力度", "", "σ@_{ca}", stress});
  r.push_back({Item::Ssa, 0, 0, false, "許容引張応力度", "", "σ@_{sa}", stress});
  r.push_back({Item::Combination, 0, 0, true, "組合せケース番号", "", "", ""});
  if (twoEarthCases) r.push_back({Item::EarthCase, 0, 0, false, "水平土圧ケース番号", "", "", ""});
  return r;
}

// The position labels of part k of a box of the cell count (end, span, end).
const char* const* PositionLabels(int cells, int k) {
  static const char* const kSlab[] = {"左隅角部", "支間", "右隅角部"};
  static const char* const kWall[] = {"上隅角部", "支間", "下隅角部"};
  static const char* const kLeft2[] = {"左隅角部", "1連支間", "中壁部"};
  static const char* const kRight2[] = {"中壁部", "2連支間", "右隅角部"};
  static const char* const kInner[] = {"上中壁部", "支間", "下中壁部"};
  static const char* const kLeft3[] = {"左隅角部", "1連支間", "左中壁部"};
  static const char* const kMid3[] = {"左中壁部", "2連支間", "右中壁部"};
  static const char* const kRight3[] = {"右中壁部", "3連支間", "右隅角部"};
  static const char* const* const kTable[] = {
      kSlab, kSlab, kWall, kWall,                                    // one cell
      kLeft2, kRight2, kLeft2, kRight2, kWall, kWall, kInner,        // two cells
      kLeft3, kMid3, kRight3, kLeft3, kMid3, kRight3, kWall, kWall, kInner, kInner};  // three
  // Table offsets follow the part order of DetailParts: one cell starts at 0 (4 parts), two at 4
  // (7 parts), three at 11 (10 parts). For two cells, part 1, the right top slab, gives index 5,
  // kRight2; an index outside 0 to 20 falls back to kSlab.
  const int start = cells == 3 ? 11 : cells == 2 ? 4 : 0;
  const int i = start + k;
  return (i >= 0 && i < 21) ? kTable[i] : kSlab;
}

std::string Decimals(double x) {
  // Design standard 2 prints two decimals, any other standard one.
  return CRleafFile::Fmt(GetDesignStandard() == 2 ? "%.2lf" : "%.1lf", x);
}

// The cell of item row it for face f of a row in column c.
void WriteFaceValue(CRleafFile& w, int c, int row, const ItemRow& it, const DetailRow& dr, int f,
                    double diagonalLength) {
  const DetailFace& v = dr.face[f];
  // A face counts as checked when it has a concrete stress or was marked not computable; only then
  // are geometry, neutral axis and stresses printed. An axial force above 1e-6 also lets moment,
  // force and case numbers show.
  const bool result = IsNonZero(v.sc) != 0 || v.notComputable;
  const bool axial = v.N > 1e-6;
  const bool byCount = RebarArrange.InputMethod == 1;
  std::string text;
  auto bars = [&](const DetailFace& face) {
    const int dia = it.layer == 0 ? face.dia1[it.set] : face.dia2[it.set];
    const int pitch = it.layer == 0 ? face.pitch1[it.set] : face.pitch2[it.set];
    return CRleafFile::BarMark(dia, pitch, byCount ? 1 : 0);
  };
  switch (it.item) {
    case Item::Moment: if (result || axial) text = CRleafFile::F2(v.M); break;
    case Item::Axial: if (result || axial) text = CRleafFile::F2(v.N); break;
    case Item::Length:
      if (result) text = CRleafFile::Fmt(GetDesignStandard() == 2 ? "%.2f" : "%.1f", diagonalLength);
      break;
    case Item::Width: if (result) text = Decimals(v.b); break;
    case Item::Height: if (result) text = Decimals(v.h); break;
    case Item::OuterCover: if (result) text = Decimals(v.outer[it.layer]); break;
    case Item::InnerCover: if (result) text = Decimals(v.inner[it.layer]); break;
    case Item::Depth: if (result) text = Decimals(v.d); break;
    case Item::Required:
      if (result) text = v.required;
      break;
    // Bar rows read face 0 or face 1 by the row's item, not by f, so the outer- and inner-tension
    // columns of one position show the same bars; bars, areas and allowables print whether the
    // face was checked or not.
    case Item::OuterBars: text = bars(dr.face[0]); break;
    case Item::InnerBars: text = bars(dr.face[1]); break;
    case Item::OuterArea: text = CRleafFile::F2(dr.face[0].total); break;
    case Item::InnerArea: text = CRleafFile::F2(dr.face[1].total); break;
    case Item::NeutralAxis:
      // No stress state: a centred dash and an early return, so no neutral axis value is written.
      if (v.notComputable) {
        w.SetCell(c, row, "―", AlignCenter);
        return;
      }
      if (result) text = CRleafFile::F2(v.x);
      break;
    case Item::Sc:
    case Item::Ss:
      if (v.notComputable) {
        // Stresses that could not be computed show a text instead of a number, the no-tension-bars
        // text when that is the reason.
        w.SetCell(c, row, v.noBars ? kNoTensionBarsText : kStressNotComputableText, AlignCenter);
        return;
      }
      if (result) text = it.item == Item::Sc ? CRleafFile::F2(v.sc) : CRleafFile::F1(v.ss);
      break;
    case Item::Sca: text = CRleafFile::F2(v.sca); break;
    case Item::Ssa: text = CRleafFile::F1(v.ssa); break;
    // A record without a governing case (code 0) shows no case number.
    case Item::Combination:
      // The code splits into combination number (code % 100) and earth-pressure case (code / 100 +
      // 1): code 103 prints combination 3 and earth case 2.
      if ((result || axial) && v.governingCase > 0) text = CRleafFile::F0(v.governingCase % 100);
      break;
    case Item::EarthCase:
      if ((result || axial) && v.governingCase > 0) text = CRleafFile::F0(v.governingCase / 100 + 1);
      break;
  }
  // An empty text leaves the dash placeholder the caller put in the cell first.
  if (!text.empty()) w.SetCell(c, row, text, AlignRight);
}

// kind 0: member part k with its three rows; kind 1: the four corner diagonals.
void WriteBendingDetailTable(CRleafFile& w, int margin, int k, int kind, const DetailRow* rows, int count) {
  const bool diagonal = kind == 1;
  const std::vector<ItemRow> items =
      ItemRows(diagonal, ReportState.BarTableFlag != 0, HorizontalEarthPressureCases() == 2);
  // The diagonal table has one header row of corner names; a part table has two, the position
  // names over outer- and inner-tension subheads.
  const int header = diagonal ? 1 : 2;
  const int n = static_cast<int>(items.size());
  // Four item columns (label, sub, symbol, unit), then one value column per corner (4) or per
  // position and face (6).
  if (diagonal)
    w.InitChart({14, 6, 8, 8, 10, 10, 10, 10}, header + n);
  else
    w.InitChart({14, 6, 8, 8, 10, 10, 10, 10, 10, 10}, header + n);
  const int columns = w.GetChartColumns();
  // Columns 5, 7 and 9 of a part table lie between the two faces of one position and get 1 as
  // second argument instead of -1.
  for (int c = 2; c < columns; ++c) w.SetVerticalRules(c, (!diagonal && (c == 5 || c == 7 || c == 9)) ? 1 : -1, -1, 1);
  w.SetVerticalRules(1, -1, -1, 0);
  if (diagonal) {
    w.SetCell(0, 0, "項目", AlignRight);
    w.SetCell(2, 0, "記号", AlignCenter);
    w.SetCell(3, 0, "単位", AlignCenter);
    static const char* const kCorners[] = {"左上部", "右上部", "左下部", "右下部"};
    for (int d = 0; d < 4; ++d) w.SetCell(4 + d, 0, kCorners[d], AlignCenter);
  } else {
    w.SetCell(0, 0, "項目", AlignCenter, 1, 1);
    w.SetCell(2, 0, "記号", AlignCenter, -1, 1);
    w.SetCell(3, 0, "単位", AlignCenter, -1, 1);
    const char* const* labels = PositionLabels(GetCellCount(), k);
    for (int p = 0; p < 3; ++p) {
      // Each position name spans its two face columns, 4 + 2p to 5 + 2p.
      w.SetCell(4 + 2 * p, 0, labels[p], AlignCenter, 5 + 2 * p);
      w.SetCell(4 + 2 * p, 1, "外側引張", AlignCenter);
      w.SetCell(5 + 2 * p, 1, "内側引張", AlignCenter);
    }
    w.SetHorizontalRules(1, 4, -1, 1);
  }
  VerdictNotes notes;
  // The notes below the table are gathered from every face before any cell is written; the
  // diagonal table reads face 0 only.
  for (int r = 0; r < count; ++r) {
    for (int k = 0; k < (diagonal ? 1 : 2); ++k) {
      const DetailFace& f = rows[r].face[k];
      if (f.notComputable) (f.noBars ? notes.noBars : notes.notComputable) = true;
      notes.sectionInsufficient = notes.sectionInsufficient || f.marks.sectionInsufficient;
      notes.crushed = notes.crushed || f.marks.crushed;
    }
  }
  for (int i = 0; i < n; ++i) {
    const ItemRow& it = items[i];
    const int row = header + i;
    if (it.opens) w.SetHorizontalRules(row, -1, -1, 1);
    if (!it.label.empty()) w.SetCell(0, row, it.label, AlignLeft);
    if (!it.sub.empty()) w.SetCell(1, row, it.sub, AlignRight);
    if (!it.symbol.empty()) w.SetCell(2, row, it.symbol, AlignCenter);
    if (!it.unit.empty()) w.SetCell(3, row, it.unit, AlignCenter);
    const int valueColumns = diagonal ? count : 2 * count;
    for (int v = 0; v < valueColumns; ++v) {
      const int c = 4 + v;
      w.SetCell(c, row, "―――", AlignCenter);
      // Value column v maps to row v (diagonal) or to row v / 2 and face v % 2: v = 3 is row 1,
      // the span, inner tension.
      const int r = diagonal ? v : v / 2;
      const int f = diagonal ? 0 : v % 2;
      double length = 0;
      // Only the length row of a diagonal needs the geometry; every other cell passes 0.
      if (diagonal && it.item == Item::Length) {
        double h = 0, d = 0, c1 = 0, c2 = 0, ci = 0;
        CornerSectionGeometry(r, length, h, d, c1, c2, ci);
      }
      WriteFaceValue(w, c, row, it, rows[r], f, length);
    }
  }
  w.BeginText(1);
  w.WriteChart(margin);
  notes.Write(w, margin);
  w.WriteLine("");
  w.EndText();
}

struct DetailPart {
  const char* label;
  const char* sub;
  int group;
  int first;  // first row of the group
};

// first 0, 3 or 6 selects three consecutive rows of a group's collected rows; only the first slice
// of a member carries the numbered label.
std::vector<DetailPart> DetailParts(int cells) {
  if (cells == 2)
    return {{"１）頂版", "・左頂版", 0, 0}, {"", "・右頂版", 0, 3}, {"２）底版", "・左底版", 1, 0},
            {"", "・右底版", 1, 3},       {"３）左側壁", "", 2, 0},  {"４）右側壁", "", 3, 0},
            {"５）中壁", "", 4, 0}};
  if (cells == 3)
    return {{"１）頂版", "・左頂版", 0, 0}, {"", "・中頂版", 0, 3},     {"", "・右頂版", 0, 6},
            {"２）底版", "・左底版", 1, 0}, {"", "・中底版", 1, 3},     {"", "・右底版", 1, 6},
            {"３）左側壁", "", 2, 0},       {"４）右側壁", "", 3, 0},   {"５）左中壁", "", 4, 0},
            {"６）右中壁", "", 5, 0}};
  return {{"１）頂版", "", 0, 0}, {"２）底版", "", 1, 0}, {"３）左側壁", "", 2, 0}, {"４）右側壁", "", 3, 0}};
}

}  // namespace

void WriteBendingStressDetail(CRleafFile& w, int /*margin*/) {
  const int cells = GetCellCount();
  std::vector<std::vector<DetailRow>> groups;
  // Groups 0 through cells + 2 cover every group DetailParts uses: four for one cell, five for
  // two, six for three.
  for (int g = 0; g <= cells + 2; ++g) groups.push_back(CollectBendRows(g));
  const std::vector<DetailPart> parts = DetailParts(cells);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const DetailPart& p = parts[k];
    const std::vector<DetailRow>& rows = groups[p.group];
    // A part whose slice would run past the group's rows is skipped whole.
    if (static_cast<int>(rows.size()) < p.first + 3) continue;  // the group lacks the part
    w.BeginText(1);
    // The title goes in only with part 0.
    if (k == 0) w.WriteTitle(3, 0, "曲げ応力度詳細");
    if (*p.label) w.WriteText(6, p.label);
    if (*p.sub) w.WriteText(8, p.sub);
    WriteBendingDetailTable(w, 8, static_cast<int>(k), 0, rows.data() + p.first, 3);
    w.EndText();
  }
  // The diagonals follow only with bend check type 1.
  if (GetBendCheckType() != 1) return;
  const std::vector<DetailRow> diagonals = CollectBendRows(kDiagonals);
  w.BeginText(1);
  // Their number continues the part headings: after 4, 5 or 6 numbered members for one, two or
  // three cells.
  w.WriteText(6, cells == 3 ? "７）対角線" : cells == 2 ? "６）対角線" : "５）対角線");
  // Only the first four collected diagonal rows are shown, one per corner heading.
  WriteBendingDetailTable(w, 8, -1, 1, diagonals.data(), 4);
  w.EndText();
}

}  // namespace vek
