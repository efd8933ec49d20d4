#include "dialogs/results/CheckPosWindow.h"

#include <QWidget>

#include <cstdlib>

#include "draw/BoxFigure.h"
#include "draw/FigureCanvas.h"
#include "draw/FigureFonts.h"
#include "draw/FigureFontsDC.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"

namespace vek {

namespace {

constexpr ControlTemplate kControls[] = {
    {IdcCheckPosFrame, ControlKind::Frame, "", kStyleBorder, 0, 0, 223, 123},
};
constexpr DialogTemplate kTemplate = {"照査位置", 223, 123, "ＭＳ ゴシック", 9, 0, kControls};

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

CCheckPosWindow::CCheckPosWindow(int kind, Dialog* owner, std::function<void(int, int, bool)> closed)
    : CBaseDlg(kTemplate, owner),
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
  if (!(DimBox.Dim[0] > 0)) return;
  CFigureFonts fonts;
  if (!CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4)) return;
  CFigureCanvas canvas(fonts);
  // The box centred with room for the position numbers on every side.
  double widthMm = 0, heightMm = 0;
  for (int i = 3; i <= 9; ++i) widthMm += DimBox.Dim[i] * 1000.0;
  for (int i = 0; i <= 2; ++i) heightMm += DimBox.Dim[i] * 1000.0;
  const int margin = 3 * std::abs(GetDialogLogFont().height);
  const Rect inner{area.left + margin, area.top + margin, area.right - margin, area.bottom - margin};
  FigureFrameFit fit = FitFigureFrame(area, inner, widthMm, heightMm, 0, 0, 1);
  // Centred both ways.
  const int dx = (area.Width() - fit.frame.Width()) / 2 - (fit.frame.left - area.left);
  const int dy = (area.Height() - fit.frame.Height()) / 2 - (fit.frame.top - area.top);
  fit.frame = Rect{fit.frame.left + dx, fit.frame.top + dy, fit.frame.right + dx, fit.frame.bottom + dy};
  if (fit.scale <= 0) return;
  if (kind_ != 0) {
    const int flags = bendType_ == 0 ? 0x1000000 : bendType_ == 1 ? 0x2000000 : bendType_ == 2 ? 0x4000000 : 0;
    CBoxBendPosFigure figure;
    figure.SetUp(fit.frame.left, fit.frame.top, fit.frame.right, fit.frame.bottom, GetCellCount(), fit.scale, DimBox.Dim);
    figure.DrawPositions(dc, canvas, 0, 0x10 | 0x20 | 0x100 | flags);
  } else {
    const int flags = ((shearKind_ & 1) ? 0x1000000 : 0) | ((shearKind_ & 2) ? 0x2000000 : 0);
    CBoxShearPosFigure figure;
    figure.SetUp(fit.frame.left, fit.frame.top, fit.frame.right, fit.frame.bottom, GetCellCount(), fit.scale, DimBox.Dim);
    figure.DrawPositions(dc, canvas, 0, 0x10 | 0x20 | 0x100 | flags);
  }
}

void CCheckPosWindow::Close(bool ok) {
  const Rect r = WindowRect();
  EndDialog(ok ? kIdOk : kIdCancel);
  if (closed_) closed_(r.left, r.top, ok);
}

void CCheckPosOpener::Attach(CBaseDlg& owner, int buttonId, int kind) {
  owner_ = &owner;
  buttonId_ = buttonId;
  kind_ = kind;
  owner.EnableItem(buttonId, 1);
}

void CCheckPosOpener::Open() {
  if (!owner_ || window_) return;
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
  QWidget* w = window_->Widget();
  if (left_ == -1 || top_ == -1) {
    // First opening: the top-right corner of the screen.
    const Size screen = Dialog::FullScreenSize();
    w->move(screen.cx - w->frameGeometry().width(), 0);
  } else {
    w->move(left_, top_);
  }
  window_->ShowWindow(true);
  owner_->EnableItem(buttonId_, 0);
  owner_->SetFocusItem(kIdOk);
}

}  // namespace vek
