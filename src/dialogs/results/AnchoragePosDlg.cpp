/*
 * Shows the 外側定着位置 figure in a resizable dialog. A Figure handler on the frame forwards each
 * repaint to DrawFigure, which draws from DimBox.Dim and the m_position and m_outerBars arrays the
 * caller fills. OnInitDialog records the controls' first rectangles, and only after that does
 * OnSize move them. 前 and 次 close with OK and post the neighbouring result command through the
 * host.
 */
#include "dialogs/results/AnchoragePosDlg.h"

#include <cmath>

#include "dialogs/results/ResultCommands.h"
#include "draw/CheckPosFigures.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

constexpr ControlTemplate kAnchoragePosControls[] = {
    {IdcAnchorFigure, ControlKind::Frame, "", kStyleBorder, 7, 7, 324, 210},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 172, 220, 50, 14},
    {IdcAnchorPrev, ControlKind::PushButton, "前(&<)", 0, 227, 220, 50, 14},
    {IdcAnchorNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 281, 220, 50, 14},
};
constexpr DialogTemplate kAnchoragePosTemplate = {"外側定着位置", 338, 241, "ＭＳ ゴシック", 9, kDialogResizable, kAnchoragePosControls};

}  // namespace

// The frame paints the figure through the dialog.
class CAnchoragePosDlg::Figure : public ControlHandler {
 public:
  explicit Figure(CAnchoragePosDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    dlg_.DrawFigure(dc, client);
    return true;
  }

 private:
  CAnchoragePosDlg& dlg_;
};

// The uplift branch tests the same condition as CBearingDlg::NextCommand. With both checks off, or
// the outer water height within 1e-5 of zero, it returns 0 and 次 stays disabled.
int AnchorPosNext() {
  if (DirectFound.BearingCheck > 0) return resultcmd::kBearing;
  if (DesignCond.UpliftCheck > 0 && std::fabs(WaterLevel.WaterOutHeight) > 1e-5) return resultcmd::kUplift;
  return 0;
}

CAnchoragePosDlg::CAnchoragePosDlg(const BoxDialogHost& host) : CBaseDlg(kAnchoragePosTemplate, nullptr), host_(host) {}

CAnchoragePosDlg::~CAnchoragePosDlg() = default;

void CAnchoragePosDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  prev_.Attach(*this, IdcAnchorPrev);
  next_.Attach(*this, IdcAnchorNext);
  figure_ = std::make_unique<Figure>(*this);
  figure_->Attach(*this, IdcAnchorFigure);
  Dialog::EnableItem(IdcAnchorNext, AnchorPosNext() != 0);
  figureRect_ = GetItemRect(IdcAnchorFigure);
  okRect_ = GetItemRect(kIdOk);
  prevRect_ = GetItemRect(IdcAnchorPrev);
  nextRect_ = GetItemRect(IdcAnchorNext);
  // Set only once the rectangles are read, so OnSize calls during creation leave the controls
  // where the template put them.
  recorded_ = true;
  SetFocusItem(kIdOk);
}

void CAnchoragePosDlg::DrawFigure(DeviceContext& dc, const Rect& area) const {
  // The frame's client area less its one-pixel edge, white under the figure.
  const Rect r{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
  dc.FillRect(r, Rgb(255, 255, 255));
  DrawAnchorPosFigure(dc, r, DimBox.Dim, m_position, 0, 1, m_outerBars);
}

void CAnchoragePosDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcAnchorFigure, figureRect_, 5);
  AnchorItem(kIdOk, okRect_, 3);
  AnchorItem(IdcAnchorPrev, prevRect_, 3);
  AnchorItem(IdcAnchorNext, nextRect_, 3);
  RepaintItem(IdcAnchorFigure);
}

void CAnchoragePosDlg::OnCommand(int id, int code) {
  if (id == IdcAnchorPrev || id == IdcAnchorNext) {
    const int command = id == IdcAnchorPrev ? resultcmd::kLoadDiagram : AnchorPosNext();
    // The dialog ends before the command is posted, so the next result opens after this one
    // closes. A 0 command, or a host without postCommand, only closes the dialog.
    EndDialog(kIdOk);
    if (command && host_.postCommand) host_.postCommand(command);
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

}  // namespace vek
