// The output dialog (parts, chapters, detail options and what OK stores) and the progress
// window, driven offscreen without a modal loop; both are also checked for their layout.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"
#include "platform/gui/GuiTestSupport.h"
#include "report/output/COutputDlg.h"
#include "report/output/COutputProgressDlg.h"

namespace vek {
namespace {

// Every control inside the dialog, no two overlapping (group boxes aside) and every text
// fitting its control at the dialog font.
void ExpectSoundLayout(Dialog& dlg) {
  const Rect client = dlg.ClientRect();
  const std::vector<int> ids = dlg.ItemIds();
  for (int id : ids) {
    const Rect r = dlg.ItemRect(id);
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << id;
    const ControlKind kind = dlg.ItemKind(id);
    if (kind == ControlKind::CheckBox || kind == ControlKind::RadioButton ||
        kind == ControlKind::PushButton || kind == ControlKind::DefaultButton ||
        kind == ControlKind::Label) {
      QWidget* w = dlg.ItemWidget(id);
      EXPECT_LE(w->sizeHint().width(), r.Width()) << id << " " << dlg.ItemText(id);
    }
    if (kind == ControlKind::GroupBox) continue;
    for (int other : ids) {
      if (other == id || dlg.ItemKind(other) == ControlKind::GroupBox) continue;
      const Rect o = dlg.ItemRect(other);
      const bool apart = r.right <= o.left || o.right <= r.left || r.bottom <= o.top ||
                         o.bottom <= r.top;
      EXPECT_TRUE(apart) << id << " overlaps " << other;
    }
  }
}

// With VEK_SCREENSHOTS naming a folder, the dialog's picture is saved there as name.png.
void SaveScreenshot(Dialog& dlg, const char* name) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  if (!folder || !*folder) return;
  dlg.ShowWindow(true);
  DispatchPostedMessages();
  dlg.Widget()->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

class OutputDlgTest : public test::GuiTest {
 protected:
  void SetUp() override {
    test::GuiTest::SetUp();
    ResetAllInput(2);
    ResultFlags = {};
    ResultFlags.BoxResultsValid = 1;
    doc.OutputSettings = {};
  }
  // The list row of box chapter ch; -1 when it is not listed.
  int RowOf(const COutputDlg& dlg, int ch) {
    const std::vector<int>& rows = dlg.RowChapters();
    for (size_t r = 0; r < rows.size(); ++r)
      if (rows[r] == ch) return static_cast<int>(r);
    return -1;
  }
  DocumentCore doc;
};

TEST_F(OutputDlgTest, WithoutBoxResultsTheBoxPartIsOff) {
  ResultFlags.BoxResultsValid = 0;
  doc.OutputSettings.BoxPart = 2;
  doc.OutputSettings.PartFlags[3] = 1;
  COutputDlg dlg(doc);
  dlg.Create();
  for (int id : {IdcOutBox, IdcOutBoxAll, IdcOutBoxPartial, IdcOutChapters, IdcOutAllCases,
                 IdcOutBendDetail, IdcOutDetailGroup})
    EXPECT_FALSE(dlg.IsItemEnabled(id)) << id;
  EXPECT_TRUE(dlg.IsItemEnabled(kIdOk));  // the input data is ticked
  dlg.PressButton(kIdOk);
  EXPECT_EQ(dlg.Result(), kIdOk);
  EXPECT_EQ(dlg.RunSettings().BoxPart, 0);  // not written
  EXPECT_EQ(doc.OutputSettings.BoxPart, 2);  // kept for when the results are back
  EXPECT_EQ(doc.OutputSettings.PartFlags[3], 1);
}

TEST_F(OutputDlgTest, OnlyExistingWingsWithResultsCanBeChosen) {
  ResultFlags.WingResultsValid = 1;
  DimWing[1].Dim[WingH1] = 2.0;  // only wing 1 exists
  doc.OutputSettings.PartFlags[1] = 1;
  doc.OutputSettings.PartFlags[0] = 1;
  COutputDlg dlg(doc);
  dlg.Create();
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutWing0));
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutWing1));
  EXPECT_EQ(dlg.ItemCheck(IdcOutWing1), 1);
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutWing2));
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutLongitudinal));
  dlg.PressButton(kIdOk);
  EXPECT_EQ(dlg.RunSettings().PartFlags[0], 0);  // a disabled wing is not written
  EXPECT_EQ(dlg.RunSettings().PartFlags[1], 1);
  EXPECT_EQ(doc.OutputSettings.PartFlags[0], 1);  // but keeps the user's tick
  EXPECT_EQ(doc.OutputSettings.PartFlags[1], 1);
}

// The program has no help file: a help button that did nothing when pressed is off.
TEST_F(OutputDlgTest, HelpButtonIsOff) {
  COutputDlg dlg(doc);
  dlg.Create();
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutHelp));
}

