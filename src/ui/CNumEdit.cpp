#include "ui/CNumEdit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "model/InputLimits.h"
#include "platform/core/NumberText.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr unsigned kRangeBoxStyle = kBoxOk | kBoxIconWarning;  // 48

// True while an edit puts the focus back after its range message: the control that loses
// the focus then must not start a check of its own (two invalid fields would otherwise
// pull the focus to and fro for ever).
bool g_returningFocus = false;

// Checks that format holds exactly one printf conversion and that it is of the wanted type
// ('d' or 'f', with an optional 'l'), with only flags, width and precision: anything else
// would let a format read arguments that are not there.
bool IsNumberFormat(const std::string& format, char type) {
  std::size_t pct = format.find('%');
  if (pct == std::string::npos) return false;
  std::size_t i = pct + 1;
  while (i < format.size() && std::strchr("-+ 0#", format[i])) ++i;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
  if (i < format.size() && format[i] == '.') {
    ++i;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
  }
  if (i < format.size() && format[i] == 'l') ++i;
  if (i >= format.size() || format[i] != type) return false;
  for (std::size_t j = i + 1; j < format.size(); ++j)
    if (format[j] == '%') return false;
  return true;
}

// value as an int, cut to the int range (a cast of a larger double is undefined).
int ToInt(double value) {
  if (!(value == value)) return 0;  // NaN
  return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
}

std::string TrimLeft(const std::string& s) {
  std::size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

std::string Printf(const std::string& format, int v) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format.c_str(), v);
  return buf;
}

std::string Printf(const std::string& format, double v) { return FormatReal(format.c_str(), v); }

// The printf format of a format given either with '%' or in the grid's form; nonNegative
// is set for the grid's leading '+'.
std::string NormaliseFormat(const char* format, bool& nonNegative) {
  std::string f = format ? format : "";
  nonNegative = false;
  if (f.find('%') != std::string::npos) return f;
  if (!f.empty() && f[0] == '+') {
    nonNegative = true;
    f.erase(0, 1);
  }
  return "%" + f;
}

}  // namespace

void CNumEdit::Bind(Dialog& dlg, int id) {
  dialog_ = &dlg;
  id_ = id;
  if (kind_ != kNone) ShowText();
}

void CNumEdit::Attach(Dialog& dlg, int id) {
  ControlHandler::Attach(dlg, id);
  if (kind_ != kNone) ShowText();
}

std::string CNumEdit::Format(double value, bool integral) const {
  // The stored format is used only when it passed the check for the edit's kind: printing
  // an int through "%lf" (or a double through "%d", or anything through a refused format
  // such as "%5s") would read an argument that is not there.
  if (formatOk_ && kind_ == kInteger) return TrimLeft(Printf(format_, ToInt(value)));
  if (formatOk_ && kind_ == kReal) return TrimLeft(Printf(format_, value));
  return integral ? TrimLeft(Printf(std::string("%d"), ToInt(value))) : TrimLeft(Printf(std::string("%lf"), value));
}

void CNumEdit::ShowText() {
  if (!dialog_) return;
  dialog_->SetItemText(id_, text_);
  UpdateColour();
}

void CNumEdit::ReadText() {
  if (dialog_) text_ = dialog_->ItemText(id_);
}

void CNumEdit::SetInt(int value, const char* format, int min, int max, const char* caption, int deleteClears) {
  if (caption) caption_ = caption;
  deleteClears_ = deleteClears;
  kind_ = kInteger;
  format_ = NormaliseFormat(format, nonNegative_);
  formatOk_ = IsNumberFormat(format_, 'd');
  if (!formatOk_) {
    ShowMessageBox("format error (int)", "", kBoxOk, dialog_);
    return;
  }
  const char* spec = format_.c_str() + format_.find('%');
  width_ = std::strlen(spec) == 2 ? 99 : std::atoi(spec + 1);
  if (width_ < 1) width_ = 99;
  decimals_ = 0;
  minInt_ = min;
  maxInt_ = max;
  text_ = Format(value, true);
  ShowText();
}

