/*
 * Shows the entered box and wing shapes in read-only figure windows. Each dialog is built first;
 * the caller then fills its public copies (dims and approach, or wings), and RunModal opens it. In
 * OnInitDialog a CFigureFrame is attached over the frame control with a painter lambda that reads
 * those copies at each paint. The item rectangles taken there are the base that OnSize anchors
 * from, so recorded_ blocks anchoring until they exist. The wing dialog builds one
 * CWingScalingSheet per drawable wing and adds it to its tab control.
 */
#include "dialogs/box/ScalingDlg.h"

#include <algorithm>

#include "draw/ScalingFigure.h"
#include "draw/WingShapeFigure.h"
#include "model/ApproachSlab.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

constexpr ControlTemplate kScalingControls[] = {
    {IdcScalingFrame, ControlKind::Frame, "", kStyleBorder, 7, 7, 346, 226},
    {kIdOk, ControlKind::DefaultButton, "閉じる", 0, 156, 240, 48, 14},
};

// The title names the cell count: one template per count.
constexpr DialogTemplate kTemplates[3] = {
    {"スケーリング図(1連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kScalingControls},
    {"スケーリング図(2連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kScalingControls},
    {"スケーリング図(3連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kScalingControls},
};

// The cell count is clamped into 1..3 before indexing, so 0 takes the single-cell title and 5
// takes the three-cell one. This runs at construction, so the title reflects the count at that
// moment.
const DialogTemplate& TemplateOfCells() { return kTemplates[std::clamp(GetCellCount(), 1, 3) - 1]; }

}  // namespace

bool CFigureFrame::OnPaint(DeviceContext& dc, const Rect& client) {
  // The fill and the figure are inset by one pixel so the border stays visible; a client of
  // 0,0,100,80 is painted in 1,1,99,79.
  const Rect r{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  dc.FillRect(r, Rgb(255, 255, 255));
  if (painter_) painter_(dc, r);
  return true;
}

CScalingDlg::CScalingDlg() : CBaseDlg(TemplateOfCells(), nullptr) {}

CScalingDlg::~CScalingDlg() = default;

void CScalingDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  // The lambda captures this and reads dims and approach at each paint, so values set between
  // construction and RunModal are the ones drawn.
  frame_ = std::make_unique<CFigureFrame>([this](DeviceContext& dc, const Rect& r) {
    DrawScalingFigure(dc, r.left, r.top, r.right, r.bottom, dims, approach, 0, 0, 1);
  });
  frame_->Attach(*this, IdcScalingFrame);
  frameRect_ = GetItemRect(IdcScalingFrame);
  buttonRect_ = GetItemRect(kIdOk);
  // OnSize can run before this point; until recorded_ is set, the two rectangles are not yet valid
  // bases.
  recorded_ = true;
}

// The picture grows with the window; the button stays centred at the bottom.
void CScalingDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcScalingFrame, frameRect_, 5);
  AnchorItem(kIdOk, buttonRect_, 4);
  // After the frame is resized it is repainted, so the figure is drawn again at the new scale.
  RepaintItem(IdcScalingFrame);
}

// The host is not used; the figure takes the project's DimBox dimensions and both approach slabs.
int RunScalingCommand(const BoxDialogHost&) {
  CScalingDlg dlg;
  for (int i = 0; i < kDimCount; ++i) dlg.dims[i] = DimBox.Dim[i];
  CopyApproachSlabDims(dlg.approach, ApproachSlab[0], ApproachSlab[1]);
  return dlg.RunModal();
}

namespace {

constexpr ControlTemplate kSheetControls[] = {
    {IdcWingScalingFrame, ControlKind::Frame, "", kStyleBorder, 4, 4, 332, 196},
};
constexpr DialogTemplate kSheetTemplate = {"スケーリング", 340, 204, "ＭＳ Ｐゴシック", 9, kDialogChild, kSheetControls};

constexpr ControlTemplate kWingControls[] = {
    {IdcWingScalingTab, ControlKind::TabControl, "", 0, 7, 7, 348, 222},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 157, 236, 48, 14},
};
constexpr DialogTemplate kWingTemplate = {"カルバートウィングの形状スケーリング図", 362, 258, "ＭＳ Ｐゴシック", 9,
                                          kDialogResizable, kWingControls};

}  // namespace

