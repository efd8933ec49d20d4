#include "app/VekApp.h"

#include <algorithm>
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
#include "platform/gui/MessageBox.h"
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

std::string UnseededFilesMessage(const std::string& folder, const std::vector<SeedFailure>& failed) {
  std::string text = "インストール先フォルダに、次のファイルを用意できませんでした。\n　" + folder + "\n";
  // By cause, in the order the causes were first met.
  std::vector<std::string> reasons;
  for (const SeedFailure& f : failed)
    if (std::find(reasons.begin(), reasons.end(), f.Reason) == reasons.end()) reasons.push_back(f.Reason);
  int listed = 0;
  for (const std::string& reason : reasons) {
    if (listed == kSeedFilesListed) break;
    text += "\n" + reason + "：\n";
    for (const SeedFailure& f : failed) {
      if (f.Reason != reason) continue;
      if (listed == kSeedFilesListed) break;
      text += "　" + f.File + "\n";
      ++listed;
    }
  }
  const int rest = static_cast<int>(failed.size()) - listed;
  if (rest > 0) text += "　ほか " + std::to_string(rest) + " 個のファイル\n";
  return text +
         "\nこれらのファイルが必要な計算書や一覧表は出力できません。\n"
         "原因を取り除いてから、プログラムを起動し直してください。";
}

std::string DamagedDefaultsMessage(const std::string& folder, const DefaultsFileDamage& damage) {
  std::string text;
  if (damage.Line == 0)
    text = "初期値ファイルを読み込めません。\n";
  else if (damage.Ended)
    text = "初期値ファイルの " + std::to_string(damage.Line) + " 行目がありません（ファイルが途中で終わっています）。\n";
  else
    text = "初期値ファイルの " + std::to_string(damage.Line) + " 行目を読み込めません。\n";
  text += "　" + JoinPath(folder, damage.File) + "\n\n";
  // A 条件保存 writes the file of the current layout, whichever was read.
  const std::string rewritten =
      damage.File == kOldRebarDefaultsFileName ? kRebarDefaultsFileName : damage.File;
  return text +
         "今回は出荷時の初期値を使います。ファイルはそのまま残してあります。\n"
         "ファイルを直してから起動し直すと、ファイルの初期値を使います。\n\n"
         "このまま条件保存を行うと、" + rewritten + " は\n"
         "出荷時の初期値に保存した条件を加えて書き直されます。";
}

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
  // The program folder as the installed data fill it: the folder is seeded when first named,
  // and again here, so that what is still missing is known (a first start on a full disk).
  const std::string programFolder = ProgramFolder();
  const std::vector<SeedFailure> unseeded = SeedProgramFolder(programFolder, ResourceFolder());
  // The default tables are ready before the first document exists, so a new document takes
  // its standard's defaults through the reset, while a project opened from the command line
  // keeps the check method, options and rebar arrangement it was saved with.
  std::vector<DefaultsFileDamage> damaged;
  doc.Core().LoadDefaultTables(nullptr, nullptr, nullptr, &damaged);
  InstallCalculation(doc);
  InstallOutputCommands();
  InstallBoxInputCommands();
  InstallWingLongCommands();

  frame->Build(HasManual());
  // Report work folders a crashed viewer or run left behind, and the temporary files of a
  // save that was killed in the program folder (defaults, registry, dumps).
  RemoveStaleReportWorkFolders(ReportTempBase(), std::time(nullptr));
  RemoveSafeWriteLeftovers(programFolder);
  const std::string project = ProjectArgument(args);
  if (project.empty() || !doc.OpenDocumentFile(project)) doc.OnNewDocument();

  EnterRecentFolder();
  frame->RefreshStatus();
  frame->Show();
  // What the start could not do, over the main window; the program starts all the same.
  if (!unseeded.empty())
    ShowMessageBox(UnseededFilesMessage(programFolder, unseeded), {}, kBoxOk | kBoxIconWarning);
  for (const DefaultsFileDamage& d : damaged)
    ShowMessageBox(DamagedDefaultsMessage(programFolder, d), {}, kBoxOk | kBoxIconWarning);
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