void CNumEdit::SetDouble(double value, const char* format, double min, double max, const char* caption,
                         int deleteClears) {
  if (caption) caption_ = caption;
  deleteClears_ = deleteClears;
  kind_ = kReal;
  format_ = NormaliseFormat(format, nonNegative_);
  formatOk_ = IsNumberFormat(format_, 'f');
  if (!formatOk_) {
    ShowMessageBox("format error (double)", "", kBoxOk, dialog_);
    return;
  }
  const char* spec = format_.c_str() + format_.find('%');
  if (std::strlen(spec) > 4) {
    width_ = static_cast<int>(std::atof(spec + 1));
    const char* point = std::strchr(spec, '.');
    decimals_ = point ? std::atoi(point + 1) : 0;
    // A format without a width ("%.3lf") leaves the width free rather than refusing every
    // character.
    if (width_ < 1) width_ = 99;
  } else {
    width_ = 99;
    decimals_ = 10;
  }
  minReal_ = min;
  maxReal_ = max;
  text_ = Format(value, false);
  ShowText();
}

void CNumEdit::SetIntValue(int value, int show) {
  std::string t = Format(value, true);
  if (t == text_) return;
  text_ = t;
  if (show) ShowText();
}

void CNumEdit::SetDoubleValue(double value, int show) {
  std::string t = Format(value, false);
  if (t == text_) return;
  text_ = t;
  if (show) ShowText();
}

int CNumEdit::GetInt() const { return std::atoi(text_.c_str()); }
double CNumEdit::GetDouble() const { return std::atof(text_.c_str()); }

bool CNumEdit::AllowsNegative() const {
  if (nonNegative_) return false;
  // Only the range of the current kind counts: a limit left from an earlier kind is stale.
  return kind_ == kInteger ? minInt_ < 0 : kind_ == kReal ? minReal_ < 0 : (minInt_ < 0 || minReal_ < 0);
}

std::string CNumEdit::RangeMessage() const {
  const char* format = formatOk_ ? format_.c_str() : kind_ == kInteger ? "%d" : "%lf";
  if (kind_ == kInteger) return EditRangeText(format, minInt_, maxInt_);
  return EditRangeText(format, minReal_, maxReal_);
}

int CNumEdit::Validate(const char* caption) {
  bool valid = true;
  if (kind_ == kInteger) {
    int v = std::atoi(text_.c_str());
    valid = minInt_ <= v && v <= maxInt_ && !(nonNegative_ && v < 0);
  } else if (kind_ == kReal) {
    double v = std::atof(text_.c_str());
    valid = minReal_ - 1e-8 <= v && v <= maxReal_ + 1e-8 && !(nonNegative_ && v < 0);
  }
  if (valid) return 1;
  if (caption) ShowMessageBox(RangeMessage(), caption, kRangeBoxStyle, dialog_);
  return 0;
}

void CNumEdit::UpdateColour() {
  if (!dialog_ || kind_ == kNone) return;
  // Only a field the user can type into shows its range: a disabled or read-only one keeps
  // the normal colour whatever it holds.
  bool editable = dialog_->IsItemEnabled(id_) && !dialog_->IsItemReadOnly(id_);
  dialog_->SetItemTextColour(id_, !editable || Validate(nullptr) ? kBlack : kRed);
}

void CNumEdit::OnEnable(bool) { UpdateColour(); }

Dialog* CNumEdit::CommandTarget(int& defaultId) const {
  for (Dialog* d = dialog_; d; d = d->Parent()) {
    int def = d->DefaultId();
    if (def == 0) def = kIdOk;  // a dialog without a default button answers OK
    if (def == kIdOk || def == kIdCancel) {
      defaultId = def;
      return d;
    }
  }
  defaultId = kIdOk;
  return dialog_;
}

