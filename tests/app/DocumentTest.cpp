// New, Open, Save and Save As: the extension follows the unit system, the save prompt is
// answered each way, and failures leave a sound document.
#include <QCheckBox>
#include <QFileDialog>
#include <QWidget>

#include <algorithm>
#include <deque>

#include "ShellTestSupport.h"
#include "app/CVekView.h"
#include "model/ResultFlags.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "model/CheckMethod.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/FileDialogRows.h"
#include "platform/gui/QtBridge.h"

namespace vek::test {
namespace {

class DocumentTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    frame_ = std::make_unique<CMainFrame>();
    frame_->Build(false);
    SetFileDialogResponder([this](const FileDialogRequest& r) {
      requests_.push_back(r);
      return NextAnswer();
    });
    SetSaveDialogResponder([this](const FileDialogRequest& r, int& linkage) {
      requests_.push_back(r);
      linkageShown_.push_back(linkage);
      if (linkageAnswer_ >= 0) linkage = linkageAnswer_;
      return NextAnswer();
    });
  }
  // The file dialogs' answers: those queued in answers_ in turn, then answer_.
  std::string NextAnswer() {
    if (answers_.empty()) return answer_;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
  }
  CVekDoc& Doc() { return frame_->Document(); }
  // Opens a fake project at path.
  void OpenProject(const std::string& path, int unit) {
    FakeFiles()[path] = {unit, 0};
    ASSERT_TRUE(Doc().OpenDocumentFile(path));
  }
  void TearDown() override {
    frame_.reset();
    boxes_.reset();
    ShellTest::TearDown();
  }
  std::unique_ptr<CMainFrame> frame_;
  std::vector<FileDialogRequest> requests_;
  std::string answer_;
  std::deque<std::string> answers_;
  std::vector<int> linkageShown_;  // the linkage check box as each save dialog showed it
  int linkageAnswer_ = -1;         // what the user leaves in it (-1: untouched)
  std::unique_ptr<MessageBoxRecorder> boxes_;
};

TEST(ProjectExtensionTest, ExtensionFollowsTheUnitSystem) {
  const struct {
    const char* path;
    int unit;
    const char* result;
  } rows[] = {
      {"/d/x.dvs", 0, "/d/x.dvs"}, {"/d/x.dvm", 0, "/d/x.dvs"}, {"/d/x.DVM", 0, "/d/x.dvs"},
      {"/d/x.dvc", 0, "/d/x.dvs"}, {"/d/x.dvs", 1, "/d/x.dvm"}, {"/d/x.dvm", 1, "/d/x.dvm"},
      {"/d/x.dvc", 1, "/d/x.dvm"}, {"/d/x.txt", 1, "/d/x.txt"}, {"", 0, ""},
  };
  for (const auto& r : rows) EXPECT_EQ(WithUnitExtension(r.path, r.unit), r.result) << r.path;
}

TEST_F(DocumentTest, OpenDialogOffersBothUnitSystemsAndTheLegacyFormat) {
  answer_ = "/data/p.dvm";
  FakeFiles()["/data/p.dvm"] = {1, 2};
  frame_->InvokeCommand(kCmdFileOpen);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_FALSE(requests_[0].save);
  EXPECT_NE(requests_[0].filter.find("*.dvs;*.dvm"), std::string::npos);
  EXPECT_NE(requests_[0].filter.find("*.dvc"), std::string::npos);
  EXPECT_EQ(Doc().PathName(), "/data/p.dvm");
  EXPECT_EQ(Doc().Title(), "p.dvm");
  EXPECT_EQ(frame_->Title(), "p.dvm - Dravik (Ⅱ)");
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_EQ(AppSettings().DataPath, "/data");
  EXPECT_EQ(RecentFiles().Entry(0), "/data/p.dvm");
}

