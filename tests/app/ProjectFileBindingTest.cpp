// The document saves and opens real project files through the project-file library.
#include <cstring>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/ProjectFileBinding.h"
#include "model/DesignCond.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

// Fixture that builds the main frame without showing it and binds the project-file library to its
// document's core, so saves and opens go through real files; message boxes are recorded rather
// than shown.
class ProjectFileBindingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    frame_ = std::make_unique<CMainFrame>();
    frame_->Build(false);
    // The binding is made from the built frame's document core, so Build comes first.
    SetProjectFileIo(MakeProjectFileBinding(frame_->Document().Core()));
  }
  void TearDown() override {
    // Unbinding before the frame is reset leaves no binding to a core that is gone.
    SetProjectFileIo(nullptr);
    frame_.reset();
    boxes_.reset();
    ShellTest::TearDown();
  }
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<MessageBoxRecorder> boxes_;
};

TEST_F(ProjectFileBindingTest, SavedProjectOpensWithItsRecordsAndOutputSettings) {
  CVekDoc& doc = frame_->Document();
  doc.OnNewDocument();
  const std::string path = JoinPath(WorkFolder(), "結合試験.dvs");
  // Clears a file left by an earlier run.
  RemoveFile(path);
  CopyToBuffer(DesignCond.Title, sizeof DesignCond.Title, "盛土の下のボックス");
  DesignCond.CellCount = 2;
  DimBox.Dim[0] = 0.45;
  doc.Core().OutputSettings.DetailAllCases = 1;
  ASSERT_TRUE(doc.OnSaveDocument(path));
  // Copies of the records as saved, compared byte for byte after reopening.
  const DesignCondRecord savedCond = DesignCond;
  const DimBoxRecord savedDim = DimBox;

  // A new document puts CellCount back to 1, so a match after opening can only come from the file.
  doc.OnNewDocument();
  EXPECT_EQ(DesignCond.CellCount, 1);
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  EXPECT_EQ(std::memcmp(&DesignCond, &savedCond, sizeof DesignCond), 0);
  EXPECT_EQ(std::memcmp(&DimBox, &savedDim, sizeof DimBox), 0);
  EXPECT_EQ(doc.Core().OutputSettings.DetailAllCases, 1);
  RemoveFile(path);
}

TEST_F(ProjectFileBindingTest, DamagedFileIsRefusedWithAMessageNamingIt) {
  CVekDoc& doc = frame_->Document();
  const std::string path = JoinPath(WorkFolder(), "damaged.dvs");
  ASSERT_TRUE(WriteFile(path, "not a project"));
  EXPECT_FALSE(doc.OpenDocumentFile(path));
  ASSERT_FALSE(boxes_->Shown().empty());
  EXPECT_NE(boxes_->LastText().find("damaged.dvs"), std::string::npos);
  RemoveFile(path);
}

}  // namespace
}  // namespace vek::test
