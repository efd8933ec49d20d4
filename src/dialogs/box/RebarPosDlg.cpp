/*
 * Draws the schematic box figure of the rebar positions and hosts it in a small window that does
 * not take activation. CRebarPosDlg fills a RebarPosView from the project (cell count and bending
 * check type) and the mode it is given, then creates its window at once. OnInitDialog attaches a
 * FigureFrame to the frame control and places the window beside its parent. Each paint of the
 * frame calls DrawRebarPositions with the dialog font and the current view. SetMode only stores
 * the mode, while SetHighlighted stores the position and repaints the frame.
 */
#include "dialogs/box/RebarPosDlg.h"

#include <cstdlib>

#include "model/ModelQueries.h"
#include "model/SectionVocabulary.h"
#include "ui/FigureWindowPlacement.h"

namespace vek {

namespace {

constexpr ControlTemplate kRebarPosControls[] = {
    {IdcRebarPosFrame, ControlKind::Frame, "", 0, 1, 1, 199, 128},
};
// No input of its own: its dialog keeps the keyboard (次 with Alt+> works at once).
constexpr DialogTemplate kRebarPosTemplate = {"鉄筋の配置位置", 201, 130, "ＭＳ Ｐゴシック", 9, kDialogNoActivate,
                                              kRebarPosControls};

// Twelve labels cover the most corner groups (12 for three cells) and the most span lines (10).
const char* const kRebarPosCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫"};

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

// Wall of each corner group (0 left, 1 right, 2 first middle wall, 3 second) and the
// direction its mark opens to (0 left and up, 1 right and up, 2 left and down, 3 right and
// down), per cell count.
constexpr int kCornerWall[3][12] = {
    {0, 1, 0, 1}, {0, 2, 2, 1, 0, 2, 2, 1}, {0, 2, 2, 3, 3, 1, 0, 2, 2, 3, 3, 1}};
constexpr int kCornerCode[3][12] = {
    {3, 2, 1, 0}, {3, 2, 3, 2, 1, 0, 1, 0}, {3, 2, 3, 2, 3, 2, 1, 0, 1, 0, 1, 0}};
// Walls at the two ends of each span line.
constexpr int kSpanX1[3][10] = {{0, 0, 0, 1}, {0, 2, 0, 2, 0, 1, 2}, {0, 2, 3, 0, 2, 3, 0, 1, 2, 3}};
// Line k runs from wall kSpanX1 to wall kSpanX2: the same wall on both ends gives a vertical wall
// line, and two different walls give a slab segment.
constexpr int kSpanX2[3][10] = {{1, 1, 0, 1}, {2, 1, 2, 1, 0, 1, 2}, {2, 3, 1, 2, 3, 1, 0, 1, 2, 3}};

// The frame control draws the figure.
class FigureFrame : public ControlHandler {
 public:
  explicit FigureFrame(CRebarPosDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    dc.FillRect(client, Rgb(255, 255, 255));
    DrawRebarPositions(dc, client, dlg_.GetDialogLogFont(), dlg_.View());
    return true;
  }

