/*
 * Builds a one-label progress window from a fixed template, centres it when it has no parent, and
 * repaints the label at each message, serving pending events so the window shows while the caller
 * works.
 */
#include "report/output/COutputProgressDlg.h"

namespace vek {

namespace {

constexpr ControlTemplate kControls[] = {
    {IdcProgressText, ControlKind::Label, "Static", 0, 10, 14, 170, 10},
};

constexpr DialogTemplate kTemplate = {"出力ファイル作成中．．．", 190, 38, "ＭＳ Ｐゴシック", 9, 0,
                                      kControls};

}  // namespace

COutputProgressDlg::COutputProgressDlg(Dialog* parent) : Dialog(kTemplate, parent) {
  Create();
  if (!parent) {
    const Size screen = FullScreenSize();
    const Rect r = ClientRect();
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Keeps the size w: a 1920-wide screen and w 200 give left 860 and right 1060.
    MoveWindow({(screen.cx - w) / 2, (screen.cy - h) / 2, (screen.cx + w) / 2, (screen.cy + h) / 2});
  }
  ShowWindow(true);
  DispatchPostedMessages();
}

void COutputProgressDlg::SetMessage(std::string_view text) {
  SetItemText(IdcProgressText, text);
  RepaintItem(IdcProgressText);
  DispatchPostedMessages();
}

}  // namespace vek
