// The export and import dialogs, driven as the user would without a modal loop: the state of
// their buttons, the file each writes or reads, the messages, the invalidated results, and
// an import that fails leaving the design as it was (the NEXCO re-initialisation included).
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "dialogs/exchange/CExportDlg.h"
#include "dialogs/exchange/CImportDlg.h"
#include "dialogs/exchange/ExchangeDlgHelpers.h"
#include "exchange/ExchangeFile.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/GuiTestSupport.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {

// Fixture for both dialog tests. Each test starts with reset model input, a fresh message-box
// recorder and an empty folder of its own. ImportDialogTest builds on it.
class ExchangeDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGuiForTests();
    SetModalHook({});
    // All model input is reset before each test, because the dialogs read and write global records
    // such as MatUnitWeight and ResultFlags, and values would otherwise carry over from the test
    // before.
    ResetAllInput(2);
    // A new recorder per test means Shown() starts empty, so counts such as "exactly one box"
    // refer to this test alone.
    boxes_ = std::make_unique<MessageBoxRecorder>();
    // The process id in the folder name keeps test processes that run at the same time apart;
    // RemoveFolder first clears anything an earlier run left under the same name.
    folder_ = JoinPath(ProgramFolder(), "exchange-dialogs-" + std::to_string(::getpid()));
    RemoveFolder(folder_);
    // ASSERT stops the test when the folder cannot be made, since every file written through
    // Path() depends on it.
    ASSERT_TRUE(MakeFolder(folder_));
  }
  void TearDown() override {
    // The responder captures this, so it is cleared before the fixture goes away.
    SetFileDialogResponder({});
    // Posted messages are dispatched while the recorder still exists, so any box they raise is
    // still recorded and not shown for real.
    DispatchPostedMessages();
    boxes_.reset();
    RemoveFolder(folder_);
  }
  // Names with a subfolder, such as "missing/out.d2p", point into folders that were never created,
  // which is how the write failure below is provoked.
  std::string Path(const std::string& name) const { return JoinPath(folder_, name); }
  // The next file dialog answers path and records its request.
  void AnswerFileDialog(const std::string& path) {
    // The request is stored in request_ so a test can check the filter the dialog offered; the
    // path is captured by value and outlives this call.
    SetFileDialogResponder([this, path](const FileDialogRequest& r) {
      request_ = r;
      // An empty answer works as a cancelled dialog: after the first export Browse the path stays
      // empty and OK stays disabled.
      return path;
    });
  }
  // Writes a screenshot of the dialog into the "dialogs" folder of VEK_SCREENSHOTS when that
  // names a folder.
  static void Screenshot(Dialog& dlg, const char* name) {
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    // An unset or empty variable means no screenshot; no assertion depends on the file being
    // written.
    if (!folder || !*folder) return;
    const std::string dir = std::string(folder) + "/dialogs";
    // Neither MakeFolder nor save is checked, so a screenshot that cannot be written never fails
    // the test.
    MakeFolder(dir);
    dlg.Widget()->grab().save(QString::fromStdString(dir + "/" + name));
  }
  // Every visible control lies inside the client area above the status line, and no two
  // overlap (group boxes aside).
  static void ExpectTidyLayout(Dialog& dlg) {
    const Rect client = dlg.ClientRect();
    std::vector<std::pair<int, Rect>> rects;
    for (int id : dlg.ItemIds()) {
      if (!dlg.IsItemVisible(id)) continue;
      const Rect r = dlg.ItemRect(id);
      // The control id is streamed into the failure so a control outside the client area can be
      // identified.
      EXPECT_TRUE(r.left >= client.left && r.top >= client.top && r.right <= client.right &&
                  r.bottom <= client.bottom)
          << id;
      // Group boxes enclose other controls, so they are only checked for lying inside the client
      // area and are kept out of the overlap check.
      if (dlg.ItemKind(id) != ControlKind::GroupBox) rects.push_back({id, r});
    }
    // Each unordered pair is tested once because j starts after i; 10 controls give 45
    // comparisons.
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const Rect& a = rects[i].second;
        const Rect& b = rects[j].second;
        // The comparisons are strict, so rectangles that only touch do not overlap: a with left 0
        // and right 10 beside b with left 10 gives 10 < 10, which is false.
        const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        EXPECT_FALSE(overlap) << rects[i].first << " and " << rects[j].first;
      }
  }

  std::unique_ptr<MessageBoxRecorder> boxes_;
  std::string folder_;
  FileDialogRequest request_;
};

