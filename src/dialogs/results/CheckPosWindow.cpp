/*
 * Builds the 照査位置 window from a template with a single frame. A Frame handler paints that frame by
 * calling the owning window's DrawFigure, which picks the bending or the shear figure by kind. The
 * opener creates the window on demand and gives it a closing callback. When the window closes it
 * reports its screen position; the opener stores that position, then defers destroying the window
 * and re-enabling its button with PostCall. Open does nothing until Attach has given it an owner.
 */
#include "dialogs/results/CheckPosWindow.h"

#include <QWidget>

#include "draw/CheckPosFigures.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "ui/FigureWindowPlacement.h"

namespace vek {

namespace {

constexpr ControlTemplate kCheckPosWindowControls[] = {
    {IdcCheckPosFrame, ControlKind::Frame, "", kStyleBorder, 0, 0, 223, 123},
};
constexpr DialogTemplate kCheckPosWindowTemplate = {"照査位置", 223, 123, "ＭＳ ゴシック", 9, 0, kCheckPosWindowControls};

}  // namespace

class CCheckPosWindow::Frame : public ControlHandler {
 public:
  explicit Frame(CCheckPosWindow& w) : w_(w) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    w_.DrawFigure(dc, client);
    return true;
  }

 private:
  CCheckPosWindow& w_;
};

// The shear kind and bend type are read once here, so the figure keeps the check types that were
// current when the window was opened.
CCheckPosWindow::CCheckPosWindow(int kind, Dialog* owner, std::function<void(int, int, bool)> closed)
    : CBaseDlg(kCheckPosWindowTemplate, owner),
      kind_(kind),
      shearKind_(GetShearCheckKind()),
      bendType_(GetBendCheckType()),
      closed_(std::move(closed)) {}

CCheckPosWindow::~CCheckPosWindow() = default;

void CCheckPosWindow::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  frame_ = std::make_unique<Frame>(*this);
  frame_->Attach(*this, IdcCheckPosFrame);
}

void CCheckPosWindow::DrawFigure(DeviceContext& dc, const Rect& area) const {
  dc.FillRect(area, Rgb(255, 255, 255));
  // Any nonzero kind draws the bending positions; only kind 0 draws the shear positions.
  if (kind_ != 0)
    DrawBendingPosFigure(dc, area, DimBox.Dim, bendType_);
  else
    DrawShearPosFigure(dc, area, DimBox.Dim, shearKind_);
}

void CCheckPosWindow::Close(bool ok) {
  // The rectangle is read before EndDialog, while the window still has its on-screen position to
  // report.
  const Rect r = WindowRect();
  EndDialog(ok ? kIdOk : kIdCancel);
  if (closed_) closed_(r.left, r.top, ok);
}

void CCheckPosOpener::Attach(CBaseDlg& owner, int buttonId, int kind) {
  owner_ = &owner;
  buttonId_ = buttonId;
  kind_ = kind;
  // The button starts enabled; Open disables it for as long as the window exists.
  owner.EnableItem(buttonId, 1);
}

void CCheckPosOpener::Open() {
  // A second press while the window exists is ignored, and so is a press before Attach.
  if (!owner_ || window_) return;
  // The callback captures this, so the opener must stay at the same address while its window is
  // open.
  window_ = std::make_unique<CCheckPosWindow>(kind_, owner_, [this](int left, int top, bool ok) {
    left_ = left;
    top_ = top;
    // The window goes after its own handler has returned.
    owner_->PostCall([this] {
      window_.reset();
      if (owner_) owner_->EnableItem(buttonId_, 1);
    });
    // Enter in the window closes the result dialog as its OK does.
    if (ok) owner_->PostMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
  });
  window_->Create();
  // First opening: beside the result dialog at a readable size; then where it was closed.
  PlaceFigureWindow(*window_, IdcCheckPosFrame, owner_, left_, top_);
  window_->ShowWindow(true);
  owner_->EnableItem(buttonId_, 0);
  owner_->SetFocusItem(kIdOk);
}

}  // namespace vek
