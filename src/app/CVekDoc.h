// The single document: the Qt-free DocumentCore (output settings, default tables, reset and
// invalidation) plus what a window document adds: the path name, the title, the modified
// flag, and the New / Open / Save / Save As flow.  The extension of a project follows its
// unit system: "dvs" for SI (0), "dvm" for conventional units (1); "dvc" is the predecessor's
// text format, which is read but never written.  Paths are CP932.
#pragma once

#include <functional>
#include <string>

#include "model/DocumentCore.h"

namespace vek {

// "dvs" for unit system 0, "dvm" otherwise.
const char* ProjectExtension(int unitSystem);
// True when path ends (any case) in "dvc" or in the other unit system's extension.
bool HasForeignExtension(const std::string& path, int unitSystem);
// path with its last four characters replaced by "." and the unit system's extension when
// HasForeignExtension, else path unchanged.
std::string WithUnitExtension(const std::string& path, int unitSystem);

// The name (without folder) proposed for a project opened from a file named as temporary files
// are ("….vek-saving"): the name of the project the temporary file was made for, with the unit
// system's extension.
std::string LeftoverProjectName(const std::string& path, int unitSystem);
// The question after such a file was opened: what it is, and whether to save it under
// LeftoverProjectName.
std::string LeftoverOpenedQuestion(const std::string& path, int unitSystem);

// The filter of the Open dialog: projects of both unit systems and the predecessor's files.
const char* OpenFileFilter();
// The filter of Save As for the unit system.
const char* SaveFileFilter(int unitSystem);

class CVekDoc : public DocumentObserver {
 public:
  CVekDoc();
  ~CVekDoc() override;

  DocumentCore& Core() { return core_; }

  // New document: every input record reset, title "新規", not modified, no path.
  bool OnNewDocument();
  // Resets all input, then reads path; on failure FailLoad.  True when the project was read.
  // A file named as temporary files are opens with LeftoverOpenedQuestion; "はい" runs Save
  // As with LeftoverProjectName proposed.  Such a file is added to no list of recent files.
  bool OpenDocumentFile(const std::string& path);
  // Shows message, leaves a reset, unmodified document titled "新規".
  void FailLoad(const std::string& message);

  // Save prompt before Open and the recent files; 0 when the user cancelled.
  int QuerySaveModified();
  // Save prompt before New and before closing; false when the user cancelled.
  bool SaveModified();
  // Save under path; a missing path, an extension of another unit system (or "dvc") or the
  // name of a temporary file goes through Save As.  True when the document is saved.
  bool DoSave(const std::string& path);
  // Asks for a name with the unit system's extension (CSaveDialog, its linkage check box
  // starting from WriteLinkage of optD) and saves there; on OK WriteLinkage takes the check
  // box.  A cancelled dialog changes nothing.  A name that ends as temporary files' names do
  // is refused with a message, and the dialog asks again.
  bool SaveAs();
  // Writes the project to path; the path name of the document does not change.
  bool OnSaveDocument(const std::string& path);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified);
  const std::string& PathName() const { return path_; }
  const std::string& Title() const { return title_; }

  // Called whenever the views (results tree) must be redrawn / the title or modified flag
  // changed.
  void SetViewsChanged(std::function<void()> fn) { viewsChanged_ = std::move(fn); }
  void SetStateChanged(std::function<void()> fn) { stateChanged_ = std::move(fn); }
  void UpdateAllViews();

  // DocumentObserver.
  void SetModified() override { SetModifiedFlag(true); }
  void UpdateViews() override { UpdateAllViews(); }

 private:
  void SetPathName(const std::string& path);
  void StateChanged();

  DocumentCore core_;
  std::string path_;
  std::string title_;
  bool modified_ = false;
  std::function<void()> viewsChanged_;
  std::function<void()> stateChanged_;
};

}  // namespace vek
