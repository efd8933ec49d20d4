// What a file dialog of the program lists, as its detail view shows it, checked on a folder of
// one sub-folder and one project: the タイプ column in the program's words, the 更新日時 column
// in Japanese whatever the system's locale, and the dialog wide enough for the columns.  The
// dialog reads the folder in the background, so the rows are waited for (at most a few
// seconds).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeView>

#include <map>
#include <string>

#include "platform/core/Files.h"
#include "platform/gui/QtBridge.h"

namespace vek::test {

struct FileDialogRow {
  std::string size;  // CP932
  std::string type;  // CP932
  std::string date;  // CP932
};

// The rows of folder (CP932) in the dialog's detail view, by entry name (CP932); fewer than
// `expected` when they did not all show within the wait.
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
    rows[text(0)] = {text(1), text(2), text(3)};
  }
  return rows;
}

// The dialog lists a folder "data" as フォルダー without a size and a project "box.dvs" of one
// byte as "1 KB" (not Qt's "1 bytes") and "Box データ (SI単位系)" with its date in Japanese, and is at least 820 pixels wide.  The dialog's filter
// must show ".dvs" files.
inline void ExpectListingInTheProgramsWords(QFileDialog& dialog) {
  EXPECT_GE(dialog.width(), 820);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = FromQString(dir.path());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
  ASSERT_TRUE(WriteFile(folder + "/box.dvs", "x"));
  const std::map<std::string, FileDialogRow> rows = FileDialogRows(dialog, folder, 2);
  ASSERT_EQ(rows.count("data"), 1u);
  ASSERT_EQ(rows.count("box.dvs"), 1u);
  EXPECT_EQ(rows.at("data").type, "フォルダー");
  EXPECT_EQ(rows.at("box.dvs").type, "Box データ (SI単位系)");
  EXPECT_EQ(rows.at("data").size, "");
  EXPECT_EQ(rows.at("box.dvs").size, "1 KB");
  const QDateTime modified = QFileInfo(dir.filePath(QStringLiteral("box.dvs"))).lastModified();
  EXPECT_EQ(rows.at("box.dvs").date,
            FromQString(QLocale(QLocale::Japanese, QLocale::Japan).toString(modified, QLocale::ShortFormat)));
}

}  // namespace vek::test
