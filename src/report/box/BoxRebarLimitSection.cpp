// Chapter 14 of the box report, reinforcement quantities: the maximum-reinforcement check
// (tension bars against the balanced reinforcement) and the minimum-reinforcement check of
// the chosen method at every member-end and mid-span check position, with the verdicts the
// results tree shows, then the rules the minimum verdict rests on.
#include <string>

#include "calc/design/CheckSupport.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "model/StringTable.h"
#include "report/VerdictNotes.h"
#include "report/box/BoxRebarSections.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

constexpr int kHeaderRows = 4;

// Member-end and mid-span positions of the bending list (the diagonals follow them).
int PositionCount(int cells) { return cells == 3 ? 30 : cells == 2 ? 21 : 12; }

// The label of row i: the position names of the cell count, whatever the check-position type.
std::string PositionLabel(int cells, int i) {
  if (cells == 2) return (i >= 0 && i < 25) ? PositionNames2Cell[i] : "";
  if (cells == 3) return (i >= 0 && i < 34) ? PositionNames3Cell[i] : "";
  return (i >= 0 && i < 16) ? PositionNames1Cell[i] : "";
}

// The record the check verdict of row i stands on: inner tension at mid-span, outer tension
// at a member end (as the results tree reads them); alternative is the other face.
const CheckSection& PrimaryRecord(int i, const CheckSection** alternative) {
  const int id = BendPosAt(i);
  if (id >= 20 && id < 20 + kSpanSections) {
    if (alternative) *alternative = &CheckSpanOut[id - 20];
    return CheckSpanIn[id - 20];
  }
  const int s = (id >= 0 && id < kEndSections) ? id : 0;
  if (alternative) *alternative = &CheckCornerIn[s];
  return CheckCornerOut[s];
}

// The table frame shared by both checks: the text style, rules, member names and labels.
class CheckTable {
 public:
  CheckTable(CRleafFile& w, std::initializer_list<int> widths) : w_(w), cells_(GetCellCount()) {
    const CFontStyle style("ＭＳ 明朝", 8.0, 1.0, 5);
    text_ = w_.SwapStyle(StyleText, style);
    w_.SwapStyle(StyleChart, style);
    const int n = PositionCount(cells_);
    w_.InitChart(widths, n + kHeaderRows);
    const int columns = w_.GetChartColumns();
    for (int c = 0; c < columns; ++c) {
      w_.SetVerticalRules(c, -1, -1, 1);
      for (int r = 0; r < kHeaderRows; ++r) w_.SetCell(c, r, "", AlignCenter);
    }
    int named = 0;
    for (int i = 0; i < n; ++i) {
      const int r = i + kHeaderRows;
      const bool opens = named < 3 ? i % (cells_ * 3) == 0 : i % 3 == 0;
      if (opens) {
        w_.SetHorizontalRules(r, -1, -1, 1);
        w_.SetCell(0, r, GetMemberName(cells_ == 2 && named == 4 ? 6 : named), AlignCenter);
        ++named;
      } else {
        w_.SetHorizontalRules(r, 1, -1, 1);
      }
      w_.SetCell(1, r, PositionLabel(cells_, i), AlignCenter);
    }
  }
  ~CheckTable() {
    w_.SwapStyle(StyleText, text_);
    w_.SwapStyle(StyleChart, text_);
  }
  CheckTable(const CheckTable&) = delete;
  CheckTable& operator=(const CheckTable&) = delete;

  void Header(int row, std::initializer_list<const char*> texts) {
    int c = 0;
    for (const char* t : texts) w_.SetCell(c++, row, t, AlignCenter);
  }
  int Count() const { return PositionCount(cells_); }
  int Cells() const { return cells_; }

 private:
  CRleafFile& w_;
  int cells_;
  CFontStyle text_;
};

