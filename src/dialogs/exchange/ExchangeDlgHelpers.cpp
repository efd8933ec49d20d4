/*
 * Implements the list and label helpers on Qt widgets looked up by dialog control id. Each helper
 * does nothing, or returns false, when the id does not give a widget of the expected type.
 */
#include "dialogs/exchange/ExchangeDlgHelpers.h"

#include <QLabel>
#include <QListWidget>

namespace vek {

namespace {

// Null when the id has no widget or the widget is not a QListWidget.
QListWidget* ListOf(const Dialog& dlg, int id) {
  return qobject_cast<QListWidget*>(dlg.ItemWidget(id));
}

}  // namespace

void SetListMultipleSelection(Dialog& dlg, int id) {
  QListWidget* list = ListOf(dlg, id);
  if (!list) return;
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  // Each selection change, from a click or from code, is sent to dlg as a command message with the
  // list id and kNotifySelChange packed by MakeLong. This is how a dialog's OnCommand receives it.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [&dlg, id] {
    dlg.SendMessage(kMsgCommand, MakeLong(id, kNotifySelChange), 0);
  });
}

bool IsListItemSelected(const Dialog& dlg, int id, int index) {
  QListWidget* list = ListOf(dlg, id);
  // A missing list or an index outside 0..count-1 gives false.
  if (!list || index < 0 || index >= list->count()) return false;
  return list->item(index)->isSelected();
}

void SelectListRange(Dialog& dlg, int id, bool select, int first, int last) {
  QListWidget* list = ListOf(dlg, id);
  if (!list) return;
  // While the blocker lives, itemSelectionChanged is not emitted, so no command is sent for each
  // entry.
  const QSignalBlocker quiet(list);  // the caller updates the dialog once
  // A first below 0 starts at entry 0, a last past the end stops at the last entry, and first
  // greater than last changes nothing.
  for (int i = std::max(first, 0); i <= last && i < list->count(); ++i)
    list->item(i)->setSelected(select);
}

void SetLabelWordWrap(Dialog& dlg, int id) {
  if (auto* label = qobject_cast<QLabel*>(dlg.ItemWidget(id))) label->setWordWrap(true);
}

std::string SectionTitle(std::string_view name) {
  // Removes at most one trailing line feed: "A\n" gives "A", "A\n\n" gives "A\n", and an empty
  // name stays empty.
  if (!name.empty() && name.back() == '\n') name.remove_suffix(1);
  return std::string(name);
}

}  // namespace vek
