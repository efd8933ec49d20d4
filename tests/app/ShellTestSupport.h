// Shared fixture of the shell tests: offscreen application, reset records, no installed
// command handlers or calculation hooks, a project-file reader over an in-memory set of
// files, and a profile without window, recent-file or data-path values.
#pragma once

#include <QSettings>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSettings.h"
#include "app/CSaveDialog.h"
#include "app/CalcCommands.h"
#include "app/CommandHandlers.h"
#include "app/ProjectFileIo.h"
#include "app/ResultTreeStates.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResetInput.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Process.h"

namespace vek::test {

// What a fake project file holds: enough to see which values came from it.
struct FakeProject {
  int unitSystem = 0;
  int bendPosType = 0;
};

inline std::map<std::string, FakeProject>& FakeFiles() {
  static std::map<std::string, FakeProject> files;
  return files;
}

class FakeProjectFileIo : public ProjectFileIo {
 public:
  bool Open(const std::string& path, std::string& message) override {
    auto it = FakeFiles().find(path);
    if (it == FakeFiles().end()) {
      message = "読み込めません";
      return false;
    }
    DesignCond.UnitSystem = it->second.unitSystem;
    cndC.BendPosType = it->second.bendPosType;
    return true;
  }
  bool Save(const std::string& path, std::string& message) override {
    if (path.find("readonly") != std::string::npos) {
      message = "書き込めません";
      return false;
    }
    FakeFiles()[path] = {DesignCond.UnitSystem, cndC.BendPosType};
    return true;
  }
};

inline void RemoveProfileGroups() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kemra"),
              QStringLiteral("vek"));
  for (const char* g : {"FrameSize", "Recent File List", "Environment"}) s.remove(QString::fromLatin1(g));
  s.sync();
}

// Gives this test process a program folder of its own (removed at exit) before anything
// asks for it, so test processes run side by side never see each other's defaults files.
inline void UseOwnProgramFolder() {
  static bool done = false;
  if (done) return;
  done = true;
  const char* base = std::getenv("VEK_PROGRAM_FOLDER");
  static std::string folder =
      (std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
       ("shell-" + std::to_string(getpid())))
          .string() + "/";
  setenv("VEK_PROGRAM_FOLDER", folder.c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
}

class ShellTest : public GuiTest {
 protected:
  void SetUp() override {
    UseOwnProgramFolder();
    GuiTest::SetUp();
    ResetAllInput(2);
    ClearCommandHandlers();
    SetBoxCalculationHook({});
    SetWingCalculationHook({});
    SetCalcResultAccess({});
    SetProjectFileIo(std::make_unique<FakeProjectFileIo>());
    FakeFiles().clear();
    RemoveProfileGroups();
    RecentFiles().Load();
    AppSettings() = AppSettingsRecord();
    SetFileDialogResponder({});
    SetSaveDialogResponder({});
    SetDocumentOpener({});
    SetDocumentHandlerQuery({});
  }
  void TearDown() override {
    SetFileDialogResponder({});
    SetSaveDialogResponder({});
    SetDocumentOpener({});
    SetDocumentHandlerQuery({});
    SetProjectFileIo(nullptr);
    ClearCommandHandlers();
    SetBoxCalculationHook({});
    SetWingCalculationHook({});
    GuiTest::TearDown();
  }
};

// Records the requests made of the calculation commands.
class RecordingHost : public CalcCommandHost {
 public:
  std::vector<int> posted;
  int refreshed = 0;
  int errorFocus = -2;
  void PostCommand(int id) override { posted.push_back(id); }
  void RefreshResults() override { ++refreshed; }
  void SetErrorFocus(int wing) override { errorFocus = wing; }
};

}  // namespace vek::test
