/*
 * Implements the shared machinery of the box input dialogs: the choice of neighbouring screens in
 * the input chain (by approach slab, silo pressure and support type), the base dialog's button
 * wiring, the focus on a refused field, the handling of 前/次/ﾘｾｯﾄ clicks, and helpers for controls,
 * messages, dimension labels and grids. A derived dialog supplies SaveAndClose and ShowValues and
 * may override PrevCommand, NextCommand and OnReset. The base posts a neighbour's command only
 * after SaveAndClose has returned 1. Every invalidation helper does nothing when the host has no
 * document.
 */
#include "dialogs/box/BoxInputDlg.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "dialogs/box/BoxCommands.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"

namespace vek {

namespace boxcmd {

// Maps the support type to its dialog command: 1 gives ground springs, 2 gives support springs,
// and any other value (0 included) gives the direct foundation.
int SupportDialogCommand(int supportType) {
  if (supportType == 1) return kGroundSpring;
  if (supportType == 2) return kSupportSpring;
  return kDirectFound;
}

// The screen after the dimensions: the approach slab when ApproachSlabOn is non-zero, else silo
// pressure when that switch is exactly 1, else the support dialog. Because the approach slab is
// tested first, it wins when both are on.
int AfterDimensionsCommand() {
  if (DesignCond.ApproachSlabOn != 0) return kApproachSlab;
  if (DesignCond.SiloPressureOn == 1) return kSiloPressure;
  return SupportDialogCommand(GetSupportType());
}

// True only when ApproachSlabOn is exactly 1 and at least one of the kApproachSlabSides slabs is
// both present and designed; any other non-zero ApproachSlabOn yields false here.
bool SlabBarsFollow(const ApproachSlabRecord (&slabs)[kApproachSlabSides]) {
  if (DesignCond.ApproachSlabOn != 1) return false;
  for (const ApproachSlabRecord& slab : slabs)
    if (slab.Present == 1 && slab.DesignSlab == 1) return true;
  return false;
}

int BeforeSupportCommand() {
  // Walks the chain backwards: with approach slabs on, the slab rebar screen comes before the
  // support when a designed slab exists, else the approach slab screen; then silo pressure; else
  // the dimensions.
  if (DesignCond.ApproachSlabOn != 0) return SlabBarsFollow(ApproachSlab) ? kSlabRebar : kApproachSlab;
  if (DesignCond.SiloPressureOn == 1) return kSiloPressure;
  return kDimBox;
}

}  // namespace boxcmd

// vsnprintf truncates at the 1024-byte buffer and always terminates, so the result holds at most
// 1023 bytes; the string-table format's conversions must match the arguments passed.
std::string FormatString(int id, ...) {
  char buf[1024];
  va_list args;
  va_start(args, id);
  std::vsnprintf(buf, sizeof buf, LoadStr(id).c_str(), args);
  va_end(args);
  return buf;
}

bool AgreeToLowerCount(Dialog& owner, CNumEdit& edit, const std::string& what, int n, int applied,
                       bool gridEnabled, const std::function<bool(int entry)>& rowHoldsData) {
  // A negative count counts as 0. Example: n = 2, applied = 5 checks entries 2..4 and, if one
  // holds data, names "No.3～No.5"; n = 4, applied = 5 names only "No.5".
  const int first = std::max(n, 0);
  if (!gridEnabled || first >= applied) return true;
  bool data = false;
  // Stops at the first entry holding data, so rowHoldsData is not called for the remaining
  // entries.
  for (int i = first; i < applied && !data; ++i) data = rowHoldsData(i);
  if (!data) return true;
  std::string entries = what + " No." + std::to_string(first + 1);
  if (applied > first + 1) entries += "～No." + std::to_string(applied);
  if (ShowMessageBox(entries + " のデータが削除されますがよろしいですか？", "削除確認", kBoxIconQuestion | kBoxYesNo,
                     &owner) == kAnswerYes)
    return true;
  // Putting the applied count back lets a later read of the edit see the count the grid still
  // shows.
  edit.SetIntValue(applied);
  return false;
}

// Clears any labels attached earlier, then creates, attaches and shows one label per id from
// firstId.
void DimensionLabels::Attach(Dialog& dlg, int firstId, int count) {
  dialog_ = &dlg;
  first_ = firstId;
  labels_.clear();
  for (int i = 0; i < count; ++i) {
    auto label = std::make_unique<CSubLabelStatic>();
    label->Attach(dlg, firstId + i);
    dlg.ShowItem(firstId + i, true);
    labels_.push_back(std::move(label));
  }
}

// Nothing happens when the index is already highlighted or no dialog is attached; an out-of-range
// index clears the highlight and leaves none, and only the labels that change are repainted.
void DimensionLabels::Highlight(int index) {
  if (index == highlight_ || !dialog_) return;
  const int count = static_cast<int>(labels_.size());
  if (highlight_ >= 0 && highlight_ < count) {
    labels_[highlight_]->SetSelected(0);
    dialog_->RepaintItem(first_ + highlight_);
  }
  highlight_ = index >= 0 && index < count ? index : -1;
  if (highlight_ >= 0) {
    labels_[highlight_]->SetSelected(1);
    dialog_->RepaintItem(first_ + highlight_);
  }
}

// Example: with first_ = 100 and three labels, id 102 gives 2 and id 103 gives -1.
int DimensionLabels::IndexOf(int id) const {
  const int index = id - first_;
  return index >= 0 && index < static_cast<int>(labels_.size()) ? index : -1;
}

CBoxInputDlg::CBoxInputDlg(const DialogTemplate& tmpl, const BoxDialogHost& host, BoxButtonIds buttons)
    : CStatusDlg(tmpl, nullptr), host_(host), buttons_(buttons) {}

CBoxInputDlg::~CBoxInputDlg() = default;

// OK and Cancel are always attached; each optional button is attached only when its id is
// non-zero. A prev or next button without a neighbour command gets an empty hint and is disabled.
// The virtual neighbour queries run here, after construction, so the derived dialog's answers
// apply.
void CBoxInputDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  AttachButton(kIdOk, LoadStr(62500));
  AttachButton(kIdCancel, LoadStr(62501));
  if (buttons_.prev) AttachButton(buttons_.prev, PrevCommand() ? LoadStr(62502) : std::string());
  if (buttons_.next) AttachButton(buttons_.next, NextCommand() ? LoadStr(62503) : std::string());
  if (buttons_.reset) AttachButton(buttons_.reset, LoadStr(62504));
  // A screen without a neighbour has its button disabled.
  if (buttons_.prev && !PrevCommand()) Dialog::EnableItem(buttons_.prev, false);
  if (buttons_.next && !NextCommand()) Dialog::EnableItem(buttons_.next, false);
}

