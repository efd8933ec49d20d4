/*
 * Picks a template by kind and shows the owner's data in it. Kinds 0, 2 and 3 attach a painter
 * that redraws m_deadLoad or m_longData, with m_highlight, on each paint; kind 1 loads a stored
 * metafile into a picture control. The owner fills the data fields and calls Refresh. OK, Cancel,
 * Enter and Escape all end in Close, which posts the window's corner to the owner before the
 * dialog ends.
 */
#include "dialogs/box/LoadFigureSheet.h"

#include <QWidget>

#include "draw/ArbitraryLoadFigure.h"
#include "draw/LongitudinalFigure.h"
#include "model/DesignCond.h"
#include "ui/FigureWindowPlacement.h"

namespace vek {

namespace {

// A single frame covering almost the whole 180 × 111 client; kinds 0, 2 and 3 share it and differ
// only in caption.
constexpr ControlTemplate kLoadFigureSheetControls[] = {
    {IdcFigureFrame, ControlKind::Frame, "", 0, 1, 1, 178, 109},
};
constexpr DialogTemplate kLoadFigureSheetTemplate = {"荷重作用図", 180, 111, "ＭＳ Ｐゴシック", 9, 0, kLoadFigureSheetControls};
// The live-load sketch is a stored picture: its frame is a picture control.
constexpr ControlTemplate kLiveControls[] = {
    {IdcFigureFrame, ControlKind::Picture, "", 0, 1, 1, 178, 109},
};
constexpr DialogTemplate kLiveTemplate = {"活荷重", 180, 111, "ＭＳ Ｐゴシック", 9, 0, kLiveControls};
constexpr DialogTemplate kLongLoadTemplate = {"任意荷重", 180, 111, "ＭＳ Ｐゴシック", 9, 0, kLoadFigureSheetControls};
constexpr DialogTemplate kCoverTemplate = {"土被り形状", 180, 111, "ＭＳ Ｐゴシック", 9, 0, kLoadFigureSheetControls};

// Any kind outside 1..3 gets the dead-load template, matching the constructor, which stores such a
// kind as 0.
const DialogTemplate& TemplateOf(int kind) {
  switch (kind) {
    case 1: return kLiveTemplate;
    case 2: return kLongLoadTemplate;
    case 3: return kCoverTemplate;
    default: return kLoadFigureSheetTemplate;
  }
}

}  // namespace

// Paints the figure of the kind into the frame on a white ground (kind 1 is a picture).
class CLoadFigureSheet::Painter : public ControlHandler {
 public:
  explicit Painter(CLoadFigureSheet& sheet) : sheet_(sheet) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    // Kind 1 draws nothing here and returns false; its figure is the metafile loaded into the
    // picture control.
    if (sheet_.kind_ == 1) return false;
    dc.FillRect(client, Rgb(255, 255, 255));
    dc.SetBackgroundColour(Rgb(255, 255, 255));
    switch (sheet_.kind_) {
      // Only kinds 0 and 2 pass m_highlight; the cover profile is drawn without a highlighted
      // load.
      case 2: DrawLongitudinalLoadFigure(dc, client, DimBox, sheet_.m_longData, sheet_.m_highlight); break;
      case 3: DrawLongitudinalSoilFigure(dc, client, DimBox, sheet_.m_longData); break;
      default: DrawArbitraryLoadFigure(dc, client, DimBox, sheet_.m_deadLoad, sheet_.m_highlight, 0, 1); break;
    }
    return true;
  }

 private:
  CLoadFigureSheet& sheet_;
};

CLoadFigureSheet::CLoadFigureSheet(int kind, int left, int top, Dialog* owner)
    : CSheetDlg(TemplateOf(kind), owner), kind_(kind >= 1 && kind <= 3 ? kind : 0), left_(left), top_(top) {
  Create();
}

CLoadFigureSheet::~CLoadFigureSheet() = default;

void CLoadFigureSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  // Beside the dialog that opened it at a readable size, or where it was last closed.
  PlaceFigureWindow(*this, IdcFigureFrame, Parent(), left_, top_);
  // Exactly one of picture_ and painter_ is attached, chosen by kind.
  if (kind_ == 1) {
    picture_.Attach(*this, IdcFigureFrame);
    picture_.LoadMetafile("METAFILE", 183);
  } else {
    painter_ = std::make_unique<Painter>(*this);
    painter_->Attach(*this, IdcFigureFrame);
  }
}

void CLoadFigureSheet::Refresh() {
  // Does nothing until the window exists.
  if (IsCreated()) RepaintItem(IdcFigureFrame);
}

void CLoadFigureSheet::Close(int command) {
  // Read before EndDialog, so the corner posted is where the window stood.
  const Rect window = WindowRect();
  if (Dialog* owner = Parent()) {
    owner->PostMessage(UM_FIGURECLOSED, kFigureClosedTag, static_cast<std::intptr_t>(MakeLong(window.left, window.top)));
    // Enter closes the figure and acts as the owner's OK.
    if (command == kIdOk) owner->PostMessage(kMsgCommand, MakeLong(kIdOk, kNotifyClicked), 0);
  }
  EndDialog(command);
}

void CLoadFigureSheet::OnOK() { Close(kIdOk); }
void CLoadFigureSheet::OnCancel() { Close(kIdCancel); }

void CLoadFigureSheet::OnCommand(int id, int code) {
  // Button clicks take the same path as Enter and Escape, so the owner is told of the close and
  // the OK button is forwarded as the owner's OK as well.
  if (code == kNotifyClicked && (id == kIdOk || id == kIdCancel)) {
    Close(id);
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

}  // namespace vek