TEST_F(DocumentTest, FailedOpenLeavesANewUnmodifiedDocument) {
  OpenProject("/data/a.dvs", 0);
  answer_ = "/data/missing.dvs";
  frame_->InvokeCommand(kCmdFileOpen);
  EXPECT_EQ(boxes_->LastText(), "読み込めません");
  EXPECT_EQ(Doc().Title(), "新規");
  EXPECT_TRUE(Doc().PathName().empty());
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_EQ(AppSettings().LoadFailed, 0);
}

TEST_F(DocumentTest, SaveAsUsesTheUnitSystemsExtensionAndFilter) {
  AppSettings().DataPath = "/data";
  answer_ = "/data/new.dvs";
  frame_->InvokeCommand(kCmdFileSave);  // untitled: Save goes through Save As
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_TRUE(requests_[0].save);
  EXPECT_EQ(requests_[0].filter, "Box ＳＩ単位系 Files (*.dvs)|*.dvs||");
  EXPECT_EQ(requests_[0].defaultExt, "dvs");
  EXPECT_EQ(requests_[0].initialPath, "/data/新規");
  EXPECT_EQ(Doc().PathName(), "/data/new.dvs");
  EXPECT_TRUE(FakeFiles().count("/data/new.dvs"));
}

// A project saved under a new name into another folder: the next Open and Save As start in
// that folder, as they do after a project was opened from it.
TEST_F(DocumentTest, OpenAndSaveAsStartWhereTheProjectWasSavedLast) {
  AppSettings().DataPath = "/start";
  answer_ = "/projects/walk.dvs";
  frame_->InvokeCommand(kCmdFileSaveAs);
  ASSERT_EQ(Doc().PathName(), "/projects/walk.dvs");
  EXPECT_EQ(AppSettings().DataPath, "/projects");
  answer_ = "";
  frame_->InvokeCommand(kCmdFileOpen);
  frame_->InvokeCommand(kCmdFileSaveAs);
  ASSERT_EQ(requests_.size(), 3u);
  EXPECT_EQ(requests_[1].initialPath, "/projects");
  EXPECT_EQ(requests_[2].initialPath, "/projects/walk.dvs");
  // A cancelled Save As leaves the folder.
  EXPECT_EQ(AppSettings().DataPath, "/projects");
}

TEST_F(DocumentTest, SaveAfterSwitchingToConventionalUnitsProposesDvm) {
  OpenProject("/data/y.dvs", 0);
  DesignCond.UnitSystem = 1;
  Doc().SetModifiedFlag(true);
  answer_ = "/data/y.dvm";
  frame_->InvokeCommand(kCmdFileSave);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].filter, "Box 従来単位系 Files (*.dvm)|*.dvm||");
  EXPECT_EQ(requests_[0].defaultExt, "dvm");
  EXPECT_EQ(requests_[0].initialPath, "/data/y.dvm");
  EXPECT_EQ(Doc().PathName(), "/data/y.dvm");
  EXPECT_EQ(FakeFiles()["/data/y.dvm"].unitSystem, 1);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentTest, SaveInPlaceWhenTheExtensionFits) {
  OpenProject("/data/z.dvs", 0);
  Doc().SetModifiedFlag(true);
  FakeFiles().clear();
  frame_->InvokeCommand(kCmdFileSave);
  EXPECT_TRUE(requests_.empty());
  EXPECT_TRUE(FakeFiles().count("/data/z.dvs"));
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentTest, CancelledSaveAsChangesNothing) {
  OpenProject("/data/old.dvc", 0);
  Doc().SetModifiedFlag(true);
  answer_ = "";
  EXPECT_FALSE(Doc().DoSave(Doc().PathName()));  // the changes are not saved
  EXPECT_EQ(Doc().PathName(), "/data/old.dvc");
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(requests_.at(0).initialPath, "/data/old.dvs");
}

