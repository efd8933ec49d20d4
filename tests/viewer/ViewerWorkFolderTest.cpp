// The viewer window and the report runs' work folders: the folder a run made goes with the
// window that showed its report; a copy the user kept, a folder holding a note of the user's
// and a folder whose marker is a link stay as they are, with everything in them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/RunTempFolder.h"
#include "platform/gui/Application.h"
#include "platform/gui/QtBridge.h"
#include "viewer/ViewerWindow.h"
#include "viewer/core/ReportSource.h"
#include "PdfTitle.h"

namespace vek::view {
namespace {

const std::string kSample = VEK_TEST_DATA "/viewer/sample.out";

class ViewerWorkFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    tmp_ = std::make_unique<test::RunTempFolder>(JoinPath(ProgramFolder(), "viewer-tmp"));
    temp_ = tmp_->path();
  }
  void TearDown() override { tmp_.reset(); }
  // A run's folder as the report run leaves it: made private, marked, the report (with the
  // note of its project, when given), sealed.
  std::string Run(bool seal = true, const std::string& project = {}) {
    const std::string folder = tmp_->MakeRunFolder();
    EXPECT_TRUE(MarkReportWorkFolder(folder));
    EXPECT_TRUE(CopyFile(kSample, JoinPath(folder, "sample.out")));
    if (!project.empty()) {
      EXPECT_TRUE(NoteReportProject(folder, project));
    }
    if (seal) {
      EXPECT_TRUE(SealReportWorkFolder(folder));
    }
    return folder;
  }
  // Shows the report of folder in a window and closes the window.
  static void View(const std::string& folder) {
    ViewerWindow w;
    ASSERT_TRUE(w.OpenReport(JoinPath(folder, "sample.out")));
    EXPECT_EQ(w.Layout().pages.size(), 3u);
  }
  std::unique_ptr<test::RunTempFolder> tmp_;
  std::string temp_;
};

// PDF出力 of a report shown from a run's folder, which goes with the window, starts in the home
// folder under the report's name.
TEST_F(ViewerWorkFolder, APdfOfARunsReportStartsInTheHomeFolder) {
  const std::string folder = Run();
  ViewerWindow w;
  ASSERT_TRUE(w.OpenReport(JoinPath(folder, "sample.out")));
  EXPECT_EQ(w.PdfStartPath(), JoinPath(PathFromQString(QDir::homePath()), "sample.pdf"));
}

// PDF出力 of a report the program wrote proposes the folder of the project it was written
// from (the run notes it among its files), while that folder exists; once a PDF is written,
// the folder it went to.  The noted folder still goes with the window.
TEST_F(ViewerWorkFolder, APdfOfARunsReportStartsInTheProjectsFolder) {
  const std::string projects = JoinPath(ProgramFolder(), "projects/");
  ASSERT_TRUE(MakeFolder(projects));
  const std::string home = PathFromQString(QDir::homePath());
  const struct {
    std::string project, start;
  } cases[] = {
      {projects + "box1.dvs", projects + "sample.pdf"},
      {JoinPath(ProgramFolder(), "moved-away/box1.dvs"), JoinPath(home, "sample.pdf")},
  };
  for (const auto& c : cases) {
    const std::string folder = Run(true, c.project);
    EXPECT_EQ(ReportProjectOf(JoinPath(folder, "sample.out")), c.project);
    {
      ViewerWindow w;
      ASSERT_TRUE(w.OpenReport(JoinPath(folder, "sample.out")));
      EXPECT_EQ(w.PdfStartPath(), c.start);
    }
    EXPECT_FALSE(FolderExists(folder));
  }
  // The folder last used for a PDF comes first.
  const std::string folder = Run(true, projects + "box1.dvs");
  ViewerWindow w;
  ASSERT_TRUE(w.OpenReport(JoinPath(folder, "sample.out")));
  const std::string elsewhere = JoinPath(ProgramFolder(), "pdfs/");
  ASSERT_TRUE(MakeFolder(elsewhere));
  ASSERT_TRUE(w.ExportPdf(elsewhere + "first.pdf"));
  EXPECT_EQ(w.PdfStartPath(), elsewhere + "sample.pdf");
  // A note is read only from a run's folder.
  EXPECT_EQ(ReportProjectOf(kSample), "");
}

