// What a file dialog lists for a folder, as its detail view shows it: per entry the texts of
// the タイプ and 更新日時 columns.  The dialog reads the folder in the background, so the rows
// are waited for (at most a few seconds).
#pragma once

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTreeView>

#include <map>
#include <string>

#include "platform/gui/QtBridge.h"

namespace vek::test {

struct FileDialogRow {
  std::string type;  // CP932
  std::string date;  // CP932
};

// The rows of folder (CP932) in the dialog's detail view, by entry name (CP932); empty when
// the folder's `expected` entries do not show within the wait.
inline std::map<std::string, FileDialogRow> FileDialogRows(QFileDialog& dialog, const std::string& folder,
                                                           int expected) {
  std::map<std::string, FileDialogRow> rows;
  dialog.setDirectory(ToQString(folder));
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return rows;
  QElapsedTimer timer;
  timer.start();
  QAbstractItemModel* model = view->model();
  while (model->rowCount(view->rootIndex()) < expected && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
    const auto text = [&](int column) {
      return FromQString(model->index(r, column, view->rootIndex()).data().toString());
    };
    rows[text(0)] = {text(2), text(3)};
  }
  return rows;
}

}  // namespace vek::test
