// The layout walk over the program's dialogs: every control inside its dialog, no two
// overlapping (group boxes aside), every text fitting its control at the dialog font.
// With VEK_SCREENSHOTS set, each dialog is also saved as a picture into that folder.
#include <QFileDialog>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <iostream>

#include "ShellTestSupport.h"
#include "app/AboutDlg.h"
#include "app/CSaveDialog.h"
#include "app/ProgramOptionDlg.h"
#include "ui/LayoutWalk.h"

namespace vek::test {
namespace {

void SaveScreenshot(QWidget* w, const std::string& name) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  if (!folder || !*folder) return;
  w->show();
  DispatchPostedMessages();
  w->grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
  w->hide();
}

class DialogLayoutTest : public ShellTest {};

TEST_F(DialogLayoutTest, OptionsDialog) {
  CProgramOptionDlg dlg(nullptr);
  const auto problems = WalkLayout(dlg);
  EXPECT_TRUE(problems.empty()) << JoinProblems(problems);
  SaveScreenshot(dlg.Widget(), "options-dialog");
}

TEST_F(DialogLayoutTest, AboutDialog) {
  CAboutDlg dlg(nullptr);
  const auto problems = WalkLayout(dlg);
  EXPECT_TRUE(problems.empty()) << JoinProblems(problems);
  SaveScreenshot(dlg.Widget(), "about-dialog");
}

TEST_F(DialogLayoutTest, SaveDialog) {
  FileDialogRequest request;
  request.title = "名前を付けて保存";
  request.filter = "ボックスカルバート(SI単位)ファイル (*.dvs)|*.dvs||";
  CSaveDialog save(request);
  auto dialog = save.CreateQtDialog(nullptr);
  const auto problems = WalkLayout(dialog.get());
  EXPECT_TRUE(problems.empty()) << JoinProblems(problems);
  SaveScreenshot(dialog.get(), "save-dialog");
}

}  // namespace
}  // namespace vek::test
