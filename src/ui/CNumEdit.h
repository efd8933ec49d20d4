// The validating numeric field of the input dialogs, and the spin button of an integer one.
//
// The dialog gives the edit a value with a printf format ("%5d", "%6.2lf"), a closed range
// and the caption of its range message.  The edit shows the value in the format and
// reformats what was typed when the focus leaves; lets only digits, one point and a leading
// minus (where the range allows negative values) through, within the width and decimals of
// the format; draws its text red while the value is out of range; checks the range on Tab,
// Enter and when the focus leaves by the mouse, shows "<min>～<max>の範囲で入力してください。"
// and keeps the focus on the field; turns Enter and Esc into OK and Cancel (Enter into Tab
// when the profile asks for it); and reports focus changes (UM_FOCUSHINT, UM_EDITLEAVE).
//
// A format without '%' is taken in the grid's form: "6.2lf" is "%6.2lf", and a leading '+'
// ("+.3f") admits only values >= 0.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CNumSpin;
class CCellGridEx;
struct GridCell;

class CNumEdit : public ControlHandler {
 public:
  // Attaches to the edit (or the edit part of a combo box) id of dlg and shows the text
  // set so far.
  void Attach(Dialog& dlg, int id);
  // Binds without becoming the control's handler (a combo box that passes its edit part's
  // events on to this edit).
  void Bind(Dialog& dlg, int id);

  // Makes the edit an integer edit showing value.  The format must hold one integer
  // conversion; otherwise "format error (int)" is shown and value, range and text stay.
  // A null caption keeps the caption stored before.
  void SetInt(int value, const char* format, int min, int max, const char* caption = nullptr, int deleteClears = 0);
  // The same for a real edit ("format error (double)").
  void SetDouble(double value, const char* format, double min, double max, const char* caption = nullptr,
                 int deleteClears = 0);
  // Shows a new value in the edit's format (leading blanks removed) when it differs from
  // the stored text; show = 0 stores it without putting it in the window.
  void SetIntValue(int value, int show = 1);
  void SetDoubleValue(double value, int show = 1);
  int GetInt() const;
  double GetDouble() const;
  int GetMinInt() const { return minInt_; }
  int GetMaxInt() const { return maxInt_; }
  const std::string& GetText() const { return text_; }
  int Decimals() const { return decimals_; }
  int Width() const { return width_; }

  // 1 when the text is within the range (reals with 1e-8 of slack); otherwise 0, after
  // showing the range message with caption when caption is not null.
  int Validate(const char* caption);
  // Switches UM_EDITLEAVE on or off (on from the start).
  void SetLeaveNotify(int on) { leaveNotify_ = on; }

  // The text of the range message for the current limits (CP932).
  std::string RangeMessage() const;

  // ControlHandler
  int OnKeyDown(int key, int modifiers) override;
  bool OnChar(unsigned code) override;
  void OnSetFocus(const FocusChange& from) override;
  void OnKillFocus(const FocusChange& to) override;
  void OnTextChanged() override;
  bool OnMouseDown(Point p) override;
  // A field enabled again shows its range colour; a disabled one the normal colour.
  void OnEnable(bool enabled) override;

 private:
  enum Kind { kNone = 0, kInteger = 1, kReal = 2 };
  // value printed in the edit's format (leading blanks removed); integral tells how to
  // print it when the edit has no usable format yet ("%d" or "%lf").
  std::string Format(double value, bool integral) const;
  void ShowText();
  void ReadText();
  void UpdateColour();
  // The dialog that receives OK and Cancel: the first one up the chain whose default
  // button is OK or Cancel.
  Dialog* CommandTarget(int& defaultId) const;
  bool AllowsNegative() const;
  // The spin button right after the edit in the template, if it is a CNumSpin.
  CNumSpin* SpinAfter() const;
  // A count edit whose spin applies its steps (a counted grid's count): a valid count typed
  // is applied before Tab moves the keyboard on; changed tells whether it changed the counted
  // grid's entries.  False when the user kept the rows a lower count would drop.
  bool ApplyCountBeforeLeaving(bool& changed);

