// Open and save file dialogs.  Filters are written as the program writes them:
// "説明 (*.dvs)|*.dvs|すべて (*.*)|*.*||" (description and pattern pairs, '|'-separated).
// Paths are CP932.  Tests replace the dialogs with a responder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QFileDialog;
class QWidget;

namespace vek {

class Dialog;

struct FileDialogRequest {
  bool save = false;          // save dialog (asks before overwriting) or open dialog
  std::string title;          // empty: the platform's own title
  std::string filter;         // see above
  std::string defaultExt;     // without the dot; added to a saved name that has none
  std::string initialPath;    // folder or file to start from
  bool confirmOverwrite = true;  // save: asks before an existing file is chosen
};

// Shows the dialog and returns the chosen path (CP932), or an empty string when cancelled.
std::string AskFileName(const FileDialogRequest& request, Dialog* owner = nullptr);
// The same over a Qt window of its own (a dialog of Qt's, such as the print dialog).
std::string AskFileName(const FileDialogRequest& request, QWidget* parent);

// The Qt dialog of a request, as every file dialog of the program shows it (AskFileName and
// the save dialog of a project): Qt's own dialog, not the desktop's; open or save mode with
// the request's title, filter, start and default extension; the サイズ column in kilobytes
// (FileSizeText) and the タイプ column in the program's words (FileTypeName); dates in the
// program's language whatever the system's locale; wide enough for whole names beside the
// size, type and date columns.  Not yet shown.
std::unique_ptr<QFileDialog> CreateFileDialog(const FileDialogRequest& request, QWidget* parent);

// Replaces the dialogs; the responder returns the path or "" for Cancel.  An empty function
// restores the real dialogs.
using FileDialogResponder = std::function<std::string(const FileDialogRequest&)>;
void SetFileDialogResponder(FileDialogResponder responder);

// The タイプ column of the file dialogs: "フォルダー" for a folder; for a file, the type of the
// program's own files by extension (dvs, dvm, dvc, out, rlb), else the description of the
// filter entry whose only pattern is the file's extension; "" leaves the platform's name.
// Exposed for tests.
std::string FileTypeName(std::string_view filter, std::string_view fileName, bool folder);

// The サイズ column of a file: whole kilobytes rounded up, in groups of three digits ("1 KB",
// "1,465 KB"), as the desktop lists them.  Exposed for tests.
std::string FileSizeText(long long bytes);

// The Qt form of a filter ("説明 (*.dvs);;すべて (*.*)"), UTF-8; exposed for tests.
std::string QtFilterText(std::string_view filter);

}  // namespace vek
