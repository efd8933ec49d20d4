// The common protocol of the box input dialogs.
//
// A box input dialog edits private copies of one or a few global records.  The command
// handler (BoxInputCommands.h) copies the records in, runs the dialog modally and copies the
// copies back only when the dialog ended with OK; Cancel therefore leaves every record as it
// was.  The dialog reads and validates its controls in SaveAndClose, compares its copy with
// the values it showed at the start and calls the document's invalidation operations for
// the result kinds a change affects.  前 and 次 save exactly as OK does and then post the
// neighbouring screen's menu command to the main window, so the neighbour opens once this
// dialog's handler has copied the data back.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/EditorFields.h"
#include "ui/CFormulaStatic.h"
#include "ui/CHintControl.h"
#include "ui/CNumEdit.h"
#include "ui/CStatusDlg.h"
#include "ui/CSubLabelStatic.h"

namespace vek {

class DocumentCore;

// What a box input dialog needs of the program around it.
struct BoxDialogHost {
  DocumentCore* doc = nullptr;            // invalidation operations (null: none)
  std::function<void(int)> postCommand;   // posts a menu command to the main window
  int allowedUnits = 2;                   // unit systems of the application: 0 SI, 1 conv., 2 both
  bool hasPath = false;                   // the project has a file (it was saved or opened)
  std::string defaultsFolder;             // folder of the defaults files ("": the program folder)
  FieldFocus focus;                       // the field a refused calculation names (none: as ever)
  std::string focusHint;                  // what the refusing check says of it (its range)
  // Posts the menu command of the dialog that holds a refused value, which then opens on the
  // field focus names (none given: postCommand alone).
  std::function<void(int command, const FieldFocus& focus)> postRefused;
};

// Height in dialog units of the dropped lists of the drop-down list controls (the closed
// control is one line tall).
constexpr int kComboCy = 80;

// Ids of the common buttons of the box input dialogs.
struct BoxButtonIds {
  int prev = 0;   // 前(&<); 0: none
  int next = 0;   // 次(&>); 0: none
  int reset = 0;  // ﾘｾｯﾄ(&R); 0: none
};

// The handlers of a dialog's controls (hint combo boxes, buttons, numeric edits, formula
// labels), created when first attached and kept for the dialog's life.
class DialogControls {
 public:
  // A new handler of type H on control id (replacing the one it had).
  template <class H>
  H& Attach(Dialog& dlg, int id) {
    auto handler = std::make_unique<H>();
    handler->Attach(dlg, id);
    H& ref = *handler;
    handlers_[id] = std::move(handler);
    return ref;
  }
  // The handler of type H on control id, attached on first use.
  template <class H>
  H& Get(Dialog& dlg, int id) {
    auto it = handlers_.find(id);
    if (it != handlers_.end())
      if (auto* h = dynamic_cast<H*>(it->second.get())) return *h;
    return Attach<H>(dlg, id);
  }
  // A hint combo box filled with items.
  void AttachCombo(Dialog& dlg, int id, std::initializer_list<const char*> items);

 private:
  std::map<int, std::unique_ptr<ControlHandler>> handlers_;
};

class CBoxInputDlg : public CStatusDlg {
 public:
  CBoxInputDlg(const DialogTemplate& tmpl, const BoxDialogHost& host, BoxButtonIds buttons);
  ~CBoxInputDlg() override;

  // Reads, validates and compares; ends the dialog with endCode and returns 1, or returns 0
  // with the dialog left open.
  virtual int SaveAndClose(int endCode) = 0;

 protected:
  void OnInitDialog() override;
  void OnInitDone() override;
  void OnCommand(int id, int code) override;
  void OnOK() override { SaveAndClose(kIdOk); }

  // The neighbouring screens' commands (0: the button has no handler).
  virtual int PrevCommand() { return 0; }
  virtual int NextCommand() { return 0; }
  // ﾘｾｯﾄ.
  virtual void OnReset() {}
  // Puts the keyboard on the field a refused calculation named when it opened this dialog
  // (Host().focus, applied once the dialog is shown): the base focuses the control f.item
  // when the dialog has it; a dialog with pages or tables shows f's page and cell.
  virtual void FocusField(const FieldFocus& f);
  // Fills the controls from the record copy.
  virtual void ShowValues() = 0;

  // Invalidation operations of the document (nothing without one).
  void InvalidateAll();
  void InvalidateBox(int kind);
  void InvalidateWing();
  void InvalidateLongitudinal();
  void MarkModified() { InvalidateBox(1); }

  // Attaches a hint combo box id and fills it with items.
  void AttachCombo(int id, std::initializer_list<const char*> items, const std::string& hint);
  // Attaches a hint button (or check box) with its hint.
  void AttachButton(int id, const std::string& hint);
  // A numeric edit of the dialog (created and attached on first use).
  CNumEdit& NumEdit(int id);
  // A label drawn with markup ("kN/m^3"), attached on first use; shows text.
  void SetFormula(int id, const char* text);
  // Range check of numeric edit id with caption; on failure the focus goes to focusId (0:
  // the edit itself).  1 when within range.
  int ValidateEdit(int id, const char* caption, int focusId = 0);
  // A message box owned by the dialog; returns the answer.
  int Ask(const std::string& text, const std::string& caption, unsigned flags);
  // A warning with caption, then the focus to id (0: none).
  void Warn(const std::string& text, const std::string& caption, int focusId);

  const BoxDialogHost& Host() const { return host_; }

 private:
  void PostNeighbour(int command);

  BoxDialogHost host_;
  BoxButtonIds buttons_;
  DialogControls controls_;
};

// The dimension labels a dialog places on its picture (ids first .. first + count - 1), at
// most one of them highlighted.
class DimensionLabels {
 public:
  // Attaches the labels and shows them.
  void Attach(Dialog& dlg, int firstId, int count);
  // Highlights label index (-1: none) and clears the one highlighted before.
  void Highlight(int index);
  int Highlighted() const { return highlight_; }
  // The index of label id; -1 when it is not one of them.
  int IndexOf(int id) const;

 private:
  Dialog* dialog_ = nullptr;
  int first_ = 0;
  int highlight_ = -1;
  std::vector<std::unique_ptr<CSubLabelStatic>> labels_;
};

// Formats a string-table text by id with printf arguments (CP932).
std::string FormatString(int id, ...);

// The question before a count edit's lower count n drops entries of a counted grid: the
// entries n .. applied - 1 (0-based) that the count applied last shows.  Asked, over owner,
// only when the grid is enabled (a grid waiting for its count holds nothing typed) and
// rowHoldsData(entry) is true for one of them: "<what> No.<n + 1>～No.<applied>
// のデータが削除されますがよろしいですか？" (one entry: "No.<applied>"), caption "削除確認".
// True when nothing is dropped, nothing dropped holds data, or the user answers はい; false on
// いいえ, after edit shows applied again, so the edit and the grid's rows agree.
bool AgreeToLowerCount(Dialog& owner, CNumEdit& edit, const std::string& what, int n, int applied,
                       bool gridEnabled, const std::function<bool(int entry)>& rowHoldsData);

}  // namespace vek

namespace vek {

class CCellGridEx;

// Sizes a grid's placeholder to the grid's whole extent (every column and row shown, no
// scroll bars) and lays out the scroll bars again.
void FitGridToExtent(Dialog& dlg, int placeholderId, CCellGridEx& grid);

}  // namespace vek
