/*
 * Lists, for each load case, the vertical ground force V against the allowable bearing capacity Qa
 * in a four-column table list, with one tab page per horizontal earth-pressure case.
 * CBearingDlg::AddPages fills each page's names, force and allowable vectors from the case names,
 * GroundReaction and BearingResult before adding the page. The page's OnInitDialog then turns them
 * into rows under a three-row header. 前 and 次 pick their neighbours from the anchor method and the
 * uplift check.
 */
#include "dialogs/results/BearingDlg.h"

#include <cstdio>
#include <cstdlib>

#include "calc/design/BearingCheck.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"
#include "platform/core/NumberText.h"

namespace vek {

namespace {

constexpr ControlTemplate kBearingControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 217, 189},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 64, 200, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 118, 200, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 173, 200, 50, 14},
};
constexpr DialogTemplate kBearingTemplate = {"許容支持力", 231, 222, "ＭＳ ゴシック", 9, 0, kBearingControls};

constexpr ControlTemplate kPageControls[] = {
    {IdcBearingList, ControlKind::ListBox, "", 0, 5, 5, 205, 164},
};
constexpr DialogTemplate kPageTemplate = {"ｹｰｽ", 215, 174, "ＭＳ ゴシック", 9, kDialogChild, kPageControls};

}  // namespace

CBearingSheet::CBearingSheet(Dialog* parent) : CSheetDlg(kPageTemplate, parent), units_(GetUnitSystem()) {}

CBearingSheet::~CBearingSheet() { header_.reset(); }

void CBearingSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  const int widths[] = {2, 10, 7, 7};
  const int formats[] = {37, 36, 38, 38};  // centred, left, right, right; one line, centred vertically
  list_.SetColumnCount(4);
  list_.SetColumns(widths);
  list_.SetFormats(formats);
  list_.SetFullHeightLines();
  list_.Attach(*this, IdcBearingList);
  const int n = static_cast<int>(names.size());
  const Rect r = GetItemRect(IdcBearingList);
  const int rows = n <= 10 ? n + 3 : 14;
  // The width is the sum of the column widths (2+10+7+7 = 26) in width units plus the border. The
  // height allows three item heights for the header rows above the cases, capped at 14, so 5 cases
  // give 8 rows and 12 cases give 14.
  MoveItem(IdcBearingList, Rect{r.left, r.top, r.left + 26 * list_.WidthUnit() + 4, r.top + rows * list_.ItemHeight() + 4});
  for (int i = 0; i < n; ++i) {
    const std::string values = FormatReals("\n%8.2lf\n%8.2lf", {NudgeTol(force[i]), NudgeTol(allowable[i])});
    // Each item is one string whose \n-separated fields fill the four columns: number, name cut to
    // 12 bytes, V and Qa.
    AddItemString(IdcBearingList, std::to_string(i + 1) + "\n" + CutToBytes(names[i], 12) + values);
    // The comparison uses the raw values, not the nudged ones shown, and a force equal to the
    // capacity is not coloured.
    if (force[i] > allowable[i]) list_.SetRowColor(i, Rgb(255, 0, 0));
  }
  if (n > 0) SetCurrentItem(IdcBearingList, 0);
  header_ = std::make_unique<CTableHeader>();
  header_->Create(list_, *this, IdcBearingList + 100, widths, 4, 3, 0, nullptr, kHeaderFlat);
  const std::string unit = units_ == 0 ? "（kN/m）" : "（tf/m）";
  const std::string texts[] = {"No", "荷重ｹｰｽ名称", "鉛直力\nＶ\n" + unit, "許容支持力\nＱ_a\n" + unit};
  for (int c = 0; c < 4; ++c) {
    header_->MergeCells(c, 0, c, 2);
    header_->SetCellText(c, 0, texts[c]);
  }
}

CBearingDlg::CBearingDlg(const BoxDialogHost& host, int initialTab)
    : CResultDlg(kBearingTemplate, host), first_(this), second_(this), initialTab_(initialTab) {}

void CBearingDlg::AddPages() {
  // Clamped to 0..kLoadCaseMax so the loop stays inside the result arrays.
  const int cases = LoadCase.CaseCount < 0 ? 0 : LoadCase.CaseCount > kLoadCaseMax ? kLoadCaseMax : LoadCase.CaseCount;
  // A second page exists only for design standard 2 without silo pressure; otherwise second_ is
  // never added.
  const int earthCases = GetDesignStandard(0) == 2 && DesignCond.SiloPressureOn == 0 ? 2 : 1;
  CBearingSheet* sheets[2] = {&first_, &second_};
  const char* titles[2] = {"水平土圧ｹｰｽ１", "水平土圧ｹｰｽ２"};
  for (int e = 0; e < earthCases; ++e) {
    CBearingSheet& s = *sheets[e];
    for (int c = 0; c < cases; ++c) {
      // strnlen bounds each name by its field size, so a name that fills the field without a
      // terminator still stops there.
      s.names.emplace_back(LoadCase.CaseName[c], strnlen(LoadCase.CaseName[c], sizeof LoadCase.CaseName[c]));
      s.force.push_back(GroundReaction[e][c].SumV);
      s.allowable.push_back(BearingResult[e][c].AllowableBearing);
    }
    pages_.push_back(&s);
    Tab().AddPage(&s, titles[e]);
  }
  // An initial tab outside the added pages leaves the first page selected.
  if (initialTab_ > 0 && initialTab_ < earthCases) Tab().SetCurSel(initialTab_);
}

int CBearingDlg::PrevCommand() const { return optD.AnchorMethod >= 2 ? resultcmd::kLoadDiagram : resultcmd::kAnchorPos; }

int CBearingDlg::NextCommand() const {
  return DesignCond.UpliftCheck > 0 && std::fabs(WaterLevel.WaterOutHeight) > 1e-5 ? resultcmd::kUplift : 0;
}

}  // namespace vek
