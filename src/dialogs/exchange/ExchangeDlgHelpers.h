// Control behaviour the exchange dialogs need beyond the dialog layer: multiple selection in
// a list box (each click toggles an entry, and every change of the selection is reported to
// the dialog as a selection-change command of the list) and a label that wraps its text.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/Dialog.h"

namespace vek {

// Makes list box id of dlg a multiple-selection list.
void SetListMultipleSelection(Dialog& dlg, int id);
// True when entry index of list box id is selected.
bool IsListItemSelected(const Dialog& dlg, int id, int index);
// Selects (select true) or deselects the entries first .. last of list box id.
void SelectListRange(Dialog& dlg, int id, bool select, int first, int last);

// Makes label id of dlg wrap its text at the label's width.
void SetLabelWordWrap(Dialog& dlg, int id);

// A section name of the exchange files as a list shows it: without its line feed.
std::string SectionTitle(std::string_view name);

}  // namespace vek