int CNumEdit::OnKeyDown(int key, int modifiers) {
  lastInput_ = 0;
  if (!dialog_) return key;
  if (key == kKeyTab || key == kKeyReturn) {
    ReadText();
    if (!caption_.empty() && !Validate(caption_.c_str())) {
      lastInput_ = 1;  // the key's release follows: a later click away checks again
      return 0;        // the focus stays
    }
    lastInput_ = 2;
    const bool asTab = key == kKeyTab || EnterActsAsTab();
    bool changed = false;
    if (asTab && !ApplyCountBeforeLeaving(changed)) {
      lastInput_ = 1;
      return 0;  // the user kept the rows the count would drop: the keyboard stays
    }
    // A typed count that changed the rows: the keyboard goes on into the counted grid, at the
    // cell the count made current (the one its hint now asks for), as after a click on the
    // arrows -- not to the control next in the tab order, where the digits typed next for
    // that cell would be lost.  Shift+Tab still goes back.
    if (asTab && changed && !(modifiers & kModShift)) {
      if (CNumSpin* spin = SpinAfter(); spin && spin->GiveKeysToGrid()) return 0;
    }
    if (key == kKeyTab) return key;
    if (EnterActsAsTab()) return kKeyTab;
    int def = kIdOk;
    Dialog* target = CommandTarget(def);
    target->SendMessage(kMsgCommand, MakeLong(def, kNotifyClicked), 0);
    return 0;
  }
  if (key == kKeyEscape) {
    int def = kIdOk;
    Dialog* target = CommandTarget(def);
    target->SendMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);
    return 0;
  }
  // ↑ and ↓ step an integer edit that has its spin button right after it.
  if ((key == kKeyUp || key == kKeyDown) && kind_ == kInteger) {
    if (CNumSpin* spin = SpinAfter()) {
      spin->StepByKey(key == kKeyUp ? +1 : -1);
      lastInput_ = 1;
      return 0;
    }
  }
  if (key == kKeyDelete && deleteClears_) {
    text_.clear();
    dialog_->SetItemText(id_, "");
    UpdateColour();
    lastInput_ = 1;  // as for any other key, its release follows
    return 0;
  }
  lastInput_ = 1;  // the key's release and characters follow
  return key;
}

bool CNumEdit::OnChar(unsigned c) {
  lastInput_ = 1;
  if (!dialog_) return true;
  ReadText();
  const std::string& t = text_;
  int s = 0, e = 0;
  dialog_->ItemSelection(id_, s, e);
  int p = static_cast<int>(t.find('.'));
  if (t.find('.') == std::string::npos) p = -1;
  int n = static_cast<int>(t.size());
  bool hasMinus = t.find('-') != std::string::npos;

  int limit = width_;
  bool exact = false;
  if (decimals_ != 0) {
    if (p < 0) {
      limit = c == '.' ? width_ : width_ - decimals_ - 1;
    } else if (c == '.') {
      if (s == e) return false;
      if (s <= p && p < e)
        limit = width_ - 1;
      else
        return false;
    } else if (s > p) {
      if (decimals_ < width_ - p) {
        limit = decimals_ + p + 1;
        exact = true;
      }
    } else {
      if (hasMinus) {
        --p;
        --n;
      }
      if (p >= width_ - decimals_ - 1) {
        limit = n;
        exact = true;
      }
    }
  }
  if (hasMinus) {
    if (s == 0 && e == 0) return false;  // nothing goes in front of the sign
    if (c == '-' && s != 0 && e != 0) return false;
    if (!exact) ++limit;
  }
  if (c == '-') {
    if (!AllowsNegative()) {
      // Not dropped silently: the field's range message says why.  An edit without a caption
      // of its own is checked by its dialog, whose hint for it states the range.
      std::string message = caption_.empty() ? FieldRangeHint(*dialog_) : std::string();
      if (message.empty()) message = RangeMessage();
      ShowNegativeRefused(*dialog_, message, caption_);
      return false;
    }
    ++limit;
  }
  dialog_->SetItemTextLimit(id_, std::max(limit, 0));
  if ((c >= '0' && c <= '9') || (c >= 1 && c <= 31)) return true;
  if (c == '-') return s == 0;
  if (c == '.') return decimals_ != 0;
  return false;
}

