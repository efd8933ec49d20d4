#include "report/output/OutputRuns.h"

#include <memory>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Process.h"
#include "report/ReportFiles.h"
#include "report/ReportRun.h"
#include "report/output/COutputDlg.h"
#include "report/output/COutputProgressDlg.h"
#include "report/output/ViewerLauncher.h"

namespace vek {

namespace {

// How long the viewer may take to assemble the summary table before its files are removed.
constexpr int kAssemblyTimeoutMs = 120000;

// The run's surroundings: the progress window and the message boxes.
class WindowRunHost : public ReportRunHost {
 public:
  WindowRunHost() : progress_(std::make_unique<COutputProgressDlg>()) {}
  void ShowProgress(const std::string& text) override {
    if (progress_) progress_->SetMessage(text);
  }
  void ShowMessage(const std::string& text, bool error) override {
    ShowMessageBox(text, {}, kBoxOk | (error ? kBoxIconWarning : kBoxIconInformation));
  }
  // Closes the progress window (the run's join is done).
  void CloseProgress() { progress_.reset(); }

 private:
  std::unique_ptr<COutputProgressDlg> progress_;
};

}  // namespace

void RunReportOutputCommand(DocumentCore& doc, const std::string& projectPath,
                            const std::string& title) {
  COutputDlg dlg(doc);
  if (dlg.RunModal() != kIdOk) return;
  // The report is written by the settings as the dialog showed them; the user's ticks that it
  // showed off (a part without results, a detail option that does not apply) come back after
  // the run, for the next report and the project file.
  struct ChosenSettings {
    DocumentCore& doc;
    const OutputSettingsRecord chosen;
    ~ChosenSettings() { doc.OutputSettings = chosen; }
  } keep{doc, doc.OutputSettings};
  doc.OutputSettings = dlg.RunSettings();
  OutputInputAndResults(doc, projectPath, title);
}

std::string OutputInputAndResults(DocumentCore& doc, const std::string& projectPath,
                                  const std::string& title) {
  WindowRunHost host;
  ReportRunResult result;
  {
    WaitCursor wait;
    result = RunReportOutput(doc, projectPath, title, ProgramFolder(), host);
  }
  host.CloseProgress();
  if (!result.Completed) return {};
  if (!result.Missing.empty()) host.ShowMessage(MissingSectionsMessage(result.Missing), false);
  CViewerLauncher::Launch(result.JoinedReport);
  return result.JoinedReport;
}

std::vector<std::string> SummaryAssemblyArguments(const std::string& document,
                                                  const std::string& joined,
                                                  const std::string& programFolder,
                                                  const std::string& runFolder) {
  return {"a",
          document,
          joined,
          programFolder + "CmnDxf/*.dxf",
          "",
          runFolder + "*.dxf",
          runFolder + kRecordSheetPictureFolder + "/*.bmp",
          programFolder + "rleaf.ini",
          "-w" + runFolder};
}

std::string OutputSummaryTable(const std::string& projectPath) {
  WindowRunHost host;
  ReportRunResult result;
  {
    WaitCursor wait;
    result = RunSummaryTableOutput(projectPath, ProgramFolder(), host);
  }
  host.CloseProgress();
  // Only the run's own private folder is removed, whatever happens below.
  struct FolderRemover {
    std::string folder;
    ~FolderRemover() {
      if (!folder.empty()) RemoveFolder(folder);
    }
  } remover{result.Folder};
  if (!result.Completed || result.JoinedReport.empty()) return {};

  const std::string document = SummaryDocumentPath(projectPath);
  if (document.find('/') == std::string::npos) {
    ShowMessageBox("ファイル名を正常に取得できませんでした。", {}, kBoxOk);
    return {};
  }
  if (!CViewerLauncher::CheckViewer()) return {};
  const std::vector<std::string> args =
      SummaryAssemblyArguments(document, result.JoinedReport, ProgramFolder(), result.Folder);
  // An older document stays until the viewer replaces it whole (it writes the document
  // through a temporary file), so a failed assembly loses nothing.
  const bool hadDocument = FileExists(document);
  // The viewer reads the working files while it assembles: wait for it before they go.
  std::string complaint;
  const int code = RunProgramAndWait(CViewerLauncher::ViewerPath(), args, kAssemblyTimeoutMs, &complaint);
  if (code == -1) {
    const std::string name = CViewerLauncher::ViewerName();
    ShowMessageBox(name + "の起動に失敗しました。", name + "起動", kBoxOk | kBoxIconStop);
    return {};
  }
  if (code != 0) {
    std::string text = document + " を作成できませんでした。";
    if (!complaint.empty()) text += "\n" + complaint;
    if (hadDocument) text += "\n以前のファイルは変更されていません。";
    ShowMessageBox(text, {}, kBoxOk | kBoxIconWarning);
    return {};
  }
  // The assembly ends without a window: show the document it made.
  if (FileExists(document)) CViewerLauncher::Launch(document);
  return document;
}

}  // namespace vek