 private:
  CRebarPosDlg& dlg_;
};

}  // namespace

// The cell count is clamped to 1..3 before it indexes the tables, and every object selected into
// dc is restored at the end.
void DrawRebarPositions(DeviceContext& dc, const Rect& frame, const Font& font, const RebarPosView& view) {
  const int cells = view.cells < 1 ? 1 : view.cells > 3 ? 3 : view.cells;
  const int f = std::abs(font.height);
  const Font oldFont = dc.SelectFont(font);
  const Brush oldBrush = dc.SelectBrush(Brush{BrushStyle::Hollow, Rgb(255, 255, 255)});
  const BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);
  // The box is inset by twice the font height on each side to leave room for the labels. For a
  // 300-pixel-wide frame and f = 12 the outer walls sit at 24 and 276; with three cells the middle
  // walls sit at 108 and 192.
  const Rect box{frame.left + 2 * f, frame.top + 2 * f, frame.right - 2 * f, frame.bottom - 2 * f};
  const int w = box.right - box.left;
  int wall[4] = {box.left, box.right, 0, 0};
  if (cells == 2) wall[2] = (box.left + box.right) / 2;
  if (cells == 3) {
    wall[2] = box.left + w / 3;
    wall[3] = box.left + 2 * (w / 3);
  }
  const int top = box.top, bottom = box.bottom;
  // Only corner mode draws the outline and the middle walls; in span mode the position lines
  // themselves trace the box.
  if (view.mode == 0) {
    dc.Rectangle(box);
    for (int m = 2; m <= cells; ++m) {
      dc.MoveTo({wall[m], top});
      dc.LineTo({wall[m], bottom});
    }
  }
  const Pen blackPen{PenStyle::Solid, 3, kBlack};
  const Pen redPen{PenStyle::Solid, 3, kRed};
  const Pen oldPen = dc.SelectPen(blackPen);
  // Draws one mark with a red pen and red text when it is highlighted, then returns to black so
  // the next mark starts black.
  auto mark = [&](bool red, auto draw) {
    if (red) {
      dc.SelectPen(redPen);
      dc.SetTextColour(kRed);
    }
    draw();
    if (red) {
      dc.SelectPen(blackPen);
      dc.SetTextColour(kBlack);
    }
  };
  if (view.mode == 0) {
    // v adds 1 for check type 1 to the corner grid's 0, 2 or 4, which selects the group row ranges
    // of that check type.
    const int v = (view.checkType == 1 ? 1 : 0) + 2 * cells - 2;
    for (int g = 4 * cells - 1; g >= 0; --g) {
      const int x = wall[kCornerWall[cells - 1][g]];
      const int y = g < 2 * cells ? top : bottom;
      const int code = kCornerCode[cells - 1][g];
      // Codes 1 and 3 turn the arms right, and codes 2 and 3 turn them down; each arm is f long.
      // The number is set f to the left when the arms open left, 5 pixels below the corner when
      // they rise, or f + 5 above it when they drop.
      const int dx = code == 1 || code == 3 ? 1 : -1;
      const int dy = code >= 2 ? 1 : -1;
      // A group is red when the highlighted row lies within its member rows, so every row of a
      // merged group lights the same mark.
      const bool red = RebarMemberFirst(v, g) <= view.highlighted && view.highlighted <= RebarMemberLast(v, g);
      mark(red, [&] {
        dc.MoveTo({x, y});
        dc.LineTo({x, y + f * dy});
        dc.MoveTo({x, y});
        dc.LineTo({x + f * dx, y});
        const int tx = dx < 0 ? x - f : x;
        const int ty = dy < 0 ? y + 5 : y - (f + 5);
        dc.TextOut(tx, ty, kRebarPosCircled[g]);
      });
    }
  } else {
    const int h = f / 2;
    // There are 3 * cells + 1 lines: the top-slab segments, then the bottom-slab segments, then
    // the left wall, the right wall and the middle walls. One cell gives lines ① to ④, three cells
    // ① to ⑩.
    for (int k = 0; k <= 3 * cells; ++k) {
      const int x1 = wall[kSpanX1[cells - 1][k]];
      const int x2 = wall[kSpanX2[cells - 1][k]];
      int y1 = top, y2 = bottom, code = 2;
      if (k < cells) {
        y1 = y2 = top;
        code = 0;
      } else if (k < 2 * cells) {
        y1 = y2 = bottom;
        code = 1;
      } else if (k == 2 * cells + 1) {
        // Code 3 marks the right wall, whose number goes to its right. Other wall lines (code 2)
        // put the number to the left; top slabs put it above and bottom slabs below.
        code = 3;
      }
      mark(k == view.highlighted, [&] {
        dc.MoveTo({x1, y1});
        dc.LineTo({x2, y2});
        int tx = x1 + (x2 - x1) / 2 - h, ty = y1 - 5 - f;
        if (code == 1) ty = y1 + 5;
        if (code >= 2) {
          ty = y1 + (y2 - y1) / 2 - h;
          tx = code == 2 ? x1 - 5 - f : x1 + 5;
        }
        dc.TextOut(tx, ty, kRebarPosCircled[k]);
      });
    }
  }
  dc.SelectPen(oldPen);
  dc.SetBackgroundMode(oldMode);
  dc.SelectBrush(oldBrush);
  dc.SelectFont(oldFont);
}

// Mode 1 gives span lines and any other value gives corner marks. The check type is taken only
// when asked for and when the project's bending check type is 1.
CRebarPosDlg::CRebarPosDlg(int mode, Dialog* owner, int takeCheckType) : CBaseDlg(kRebarPosTemplate, owner) {
  view_.cells = GetCellCount();
  view_.mode = mode == 1 ? 1 : 0;
  view_.checkType = takeCheckType != 0 && GetBendCheckType() == 1 ? 1 : 0;
  Create();
}

CRebarPosDlg::~CRebarPosDlg() { frame_.reset(); }

void CRebarPosDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  frame_ = std::make_unique<FigureFrame>(*this);
  frame_->Attach(*this, IdcRebarPosFrame);
  // Beside the dialog that opened it, at a readable size.
  PlaceFigureWindow(*this, IdcRebarPosFrame, Parent());
}

void CRebarPosDlg::SetHighlighted(int position) {
  view_.highlighted = position;
  RepaintItem(IdcRebarPosFrame);
}

}  // namespace vek
