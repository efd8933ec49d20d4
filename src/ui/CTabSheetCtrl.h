// Tab controls.  CTabDisabledCtrl keeps an enabled state per tab that the keyboard, clicks
// and program changes respect; CTabSheetCtrl holds one CSheetDlg page per tab, creates a
// page's window when it is first shown, places it in the control's page area, shows and
// hides pages on a change, moves the focus into the new page and tells its dialog
// (UM_TABCHANGED before the change, UM_FOCUSHINT for the focus).
#pragma once

#include <string>
#include <vector>

#include "platform/gui/Dialog.h"

namespace vek {

class CSheetDlg;

class CTabDisabledCtrl : public ControlHandler {
 public:
  virtual bool IsTabEnabled(int index) const = 0;
  // Selects tab index as a change by the user would, with the selection notifications
  // around it.  1 when the selection changed; 0 when index is not below the tab count or is
  // the current tab (nothing is sent then).
  virtual int SetCurSel(int index);
  virtual int GetCurSel() const;
  int GetItemCount() const;

  // The next (previous) enabled tab after (before) start, wrapping round or not; start when
  // there is none.
  int NextEnabledTab(int start, bool wrap) const;
  int PreviousEnabledTab(int start, bool wrap) const;

  // Keys seen before the page or control handles them: Enter becomes Tab when the profile
  // says so; Ctrl+Tab and Ctrl+Shift+Tab select the next and previous enabled tab, wrapping
  // (0: the key was used).  Other keys are returned unchanged.
  int PreTranslateKey(int key, int modifiers);

  int OnKeyDown(int key, int modifiers) override;
  bool OnTabChanging(int index) override;
  void OnTabChanged(int index) override;

 protected:
  // Before and after a change of the current tab.
  virtual void OnSelChanging() {}
  virtual void OnSelChange() {}
};

class CTabSheetCtrl : public CTabDisabledCtrl {
 public:
  // Appends a tab titled title (cut to 255 bytes) for page, whose parent must be the
  // dialog holding this control.  The first page is created and shown at once, every other
  // one when its tab is first selected.  1 when added, 0 when the tab could not be made.
  virtual int AddPage(CSheetDlg* page, const char* title);
  virtual void RemovePage(int index);
  virtual void RemovePage(CSheetDlg* page);
  virtual void RemoveAllPages();

  int SelectPage(CSheetDlg* page);
  int IndexOf(const CSheetDlg* page) const;
  CSheetDlg* Page(int index) const;
  // The title of tab index; 0 when index is not below the tab count.
  int GetTabText(int index, std::string& text) const;

  bool IsTabEnabled(int index) const override;
  // Enables or disables tab index (every tab is enabled when added).
  void EnableTab(int index, bool enable);
  // A multi-line control's pages start one tab row (18 pixels) lower.  The control is
  // multi-line when its template gives it kStyleMultiLine or once SetMultiLine(true) ran.
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  bool IsMultiLine() const;

  // The area of the pages in the parent dialog's client coordinates: 2 pixels inside the
  // control's sides and bottom, and below the row of tabs (its height plus 2, at least 22).
  Rect PageRect() const;
  int PreviousTab() const { return previous_; }

  void OnSetFocus(const FocusChange& from) override;

 protected:
  void OnSelChanging() override;
  void OnSelChange() override;

 private:
  std::vector<CSheetDlg*> pages_;
  std::vector<int> enabled_;
  Rect pageRect_;
  int previous_ = 0;
  bool multiLine_ = false;
};

}  // namespace vek