TEST_F(OutputDlgTest, OkNeedsAPart) {
  COutputDlg dlg(doc);
  dlg.Create();
  EXPECT_FALSE(dlg.IsItemEnabled(kIdOk));
  dlg.PressButton(IdcOutInput);
  EXPECT_EQ(dlg.ItemCheck(IdcOutInput), 1);
  EXPECT_TRUE(dlg.IsItemEnabled(kIdOk));
  dlg.PressButton(IdcOutInput);
  EXPECT_FALSE(dlg.IsItemEnabled(kIdOk));
}

TEST_F(OutputDlgTest, PartialSelectionStoresTheChosenChapters) {
  optD.BendAllCases = 1;  // the all-case list exists: option 1175 may be chosen
  doc.OutputSettings.BoxPart = 2;
  doc.OutputSettings.RecordSheetPart = 1;
  doc.OutputSettings.Chapters[4].Selected = 1;  // chapter 5 is not available: dropped
  COutputDlg dlg(doc);
  dlg.Create();
  ExpectSoundLayout(dlg);
  EXPECT_EQ(dlg.ItemCheck(IdcOutBoxPartial), 1);
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutChapters));
  const int first = RowOf(dlg, 1), check = RowOf(dlg, 14);
  ASSERT_EQ(first, 0);
  ASSERT_GE(check, 0);
  EXPECT_EQ(dlg.ItemString(IdcOutChapters, first), "設計条件");
  EXPECT_EQ(dlg.ItemString(IdcOutChapters, check), "設計断面の照査");
  EXPECT_EQ(RowOf(dlg, 5), -1);
  // No row selected: the detail options do not apply.
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutAllCases));
  dlg.SetItemSelected(IdcOutChapters, first, true);
  dlg.SetItemSelected(IdcOutChapters, check, true);
  dlg.SendMessage(kMsgCommand, MakeLong(IdcOutChapters, kNotifySelChange));
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutAllCases));
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutBendDetail));
  dlg.PressButton(IdcOutBendDetail);
  SaveScreenshot(dlg, "output-dialog");
  dlg.PressButton(kIdOk);
  const OutputSettingsRecord& run = dlg.RunSettings();
  const OutputSettingsRecord& out = doc.OutputSettings;
  EXPECT_EQ(run.BoxPart, 2);
  EXPECT_EQ(out.BoxPart, 2);
  for (int ch = 1; ch <= kReportChapters; ++ch) {
    EXPECT_EQ(run.Chapters[ch - 1].Selected, (ch == 1 || ch == 14) ? 1 : 0) << ch;
    // The unavailable chapter 5 keeps its tick for when it is back.
    EXPECT_EQ(out.Chapters[ch - 1].Selected, (ch == 1 || ch == 5 || ch == 14) ? 1 : 0) << ch;
  }
  EXPECT_EQ(run.DetailBendStress, 1);
  EXPECT_EQ(out.DetailBendStress, 1);
  EXPECT_EQ(run.RecordSheetPart, 1);  // not offered here: kept
  EXPECT_EQ(out.RecordSheetPart, 1);
}

TEST_F(OutputDlgTest, AllItemsWritesNoSelectionAndTheListIsOff) {
  doc.OutputSettings.BoxPart = 1;
  doc.OutputSettings.Chapters[0].Selected = 1;
  doc.OutputSettings.DetailAllCases = 1;  // no all-case list: 1175 is cleared
  COutputDlg dlg(doc);
  dlg.Create();
  EXPECT_EQ(dlg.ItemCheck(IdcOutBoxAll), 1);
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutChapters));
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutBendDetail));
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutAllCases));
  EXPECT_EQ(dlg.ItemCheck(IdcOutAllCases), 0);
  dlg.PressButton(IdcOutBoxPartial);
  EXPECT_TRUE(dlg.IsItemEnabled(IdcOutChapters));
  dlg.PressButton(IdcOutBoxAll);
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutChapters));
  dlg.PressButton(kIdOk);
  EXPECT_EQ(dlg.RunSettings().BoxPart, 1);
  for (const ReportChapterFlags& ch : dlg.RunSettings().Chapters) EXPECT_EQ(ch.Selected, 0);
  EXPECT_EQ(dlg.RunSettings().DetailAllCases, 0);
  // The user's selection and tick stay for a later "部分印刷" and all-case list.
  EXPECT_EQ(doc.OutputSettings.BoxPart, 1);
  EXPECT_EQ(doc.OutputSettings.Chapters[0].Selected, 1);
  EXPECT_EQ(doc.OutputSettings.DetailAllCases, 1);
}

