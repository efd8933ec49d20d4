#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/Process.h"

namespace vek {
namespace {

class ShellServicesTest : public test::GuiTest {
 protected:
  void TearDown() override {
    SetFileDialogResponder({});
    SetProgramStarter({});
    SetDocumentOpener({});
    test::GuiTest::TearDown();
  }
};

TEST_F(ShellServicesTest, FiltersBecomeQtFilters) {
  // The Qt form is UTF-8; a u8 literal stays UTF-8 while plain literals become CP932.
  std::string expected(reinterpret_cast<const char*>(u8"SI単位 (*.dvs);;すべて (*.*)"));
  EXPECT_EQ(QtFilterText("SI単位 (*.dvs)|*.dvs|すべて (*.*)|*.*||"), expected);
  EXPECT_EQ(QtFilterText("Text|*.txt;*.out||"), "Text (*.txt *.out)");
}

TEST_F(ShellServicesTest, FileDialogResponderAnswersAndSeesTheRequest) {
  FileDialogRequest seen;
  SetFileDialogResponder([&](const FileDialogRequest& r) {
    seen = r;
    return std::string("/tmp/箱.dvs");
  });
  FileDialogRequest req;
  req.save = true;
  req.filter = "SI (*.dvs)|*.dvs||";
  req.defaultExt = "dvs";
  EXPECT_EQ(AskFileName(req), "/tmp/箱.dvs");
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.defaultExt, "dvs");
}

TEST_F(ShellServicesTest, ProgramStarterGetsTheArgumentsUnquoted) {
  std::string program;
  std::vector<std::string> args;
  SetProgramStarter([&](const std::string& p, const std::vector<std::string>& a) {
    program = p;
    args = a;
    return true;
  });
  EXPECT_TRUE(StartProgram("/opt/viewer", {"/ini", "/tmp/a b.ini", "/tmp/報告.out"}));
  EXPECT_EQ(program, "/opt/viewer");
  EXPECT_EQ(args, (std::vector<std::string>{"/ini", "/tmp/a b.ini", "/tmp/報告.out"}));
}

TEST_F(ShellServicesTest, RunProgramAndWaitGivesTheExitCode) {
  EXPECT_EQ(RunProgramAndWait("/bin/sh", {"-c", "exit 3"}, 60000), 3);
  EXPECT_EQ(RunProgramAndWait("/nonexistent/program-that-is-not-there", {}, 60000), -1);
}

TEST_F(ShellServicesTest, StartingAMissingProgramFails) {
  EXPECT_FALSE(StartProgram("/nonexistent/program-that-is-not-there", {"x"}));
}

TEST_F(ShellServicesTest, WaitCursorsNest) {
  {
    WaitCursor outer;
    {
      WaitCursor inner;
    }
  }
  SUCCEED();
}

}  // namespace
}  // namespace vek
