#include "app/CVekDoc.h"

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "app/AppSettings.h"
#include "app/CSaveDialog.h"
#include "app/ProjectFileIo.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

constexpr const char* kUntitled = "新規";

std::string LowerTail3(const std::string& path) {
  if (path.size() < 3) return path;
  std::string e = path.substr(path.size() - 3);
  for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return e;
}

// The platform's save-changes prompt with name as its argument.
int AskToSave(const std::string& name) {
  char text[600];
  std::snprintf(text, sizeof text, "%s への変更を保存しますか?", name.c_str());
  return ShowMessageBox(text, {}, kBoxYesNoCancel | kBoxIconWarning);
}

// True when the file name of path ends as temporary files' names do: no project is saved
// under it.
bool HasTemporaryName(const std::string& path) { return HasSafeWriteTempSuffix(FileNameOf(path)); }

// The message when a name that ends as temporary files' names do was chosen to save under.
std::string TemporaryNameRefusal(const std::string& path) {
  return "「" + path + "」\n\n" + SafeWriteResult{EINVAL, SafeWriteStep::Name}.Reason() +
         "。\n別の名前を指定してください。";
}

}  // namespace

std::string LeftoverProjectName(const std::string& path, int unitSystem) {
  std::string name = WithUnitExtension(SafeWriteTargetName(FileNameOf(path)), unitSystem);
  const std::string ext = std::string(".") + ProjectExtension(unitSystem);
  if (name.size() <= ext.size() || LowerTail3(name) != ext.substr(1) || name[name.size() - 4] != '.') name += ext;
  return name;
}

std::string LeftoverOpenedQuestion(const std::string& path, int unitSystem) {
  const std::string project = "「" + LeftoverProjectName(path, unitSystem) + "」";
  std::string text = "「" + path + "」\n\n";
  if (IsSafeWriteTempName(FileNameOf(path)))
    text += "このファイルは、保存が途中で中断されたときに残った一時ファイルです。" + project +
            "に保存されるはずだった内容が入っています。";
  else
    text += std::string("このファイルの名前は、保存中の一時ファイルの名前（「") + kSafeWriteTempSuffix +
            "」で終わる名前）です。";
  return text + "\nこの名前のままでは保存できません。\n\n" + project + "という名前で保存しますか？";
}

const char* ProjectExtension(int unitSystem) { return unitSystem == 0 ? "dvs" : "dvm"; }

bool HasForeignExtension(const std::string& path, int unitSystem) {
  const std::string e = LowerTail3(path);
  return e == "dvc" || (unitSystem == 0 && e == "dvm") || (unitSystem != 0 && e == "dvs");
}

std::string WithUnitExtension(const std::string& path, int unitSystem) {
  if (!HasForeignExtension(path, unitSystem) || path.size() < 4) return path;
  return path.substr(0, path.size() - 4) + "." + ProjectExtension(unitSystem);
}

const char* OpenFileFilter() {
  return "Box Files (*.dvs;*.dvm)|*.dvs;*.dvm|旧形式 Box Files (*.dvc)|*.dvc||";
}

const char* SaveFileFilter(int unitSystem) {
  return unitSystem == 0 ? "Box ＳＩ単位系 Files (*.dvs)|*.dvs||"
                         : "Box 従来単位系 Files (*.dvm)|*.dvm||";
}

CVekDoc::CVekDoc() : core_(this), title_(kUntitled) {}

CVekDoc::~CVekDoc() { core_.SetObserver(nullptr); }

void CVekDoc::SetModifiedFlag(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  StateChanged();
}

void CVekDoc::UpdateAllViews() {
  if (viewsChanged_) viewsChanged_();
}

void CVekDoc::StateChanged() {
  if (stateChanged_) stateChanged_();
}

void CVekDoc::SetPathName(const std::string& path) {
  path_ = path;
  title_ = path.empty() ? std::string(kUntitled) : FileNameOf(path);
  StateChanged();
}

bool CVekDoc::OnNewDocument() {
  core_.ResetAllInput(AppSettings().AllowedUnitSystems);
  modified_ = false;
  SetPathName("");
  UpdateAllViews();
  return true;
}

