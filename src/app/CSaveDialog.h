// The Save As dialog of a project: the platform's save dialog with one more check box,
// "KOLMET 連動用ﾃﾞｰﾀﾌｧｲﾙを出力する (&A)", by which the user asks for the CAD-linkage files
// to be written beside the project when it is saved.  Paths are CP932.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/FileDialogs.h"

class QFileDialog;
class QWidget;

namespace vek {

// The text of the linkage check box (CP932).
const char* LinkageCheckText();

class CSaveDialog {
 public:
  explicit CSaveDialog(FileDialogRequest request);

  // State of the linkage check box: set by the caller before DoModal, read back from the box
  // when the dialog closes, whether it ended with OK or with Cancel.
  int LinkageChecked = 0;

  // Runs the dialog modally; the chosen path, or "" when cancelled.
  std::string DoModal(QWidget* parent = nullptr);

  // The Qt dialog that DoModal runs, with the check box set from LinkageChecked (exposed so
  // a test can look at it without running it).
  std::unique_ptr<QFileDialog> CreateQtDialog(QWidget* parent) const;

  const FileDialogRequest& Request() const { return request_; }

 private:
  FileDialogRequest request_;
};

// Replaces the save dialog (tests): the responder gets the request and the check box state,
// may change the state, and returns the path or "" for Cancel.  An empty function restores
// the real dialog.
using SaveDialogResponder =
    std::function<std::string(const FileDialogRequest& request, int& linkageChecked)>;
void SetSaveDialogResponder(SaveDialogResponder responder);

}  // namespace vek