  int decimals_ = 0;
  int width_ = 99;
  int minInt_ = 0, maxInt_ = 0;
  double minReal_ = 0, maxReal_ = 0;
  std::string text_;
  std::string format_;
  bool formatOk_ = false;  // format_ passed the check for kind_
  int kind_ = kNone;
  int leaveNotify_ = 1;
  int deleteClears_ = 0;
  std::string caption_;
  int lastInput_ = 0;  // 0 after a key went down, 1 after other input, 2 after Tab or Enter
  bool nonNegative_ = false;
};

// The spin button placed right after an integer CNumEdit in the template: each step moves
// the value the edit shows (typed or set by the dialog; an empty edit steps to the lower end)
// by one within the spin's range and shows it in the edit.  With onStep set, the dialog takes
// the new value instead: it shows it in the edit and applies it at once, or returns false to
// keep the value shown (the edit is not touched before, so a question the dialog asks first
// sees the edit unchanged).  ↑ and ↓ in the edit step as the buttons do.
//
// The buttons take no focus, so after a click the keyboard would stay in whatever control had
// it, often another grid, while the count's grid paints its new current cell: digits typed
// next would land in a field the user does not see as current.  A step applied by a click
// therefore gives the keyboard to the control named by keysTo (the grid whose rows the count
// gives, at its current cell), or to the count edit while that control is disabled (a count
// of 0) or hidden, or when none is named.  A step by ↑ or ↓ leaves the keyboard in the edit.
//
// Where the count gives the entries of a grid (entries set), a step first takes the value
// still being typed in that grid into its cell (as OK would read it), and then moves the
// grid's current cell, so that what is typed next lands in the entry the user means: a step
// that adds entries makes the first input cell of the first new entry current; one that
// removes the entry holding the current cell makes the same cell of the last remaining entry
// current.  The grid keeps that cell when the keyboard next enters it, by Tab too.  Every
// counted grid follows this one rule, whether its count came by a click, by ↑ and ↓ or typed
// into the edit (ApplyTyped).
class CNumSpin : public ControlHandler {
 public:
  // The entries a count gives in a grid: entry i (0-based) is grid row first + i, or grid
  // column first + i when byColumn is set; its first input cell is in column input (row input
  // when byColumn).  shown gives the number of entries the grid shows.
  struct CountedEntries {
    CCellGridEx* grid = nullptr;
    int first = 0;
    int input = 1;
    bool byColumn = false;
    std::function<int()> shown;
  };

  std::function<bool(int value)> onStep;
  int keysTo = 0;
  CountedEntries entries;
  bool OnSpin(int position, int delta) override;
  // One step by ↑ (+1) or ↓ (-1) in the count edit.
  void StepByKey(int delta);
  // A count n typed into the edit and left: applied as a step to n is (onStep decides), so
  // the counted grid's current cell follows it unless the user clicked into that grid; the
  // keyboard stays where the user moved it.  The edit applies a valid count itself on Tab
  // (and Enter as Tab), before the keyboard leaves, and when that changed the entries the
  // Tab takes the keyboard into the grid at its current cell (GiveKeysToGrid), where the
  // value typed next belongs; Shift+Tab goes back as usual.  A count equal to the one
  // applied changes nothing.  True when n was applied (or already was).
  bool ApplyTyped(int n);
  // The entries the counted grid shows; -1 without a counted grid.
  int AppliedCount() const;
  // Gives the keyboard to the control keysTo names (the count's grid, at its current cell)
  // when it is enabled and shown; false otherwise.
  bool GiveKeysToGrid();

 private:
  CNumEdit* CountEdit() const;
  // The step; true when the new value was shown (and applied).
  bool Step(int delta);
  // Count next applied as a step (the typed value of the counted grid taken first); with
  // follow the grid's current cell follows the count.
  bool ApplyCount(int next, bool follow);
  // Moves the counted grid's current cell after its count went from before to after entries;
  // cur is the current cell before the change (the dialog may have moved it already).
  void FollowCount(int before, int after, const GridCell& cur);
};

}  // namespace vek
