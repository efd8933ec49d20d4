#include "app/VekApp.h"

#include <clocale>
#include <ctime>

#include <QDir>
#include <QString>

#include "app/AppSettings.h"
#include "app/BoxInputRouting.h"
#include "app/WingLongRouting.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/ExchangeCommands.h"
#include "app/ManualMenu.h"
#include "app/OutputCommands.h"
#include "app/ProgramOptionDlg.h"
#include "app/ProjectFileBinding.h"
#include "app/CalcCommands.h"
#include "app/CalcBinding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/Application.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// The project named on the command line, or "".
std::string ProjectArgument(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (!a.empty() && a[0] != '-') return a;
  return {};
}

// The working folder becomes the folder of the most recent file (unchanged when there is
// none or it no longer exists).
void EnterRecentFolder() {
  const std::string folder = FolderOf(RecentFiles().Entry(0));
  if (!folder.empty() && FolderExists(folder)) QDir::setCurrent(ToQString(folder));
}

}  // namespace

// The project-file code and the calculations the commands run, unless a test installed its
// own before start-up.
static void InstallCalculation(CVekDoc& doc) {
  if (!HasProjectFileIo()) SetProjectFileIo(MakeProjectFileBinding(doc.Core()));
  InstallCalculationHooks();
  SetSectionForceDumpWriter([](const std::string& folder) {
    std::vector<FileFailure> failed;
    WriteSectionForceDumps(folder, &failed);
    return DumpFailureMessage(failed);
  });
  InstallExchangeCommands();
}

std::unique_ptr<CMainFrame> StartVek(const std::vector<std::string>& args) {
  // printf-based report and file formatting must never write decimal commas.
  std::setlocale(LC_NUMERIC, "C");

  LoadDataPath();
  RecentFiles().Load();

  auto frame = std::make_unique<CMainFrame>();
  CVekDoc& doc = frame->Document();
  // The default tables are ready before the first document exists, so a new document takes
  // its standard's defaults through the reset, while a project opened from the command line
  // keeps the check method, options and rebar arrangement it was saved with.
  doc.Core().LoadDefaultTables();
  InstallCalculation(doc);
  InstallOutputCommands();
  InstallBoxInputCommands();
  InstallWingLongCommands();

  frame->Build(HasManual());
  // Report work folders a crashed viewer or run left behind, and the temporary files of a
  // save that was killed in the program folder (defaults, registry, dumps).
  RemoveStaleReportWorkFolders(ReportTempBase(), std::time(nullptr));
  RemoveSafeWriteLeftovers(ProgramFolder());
  const std::string project = ProjectArgument(args);
  if (project.empty() || !doc.OpenDocumentFile(project)) doc.OnNewDocument();

  EnterRecentFolder();
  frame->RefreshStatus();
  frame->Show();
  return frame;
}

int RunVek(int argc, char** argv) {
  return RunApplication(argc, argv, [argc, argv]() -> std::unique_ptr<FrameWindow> {
    std::vector<std::string> args;
    // Arguments are file-system names: kept whole, characters outside CP932 included.
    for (int i = 1; i < argc; ++i) args.push_back(FromFsPath(argv[i]));
    return StartVek(args);
  });
}

}  // namespace vek
