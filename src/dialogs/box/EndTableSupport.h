// What the member-end editors (check positions, moment shifts and rigid zones, anchorage
// positions) share: a grid of one row per end or span at the left, the box picture with a
// label "L1", "L2", ... at every end at the right, and rows and labels selecting each other.
// The box pictures 156-158 and 241-243 come from scripts/end-pictures.py.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Dialog.h"
#include "ui/CSubLabelStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

// The labels of the rows; a row may have a second label (the other side of a middle wall, or
// the other end of a span).  Rows are numbered from 1.
class EndLabelSet {
 public:
  // ids[r - 1] are the labels of row r (second 0: none).  Shows them.
  void Attach(Dialog& dlg, const std::vector<std::pair<int, int>>& ids);
  // Highlights the labels of row (0: none) and clears those highlighted before.
  void Highlight(int row);
  int Highlighted() const { return highlight_; }
  // The row of label id; 0 when it is none of them.
  int RowOf(int id) const;

 private:
  void Set(int row, int selected);
  Dialog* dialog_ = nullptr;
  std::vector<std::pair<int, int>> ids_;
  std::vector<std::unique_ptr<CSubLabelStatic>> labels_;
  int highlight_ = 0;
};

// The texts of the labels on the box pictures, "L1" .. "L20".
inline constexpr const char* kEndLabelText[20] = {"L1",  "L2",  "L3",  "L4",  "L5",  "L6",  "L7",
                                                  "L8",  "L9",  "L10", "L11", "L12", "L13", "L14",
                                                  "L15", "L16", "L17", "L18", "L19", "L20"};

// A label of a member-end editor's box picture: "L<index + 1>" centred at (x, y) in dialog
// units, hidden until the editor shows the labels of the box's cell count.
constexpr ControlTemplate EndLabel(int id, int index, int x, int y) {
  return {id, ControlKind::Label, kEndLabelText[index], kStyleHidden | kStyleCenter, x, y, 14, 11};
}

// The template controls of the check-position and moment-shift / rigid-zone editors: the
// grid's placeholder at the left, the box picture at the right with the labels over it, and
// ﾘｾｯﾄ, OK and ｷｬﾝｾﾙ along the bottom.
template <std::size_t N>
constexpr std::array<ControlTemplate, N + 5> EndTableControls(int gridId, int pictureId, int resetId,
                                                              const std::array<ControlTemplate, N>& labels) {
  std::array<ControlTemplate, N + 5> out{};
  out[0] = {gridId, ControlKind::Frame, "", kStyleBorder, 7, 7, 100, 217};
  out[1] = {pictureId, ControlKind::Picture, "", kStyleBorder, 112, 7, 220, 150};
  for (std::size_t i = 0; i < N; ++i) out[2 + i] = labels[i];
  out[N + 2] = {resetId, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 180, 210, 46, 14};
  out[N + 3] = {kIdOk, ControlKind::DefaultButton, "OK", 0, 236, 210, 46, 14};
  out[N + 4] = {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 286, 210, 46, 14};
  return out;
}

// Member names merged over their rows of the grid: first row, last row, name index of
// GetMemberName.
struct EndTableMember {
  int first, last, name;
};

// Builds the three-column grid over placeholder: headings, member names merged down column
// 0, the row symbols in column 1, and column 2 right-aligned with format (an empty format
// leaves the cells as they are).  widths in units of half the font height plus 1 pixel;
// rowHeight in pixels (0: the font height plus 2).  The grid's fixed part is the first two
// columns and the heading row.
void BuildEndTableGrid(CCellGridEx& grid, Dialog& dlg, int placeholder, int rows, const char* const headings[3],
                       const std::vector<EndTableMember>& members, const std::vector<std::string>& symbols,
                       const int widths[3], int lines, const char* format);

// The placeholder takes the grid's full extent.
void FitEndTableGrid(CCellGridEx& grid, Dialog& dlg, int placeholder);

// The row symbol "Ｌ１" .. "Ｌ９" with full-width digits, then "Ｌ10", "Ｌ11", ...
std::string EndRowSymbol(int number);

// Keeps the text being typed in the current cell of column 2, then makes (2, row) current
// and gives the grid the focus.
void GoToEndTableRow(CCellGridEx& grid, Dialog& dlg, int placeholder, int row);

}  // namespace vek