// No project is saved under the name of a temporary file: Save As says why and asks again,
// showing the name chosen, until another name is given; the check box keeps what the user
// left in it.
TEST_F(DocumentTest, SaveAsRefusesTheNameOfATemporaryFile) {
  AppSettings().DataPath = "/data";
  optD.WriteLinkage = 0;
  linkageAnswer_ = 1;
  const std::string marked = "/data/" + SafeWriteTempName("p.dvs", 3);
  answers_ = {"/data/mine.vek-saving", marked, "/data/mine.dvs"};
  frame_->InvokeCommand(kCmdFileSaveAs);
  ASSERT_EQ(requests_.size(), 3u);
  EXPECT_EQ(requests_[1].initialPath, "/data/mine.vek-saving");
  EXPECT_EQ(requests_[2].initialPath, marked);
  EXPECT_EQ(linkageShown_, (std::vector<int>{0, 1, 1}));
  ASSERT_EQ(boxes_->Shown().size(), 2u);
  EXPECT_EQ(boxes_->Shown()[0].text,
            "「/data/mine.vek-saving」\n\n名前が「.vek-saving」で終わるファイルには保存できません"
            "（保存中の一時ファイルの名前です）。\n別の名前を指定してください。");
  EXPECT_EQ(boxes_->Shown()[0].flags & 0xF0, kBoxIconWarning);
  EXPECT_EQ(Doc().PathName(), "/data/mine.dvs");
  EXPECT_EQ(optD.WriteLinkage, 1);
  EXPECT_EQ(FakeFiles().size(), 1u);
  EXPECT_TRUE(FakeFiles().count("/data/mine.dvs"));

  // Cancelled after a refusal: nothing is saved.
  answers_ = {"/data/again.vek-saving", ""};
  frame_->InvokeCommand(kCmdFileSaveAs);
  EXPECT_EQ(Doc().PathName(), "/data/mine.dvs");
  EXPECT_EQ(FakeFiles().size(), 1u);
}

// A file named as temporary files are opens, says what it is and offers to save it under the
// name of the project it belongs to (in the unit system's extension); it goes into no list of
// recent files, and while it keeps its name, Save and the save prompt go through Save As.
TEST_F(DocumentTest, OpeningATemporaryFileOffersTheProjectsName) {
  const std::string marked = "/data/" + SafeWriteTempName("p.dvs", 0x5eed);
  const std::string conventional = "/data/" + SafeWriteTempName("q.dvm", 1);
  const std::string leftoverText =
      "\n\nこのファイルは、保存が途中で中断されたときに残った一時ファイルです。「p.dvs」に保存されるはずだった"
      "内容が入っています。\nこの名前のままでは保存できません。\n\n「p.dvs」という名前で保存しますか？";
  struct Row {
    std::string path;
    int unit;
    const char* answer;    // to the question
    std::string proposed;  // by Save As
    std::string question;  // after the path
  };
  const Row rows[] = {
      {marked, 0, "はい", "/data/p.dvs", leftoverText},
      {marked, 0, "いいえ", "/data/p.dvs", leftoverText},
      {conventional, 0, "はい", "/data/q.dvs", ""},
      {conventional, 1, "はい", "/data/q.dvm", ""},
      {"/data/p.dvs.vek-saving", 0, "はい", "/data/p.dvs", ""},
      {"/data/mine.vek-saving", 1, "はい", "/data/mine.dvm",
       "\n\nこのファイルの名前は、保存中の一時ファイルの名前（「.vek-saving」で終わる名前）です。\n"
       "この名前のままでは保存できません。\n\n「mine.dvm」という名前で保存しますか？"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + " " + row.answer);
    FakeFiles().clear();
    FakeFiles()[row.path] = {row.unit, 0};
    requests_.clear();
    boxes_->Clear();
    while (!RecentFiles().Entries().empty()) RecentFiles().Remove(0);
    answer_ = row.proposed;
    boxes_->Answer(row.answer);
    ASSERT_TRUE(Doc().OpenDocumentFile(row.path));
    ASSERT_EQ(boxes_->Shown().size(), 1u);
    if (!row.question.empty()) EXPECT_EQ(boxes_->Shown()[0].text, "「" + row.path + "」" + row.question);
    EXPECT_EQ(boxes_->Shown()[0].flags & 0x0F, kBoxYesNo);
    const std::vector<std::string>& recent = RecentFiles().Entries();
    EXPECT_EQ(std::find(recent.begin(), recent.end(), row.path), recent.end());
    if (std::string(row.answer) == "いいえ") {
      EXPECT_TRUE(requests_.empty());
      EXPECT_EQ(Doc().PathName(), row.path);
      // Save goes through Save As; so does the prompt before another project opens.
      Doc().SetModifiedFlag(true);
      answer_ = "";
      frame_->InvokeCommand(kCmdFileSave);
      boxes_->Answer("はい");
      answer_ = "";
      EXPECT_EQ(Doc().QuerySaveModified(), 0);
      ASSERT_EQ(requests_.size(), 2u);
      EXPECT_EQ(requests_[1].initialPath, row.proposed);
      EXPECT_TRUE(Doc().IsModified());
      answer_ = row.proposed;
      frame_->InvokeCommand(kCmdFileSave);
    }
    ASSERT_FALSE(requests_.empty());
    EXPECT_EQ(requests_[0].initialPath, row.proposed);
    EXPECT_TRUE(requests_[0].save);
    EXPECT_EQ(Doc().PathName(), row.proposed);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(FakeFiles().count(row.proposed));
    EXPECT_EQ(RecentFiles().Entry(0), row.proposed);
  }
}