void WriteMaximumPart(CRleafFile& w, int margin) {
  const int conv = GetUnitSystem();
  w.WriteTitle(2, 0, "最大鉄筋量照査");
  w.BlankLines(1);
  int cells = 1;
  VerdictNotes notes;
  {
    CheckTable t(w, {8, 12, 12, 12, 12, 8});
    cells = t.Cells();
    t.Header(0, {"部材", "照査", "軸力", "引張側使用", "釣合", "判定"});
    t.Header(1, {"名称", "位置", "", "鉄筋量", "鉄筋量", ""});
    t.Header(2, {"", "", "Ｎ", "Ａ@_{s}", "Ａ@_{sb}", ""});
    t.Header(3, {"", "", conv ? "(tf)" : "(kN)", "(mm@^{2})", "(mm@^{2})", ""});
    for (int i = 0; i < t.Count(); ++i) {
      // The face in tension where the primary face made no check.
      const CheckSection* other = nullptr;
      const CheckSection& primary = PrimaryRecord(i, &other);
      const CheckSection& r = MaxRebarPositionRecord(primary, *other);
      const int row = i + kHeaderRows;
      if (IsMaxRebarChecked(r)) {
        // The force the check used: the largest compression as it acts among the cases that
        // put the face in tension (MaxRebarAxialForce).
        w.SetCell(2, row, CRleafFile::Fmt("%6.3lf", MaxRebarAxialForce(r)), AlignRight);
        w.SetCell(3, row, CRleafFile::Fmt("%5.1lf", r.MaxRebarUsedArea), AlignRight);
        w.SetCell(4, row, CRleafFile::Fmt("%5.1lf", r.MaxRebarBalancedArea), AlignRight);
      } else {
        // No face in tension with bars: no check was made, and no number says otherwise.
        for (int c = 2; c <= 4; ++c) w.SetCell(c, row, "―", AlignCenter);
      }
      // Without tension bars the check compares nothing: never "OK".
      notes.noBars = notes.noBars || (!IsMaxRebarChecked(r) && HasNoTensionBars(r));
      w.SetCell(5, row, MaxRebarVerdictText(r), AlignCenter);
    }
    w.WriteChart(margin);
  }
  notes.Write(w, margin);
  w.BlankLines(1);
  if (cells == 1)
    w.BlankLines(1);
  else
    w.PageBreaks(1);
}