TEST_F(ExchangeDialogsTest, ExportWritesTheChosenWingsFileAndSaysSo) {
  CExportDlg dlg;
  dlg.Create();
  ExpectTidyLayout(dlg);
  EXPECT_EQ(dlg.ItemCount(IdcExportItems), kExportItemCount);
  EXPECT_EQ(dlg.ItemString(IdcExportWing, 3), "右口-右ｳｨﾝｸﾞ");
  EXPECT_EQ(dlg.CurrentItem(IdcExportWing), 0);
  EXPECT_FALSE(dlg.IsItemEnabled(IdcExportItems));
  EXPECT_FALSE(dlg.IsItemEnabled(kIdOk));  // no path yet
  // The first Browse is cancelled, and OK must still be disabled afterwards.
  AnswerFileDialog("");
  dlg.PressButton(IdcExportBrowse);
  EXPECT_FALSE(dlg.IsItemEnabled(kIdOk));
  const std::string path = Path("out.d2p");
  AnswerFileDialog(path);
  dlg.PressButton(IdcExportBrowse);
  // request_ was filled by the responder, so this checks that the .d2p pattern is in the filter
  // the export dialog offered.
  EXPECT_NE(request_.filter.find("(*.d2p)|*.d2p"), std::string::npos);
  EXPECT_EQ(dlg.ItemText(IdcExportPath), path);
  EXPECT_TRUE(dlg.IsItemEnabled(kIdOk));
  // A wing other than the default 0 is chosen before export; only the file header is checked
  // below.
  dlg.SetCurrentItem(IdcExportWing, 2);
  Screenshot(dlg, "208-export.png");
  dlg.PressButton(kIdOk);
  // The dialog stays open after a successful export, which lets the same dialog be used again
  // below with a path that cannot be written.
  EXPECT_FALSE(dlg.HasEnded());  // the dialog stays open
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(boxes_->Shown()[0].text, path + "へのｴｸｽﾎﾟｰﾄが終了しました　");
  EXPECT_EQ(boxes_->Shown()[0].caption, "ｴｸｽﾎﾟｰﾄ");
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  // Only the first 17 bytes, the header line with its CRLF, are compared.
  EXPECT_EQ(bytes.substr(0, 17), "Ver     1     2\r\n");
  // A file that cannot be written: the failure is said, not the completion.
  boxes_->Clear();
  // The folder "missing" was never created, so opening the file fails; Clear before this means the
  // single box left must be the failure message.
  AnswerFileDialog(Path("missing/out.d2p"));
  dlg.PressButton(IdcExportBrowse);
  dlg.PressButton(kIdOk);
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_NE(boxes_->LastText().find("が開けません。"), std::string::npos);
}

// The last entry checks that a control without a hint sets the hint text to empty and does not
// keep the previous control's hint.
TEST_F(ExchangeDialogsTest, FocusHintsNameWhatEachControlDoes) {
  CImportDlg dlg;
  dlg.Create();
  const std::pair<int, const char*> hints[] = {
      {kIdOk, "ﾃﾞｰﾀをｲﾝﾎﾟｰﾄします。"},
      {IdcImportClear, "取り込みﾃﾞｰﾀのﾘｽﾄの選択をすべて解除します。"},
      {IdcImportNexco, "ﾃﾞｰﾀをNEXCOの初期値で初期化する場合はﾁｪｯｸをつけてください。"},
      {IdcImportMirror, ""}};
  for (const auto& [id, text] : hints) {
    // The control id is passed as the first message argument, cast to the pointer-sized integer
    // type.
    dlg.SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id), 0);
    EXPECT_EQ(dlg.HintText(), text) << id;
  }
}

// All three result flags are set valid before each test, so a test can see which imports clear
// them. The dialog works on doc_.
class ImportDialogTest : public ExchangeDialogsTest {
 protected:
  void SetUp() override {
    ExchangeDialogsTest::SetUp();
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.WingResultsValid = 1;
    ResultFlags.LongitudinalResultsValid = 1;
    // doc_ is declared before dlg_, so it is constructed first; the dialog is created with no
    // parent and a pointer to doc_.
    dlg_ = std::make_unique<CImportDlg>(nullptr, &doc_);
    dlg_->Create();
  }
  void TearDown() override {
    // The dialog is destroyed before the base TearDown dispatches posted messages and removes the
    // folder.
    dlg_.reset();
    ExchangeDialogsTest::TearDown();
  }
  // Writes the file, then answers Browse with it. A failed ASSERT inside this helper leaves only
  // the helper, so the calling test goes on.
  void Choose(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteFile(Path(name), text));
    AnswerFileDialog(Path(name));
    dlg_->PressButton(IdcImportBrowse);
  }

  DocumentCore doc_;
  std::unique_ptr<CImportDlg> dlg_;
};