TEST_F(DocumentTest, SaveAsLinkageCheckBoxSetsWhetherLinkageFilesAreWritten) {
  optD.WriteLinkage = 0;
  linkageAnswer_ = 1;
  answer_ = "/data/k.dvs";
  frame_->InvokeCommand(kCmdFileSaveAs);
  EXPECT_EQ(linkageShown_, std::vector<int>{0});
  EXPECT_EQ(optD.WriteLinkage, 1);
  EXPECT_EQ(Doc().PathName(), "/data/k.dvs");

  // The box starts from the setting; Cancel keeps the setting whatever the box shows.
  linkageAnswer_ = 0;
  answer_ = "";
  frame_->InvokeCommand(kCmdFileSaveAs);
  EXPECT_EQ(linkageShown_, (std::vector<int>{0, 1}));
  EXPECT_EQ(optD.WriteLinkage, 1);
  EXPECT_EQ(Doc().PathName(), "/data/k.dvs");
}

// The save dialog is the program's file dialog with the check box: it lists folders and the
// program's files in the program's words, dates in Japanese, and opens as wide as the open
// dialog.
TEST_F(DocumentTest, SaveDialogHoldsTheLinkageCheckBox) {
  FileDialogRequest request;
  request.filter = "ボックスカルバート(SI単位)ファイル (*.dvs)|*.dvs||";
  CSaveDialog dialog(request);
  dialog.LinkageChecked = 1;
  std::unique_ptr<QFileDialog> qt = dialog.CreateQtDialog(nullptr);
  EXPECT_EQ(qt->acceptMode(), QFileDialog::AcceptSave);
  ExpectListingInTheProgramsWords(*qt);
  QCheckBox* box = nullptr;
  for (QCheckBox* b : qt->findChildren<QCheckBox*>())
    if (FromQString(b->text()) == "KOLMET 連動用ﾃﾞｰﾀﾌｧｲﾙを出力する (&A)") box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isChecked());
}

