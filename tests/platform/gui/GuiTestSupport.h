// Shared set-up of the GUI tests: an application object on the offscreen platform and a
// profile folder of the test's own when the test runner did not give one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"

namespace vek::test {

inline void StartGuiForTests() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_CONFIG_HOME", "/tmp/vek-test-config", 0);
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
