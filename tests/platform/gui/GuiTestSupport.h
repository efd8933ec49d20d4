// Shared set-up of the GUI tests: an application object on the offscreen platform and a
// profile folder of the test's own when the test runner did not give one.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"

namespace vek::test {

// Starts the application object once and gives this test process a profile folder of its
// own (removed at exit), so tests run side by side never share profile values.
inline void StartGuiForTests() {
  static bool started = false;
  if (!started) {
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::string folder =
        (std::filesystem::temp_directory_path() / ("vek-test-profile-" + std::to_string(getpid()))).string();
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
  }
  EnsureApplication();
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGuiForTests();
    SetModalHook({});
    SetMessageBoxResponder({});
  }
  void TearDown() override {
    SetModalHook({});
    SetMessageBoxResponder({});
    DispatchPostedMessages();
  }
};

}  // namespace vek::test