void CBoxInputDlg::OnInitDone() {
  // Opened by a refused calculation: the keyboard goes to the field the message named, once
  // the dialog has shown its values and placed its own first focus.
  if (!host_.focus.Named()) return;
  // Does nothing unless the host named a field.
  FocusField(host_.focus);
  // A value of a table: its cell, where the keyboard now is, is marked as refused and its
  // hint says what the check asks of it (the message box may have shown the general text).
  CCellGridEx* grid = CCellGridEx::WithKeyboard(*this);
  // The current cell is marked only when the grid that now has the keyboard is the named item; it
  // receives the host's hint.
  if (grid && grid->GridId() == host_.focus.item) {
    const GridCell cur = grid->Controller().GetCurrentCell();
    grid->MarkRefused(cur.col, cur.row, host_.focusHint);
  }
}

void CBoxInputDlg::FocusField(const FieldFocus& f) {
  if (HasItem(f.item) && IsItemEnabled(f.item) && IsItemVisible(f.item)) SetFocusItem(f.item);
}

void CBoxInputDlg::OnCommand(int id, int code) {
  // Only clicks with a non-zero id are intercepted, and prev/next only when a neighbour command
  // exists, otherwise the click reaches the base. Prev/next save as OK does; when SaveAndClose
  // returns 0 the dialog stays open and nothing is posted.
  if (code == kNotifyClicked && id != 0) {
    if (id == buttons_.prev && PrevCommand()) {
      if (SaveAndClose(kIdOk)) PostNeighbour(PrevCommand());
      return;
    }
    if (id == buttons_.next && NextCommand()) {
      if (SaveAndClose(kIdOk)) PostNeighbour(NextCommand());
      return;
    }
    if (id == buttons_.reset) {
      OnReset();
      return;
    }
  }
  CStatusDlg::OnCommand(id, code);
}

