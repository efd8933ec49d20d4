// Shared set-up of the GUI tests: an application object on the offscreen platform and a
// profile folder of the test's own when the test runner did not give one.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <QToolButton>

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

// A click on the up (or down) arrow of spin id as the mouse gives it: the arrows take no
// focus, so the keyboard stays where it was unless the spin's handler moves it.
inline void ClickSpinArrow(Dialog& dlg, int id, bool up) {
  QWidget* spin = dlg.ItemWidget(id);
  ASSERT_NE(spin, nullptr);
  const auto arrows = spin->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(arrows.size(), 2);
  arrows[up ? 0 : 1]->click();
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
