// Shared small types of the spreadsheet grid: cells, rectangles, colours, keys and the
// notifications a grid gives its dialog.  Window-free: the grid's model, layout and
// controller use them, and the widget on the GUI layer translates to and from them.
//
// Conventions of every grid file:
// - A cell is (column, row), column first, 0-based, counting the fixed header columns and
//   rows.  Column and row numbers are plain signed ints everywhere (never packed into 16-bit
//   words), so -1 stays -1.
// - Sizes and positions are pixels of the grid's client area: x grows to the right, y grows
//   downwards, (0, 0) is the top-left client pixel.
// - Operations return 1 when carried out and 0 when refused, and never show a message.
#pragma once

#include <cstdint>

namespace vek {

// A colour as 0x00BBGGRR (the layout of the dialogs' colour constants: 255 is red).
using GridColor = std::uint32_t;

constexpr GridColor GridRgb(int r, int g, int b) {
  return static_cast<GridColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A cell address.  {-1, -1} means "no cell".
struct GridCell {
  int col = -1;
  int row = -1;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A rectangle.  For a cell range: left/right columns and top/bottom rows, inclusive.  For
// pixels: left/top inclusive, right/bottom exclusive.
struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const GridRect&, const GridRect&) = default;
  bool IsEmpty() const { return right <= left || bottom <= top; }
};

struct GridSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const GridSize&, const GridSize&) = default;
};

// Kinds of cell input.
enum GridCellType : int {
  kCellEdit = 0,          // free text or number, edited in place
  kCellEditList = 1,      // free text plus a choice list
  kCellDropList = 2,      // choice from the list only
  kCellToggle = 3,        // cycles through its list
  kCellReadOnly = 4,
};

// Text alignment in a cell.
enum GridAlign : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

// Kinds of the nine grid colours.
enum GridColorKind : int {
  kColorOutside = 0,      // client area right of the last column and below the last row
  kColorLines = 1,        // grid lines of the scrolling cells
  kColorCellBack = 2,     // background given to new cells
  kColorFixedBack = 3,    // background of the fixed cells
  kColorFixedLines = 4,   // lines of the fixed cells and the outer lines
  kColorCellText = 5,     // text colour given to new cells; text of fixed cells
  kColorRed = 6,          // numbers outside their limits
  kColorHighlight = 7,    // background of selected cells
  kColorHighlightText = 8,
  kGridColorKinds = 9,
};

// Result of a format lookup (GetFormatKind).
enum GridFormatKind : int { kFormatOther = 0, kFormatText = 1, kFormatInt = 2, kFormatReal = 3 };

// Keys the grid reacts to.  Characters (typed text, Space, Tab, Enter, Esc as characters) go
// through the controller's character entry instead.
enum class GridKey {
  Tab,
  Enter,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  Delete,
  F2,
  F4,  // opens or closes a list cell's drop-down list, as Alt+Up and Alt+Down do
};

// Modifier flags of a key or mouse event.
enum GridModifier : unsigned {
  kGridModNone = 0,
  kGridModShift = 1,
  kGridModCtrl = 2,
  kGridModAlt = 4,
};

// Characters with a meaning of their own.
constexpr char kCharTab = '\t';
constexpr char kCharEnter = '\r';
constexpr char kCharEscape = 0x1B;

// Dialog command ids the grid asks its dialog to run (Enter and Esc outside a list).
constexpr int kGridIdOk = 1;
constexpr int kGridIdCancel = 2;

// What a grid tells its dialog.  The numbers are the dialogs' message numbers.
enum class GridNotify : int {
  CellEnter = 0x812D,     // sent: a cell became current, or the grid took the focus
  VScroll = 0x812E,       // sent: before a vertical scroll; a = first row, b = last visible row
  HScroll = 0x812F,       // sent: before a horizontal scroll; a = first column, b = last visible
  CellLeave = 0x8130,     // sent: the last reported cell is left
  Toggling = 0x8131,      // sent: a toggle cell is about to change (toggle notify on)
  Toggled = 0x8132,       // sent: the toggle cell changed (toggle notify on)
  ListSelect = 0x8133,    // posted: a list item was chosen; a = item index
  ListChanged = 0x8136,   // posted: right after every ListSelect
  NextControl = 0x0028,   // sent: move the dialog focus; a = 0 next, 1 previous
  Command = 0x0111,       // posted: run dialog command a (kGridIdOk or kGridIdCancel)
};

// One notification.  `gridId` is the grid's control id; `cell` is the cell concerned (or
// the last reported cell for CellLeave); `a` and `b` carry the extra values listed above.
struct GridNotice {
  GridNotify kind = GridNotify::CellEnter;
  int gridId = 0;
  GridCell cell;
  int a = 0;
  int b = 0;
};

// Receiver of a grid's notifications: the dialog that owns the grid.  Sent notifications
// arrive while the grid is in the middle of its operation, so the receiver may read or change
// the grid (a Toggling handler adjusts the other rows of the column); posted ones arrive after
// the grid has finished handling the event.
class GridListener {
 public:
  virtual ~GridListener() = default;
  virtual void OnGridNotify(const GridNotice& notice) = 0;
};

}  // namespace vek
