// The all-case lists of chapter 14 of the box report: per check position the bending stresses
// (or the shear stresses) of every load combination and horizontal earth-pressure case the
// calculation evaluated, with the combination that governs the check marked.  Rows are
// gathered for every member first, then written one chart per position; the list breaks its
// pages itself, where the next chart would not fit on the page, and a chart that starts a page
// repeats the member's name and the column header.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/design/BendAllCases.h"
#include "calc/design/CheckSupport.h"
#include "calc/design/ShearCheck.h"
#include "calc/forces/GoverningCases.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "report/ReportDispatch.h"
#include "report/box/BoxStressLists.h"

namespace vek {

namespace {

constexpr int kListHeaderRows = 4;
constexpr int kDiagonalGroup = 6;

// The values of one combination and earth-pressure case of a list row.
struct CaseValues {
  double v[6] = {};  // bending: M, N, σc, σca, σs, σsa; shear: N, S, τ, τa, τ/τa
  bool governing = false;
  bool notComputable = false;  // bending: the check found no stress state
  bool noBars = false;         // ... because the face in tension has no bars
};
struct ListRow {
  CaseValues at[kEarthCaseMax][kLoadCaseMax];
};

int EarthCases() { return HorizontalEarthPressureCases() == 2 ? 2 : 1; }
int Combinations() { return CheckLoadCaseCount(); }

std::string ListGroupName(int g, int cells) {
  if (g == kDiagonalGroup) return GetMemberName(7);
  return GetMemberName(cells == 2 && g == 4 ? 6 : g);
}

void CopyBend(CaseValues& to, const CheckSection& r, int governingCode) {
  to.v[0] = r.DesignMoment;
  to.v[1] = r.DesignAxialForce;
  to.v[2] = r.ConcreteStress;
  to.v[3] = r.AllowConcreteStress;
  to.v[4] = r.SteelStress;
  to.v[5] = r.AllowSteelStress;
  to.notComputable = IsStressNotComputable(r) != 0;
  to.noBars = HasNoTensionBars(r) != 0;
  to.governing = governingCode != 0 && r.DesignCase == governingCode;
}

// The bending rows of member group g along the member: end 1, span 1, end 2, end 3, span 2,
// end 4, end 5, span 3, end 6; the four diagonals for g = 6.
std::vector<ListRow> CollectBendCaseRows(int g, const GoverningBendCases& gov) {
  const int E = EarthCases(), nc = Combinations();
  std::vector<ListRow> rows;
  if (g == kDiagonalGroup) {
    rows.resize(kExtraPositions);
    for (int d = 0; d < kExtraPositions; ++d)
      for (int m = 0; m < nc; ++m)
        for (int e = 0; e < E; ++e) CopyBend(rows[d].at[e][m], CaseCheckExtra[e][m][d], gov.Extra[d]);
    return rows;
  }
  int ends[6] = {};
  const int n = GetGroupSections(g, ends);
  int spans[3] = {};
  const int ns = MemberGroupSpans(g, spans);
  if (g >= 2)
    for (int i = 0; i < n / 2; ++i) std::swap(ends[i], ends[n - 1 - i]);
  // A row of section i from the outer and inner records by the face selector of each case:
  // 1 outer, 2 inner, 3 the face with the larger moment, 0 none.
  auto sectionRow = [&](auto& outer, auto& inner, const auto& flags, int i, int codeOut, int codeIn) {
    ListRow r;
    for (int m = 0; m < nc; ++m)
      for (int e = 0; e < E; ++e) {
        const CheckSection& out = outer[e][m][i];
        const CheckSection& in = inner[e][m][i];
        const int flag = flags[e][m][i];
        if (flag == 0) continue;
        const bool useInner = flag == 2 || (flag == 3 && std::fabs(in.DesignMoment) >= std::fabs(out.DesignMoment));
        if (useInner)
          CopyBend(r.at[e][m], in, codeIn);
        else
          CopyBend(r.at[e][m], out, codeOut);
      }
    return r;
  };
  auto endRow = [&](int s) {
    return sectionRow(CaseCheckCornerOut, CaseCheckCornerIn, gov.EndFlag, s, gov.CornerOut[s], gov.CornerIn[s]);
  };
  auto spanRow = [&](int i) {
    return sectionRow(CaseCheckSpanOut, CaseCheckSpanIn, gov.SpanFlag, i, gov.SpanOut[i], gov.SpanIn[i]);
  };
  for (int k = 0; k < n; ++k) {
    rows.push_back(endRow(ends[k]));
    // A span follows the first, third and fifth end.
    if (k % 2 == 0 && k / 2 < ns) rows.push_back(spanRow(spans[k / 2]));
  }
  return rows;
}

// The shear rows of member group g along the member; with both position kinds on, the node
// of the third and fifth ends (the node of the end before them) is listed once.
std::vector<ListRow> CollectShearCaseRows(int g, const GoverningShearCases& gov) {
  const int E = EarthCases(), nc = Combinations();
  int ends[6] = {};
  const int n = GetGroupSections(g, ends);
  if (g >= 2)
    for (int i = 0; i < n / 2; ++i) std::swap(ends[i], ends[n - 1 - i]);
  const bool node = ShearPositionSelected(0) != 0, second = ShearPositionSelected(1) != 0;
  const int k = node && second ? 2 : 1;
  std::vector<ListRow> rows;
  for (int i = 0; i < n * k; ++i) {
    const int place = i / k;
    // Along the member: end 1 node then second position, end 2 second position then node ...
    const bool isNode = k == 2 ? (i % 4 == 0 || i % 4 == 3) : node;
    if (isNode && n >= 4 && (place == 2 || place == 4)) continue;
    const int s = ends[place];
    const int b = isNode ? 0 : 1;
    ListRow r;
    if (gov.Found[s][b]) {
      for (int m = 0; m < nc; ++m)
        for (int e = 0; e < E; ++e) {
          const ShearBlock& blk = CaseShearResult[e][m].Block[b];
          CaseValues& v = r.at[e][m];
          v.v[0] = blk.AxialForce[s];
          v.v[1] = blk.Shear[s];
          v.v[2] = blk.ShearStress[s];
          // Each case against the allowable of the level its tau reaches (alpha, and so
          // tau_a1 alpha, differ from case to case): a case the concrete alone does not carry
          // reads above 1 though stirrups are designed for it.
          v.v[3] = ShearLevelAllowable(ShearValuesAt(blk, s));
          v.v[4] = SafeDivide(blk.ShearStress[s], v.v[3]);
          v.governing = gov.Code[s][b] == e * 100 + m;
        }
    }
    rows.push_back(r);
  }
  return rows;
}

// One list: its columns and texts.
struct ListForm {
  bool bending;
  std::vector<int> widths;
  const char* title;
  const char* note = nullptr;  // a line under the title
};

void WriteListHeader(CRleafFile& w, const ListForm& f, const std::string& member, int E) {
  const int conv = GetUnitSystem();
  const char* stress = conv ? "(kgf/cm@^{2})" : "(N/mm@^{2})";
  const char* force = conv ? "(tf)" : "(kN)";
  const int columns = static_cast<int>(f.widths.size());
  w.SetCell(0, 0, "・" + member, f.bending ? AlignCenter : AlignLeft);
  w.SetCell(0, 1, "照査", AlignCenter);
  w.SetCell(0, 2, "位置", AlignCenter);
  w.SetCell(1, 1, "組合せ", AlignCenter);
  w.SetCell(1, 2, "ケース", AlignCenter);
  w.SetCell(1, 3, "番号", AlignCenter);
  int c = 2;
  if (E == 2) {
    w.SetCell(c, 1, "水平土圧", AlignCenter);
    w.SetCell(c, 2, "ケース", AlignCenter);
    w.SetCell(c, 3, "番号", AlignCenter);
    ++c;
  }
  if (f.bending) {
    w.SetCell(c, 1, "曲げモーメント", AlignCenter);
    w.SetCell(c, 2, "M", AlignCenter);
    w.SetCell(c, 3, conv ? "(tf・m)" : "(kN・m)", AlignCenter);
    w.SetCell(c + 1, 1, "軸力", AlignCenter);
    w.SetCell(c + 1, 2, "N", AlignCenter);
    w.SetCell(c + 1, 3, force, AlignCenter);
    w.SetCell(c + 2, 1, "圧縮応力度", AlignCenter, c + 3);
    w.SetCell(c + 4, 1, "引張応力度", AlignCenter, c + 5);
    static const char* const kSymbols[] = {"σ@_{c}", "σ@_{ca}", "σ@_{s}", "σ@_{sa}"};
    for (int k = 0; k < 4; ++k) {
      w.SetCell(c + 2 + k, 2, kSymbols[k], AlignCenter);
      w.SetCell(c + 2 + k, 3, stress, AlignCenter);
    }
  } else {
    static const char* const kRow1[] = {"軸力", "せん断力", "せん断応力度", "許容応力度"};
    static const char* const kRow2[] = {"N", "S", "τ", "τ@_{a}"};
    const char* row3[] = {force, force, stress, stress};
    for (int k = 0; k < 4; ++k) {
      w.SetCell(c + k, 1, kRow1[k], AlignCenter);
      w.SetCell(c + k, 2, kRow2[k], AlignCenter);
      w.SetCell(c + k, 3, row3[k], AlignCenter);
    }
    w.SetCell(c + 4, 2, "τ／τ@_{a}", AlignCenter);
  }
  w.SetCell(columns - 1, 1, "抽", AlignCenter);
  w.SetCell(columns - 1, 2, "出", AlignCenter);
}

void WriteValues(CRleafFile& w, const ListForm& f, int firstColumn, int row, const CaseValues& v) {
  if (f.bending) {
    w.SetCell(firstColumn, row, CRleafFile::F2(v.v[0]), AlignRight);
    w.SetCell(firstColumn + 1, row, CRleafFile::F2(v.v[1]), AlignRight);
    if (v.notComputable) {
      const char* marker = v.noBars ? kNoTensionBarsText : kStressNotComputableText;
      w.SetCell(firstColumn + 2, row, marker, AlignCenter);
      w.SetCell(firstColumn + 4, row, marker, AlignCenter);
    } else {
      w.SetCell(firstColumn + 2, row, CRleafFile::F2(v.v[2]), AlignRight);
      w.SetCell(firstColumn + 4, row, CRleafFile::F1(v.v[4]), AlignRight);
    }
    w.SetCell(firstColumn + 3, row, CRleafFile::F2(v.v[3]), AlignRight);
    w.SetCell(firstColumn + 5, row, CRleafFile::F1(v.v[5]), AlignRight);
  } else {
    w.SetCell(firstColumn, row, CRleafFile::F2(v.v[0]), AlignRight);
    w.SetCell(firstColumn + 1, row, CRleafFile::F2(v.v[1]), AlignRight);
    for (int k = 2; k < 5; ++k) w.SetCell(firstColumn + k, row, CRleafFile::F3(v.v[k]), AlignRight);
  }
}

// The page of a list as the viewer lays it out (docs/viewer.md): the text area of a portrait
// A4 page, 297 mm less 15 mm above and 20 mm below it; a line of text as high as its size and
// its extra spacing; a chart row max(size + spacing, 1.4 x size); 4 points of space after a
// chart; an empty line 10 points.  The list counts its pages in these heights, so that no
// chart of it is carried over to a page the list did not start itself, without its header.
struct ListPage {
  static constexpr double kHeight = (297.0 - 15.0 - 20.0) * 72.0 / 25.4;
  static constexpr double kChartGap = 4.0;
  static constexpr double kEmptyLine = 10.0;
  static double Size(const CFontStyle& s) { return s.FontSize > 0 ? s.FontSize : 10.0; }
  static double LineHeight(const CFontStyle& s) { return Size(s) + s.ExternalLeading; }
  static double RowHeight(const CFontStyle& s) { return std::max(Size(s) + s.ExternalLeading, Size(s) * 1.4); }
};

// Writes the groups' rows, one chart per row; a page ends where the rows of the next chart,
// with the title or the header it takes, would not fit below the charts before it.
void WriteList(CRleafFile& w, int margin, const ListForm& f, const std::vector<int>& groups,
               const std::vector<std::vector<ListRow>>& rows) {
  const int E = EarthCases(), nc = Combinations();
  const int cells = GetCellCount();
  const int columns = static_cast<int>(f.widths.size());
  const int valueColumn = E == 2 ? 3 : 2;
  const double rowH = ListPage::RowHeight(w.GetStyle(StyleChart));
  const double titleH = ListPage::LineHeight(w.GetStyle(StyleTitle)) +
                        (f.note ? ListPage::LineHeight(w.GetStyle(StyleText)) : 0.0);
  int position = 1;
  double used = 0;  // points of the page taken
  bool titlePending = true;
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    if (w.IsTextOpen()) w.EndText();
    const std::string name = ListGroupName(groups[gi], cells);
    bool headerPending = true;
    for (const ListRow& row : rows[gi]) {
      auto needed = [&] {
        return (titlePending ? titleH : 0.0) + (headerPending ? kListHeaderRows * rowH : 0.0) + nc * E * rowH;
      };
      const double space = used > 0 && headerPending ? ListPage::kEmptyLine : 0.0;
      if (used > 0 && used + space + needed() > ListPage::kHeight - 1e-6) {
        w.PageBreaks(1);
        used = 0;
        headerPending = true;
      } else if (space > 0) {
        w.WriteLine("");
        used += space;
      }
      used += needed() + ListPage::kChartGap;
      const int top = headerPending ? kListHeaderRows : 0;
      w.InitChart(f.widths.data(), columns, top + nc * E);
      if (headerPending) {
        WriteListHeader(w, f, name, E);
        for (int c = 1; c < columns; ++c) {
          const bool late = f.bending && (c == valueColumn + 3 || c == valueColumn + 5);
          w.SetVerticalRules(c, late ? 2 : 1, -1, 1);
        }
        w.SetVerticalRules(0, 0, 1, 0);
        w.SetVerticalRules(columns, 0, 1, 0);
        w.SetHorizontalRules(0, -1, -1, 0);
        w.SetHorizontalRules(1, -1, -1, 1);
        if (f.bending) w.SetHorizontalRules(2, valueColumn + 2, valueColumn + 6, 1);
      } else {
        for (int c = 1; c < columns; ++c) w.SetVerticalRules(c, -1, -1, 1);
      }
      w.SetCell(0, top, CRleafFile::FmtInt("%d", position), AlignCenter);
      int r = top;
      for (int m = 0; m < nc; ++m) {
        for (int e = 0; e < E; ++e, ++r) {
          w.SetHorizontalRules(r, e == 0 ? (m == 0 ? -1 : 1) : 2, -1, 1);
          if (e == 0) w.SetCell(1, r, CRleafFile::FmtInt("%d", m + 1), AlignCenter);
          if (E == 2) w.SetCell(2, r, e == 0 ? "1" : "2", AlignCenter);
          const CaseValues& v = row.at[e][m];
          WriteValues(w, f, valueColumn, r, v);
          if (v.governing) w.SetCell(columns - 1, r, "○", AlignCenter);
        }
      }
      if (titlePending) {
        w.WriteTitle(2, 0, f.title);
        if (f.note) w.WriteText(margin, f.note);
      }
      w.WriteChart(margin);
      ++position;
      headerPending = false;
      titlePending = false;
    }
  }
}

// The charts of both lists take the smaller table font of the bending-stress tables.
CFontStyle ListFont() { return CFontStyle("ＭＳ 明朝", 8.0, 1.0, 5); }

std::vector<int> ListWidths(bool bending, int E) {
  if (bending)
    return E == 2 ? std::vector<int>{8, 8, 10, 16, 12, 12, 12, 12, 12, 4}
                  : std::vector<int>{8, 8, 16, 12, 12, 12, 12, 12, 4};
  return E == 2 ? std::vector<int>{8, 8, 10, 13, 13, 13, 13, 13, 4} : std::vector<int>{8, 8, 13, 13, 13, 13, 13, 4};
}

}  // namespace