CWingScalingSheet::CWingScalingSheet(Dialog* parent, int wing, const double shape[7])
    : CSheetDlg(kSheetTemplate, parent), wing_(wing) {
  for (int i = 0; i < 7; ++i) shape_[i] = shape[i];
}

CWingScalingSheet::~CWingScalingSheet() = default;

void CWingScalingSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  frame_ = std::make_unique<CFigureFrame>([this](DeviceContext& dc, const Rect& r) {
    DrawWingShapeFigure(dc, r.left, r.top, r.right, r.bottom, shape_, wing_, 0);
  });
  frame_->Attach(*this, IdcWingScalingFrame);
  frameRect_ = GetItemRect(IdcWingScalingFrame);
  recorded_ = true;
}

void CWingScalingSheet::OnSize(int width, int height) {
  CSheetDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcWingScalingFrame, frameRect_, 5);
  RepaintItem(IdcWingScalingFrame);
}

// Reorders the record's dimensions into the order the figure takes: Hb, h1..h4, La, Lb.
void CWingScalingDlg::ShapeValues(const DimWingRecord& w, double shape[7]) {
  const int order[7] = {WingHb, WingH1, WingH2, WingH3, WingH4, WingLa, WingLb};
  for (int i = 0; i < 7; ++i) shape[i] = w.Dim[order[i]];
}

// A wing is drawable only when Hb is nonzero and so is its cover: the front cover under
// StandardNexco, otherwise the back cover.
bool CWingScalingDlg::Drawable(const DimWingRecord& w, int wingStandard) {
  if (!IsNonZero(w.Dim[WingHb])) return false;
  return IsNonZero(w.Dim[wingStandard == StandardNexco ? WingCoverFront : WingCoverBack]);
}

CWingScalingDlg::CWingScalingDlg(int firstWing) : CBaseDlg(kWingTemplate, nullptr), firstWing_(firstWing) {}

// The body runs before the members are destroyed, so the tab drops its page pointers while the
// sheets in pages_ still exist.
CWingScalingDlg::~CWingScalingDlg() {
  tab_.RemoveAllPages();
}

void CWingScalingDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  tab_.Attach(*this, IdcWingScalingTab);
  int first = 0;
  for (int w = 0; w < kWingCount; ++w) {
    if (!Drawable(wings[w], DesignCond.WingStandard)) continue;
    double shape[7];
    ShapeValues(wings[w], shape);
    // first is a tab index, not a wing index. With wings 0 and 2 drawable and firstWing_ 2, first
    // is 1. If the requested wing is skipped, first stays 0.
    if (w == firstWing_) first = static_cast<int>(pages_.size());
    pages_.push_back(std::make_unique<CWingScalingSheet>(this, w, shape));
    pages_.back()->SetOwningTab(&tab_);
    tab_.AddPage(pages_.back().get(), GetWingName(w).c_str());
  }
  // The requested wing's tab when it has one, else the first.
  if (first > 0) tab_.SetCurSel(first);
  tabRect_ = GetItemRect(IdcWingScalingTab);
  buttonRect_ = GetItemRect(kIdOk);
  recorded_ = true;
}

void CWingScalingDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcWingScalingTab, tabRect_, 5);
  AnchorItem(kIdOk, buttonRect_, 4);
  // Only sheets whose windows already exist are moved to the tab's page area.
  for (const auto& page : pages_)
    if (page->IsCreated()) page->MoveWindow(tab_.PageRect());
}

// Every wing record is copied; Drawable then picks which ones get tabs.
int RunWingScalingCommand(const BoxDialogHost&, int firstWing) {
  CWingScalingDlg dlg(firstWing);
  for (int w = 0; w < kWingCount; ++w) dlg.wings[w] = DimWing[w];
  return dlg.RunModal();
}

}  // namespace vek