TEST_F(ImportDialogTest, ImportButtonNeedsAPathAndASection) {
  ExpectTidyLayout(*dlg_);
  EXPECT_EQ(dlg_->ItemCount(IdcImportItems), kImportItemCount);
  EXPECT_EQ(dlg_->ItemString(IdcImportItems, 16), "本体断面力(柱頭せん断力)");
  EXPECT_FALSE(dlg_->ItemCheck(IdcImportMirror));
  EXPECT_FALSE(dlg_->ItemCheck(IdcImportNexco));
  EXPECT_FALSE(dlg_->IsItemVisible(IdcImportKind));
  EXPECT_FALSE(dlg_->IsItemEnabled(kIdOk));
  // The content does not matter here, because this test never presses OK.
  Choose("a.p2d", "x\r\n");
  EXPECT_NE(request_.filter.find("(*.p2d)|*.p2d"), std::string::npos);
  EXPECT_FALSE(dlg_->IsItemEnabled(kIdOk));  // a path, but no section
  dlg_->PressButton(IdcImportSelectAll);
  EXPECT_TRUE(dlg_->IsItemEnabled(kIdOk));
  // Select All reaches item 16, the compound force entry, as well.
  EXPECT_TRUE(IsListItemSelected(*dlg_, IdcImportItems, 16));
  // The mirror check is set only for the screenshot; nothing below depends on it.
  dlg_->SetItemCheck(IdcImportMirror, 1);
  Screenshot(*dlg_, "30798-import.png");
  dlg_->PressButton(IdcImportClear);
  EXPECT_FALSE(dlg_->IsItemEnabled(kIdOk));
  // The selection is changed from code, and the test then sends the selection-change notification
  // itself so the dialog checks OK again.
  SelectListRange(*dlg_, IdcImportItems, true, 8, 8);
  dlg_->SendMessage(kMsgCommand, MakeLong(IdcImportItems, kNotifySelChange), 0);
  EXPECT_TRUE(dlg_->IsItemEnabled(kIdOk));
}

TEST_F(ImportDialogTest, ImportStoresTheSelectedSectionsAndInvalidatesResults) {
  // The file holds two sections. With only item 8 selected, the unit weights are read and the
  // rigid-zone values must be left alone; 19.5 ends up in Gamma[1] and 24.25 in Gamma[3], not in
  // two slots next to each other.
  Choose("w.pzd", "単位体積重量\r\n19.5\r\n24.25\r\n剛域寸法\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
  SelectListRange(*dlg_, IdcImportItems, true, 8, 8);  // the unit weights only
  dlg_->SendMessage(kMsgCommand, MakeLong(IdcImportItems, kNotifySelChange), 0);
  // Answered "いいえ": nothing happens.
  boxes_->Answer("いいえ");
  dlg_->PressButton(kIdOk);
  EXPECT_EQ(boxes_->LastText(), "中止しました　");
  EXPECT_NE(MatUnitWeight.Gamma[1], 19.5);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  // After Clear the second press is not answered with "いいえ", so the confirmation is box 0 and the
  // completion message is the last box.
  boxes_->Clear();
  dlg_->PressButton(kIdOk);
  EXPECT_EQ(boxes_->Shown()[0].text, "現在編集中のデータが変更されます。　\nよろしいですか？");
  EXPECT_EQ(boxes_->LastText(), "終了しました　");
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.5);
  EXPECT_EQ(MatUnitWeight.Gamma[3], 24.25);
  EXPECT_NE(DimBox.DimRigid[0], 1.0);  // not selected
  // All three result flags are cleared, although only box input was imported.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
  EXPECT_EQ(ResultFlags.WingResultsValid, 0);
  EXPECT_EQ(ResultFlags.LongitudinalResultsValid, 0);
  EXPECT_FALSE(dlg_->HasEnded());
}

