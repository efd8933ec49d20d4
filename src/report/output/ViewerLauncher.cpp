/*
 * Checks the document, an optional settings path and the viewer executable in that order, and
 * reports the first one missing in a message box. Only then does it build a quoted command line or
 * start the viewer with plain arguments. BuildCommandLine and Launch both go through
 * BuildArguments, so their checks and messages match.
 */
#include "report/output/ViewerLauncher.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Process.h"
#include "platform/gui/Profile.h"

namespace vek {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The launch failure messages name the viewer.
std::string Failed() { return std::string(CViewerLauncher::ViewerName()) + "の起動に失敗しました。"; }

}  // namespace

bool PathExists(const char* path) {
  // Null and empty paths fail before the file system is asked, and a folder counts as well as a
  // file.
  return path && *path && (FileExists(path) || FolderExists(path));
}

std::string CViewerLauncher::ViewerPath() {
  const std::string named = GetProfileString("Viewer", "Path", "");
  // An empty profile value falls back to the running executable's own folder.
  if (!named.empty()) return named;
  return ExecutableFolder() + "vekview";
}

bool CViewerLauncher::BuildArguments(const char* document, const char* settings,
                                     std::vector<std::string>& args) {
  args.clear();
  if (!document) {
    ShowMessageBox("ﾄﾞｷｭﾒﾝﾄが指定されていません。" + Failed(), {}, kBoxOk);
    return false;
  }
  if (!PathExists(document)) {
    ShowMessageBox(Quoted(document) + "のﾌｧｲﾙが見つかりません。" + Failed(), {}, kBoxOk);
    return false;
  }
  if (settings && !PathExists(settings)) {
    ShowMessageBox(Quoted(settings) + "のﾌｫﾙﾀﾞが見つかりません。" + Failed(), {}, kBoxOk);
    return false;
  }
  if (!CheckViewer()) return false;
  // The /ini prefix and the settings path form one argument, with no blank between them.
  if (settings) args.push_back(std::string("/ini") + settings);
  args.push_back(document);
  return true;
}

bool CViewerLauncher::CheckViewer() {
  const std::string viewer = ViewerPath();
  if (FileExists(viewer)) return true;
  ShowMessageBox(Quoted(viewer) + "の位置に" + ViewerName() + "の実行ﾌｧｲﾙが見つかりません。" + Failed(),
                 {}, kBoxOk);
  return false;
}

std::string CViewerLauncher::BuildCommandLine(const char* document, const char* settings) {
  std::vector<std::string> args;
  if (!BuildArguments(document, settings, args)) return {};
  std::string line = Quoted(ViewerPath());
  if (settings) line += " /ini" + Quoted(settings);
  return line + " " + Quoted(document);
}

int CViewerLauncher::Launch(const std::string& document) {
  std::vector<std::string> args;
  // With no settings passed, only the document and viewer checks apply.
  if (!BuildArguments(document.c_str(), nullptr, args)) return 0;
  if (!StartProgram(ViewerPath(), args)) {
    ShowMessageBox(Failed(), {}, kBoxOk | kBoxIconStop);
    return 0;
  }
  return 1;
}

}  // namespace vek