// The ticks a user sets stay for the next report of the session: a report written while the
// box, wing and longitudinal results are out of date (their boxes off, the input data alone
// written) leaves them, and the next dialog shows them again once the results are back; a
// detail option switched off by the chapter choice comes back with chapter 14.
TEST_F(OutputDlgTest, TicksStayForTheNextReport) {
  ResultFlags.WingResultsValid = ResultFlags.LongitudinalResultsValid = 1;
  DimWing[2].Dim[WingH1] = 2.0;  // wing 2 exists
  {
    COutputDlg dlg(doc);
    dlg.Create();
    for (int id : {IdcOutInput, IdcOutBox, IdcOutBoxPartial, IdcOutWing2, IdcOutLongitudinal}) dlg.PressButton(id);
    const int first = RowOf(dlg, 1), check = RowOf(dlg, 14);
    dlg.SetItemSelected(IdcOutChapters, first, true);
    dlg.SetItemSelected(IdcOutChapters, check, true);
    dlg.SendMessage(kMsgCommand, MakeLong(IdcOutChapters, kNotifySelChange));
    dlg.PressButton(IdcOutBendDetail);
    // Chapter 14 off and on again: the option goes off and comes back ticked.
    dlg.SetItemSelected(IdcOutChapters, check, false);
    dlg.SendMessage(kMsgCommand, MakeLong(IdcOutChapters, kNotifySelChange));
    EXPECT_FALSE(dlg.IsItemEnabled(IdcOutBendDetail));
    EXPECT_EQ(dlg.ItemCheck(IdcOutBendDetail), 0);
    dlg.SetItemSelected(IdcOutChapters, check, true);
    dlg.SendMessage(kMsgCommand, MakeLong(IdcOutChapters, kNotifySelChange));
    EXPECT_EQ(dlg.ItemCheck(IdcOutBendDetail), 1);
    dlg.PressButton(kIdOk);
  }
  const OutputSettingsRecord chosen = doc.OutputSettings;
  // An input changed: only the input data can be written.
  ResultFlags.BoxResultsValid = ResultFlags.WingResultsValid = ResultFlags.LongitudinalResultsValid = 0;
  {
    COutputDlg dlg(doc);
    dlg.Create();
    for (int id : {IdcOutBox, IdcOutWing2, IdcOutLongitudinal}) EXPECT_FALSE(dlg.IsItemEnabled(id)) << id;
    dlg.PressButton(kIdOk);
    const OutputSettingsRecord& run = dlg.RunSettings();
    EXPECT_EQ(run.PartFlags[kInputPartFlag], 1);
    EXPECT_EQ(run.BoxPart, 0);
    EXPECT_EQ(run.PartFlags[kWingPartFlag[2]], 0);
    EXPECT_EQ(run.PartFlags[kLongitudinalPartFlag], 0);
    EXPECT_EQ(run.DetailBendStress, 0);
  }
  EXPECT_EQ(std::memcmp(&chosen, &doc.OutputSettings, sizeof chosen), 0);
  // Calculated again: the dialog shows every tick as it was set.
  ResultFlags.BoxResultsValid = ResultFlags.WingResultsValid = ResultFlags.LongitudinalResultsValid = 1;
  COutputDlg dlg(doc);
  dlg.Create();
  for (int id : {IdcOutInput, IdcOutBox, IdcOutBoxPartial, IdcOutWing2, IdcOutLongitudinal, IdcOutBendDetail})
    EXPECT_EQ(dlg.ItemCheck(id), 1) << id;
  EXPECT_TRUE(dlg.IsItemSelected(IdcOutChapters, RowOf(dlg, 1)));
  EXPECT_TRUE(dlg.IsItemSelected(IdcOutChapters, RowOf(dlg, 14)));
}

TEST_F(OutputDlgTest, CancelLeavesTheSettings) {
  doc.OutputSettings.BoxPart = 1;
  const OutputSettingsRecord before = doc.OutputSettings;
  COutputDlg dlg(doc);
  dlg.Create();
  dlg.PressButton(IdcOutBox);  // untick
  EXPECT_FALSE(dlg.IsItemEnabled(IdcOutBoxAll));
  dlg.PressButton(kIdCancel);
  EXPECT_EQ(dlg.Result(), kIdCancel);
  EXPECT_EQ(doc.OutputSettings.BoxPart, before.BoxPart);
}

TEST_F(OutputDlgTest, ProgressWindowNamesThePart) {
  COutputProgressDlg progress;
  EXPECT_TRUE(progress.IsWindowVisible());
  EXPECT_EQ(progress.ItemText(IdcProgressText), "Static");
  progress.SetMessage("ラーメン寸法図・形状データ");
  EXPECT_EQ(progress.ItemText(IdcProgressText), "ラーメン寸法図・形状データ");
  ExpectSoundLayout(progress);
  SaveScreenshot(progress, "output-progress");
}

}  // namespace
}  // namespace vek
