#include "dialogs/box/ScalingDlg.h"

#include <algorithm>

#include "draw/ScalingFigure.h"
#include "model/ApproachSlab.h"
#include "model/ModelQueries.h"

namespace vek {

namespace {

constexpr ControlTemplate kControls[] = {
    {IdcScalingFrame, ControlKind::Frame, "", kStyleBorder, 7, 7, 346, 226},
    {kIdOk, ControlKind::DefaultButton, "閉じる", 0, 156, 240, 48, 14},
};

// The title names the cell count: one template per count.
constexpr DialogTemplate kTemplates[3] = {
    {"スケーリング図(1連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kControls},
    {"スケーリング図(2連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kControls},
    {"スケーリング図(3連ボックスカルバート)", 360, 262, "ＭＳ Ｐゴシック", 9, kDialogResizable, kControls},
};

const DialogTemplate& TemplateOfCells() { return kTemplates[std::clamp(GetCellCount(), 1, 3) - 1]; }

}  // namespace

// The picture: white inside its border, the figure drawn over the whole of it.
class CScalingDlg::Frame : public ControlHandler {
 public:
  explicit Frame(const CScalingDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    const Rect r{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    dc.FillRect(r, Rgb(255, 255, 255));
    DrawScalingFigure(dc, r.left, r.top, r.right, r.bottom, dlg_.dims, dlg_.approach, 0, 0, 1);
    return true;
  }

 private:
  const CScalingDlg& dlg_;
};

CScalingDlg::CScalingDlg() : CBaseDlg(TemplateOfCells(), nullptr) {}

CScalingDlg::~CScalingDlg() = default;

void CScalingDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  frame_ = std::make_unique<Frame>(*this);
  frame_->Attach(*this, IdcScalingFrame);
  frameRect_ = GetItemRect(IdcScalingFrame);
  buttonRect_ = GetItemRect(kIdOk);
  recorded_ = true;
}

// The picture grows with the window; the button stays centred at the bottom.
void CScalingDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcScalingFrame, frameRect_, 5);
  AnchorItem(kIdOk, buttonRect_, 4);
  RepaintItem(IdcScalingFrame);
}

int RunScalingCommand(const BoxDialogHost&) {
  CScalingDlg dlg;
  for (int i = 0; i < kDimCount; ++i) dlg.dims[i] = DimBox.Dim[i];
  CopyApproachSlabDims(dlg.approach, ApproachSlab[0], ApproachSlab[1]);
  return dlg.RunModal();
}

}  // namespace vek