void CBoxInputDlg::PostNeighbour(int command) {
  // Without a postCommand callback the neighbour simply does not open.
  if (host_.postCommand) host_.postCommand(command);
}

void CBoxInputDlg::InvalidateAll() {
  if (host_.doc) host_.doc->InvalidateAllResults(0);
}
void CBoxInputDlg::InvalidateBox(int kind) {
  if (host_.doc) host_.doc->InvalidateBoxResults(kind);
}
void CBoxInputDlg::InvalidateWing() {
  if (host_.doc) host_.doc->InvalidateWingResults(0);
}
void CBoxInputDlg::InvalidateLongitudinal() {
  if (host_.doc) host_.doc->InvalidateLongitudinalResults(0);
}

void DialogControls::AttachCombo(Dialog& dlg, int id, std::initializer_list<const char*> items) {
  Attach<CHintComboBox>(dlg, id);
  dlg.ClearItems(id);
  for (const char* item : items) dlg.AddItemString(id, item);
}

void CBoxInputDlg::AttachCombo(int id, std::initializer_list<const char*> items, const std::string& hint) {
  controls_.AttachCombo(*this, id, items);
  SetHint(id, hint);
}

void CBoxInputDlg::AttachButton(int id, const std::string& hint) {
  controls_.Attach<CHintButton>(*this, id);
  SetHint(id, hint);
}

// Get attaches a CNumEdit on first use and returns that same handler on later calls.
CNumEdit& CBoxInputDlg::NumEdit(int id) { return controls_.Get<CNumEdit>(*this, id); }

void CBoxInputDlg::SetFormula(int id, const char* text) { controls_.Get<CFormulaStatic>(*this, id).SetText(text); }

// Returns 1 when the edit's Validate accepts it; otherwise focuses focusId, or the edit itself
// when focusId is 0, and returns 0 so the caller can stop saving.
int CBoxInputDlg::ValidateEdit(int id, const char* caption, int focusId) {
  if (NumEdit(id).Validate(caption)) return 1;
  SetFocusItem(focusId ? focusId : id);
  return 0;
}

int CBoxInputDlg::Ask(const std::string& text, const std::string& caption, unsigned flags) {
  return ShowMessageBox(text, caption, flags, this);
}

void CBoxInputDlg::Warn(const std::string& text, const std::string& caption, int focusId) {
  ShowMessageBox(text, caption, kBoxIconWarning, this);
  // The focus moves only when focusId is non-zero and the dialog has that item.
  if (focusId && HasItem(focusId)) SetFocusItem(focusId);
}

// Keeps the placeholder's top-left corner and sizes it to the grid's extent measured from cell (0,
// 0); the scroll bars are recalculated after the move because the visible area changed.
void FitGridToExtent(Dialog& dlg, int placeholderId, CCellGridEx& grid) {
  const Rect r = dlg.ItemRect(placeholderId);
  const GridSize full = grid.Layout().GetExtent(0, 0);
  dlg.MoveItem(placeholderId, Rect{r.left, r.top, r.left + full.width, r.top + full.height});
  grid.Controller().RecalcScrollBars();
  grid.Refresh();
}

}  // namespace vek
