// The layout walk over a box input dialog.  The dimension labels that a dialog places on its
// picture (they name the dimensions drawn there) may overlap the picture and nothing else;
// every other problem of the walk counts.
#pragma once

#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"
#include "ui/LayoutWalk.h"

namespace vek::test {

inline std::vector<std::string> CheckDialogLayout(Dialog& dlg) {
  std::vector<QRect> pictures;
  std::set<std::string> onPicture;
  for (int id : dlg.ItemIds())
    if (dlg.ItemKind(id) == ControlKind::Picture && dlg.ItemWidget(id)) {
      pictures.push_back(dlg.ItemWidget(id)->geometry());
      onPicture.insert(layout_walk::Name(dlg.ItemWidget(id)));
    }
  for (QObject* o : dlg.Widget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || dlg.ItemKind(w->property("vekId").toInt()) != ControlKind::Label) continue;
    for (const QRect& p : pictures)
      if (p.contains(w->geometry())) onPicture.insert(layout_walk::Name(w));
  }
  auto startsWithPictureItem = [&](const std::string& text) {
    for (const std::string& name : onPicture)
      if (text.rfind(name + " (", 0) == 0) return true;
    return false;
  };
  std::vector<std::string> problems;
  for (const std::string& p : WalkLayout(dlg)) {
    const size_t at = p.find(" overlaps ");
    if (at != std::string::npos && startsWithPictureItem(p) && startsWithPictureItem(p.substr(at + 10))) continue;
    problems.push_back(p);
  }
  return problems;
}

}  // namespace vek::test