void CNumEdit::OnTextChanged() {
  ReadText();
  UpdateColour();
}

bool CNumEdit::OnMouseDown(Point) {
  lastInput_ = 1;
  return false;
}

void CNumEdit::OnSetFocus(const FocusChange& from) {
  dialog_->SetItemSelection(id_, 0, -1);
  lastInput_ = 1;  // the arriving key's release or click is pre-translated for the edit
  if (from.place != FocusPlace::None)
    dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), from.otherId & 0xFFFF);
}

void CNumEdit::OnKillFocus(const FocusChange& to) {
  ReadText();
  if (kind_ == kInteger)
    text_ = Format(std::atoi(text_.c_str()), true);
  else if (kind_ == kReal)
    text_ = Format(std::atof(text_.c_str()), false);
  if (kind_ != kNone) ShowText();
  if (to.place == FocusPlace::None) {  // another application was activated
    dialog_->SetItemSelection(id_, 0, -1);
    return;
  }
  int other = to.otherId & 0xFFFF;
  bool inTree = to.place == FocusPlace::SameWindow;
  if (caption_.empty()) {
    if (leaveNotify_) dialog_->PostMessage(UM_EDITLEAVE, static_cast<std::uintptr_t>(id_), other);
    return;
  }
  if (g_returningFocus) return;
  if (lastInput_ == 1 && other != 0 && other != kIdCancel && inTree) {
    // The check runs once the focus change is complete, never inside it: its message box
    // and the return of the focus would otherwise re-enter the focus handling.
    Dialog* dialog = dialog_;
    dialog->PostCall([this, dialog, other] {
      if (dialog->HasEnded()) return;
      if (!Validate(caption_.c_str())) {
        g_returningFocus = true;
        dialog->SetFocusItem(id_);
        g_returningFocus = false;
        return;
      }
      if (leaveNotify_) dialog->PostMessage(UM_EDITLEAVE, static_cast<std::uintptr_t>(id_), other);
    });
    return;
  }
  if (lastInput_ != 0 && other != 0 && other != kIdCancel && inTree && leaveNotify_)
    dialog_->PostMessage(UM_EDITLEAVE, static_cast<std::uintptr_t>(id_), other);
}

bool CNumEdit::ApplyCountBeforeLeaving(bool& changed) {
  changed = false;
  CNumSpin* spin = kind_ == kInteger ? SpinAfter() : nullptr;
  if (!spin || !spin->onStep) return true;
  const char* text = text_.c_str();
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  while (end && *end == ' ') ++end;
  // Only a count within the range: the leave check that follows tells of any other.
  if (end == text || !end || *end != '\0' || n < minInt_ || n > maxInt_) return true;
  const int before = spin->AppliedCount();
  if (!spin->ApplyTyped(static_cast<int>(n))) return false;
  changed = before >= 0 && spin->AppliedCount() != before;
  return true;
}

CNumSpin* CNumEdit::SpinAfter() const {
  const std::vector<int> ids = dialog_->ItemIds();
  auto it = std::find(ids.begin(), ids.end(), id_);
  if (it == ids.end() || it + 1 == ids.end()) return nullptr;
  return dynamic_cast<CNumSpin*>(dialog_->Handler(*(it + 1)));
}

// ---- CNumSpin -----------------------------------------------------------------------------

CNumEdit* CNumSpin::CountEdit() const {
  // The edit is the control just before the spin in the template.
  const std::vector<int> ids = dialog_->ItemIds();
  auto it = std::find(ids.begin(), ids.end(), id_);
  if (it == ids.begin() || it == ids.end()) return nullptr;
  return dynamic_cast<CNumEdit*>(dialog_->Handler(*(it - 1)));
}

