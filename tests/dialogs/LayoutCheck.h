// A walk over the controls of a shown dialog: every control lies inside the dialog's client
// area, no two overlap (group boxes, and the labels placed on a picture, aside), and every
// label, button and list item fits its control at the dialog font.  Returns the faults found,
// one line each (empty: none).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/gui/Dialog.h"

namespace vek::test {

inline std::string Describe(const QWidget* w) {
  std::string name = w->metaObject()->className();
  if (auto* l = qobject_cast<const QLabel*>(w)) name += " '" + l->text().toStdString() + "'";
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) name += " '" + b->text().toStdString() + "'";
  if (auto* g = qobject_cast<const QGroupBox*>(w)) name += " '" + g->title().toStdString() + "'";
  return name;
}

inline std::vector<std::string> CheckDialogLayout(Dialog& dlg) {
  std::vector<std::string> faults;
  QWidget* top = dlg.Widget();
  const QRect client = top->rect();
  std::vector<QWidget*> controls;
  std::vector<QRect> pictures;
  for (QObject* o : top->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isHidden() || w->isWindow()) continue;
    controls.push_back(w);
  }
  for (int id : dlg.ItemIds())
    if (dlg.ItemKind(id) == ControlKind::Picture && dlg.ItemWidget(id)) pictures.push_back(dlg.ItemWidget(id)->geometry());
  auto onPicture = [&](const QWidget* w) {
    if (!qobject_cast<const QLabel*>(w)) return false;
    for (const QRect& p : pictures)
      if (p.contains(w->geometry())) return true;
    return false;
  };
  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget* w = controls[i];
    if (!client.contains(w->geometry())) faults.push_back(Describe(w) + " outside the dialog");
    const QFontMetrics fm(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      for (const QString& line : l->text().split('\n'))
        if (fm.horizontalAdvance(line) > w->width() && !l->wordWrap())
          faults.push_back(Describe(w) + " text wider than its control");
      const int lines = static_cast<int>(l->text().count('\n')) + 1;
      if (fm.height() * lines > w->height() + 2) faults.push_back(Describe(w) + " text taller than its control");
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const int extra = qobject_cast<QLabel*>(w) ? 0 : 8;
      if (fm.horizontalAdvance(b->text().remove('&')) + extra > w->width())
        faults.push_back(Describe(w) + " text wider than its button");
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int k = 0; k < c->count(); ++k)
        if (fm.horizontalAdvance(c->itemText(k)) + 24 > w->width())
          faults.push_back(Describe(w) + " item '" + c->itemText(k).toStdString() + "' wider than its list");
    }
    if (qobject_cast<QGroupBox*>(w) || onPicture(w)) continue;
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* v = controls[j];
      if (qobject_cast<QGroupBox*>(v) || onPicture(v)) continue;
      if (w->geometry().intersects(v->geometry()))
        faults.push_back(Describe(w) + " overlaps " + Describe(v));
    }
  }
  return faults;
}

}  // namespace vek::test