void WriteMinimumPart(CRleafFile& w, int margin, int method) {
  const int conv = GetUnitSystem();
  const char* moment = conv ? "(tf･m)" : "(kN･m)";
  const char* force = conv ? "(tf)" : "(kN)";
  w.WriteTitle(2, 0, "最小鉄筋量照査");
  w.BlankLines(1);
  {
    CheckTable t = method == 1 ? CheckTable(w, {8, 10, 12, 12, 12, 12, 10, 10, 10, 11, 8})
                               : CheckTable(w, {8, 12, 12, 12, 8});
    if (method == 1) {
      t.Header(0, {"部材", "照査", "曲げ", "軸力", "最大抵抗", "ひびわれ", "", "", "全使用", "引張側使用", "判定"});
      t.Header(1, {"名称", "位置", "ﾓｰﾒﾝﾄ", "", "曲げﾓｰﾒﾝﾄ", "曲げﾓｰﾒﾝﾄ", "", "", "鉄筋量", "鉄筋量", ""});
      t.Header(2, {"", "", "Ｍ", "Ｎ", "Mu", "Mc", "1.7M", "0.008･A1'", "Ａ@_{s}'", "Ａ@_{s}", ""});
      t.Header(3, {"", "", moment, force, moment, moment, moment, "(mm@^{2})", "(mm@^{2})", "(mm@^{2})", ""});
    } else {
      t.Header(0, {"部材", "照査", "引張側使用", "最小鉄筋量", "判定"});
      t.Header(1, {"名称", "位置", "鉄筋量", "", ""});
      t.Header(2, {"", "", "Ａ@_{s}", "Ａ@_{s}'", ""});
      t.Header(3, {"", "", "(mm@^{2})", "(mm@^{2})", ""});
    }
    for (int i = 0; i < t.Count(); ++i) {
      const CheckSection* alternative = nullptr;
      const CheckSection& primary = PrimaryRecord(i, &alternative);
      // A face without minimum-check values shows the other face's, with this face's bars;
      // the row's values and its verdict come from that one record, as the tree judges it.
      const CheckSection shown = MinRebarPositionRecord(primary, *alternative, method);
      const int row = i + kHeaderRows;
      const char* verdict = IsMinRebarRecordOk(shown) ? "OK" : "OUT";
      if (method == 1) {
        const double alpha = CaseIncreaseFactor(shown.DesignCase);
        w.SetCell(2, row, CRleafFile::Fmt("%6.3lf", shown.DesignMoment * alpha), AlignRight);
        // The force the check used, as for the maximum check (MinRebarAxialForce).
        w.SetCell(3, row, CRleafFile::Fmt("%6.3lf", MinRebarAxialForce(shown)), AlignRight);
        w.SetCell(4, row, CRleafFile::Fmt("%6.3lf", shown.UltimateMoment), AlignRight);
        w.SetCell(5, row, CRleafFile::Fmt("%6.3lf", shown.CrackingMoment), AlignRight);
        w.SetCell(6, row, CRleafFile::Fmt("%6.3lf", shown.FactoredMoment), AlignRight);
        w.SetCell(7, row, CRleafFile::Fmt("%5.1lf", shown.AxialMinArea), AlignRight);
        w.SetCell(8, row, CRleafFile::Fmt("%5.1lf", shown.CheckedArea), AlignRight);
        w.SetCell(9, row, CRleafFile::Fmt("%5.1lf", shown.TensionUsedArea), AlignRight);
        w.SetCell(10, row, verdict, AlignCenter);
      } else {
        w.SetCell(2, row, CRleafFile::Fmt("%5.1lf", shown.TensionUsedArea), AlignRight);
        w.SetCell(3, row, CRleafFile::Fmt("%5.1lf", shown.CheckedArea), AlignRight);
        w.SetCell(4, row, verdict, AlignCenter);
      }
    }
    w.WriteChart(margin);
  }
  w.BlankLines(1);
  if (method == 1) {
    const std::string unit = CRleafFile::UnitStress(conv, 0);
    w.WriteText(margin, "③および④を満たし、①または②を満たす場合をOKとする。");
    w.WriteText(margin, "①　Ｍ@_{u} ≧ Ｍ@_{c}");
    w.WriteText(margin, "②　1.7Ｍ ≦ Ｍ@_{c}");
    w.WriteText(margin, "③　Ａ@_{s} ≧ 5.0（cm@^{2}）");
    w.WriteText(margin, "④　Ａ@_{s}' ≧ 0.008・Ａ1'");
    w.WriteText(margin, "Ａ1' ＝ Ｎ/（0.008σsa＋σca）");
    if (AllowStress.PerMember == 0)
      w.WriteText(margin, "σsa：鉄筋の許容圧縮応力度 ＝ " + CRleafFile::Fmt("%.2lf", AllowStress.SigSaComp) + unit);
    else
      w.WriteText(margin, "σsa：部材毎の鉄筋の許容圧縮応力度" + unit);
    w.WriteText(margin, "σca：コンクリートの許容軸圧縮応力度 ＝ " + CRleafFile::Fmt("%.2lf", AllowStress.SigCaAxial) + unit);
  } else {
    w.WriteText(margin, "Ａ@_{s}'：最小鉄筋量 ＝ 0.002・ｂ・ｄ（cm@^{2}）");
    w.WriteText(margin, "ｂ@_{ }：部材幅 ＝ 100.0（cm）");
    w.WriteText(margin, "ｄ@_{ }：有効高（cm）");
  }
}

}  // namespace

void BoxSection71(ReportSectionCall& call) {
  if (DesignCond.MaxRebarCheck == 1) WriteMaximumPart(call.W, call.Margin);
  const int method = DesignCond.MinRebarCheck;
  if (method == 1 || method == 2) WriteMinimumPart(call.W, call.Margin, method);
}

}  // namespace vek