int AllCaseBendingListWanted() { return ReportState.OutputAllCases && optD.BendAllCases ? 1 : 0; }
int AllCaseShearListWanted() { return ReportState.OutputAllCases && optD.ShearAllCases ? 1 : 0; }

int ShearAxialAllowableItems() {
  // The shear check works out CN (and under methods 1 and 3 Ce and Cpt) for every increase
  // method but the guideline's of 1999 (0), unless the design method takes tau_a1 alone (2).
  const int m = cndC.IncreaseMethod;
  return (m == 1 || m == 2 || m == 3) && cndC.ShearMethod != 2 ? 1 : 0;
}

void WriteAllCaseBendingList(CRleafFile& w, int margin) {
  const int cells = GetCellCount();
  auto gov = std::make_unique<GoverningBendCases>();
  FindGoverningBendCases(*gov);
  std::vector<int> groups;
  for (int g = 0; g <= cells + 2; ++g) groups.push_back(g);
  if (GetBendCheckType() == 1) groups.push_back(kDiagonalGroup);
  std::vector<std::vector<ListRow>> rows;
  for (int g : groups) rows.push_back(CollectBendCaseRows(g, *gov));
  const ListForm form{true, ListWidths(true, EarthCases()), "全検討ケースの曲げ応力度一覧"};
  // The bending list is wider than the page at the report's own size: its charts take the
  // smaller table font of the bending-stress tables.
  const CFontStyle chart = w.SwapStyle(StyleChart, ListFont());
  WriteList(w, margin, form, groups, rows);
  w.SwapStyle(StyleChart, chart);
}

void WriteAllCaseShearList(CRleafFile& w, int margin) {
  w.PageBreaks(1);
  const int cells = GetCellCount();
  auto gov = std::make_unique<GoverningShearCases>();
  FindGoverningShearCases(*gov);
  std::vector<int> groups;
  for (int g = 0; g <= cells + 2; ++g) groups.push_back(g);
  std::vector<std::vector<ListRow>> rows;
  for (int g : groups) rows.push_back(CollectShearCaseRows(g, *gov));
  // tau_a of each case is the allowable of the level its tau reaches (ShearLevelAllowable).
  const ListForm form{false, ListWidths(false, EarthCases()), "全検討ケースのせん断応力度一覧",
                      "τ@_{a}：τ@_{a1}･α、τ が τ@_{a2} を超えるケースは τ@_{a2}"};
  // The bending list's table font: a chart of 25 combinations in two earth-pressure cases fits
  // one page with the title, its note and the header only so.
  const CFontStyle chart = w.SwapStyle(StyleChart, ListFont());
  WriteList(w, margin, form, groups, rows);
  w.SwapStyle(StyleChart, chart);
}

}  // namespace vek
