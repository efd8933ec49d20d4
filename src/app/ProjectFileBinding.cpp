#include "app/ProjectFileBinding.h"

#include "app/AppSettings.h"
#include "app/file/LegacyProjectFile.h"
#include "app/file/ProjectFile.h"
#include "model/DocumentCore.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

class ProjectFileBinding : public ProjectFileIo {
 public:
  explicit ProjectFileBinding(DocumentCore& core) : core_(core) {}

  bool Open(const std::string& path, std::string& message) override {
    // A predecessor's file is converted: say so before the records change.
    if (IsLegacyProjectPath(path)) ShowMessageBox(kLegacyConversionNotice, {}, kBoxOk | kBoxIconInformation);
    ResetSettings settings;
    settings.AllowedUnitSystems = AppSettings().AllowedUnitSystems;
    // Whatever an older file lacks takes the document's own per-standard defaults.
    settings.ApplyStandardDefaults = [this] {
      if (core_.Defaults.StandardTablesReady) core_.ApplyStandardDefaults(0);
    };
    settings.ApplyRebarDefaults = [this] {
      if (core_.Defaults.RebarTablesReady) core_.ApplyRebarDefaults(0);
    };
    ProjectFileResult result = OpenProject(path, settings, core_.OutputSettings);
    if (!result.Ok()) {
      message = result.Message;
      return false;
    }
    if (!result.DataFolder.empty()) AppSettings().DataPath = result.DataFolder;
    // Values that are not numbers open as they are, to be corrected in their editors; the
    // check before a calculation refuses them until then.
    if (!result.Notice.empty()) ShowMessageBox(result.Notice, {}, kBoxOk | kBoxIconWarning);
    return true;
  }

  bool Save(const std::string& path, std::string& message) override {
    ProjectFileResult result = SaveProject(path, core_.OutputSettings);
    if (!result.Ok()) {
      message = result.Message;
      return false;
    }
    if (!result.Notice.empty()) ShowMessageBox(result.Notice, {}, kBoxOk | kBoxIconWarning);
    return true;
  }

 private:
  DocumentCore& core_;
};

}  // namespace

std::unique_ptr<ProjectFileIo> MakeProjectFileBinding(DocumentCore& core) {
  return std::make_unique<ProjectFileBinding>(core);
}

}  // namespace vek