// An import that skipped a heading with its data, or a value under no heading, says so,
// naming the lines, in place of the plain "終了しました"; what it read is imported.
TEST_F(ImportDialogTest, AnImportThatSkippedAHeadingNamesIt) {
  Choose("s.pzd", "0.5\r\n単位体積重量\r\n19.5\r\n24.25\r\n剛域寸法(m)\r\n1\r\n1\r\n");
  dlg_->PressButton(IdcImportSelectAll);
  dlg_->PressButton(kIdOk);
  // Two boxes: the confirmation, then the warning that replaces the plain completion message.
  ASSERT_EQ(boxes_->Shown().size(), 2u);
  EXPECT_EQ(boxes_->LastText(),
            "ｲﾝﾎﾟｰﾄは終了しましたが、読み飛ばした行があります。　\n\n"
            "次の行は取り込めるﾃﾞｰﾀの見出しでないため、その下のﾃﾞｰﾀとともに読み飛ばしました。\n5 行目：剛域寸法(m)\n\n"
            "次の行はどの見出しのﾃﾞｰﾀでもないため、読み飛ばしました。\n1 行目：0.5");
  // Masking with 0xF0 keeps only the icon bits of the box flags.
  EXPECT_EQ(boxes_->Shown()[1].flags & 0xF0u, kBoxIconWarning);
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.5);
  // The rigid-zone values are unchanged because their heading line was skipped.
  EXPECT_NE(DimBox.DimRigid[0], 1.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// Standards H11 and a unit weight of 17.0 are set first, so that a rollback can be seen after the
// checkbox asked for the design to be re-initialised.
TEST_F(ImportDialogTest, AFailedImportUndoesTheNexcoReinitialisation) {
  DesignCond.BodyStandard = StandardH11;
  DesignCond.WingStandard = StandardH11;
  MatUnitWeight.Gamma[1] = 17.0;
  Choose("bad.pzd", "単位体積重量\r\n19.5\r\n");  // ends inside the section
  dlg_->PressButton(IdcImportSelectAll);
  dlg_->SetItemCheck(IdcImportNexco, 1);
  dlg_->PressButton(kIdOk);
  EXPECT_NE(boxes_->LastText().find("ｲﾝﾎﾟｰﾄできませんでした　"), std::string::npos);
  EXPECT_NE(boxes_->LastText().find("2 行目："), std::string::npos);
  EXPECT_EQ(DesignCond.BodyStandard, StandardH11);
  EXPECT_EQ(DesignCond.WingStandard, StandardH11);
  EXPECT_EQ(MatUnitWeight.Gamma[1], 17.0);
  // A failed import leaves the results valid.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
}

// The file holds a section-force block: a heading, the frame name, then member blocks. The loop
// appends three more short member blocks, and three "-" lines close it; 12.5 must arrive as the
// first moment of the first imported force set.
TEST_F(ImportDialogTest, NexcoImportWithSectionForcesSetsUpTheTwoLoadCases) {
  std::string text = "本体断面力(1-1断面)\r\nFrameO\r\nm\r\n1\r\np\r\n0\r\n12.5\r\n0\r\n0\r\n";
  // The loop runs for m = 1, 2, 3, so there are four member blocks in all.
  for (int m = 1; m < 4; ++m) text += "m\r\n0\r\n";
  text += "-\r\n-\r\n-\r\n";
  Choose("f.pzd", text);
  dlg_->PressButton(IdcImportSelectAll);
  dlg_->SetItemCheck(IdcImportNexco, 1);
  dlg_->PressButton(kIdOk);
  EXPECT_EQ(boxes_->LastText(), "終了しました　");
  // With the checkbox set, the body standard becomes StandardNexco and exactly two load cases are
  // built from the imported forces, with the selections asserted below.
  EXPECT_EQ(DesignCond.BodyStandard, StandardNexco);
  EXPECT_EQ(ImportForce[0].Moment[0][0], 12.5);
  ASSERT_EQ(LoadCase.CaseCount, 2);
  EXPECT_STREQ(LoadCase.CaseName[0], "断面1-1+柱頭");
  EXPECT_STREQ(LoadCase.CaseName[1], "断面11-11+柱頭");
  EXPECT_EQ(LoadCase.UnitSel[0][0], 0);
  EXPECT_EQ(LoadCase.ImportSel[0][0], 1);
  EXPECT_EQ(LoadCase.ImportSel[0][1], 0);
  EXPECT_EQ(LoadCase.ImportSel[1][1], 1);
  EXPECT_EQ(LoadCase.ImportSel[1][2], 1);
}

}  // namespace
}  // namespace vek::test