TEST_F(DocumentTest, SavePromptBeforeOpenOfALegacyProject) {
  OpenProject("/data/x.dvc", 0);
  Doc().SetModifiedFlag(true);
  FakeFiles()["/data/next.dvs"] = {0, 0};
  answer_ = "/data/next.dvs";

  // Cancel: nothing is opened, nothing written.
  boxes_->Answer("キャンセル");
  frame_->InvokeCommand(kCmdFileOpen);
  EXPECT_TRUE(requests_.empty());
  EXPECT_EQ(Doc().PathName(), "/data/x.dvc");
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(boxes_->Shown()[0].text, "/data/x.dvs への変更を保存しますか?");
  EXPECT_EQ(boxes_->Shown()[0].flags & 0x0F, kBoxYesNoCancel);

  // Yes: x.dvs is written, then the next project opens.
  boxes_->Answer("はい");
  frame_->InvokeCommand(kCmdFileOpen);
  EXPECT_TRUE(FakeFiles().count("/data/x.dvs"));
  EXPECT_EQ(Doc().PathName(), "/data/next.dvs");
}

TEST_F(DocumentTest, SavePromptAnsweredNoDropsTheChanges) {
  OpenProject("/data/a.dvs", 0);
  Doc().SetModifiedFlag(true);
  FakeFiles().erase("/data/a.dvs");
  boxes_->Answer("いいえ");
  frame_->InvokeCommand(kCmdFileNew);
  EXPECT_FALSE(FakeFiles().count("/data/a.dvs"));
  EXPECT_EQ(Doc().Title(), "新規");
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DocumentTest, UntitledDocumentAsksForANameBeforeNew) {
  Doc().SetModifiedFlag(true);
  DesignCond.CellCount = 2;
  boxes_->Answer("はい");
  answer_ = "";  // the name is refused: New is dropped
  frame_->InvokeCommand(kCmdFileNew);
  EXPECT_EQ(boxes_->Shown().at(0).text, "新規 への変更を保存しますか?");
  EXPECT_EQ(DesignCond.CellCount, 2);
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentTest, CloseIsRefusedWhenThePromptIsCancelled) {
  Doc().SetModifiedFlag(true);
  boxes_->Answer("キャンセル");
  frame_->Show();
  frame_->Close();
  EXPECT_TRUE(frame_->Widget()->isVisible());
  boxes_->Answer("いいえ");
  frame_->Close();
  EXPECT_FALSE(frame_->Widget()->isVisible());
}

TEST_F(DocumentTest, FailedWriteKeepsTheDocumentModified) {
  OpenProject("/data/readonly.dvs", 0);
  Doc().SetModifiedFlag(true);
  frame_->InvokeCommand(kCmdFileSave);
  EXPECT_EQ(boxes_->LastText(), "書き込めません");
  EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DocumentTest, InvalidationMarksModifiedAndRefreshesTheTree) {
  ResultFlags.BoxResultsValid = 1;
  DimBox.Dim[0] = 0.4;
  Doc().Core().InvalidateBoxResults(1);
  EXPECT_TRUE(Doc().IsModified());
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  frame_->View().RefreshResultTree();
  EXPECT_EQ(frame_->View().LeafImage(LeafShearForce), LeafPassed);
  Doc().Core().InvalidateBoxResults(0);
  EXPECT_EQ(frame_->View().LeafImage(LeafShearForce), LeafNoResult);
}

TEST_F(DocumentTest, RecentFileOpensItsProject) {
  FakeFiles()["/data/r1.dvs"] = {0, 0};
  FakeFiles()["/data/r2.dvs"] = {0, 0};
  ASSERT_TRUE(Doc().OpenDocumentFile("/data/r1.dvs"));
  ASSERT_TRUE(Doc().OpenDocumentFile("/data/r2.dvs"));
  EXPECT_EQ(RecentFiles().Entry(0), "/data/r2.dvs");
  EXPECT_EQ(RecentFiles().Entry(1), "/data/r1.dvs");
  EXPECT_TRUE(frame_->QueryCommand(kCmdRecentFile1 + 1).enabled);
  EXPECT_FALSE(frame_->QueryCommand(kCmdRecentFile1 + 2).enabled);
  frame_->InvokeCommand(kCmdRecentFile1 + 1);
  EXPECT_EQ(Doc().PathName(), "/data/r1.dvs");
}

}  // namespace
}  // namespace vek::test