bool CNumSpin::Step(int delta) {
  int lower = 0, upper = 0;
  dialog_->SpinRange(id_, lower, upper);
  const int lo = std::min(lower, upper), hi = std::max(lower, upper);
  CNumEdit* edit = CountEdit();
  if (!edit) return false;
  // The spin's own position lags behind a typed value: the edit's text counts.
  const std::string shown = dialog_->ItemText(edit->GetDlgCtrlID());
  const bool empty = shown.find_first_not_of(' ') == std::string::npos;
  const int next = empty ? lo : std::clamp(std::atoi(shown.c_str()) + delta, lo, hi);
  return ApplyCount(next, true);
}

bool CNumSpin::ApplyCount(int next, bool follow) {
  CNumEdit* edit = CountEdit();
  if (!edit) return false;
  const bool counted = entries.grid && entries.shown;
  // The value still being typed in the grid is taken first: the change of rows below would
  // otherwise move the editor away and drop it.
  if (counted) entries.grid->Controller().EndEdit();
  const int before = counted ? entries.shown() : 0;
  const GridCell cur = counted ? entries.grid->Controller().GetCurrentCell() : GridCell{};
  if (onStep) {
    if (!onStep(next)) return false;
  } else {
    edit->SetIntValue(next, 1);
  }
  dialog_->SetSpinPosition(id_, next);
  if (counted && follow) FollowCount(before, entries.shown(), cur);
  return true;
}

int CNumSpin::AppliedCount() const { return entries.grid && entries.shown ? entries.shown() : -1; }

bool CNumSpin::GiveKeysToGrid() {
  if (!dialog_ || keysTo == 0 || !dialog_->IsItemEnabled(keysTo) || !dialog_->IsItemVisible(keysTo)) return false;
  dialog_->SetFocusItem(keysTo);
  return true;
}

bool CNumSpin::ApplyTyped(int n) {
  if (!dialog_) return false;
  // The count already applied (by the Tab that left the edit, before its leave notice came)
  // changes nothing, and the grid, which may hold a value being typed by now, is left alone.
  if (AppliedCount() == n) {
    dialog_->SetSpinPosition(id_, n);
    return true;
  }
  // A grid the user clicked into on leaving the edit keeps the cell clicked.
  const bool follow = !entries.grid || !entries.grid->Controller().HasFocus();
  return ApplyCount(n, follow);
}

void CNumSpin::FollowCount(int before, int after, const GridCell& cur) {
  CCellGridEx& grid = *entries.grid;
  CellGridController& k = grid.Controller();
  // (entry, input) of the current cell, whichever way the entries run.
  const int curEntry = (entries.byColumn ? cur.col : cur.row) - entries.first;
  const int curInput = entries.byColumn ? cur.row : cur.col;
  int entry = -1, input = entries.input;
  if (after > before) {
    entry = std::max(before, 0);
  } else if (after < before && after > 0 && curEntry >= after) {
    entry = after - 1;
    input = std::max(curInput, entries.input);
  }
  if (entry < 0) return;
  const int first = entries.first + entry;
  if (entries.byColumn)
    k.GoToCell(first, input);
  else
    k.GoToCell(input, first);
  // Where the keyboard is elsewhere (↑ or ↓ in the edit, a count typed and left by Tab), the
  // grid keeps this cell for the next entry, so Tab into it lands here, not on the first row.
  if (!k.HasFocus()) k.KeepCurrentCellOnEntry();
  grid.Refresh();
}

bool CNumSpin::OnSpin(int position, int delta) {
  (void)position;
  if (dialog_ && Step(delta) && !GiveKeysToGrid()) {
    if (CNumEdit* edit = CountEdit()) dialog_->SetFocusItem(edit->GetDlgCtrlID());
  }
  return false;  // the position is set by the step
}

void CNumSpin::StepByKey(int delta) {
  if (dialog_) Step(delta);
}

}  // namespace vek
