/*
 * Keeps a tab control's selection on enabled tabs and, in CTabSheetCtrl, ties one CSheetDlg page
 * to each tab. Keyboard steps, clicks and SetCurSel all call OnSelChanging before the dialog's
 * current tab changes and OnSelChange after it. CTabSheetCtrl uses the first to remember previous_
 * and the second to notify the dialog, create and place the new page, move the focus and hide the
 * old page. pages_ and enabled_ run parallel to the dialog's tabs, so AddPage and RemovePage
 * change all three together; removing a page only hides and detaches it.
 */
#include "ui/CTabSheetCtrl.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Encoding.h"
#include "ui/CSheetDlg.h"
#include "ui/UiMessages.h"

namespace vek {

// -1 before the control is attached to a dialog.
int CTabDisabledCtrl::GetCurSel() const { return dialog_ ? dialog_->CurrentTab(id_) : -1; }

int CTabDisabledCtrl::GetItemCount() const { return dialog_ ? dialog_->TabCount(id_) : 0; }

int CTabDisabledCtrl::NextEnabledTab(int start, bool wrap) const {
  int count = GetItemCount();
  // steps caps the walk at count tries, so when every tab is disabled start comes back; with count
  // 4, start 2 and wrap it tries 3, 0, 1, then 2 itself.
  for (int n = start + 1, steps = 0; steps < count; ++n, ++steps) {
    if (n >= count) {
      // Without wrapping, running past the last tab gives start, not the last enabled tab.
      if (!wrap) return start;
      n = 0;
    }
    if (IsTabEnabled(n)) return n;
  }
  return start;
}

int CTabDisabledCtrl::PreviousEnabledTab(int start, bool wrap) const {
  int count = GetItemCount();
  for (int n = start - 1, steps = 0; steps < count; --n, ++steps) {
    if (n < 0) {
      if (!wrap) return start;
      n = count - 1;
    }
    if (IsTabEnabled(n)) return n;
  }
  return start;
}

int CTabDisabledCtrl::SetCurSel(int index) {
  // A refused index sends no selection notifications.
  if (!dialog_ || index < 0 || index >= GetItemCount() || index == GetCurSel()) return 0;
  OnSelChanging();
  dialog_->SetCurrentTab(id_, index);
  OnSelChange();
  return 1;
}

int CTabDisabledCtrl::PreTranslateKey(int key, int modifiers) {
  // Checked before the Ctrl test, so Ctrl+Enter also becomes Tab when EnterActsAsTab holds.
  if (key == kKeyReturn && EnterActsAsTab()) return kKeyTab;
  if (key != kKeyTab || !(modifiers & kModCtrl)) return key;
  int cur = GetCurSel();
  // With no other enabled tab the search returns cur, SetCurSel changes nothing, and the key still
  // counts as used.
  SetCurSel((modifiers & kModShift) ? PreviousEnabledTab(cur, true) : NextEnabledTab(cur, true));
  return 0;
}

int CTabDisabledCtrl::OnKeyDown(int key, int modifiers) {
  int k = PreTranslateKey(key, modifiers);
  // PreTranslateKey turned Enter into Tab or used Ctrl+Tab (0); that result goes back as it is.
  if (k != key) return k;
  // Dialog navigation keys go on; Left and Right step through the enabled tabs without
  // wrapping; every other key is swallowed.
  if (key == kKeyTab || key == kKeyReturn || key == kKeyEscape) return key;
  if (key == kKeyLeft) SetCurSel(PreviousEnabledTab(GetCurSel(), false));
  if (key == kKeyRight) SetCurSel(NextEnabledTab(GetCurSel(), false));
  return 0;
}

bool CTabDisabledCtrl::OnTabChanging(int index) {
  if (!IsTabEnabled(index)) return false;  // a click on a disabled tab keeps the current one
  OnSelChanging();
  return true;
}

void CTabDisabledCtrl::OnTabChanged(int) { OnSelChange(); }

// ---- CTabSheetCtrl ------------------------------------------------------------------------

int CTabSheetCtrl::AddPage(CSheetDlg* page, const char* title) {
  // The assert only acts in debug builds; the test below repeats the null checks for builds
  // without it.
  assert(dialog_ && page && page->Parent() == dialog_);
  if (!dialog_ || !page) return 0;
  // A negative index means the dialog made no tab, and nothing is stored.
  int index = dialog_->AddTab(id_, CutToBytes(title ? title : "", 255));
  if (index < 0) return 0;
  pages_.push_back(page);
  // Every new tab starts enabled; enabled_ keeps the same indices as pages_.
  enabled_.push_back(1);
  page->SetOwningTab(this);
  // Later pages are created lazily by OnSelChange when their tab is first selected.
  if (pages_.size() > 1) return 1;
  page->Create();
  pageRect_ = PageRect();
  page->MoveWindow(pageRect_);
  page->ShowWindow(true);
  return 1;
}

void CTabSheetCtrl::RemovePage(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return;
  pages_[index]->ShowWindow(false);
  pages_[index]->SetOwningTab(nullptr);
  pages_.erase(pages_.begin() + index);
  enabled_.erase(enabled_.begin() + index);
  dialog_->RemoveTab(id_, index);
  // previous_ is reset to 0 once it points past the remaining pages.
  if (previous_ >= static_cast<int>(pages_.size())) previous_ = 0;
}

void CTabSheetCtrl::RemovePage(CSheetDlg* page) { RemovePage(IndexOf(page)); }

void CTabSheetCtrl::RemoveAllPages() {
  while (!pages_.empty()) RemovePage(static_cast<int>(pages_.size()) - 1);
  previous_ = 0;
}

int CTabSheetCtrl::SelectPage(CSheetDlg* page) {
  int index = IndexOf(page);
  if (index < 0) return 0;
  SetCurSel(index);
  return 1;
}

int CTabSheetCtrl::IndexOf(const CSheetDlg* page) const {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == page) return static_cast<int>(i);
  return -1;
}