// A report is known by the name of its project: the window and every PDF made of it take it as
// their title (formerly the report file's name, "sample.out"); the project is the one the run
// noted, else the report file itself.  Printing into a file starts with the file PDF出力 offers
// (formerly the home or working folder, without a file name).
TEST_F(ViewerWorkFolder, ReportsCarryTheirProjectsNameAndPrintIntoItsFolder) {
  const std::string projects = JoinPath(ProgramFolder(), "projects/");
  ASSERT_TRUE(MakeFolder(projects));
  const std::string home = PathFromQString(QDir::homePath());
  const struct {
    std::string report, title, start;
  } cases[] = {
      {JoinPath(Run(true, projects + "box1.v2.dvs"), "sample.out"), "box1.v2", projects + "sample.pdf"},
      {JoinPath(Run(true), "sample.out"), "sample", JoinPath(home, "sample.pdf")},
      {kSample, "sample", VEK_TEST_DATA "/viewer/sample.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    EXPECT_EQ(ReportTitle(c.report), c.title);
    ViewerWindow w;
    ASSERT_TRUE(w.OpenReport(c.report));
    EXPECT_EQ(FromQString(w.windowTitle()), c.title + " - vekview");
    {
      QPrinter printer;
      QPrintDialog dialog(&printer);
      w.PreparePrintDialog(dialog);
      auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_NE(field, nullptr);
      dialog.show();  // the dialog sets its fields up again as it is shown
      QCoreApplication::processEvents();
      EXPECT_EQ(PathFromQString(field->text()), c.start);
      dialog.hide();
    }
    const std::string pdf = JoinPath(ProgramFolder(), "titled.pdf");
    ASSERT_TRUE(w.ExportPdf(pdf));
    std::string bytes;
    ASSERT_TRUE(ReadFile(pdf, bytes));
    EXPECT_EQ(FromQString(pdf::Title(bytes)), c.title);
  }
}

// A report shown from a report run's work folder keeps the folder while it is shown; the
// folder goes when the window closes.
TEST_F(ViewerWorkFolder, ARunsFolderGoesWithTheWindow) {
  const std::string folder = Run();
  {
    ViewerWindow w;
    ASSERT_TRUE(w.OpenReport(JoinPath(folder, "sample.out")));
    std::string holder;
    ASSERT_TRUE(ReadFile(JoinPath(folder, kReportWorkHolder), holder));
    EXPECT_EQ(holder, std::to_string(::getpid()));
  }
  EXPECT_FALSE(FolderExists(folder));
  // A report in a folder of the user's own stays where it is.
  {
    ViewerWindow w;
    ASSERT_TRUE(w.OpenReport(kSample));
  }
  EXPECT_TRUE(FileExists(kSample));
}

// The user copies the report folder with `cp -a` to keep it, adds a note and opens the
// report from the copy: closing the window leaves the copy and the note.  A note added to
// the run's own folder keeps that folder too.
TEST_F(ViewerWorkFolder, AKeptCopyAndAFolderWithANoteSurviveViewing) {
  const std::string original = Run();
  const std::string copy = JoinPath(temp_, original.substr(original.rfind('/') + 1) + "-keep");
  QProcess cp;
  cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), QString::fromStdString(ToFsPath(original)),
                                  QString::fromStdString(ToFsPath(copy))});
  ASSERT_TRUE(cp.waitForFinished(60000));
  ASSERT_EQ(cp.exitCode(), 0);
  ASSERT_TRUE(WriteFile(JoinPath(copy, "memo.txt"), "checked by K."));
  View(copy);
  EXPECT_TRUE(FileExists(JoinPath(copy, "sample.out")));
  std::string memo;
  ASSERT_TRUE(ReadFile(JoinPath(copy, "memo.txt"), memo));
  EXPECT_EQ(memo, "checked by K.");

  ASSERT_TRUE(WriteFile(JoinPath(original, "memo.txt"), "checked by K."));
  View(original);
  EXPECT_TRUE(FileExists(JoinPath(original, "sample.out")));
  EXPECT_TRUE(FileExists(JoinPath(original, "memo.txt")));
}

// A marker that is a link: showing the report writes nothing into the file it names, and the
// folder is no run's to remove.
TEST_F(ViewerWorkFolder, AMarkerLinkIsNeverWrittenThrough) {
  const std::string victim = JoinPath(temp_, "victim.txt");
  ASSERT_TRUE(WriteFile(victim, "someone else's file"));
  const std::string folder = tmp_->MakeRunFolder();
  ASSERT_TRUE(CopyFile(kSample, JoinPath(folder, "sample.out")));
  ASSERT_EQ(::symlink(ToFsPath(victim).c_str(), ToFsPath(JoinPath(folder, kReportWorkMarker)).c_str()), 0);
  View(folder);
  std::string bytes;
  ASSERT_TRUE(ReadFile(victim, bytes));
  EXPECT_EQ(bytes, "someone else's file");
  EXPECT_TRUE(FileExists(JoinPath(folder, "sample.out")));
}

}  // namespace
}  // namespace vek::view