void CVekDoc::FailLoad(const std::string& message) {
  ShowMessageBox(message, {}, kBoxOk);
  modified_ = false;
  OnNewDocument();
}

bool CVekDoc::OpenDocumentFile(const std::string& path) {
  OnNewDocument();
  std::string message;
  AppSettings().LoadFailed = 0;
  if (!GetProjectFileIo().Open(path, message)) {
    AppSettings().LoadFailed = 1;
    FailLoad(message);
    AppSettings().LoadFailed = 0;
    return false;
  }
  modified_ = false;
  SetPathName(path);
  AppSettings().DataPath = FolderOf(path);
  if (HasTemporaryName(path)) {
    // What a killed save left (or a file named like it): it opens, but is kept under no such
    // name, so it goes into no list of projects and is offered a project's name at once.
    UpdateAllViews();
    if (ShowMessageBox(LeftoverOpenedQuestion(path, GetUnitSystem()), {}, kBoxYesNo | kBoxIconQuestion) ==
        kAnswerYes)
      SaveAs();
    return true;
  }
  RecentFiles().Add(path);
  UpdateAllViews();
  return true;
}

int CVekDoc::QuerySaveModified() {
  const int unit = GetUnitSystem();
  // A document opened from a temporary file is saved only through Save As (below).
  if (modified_ && !path_.empty() && !HasTemporaryName(path_)) {
    const std::string p = WithUnitExtension(path_, unit);
    switch (AskToSave(p)) {
      case kAnswerYes:
        OnSaveDocument(p);
        break;
      case kAnswerNo:
        SetModifiedFlag(false);
        break;
      default:
        return 0;
    }
  }
  // An untitled document, or one whose write failed, is asked once more.
  return SaveModified() ? 1 : 0;
}

bool CVekDoc::SaveModified() {
  if (!modified_) return true;
  switch (AskToSave(path_.empty() ? title_ : path_)) {
    case kAnswerYes:
      return DoSave(path_);
    case kAnswerNo:
      SetModifiedFlag(false);
      return true;
    default:
      return false;
  }
}

bool CVekDoc::DoSave(const std::string& path) {
  if (path.empty() || HasForeignExtension(path, GetUnitSystem()) || HasTemporaryName(path)) {
    // Only a save that happened counts: a cancelled Save As keeps the changes unsaved, so
    // closing or replacing the document stops rather than dropping them.
    return SaveAs();
  }
  return OnSaveDocument(path);
}

bool CVekDoc::SaveAs() {
  const int unit = GetUnitSystem();
  FileDialogRequest request;
  request.save = true;
  request.filter = SaveFileFilter(unit);
  request.defaultExt = ProjectExtension(unit);
  // A document opened from a temporary file proposes the name of the project it belongs to.
  const std::string name = HasTemporaryName(path_)
                               ? LeftoverProjectName(path_, unit)
                               : WithUnitExtension(path_.empty() ? title_ : FileNameOf(path_), unit);
  const std::string& folder = AppSettings().DataPath;
  request.initialPath = folder.empty() ? name : folder + "/" + name;
  int linkage = optD.WriteLinkage;
  std::string chosen;
  for (;;) {
    CSaveDialog dialog(request);
    dialog.LinkageChecked = linkage;
    chosen = dialog.DoModal();
    linkage = dialog.LinkageChecked;
    if (chosen.empty()) return false;
    if (!HasTemporaryName(chosen)) break;
    // The name of a temporary file: asked again, the dialog showing what was chosen.
    ShowMessageBox(TemporaryNameRefusal(chosen), {}, kBoxOk | kBoxIconWarning);
    request.initialPath = chosen;
  }
  // The project writer writes the CAD-linkage files after the project when this is 1.
  optD.WriteLinkage = linkage;
  if (!OnSaveDocument(chosen)) return false;
  SetPathName(chosen);
  // The next Open and Save As start in the folder the project went to, as after an Open.
  AppSettings().DataPath = FolderOf(chosen);
  RecentFiles().Add(chosen);
  return true;
}

bool CVekDoc::OnSaveDocument(const std::string& path) {
  std::string message;
  if (!GetProjectFileIo().Save(path, message)) {
    ShowMessageBox(message, {}, kBoxOk | kBoxIconWarning);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

}  // namespace vek
