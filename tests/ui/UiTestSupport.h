// Shared set-up of the dialog-framework tests: the application object on the offscreen
// platform, a profile of the tests' own, no modal loops, and message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"

namespace vek::test {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGuiForTests();
    SetModalHook({});
    WriteProfileInt("Ini", "enterbutton", 0);
    boxes = std::make_unique<MessageBoxRecorder>();
  }
  void TearDown() override {
    DispatchPostedMessages();
    boxes.reset();
    WriteProfileInt("Ini", "enterbutton", 0);
  }
  std::unique_ptr<MessageBoxRecorder> boxes;
};

}  // namespace vek::test