CSheetDlg* CTabSheetCtrl::Page(int index) const {
  return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
}

int CTabSheetCtrl::GetTabText(int index, std::string& text) const {
  if (index < 0 || index >= GetItemCount()) return 0;
  text = CutToBytes(dialog_->TabText(id_, index), 255);
  return 1;
}

bool CTabSheetCtrl::IsTabEnabled(int index) const {
  // A tab without an entry in enabled_ counts as disabled.
  return index >= 0 && index < static_cast<int>(enabled_.size()) && enabled_[index] != 0;
}

void CTabSheetCtrl::EnableTab(int index, bool enable) {
  if (index < 0 || index >= static_cast<int>(enabled_.size())) return;
  enabled_[index] = enable ? 1 : 0;
  // The dialog's own tab state follows, so drawing matches enabled_.
  dialog_->EnableTab(id_, index, enable);
}

bool CTabSheetCtrl::IsMultiLine() const {
  if (multiLine_) return true;
  // The first template control with this id decides.
  for (const ControlTemplate& c : dialog_->Template().controls)
    if (c.id == id_) return (c.style & kStyleMultiLine) != 0;
  return false;
}

Rect CTabSheetCtrl::PageRect() const {
  Rect r = dialog_->ItemRect(id_);
  // Example: control top 100, multi-line gives 118; with a 19-pixel tab bar, below = max(22, 21) =
  // 22, so pages start at 140.
  if (IsMultiLine()) r.top += 18;
  // Below the row of tabs as the dialog's font draws it, never less than 22 pixels down.
  const int below = std::max(22, dialog_->TabBarRect(id_).Height() + 2);
  return {r.left + 2, r.top + below, r.right - 2, r.bottom - 2};
}

void CTabSheetCtrl::OnSetFocus(const FocusChange&) {
  // lParam is the current tab, which the status dialog's FocusHintText turns into that tab's
  // title.
  dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), GetCurSel());
}

// Runs before the dialog changes the tab, so GetCurSel still gives the old one.
void CTabSheetCtrl::OnSelChanging() { previous_ = GetCurSel(); }

void CTabSheetCtrl::OnSelChange() {
  int cur = GetCurSel();
  CSheetDlg* newPage = Page(cur);
  CSheetDlg* oldPage = Page(previous_);
  // The dialog hears of the change before anything else happens, so it can prepare the new
  // page or collect the old one.
  dialog_->SendMessage(UM_TABCHANGED, static_cast<std::uintptr_t>(id_), static_cast<std::intptr_t>(MakeLong(cur, previous_)));
  // A tab without a page stops here, after the message.
  if (!newPage) return;
  if (!newPage->IsCreated()) newPage->Create();
  // Recomputed on every change, so a page follows the control's current size and tab row.
  pageRect_ = PageRect();
  newPage->MoveWindow(pageRect_);
  // The new page is shown before the focus moves into it and the old page hidden after, so
  // the focus never rests on a hidden control.
  newPage->ShowWindow(true);
  int focus = dialog_->FocusItem();
  // When the tab control itself has the focus, it keeps it and only the hint is updated for the
  // new tab.
  if (focus == id_) {
    dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), cur);
  } else if (focus != 0 || (oldPage && oldPage->FocusItem() != 0)) {
    if (int first = newPage->FirstTabStop())
      newPage->SetFocusItem(first);
    else if (int own = dialog_->FirstTabStop())
      dialog_->SetFocusItem(own);
    else if (dialog_->HasItem(kIdOk))
      dialog_->SetFocusItem(kIdOk);
  }
  // Reselecting the same page does not hide it.
  if (oldPage && oldPage != newPage) oldPage->ShowWindow(false);
}

}  // namespace vek
