// Every menu command is routed: carried out by the frame itself, run by a handler that the
// start-up installs, or listed as waiting for the dialogs that are still to come.  The
// exchange commands run their dialogs, and the dump button of the options dialog works.
#include <set>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramOptionDlg.h"
#include "app/VekApp.h"
#include "model/DesignCond.h"
#include "model/ResultFlags.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"
#include "platform/core/Folders.h"

namespace vek::test {
namespace {

class CommandRoutingTest : public ShellTest {};

// Commands the frame carries out itself.
const std::set<int> kFrameCommands = {
    kCmdFileNew,      kCmdFileOpen,      kCmdFileSave,    kCmdFileSaveAs,   kCmdAppAbout,
    kCmdAppExit,      kCmdManual,        kCmdCalcAutoRebar, kCmdCalcUserRebar, kCmdCalcStress,
    kCmdWingCalcAuto, kCmdWingCalcUser,  kCmdLongCalc,    kCmdProgramOption};

// Commands whose handlers the start-up installs, with the dialog each opens.
const std::pair<int, const char*> kInstalled[] = {
    {kCmdExport, "ｴｸｽﾎﾟｰﾄ"},
    {kCmdImport, "ｲﾝﾎﾟｰﾄ"},
    {kCmdSheetGeneral, "一覧表（一般事項）"},
    {kCmdSheetCond, "一覧表（設計条件）"},
    {kCmdSheetWallDim, "一覧表（土留壁寸法）"},
    {kCmdSheetStress, "一覧表（躯体応力度）"},
};

// Commands whose dialogs the input, result, wing-wall, longitudinal, output and record-sheet
// dialog libraries install; until they do, these stay disabled.
const std::set<int> kAwaitingDialogs = {
    32819, 32776, 32789, 32836, 32798, 32800, 32847, 32821, 32773, 32774, 32822, 32802, 32823,  // 条件
    32851, 32808,
    32777, 32801, 32818,                                                                       // 形状
    32780, 32791, 32799, 32796, 32797, 32772,                                                  // 荷重
    32804, 32787, 32852, 32786, 32812, 32810, 32809, 32788, 32811, 32814, 32815, 32825, 32853,  // 結果
    32855, 32854, 32846, 32806, 32807,
    32833, 32831, 32834, 32837, 32781, 32835, 32813, 32838, 32782, 32839, 32783, 32842, 32784,  // ｳｨﾝｸﾞ
    32843, 32785,
    32792, 32793, 32794, 32803,                                                                // 縦方向
    32850, 32827};                                                                             // 出力

TEST_F(CommandRoutingTest, EveryMenuCommandIsRoutedOrAwaitsItsDialog) {
  auto frame = StartVek({});
  for (const auto& [id, title] : kInstalled) EXPECT_TRUE(HasCommandHandler(id)) << id;
  for (int id : MenuCommandIds()) {
    const bool routed = kFrameCommands.count(id) || HasCommandHandler(id);
    EXPECT_TRUE(routed || kAwaitingDialogs.count(id)) << id << " is routed nowhere";
    EXPECT_FALSE(kFrameCommands.count(id) && kAwaitingDialogs.count(id)) << id;
  }
}

TEST_F(CommandRoutingTest, ExchangeCommandsOpenTheirDialogsByTheirRules) {
  auto frame = StartVek({});
  for (const auto& [id, title] : kInstalled) {
    std::string shown;
    SetModalHook([&shown](Dialog& dlg) {
      shown = dlg.Template().title;
      return kIdCancel;
    });
    frame->PostCommand(id);
    DispatchPostedMessages();
    EXPECT_EQ(shown, title) << id;
  }
  SetModalHook({});
  // The export carries one cell's data: it needs a one-cell box; the import is always there.
  DesignCond.CellCount = 2;
  EXPECT_FALSE(frame->IsCommandAvailable(kCmdExport));
  EXPECT_TRUE(frame->IsCommandAvailable(kCmdImport));
  DesignCond.CellCount = 1;
  EXPECT_TRUE(frame->IsCommandAvailable(kCmdExport));
}

TEST_F(CommandRoutingTest, DumpButtonWritesTheDumpFilesOnceResultsAreValid) {
  auto frame = StartVek({});
  const std::string folder = ProgramFolder();
  ASSERT_TRUE(WriteFile(JoinPath(folder, "notes.dat"), "keep"));
  ResultFlags.BoxResultsValid = 0;
  {
    CProgramOptionDlg dlg;
    dlg.Create();
    EXPECT_FALSE(dlg.IsItemEnabled(IdcWriteDumps));
  }
  ResultFlags.BoxResultsValid = 1;
  CProgramOptionDlg dlg;
  dlg.Create();
  ASSERT_TRUE(dlg.IsItemEnabled(IdcWriteDumps));
  dlg.PressButton(IdcWriteDumps);
  EXPECT_TRUE(FileExists(JoinPath(folder, "momentmax.dat")));
  EXPECT_TRUE(FileExists(JoinPath(folder, "shearmax.dat")));
  EXPECT_TRUE(FileExists(JoinPath(folder, "comb1-1.dat")));
  EXPECT_TRUE(FileExists(JoinPath(folder, "notes.dat")));  // not a dump file of the program
  DeleteDumpFiles(folder);
  RemoveFile(JoinPath(folder, "notes.dat"));
}

// Dump files that cannot be written (a full disk) are named to the user with the cause; their
// earlier content, another calculation's, is removed so the folder never mixes two.
TEST_F(CommandRoutingTest, DumpFilesThatCannotBeWrittenAreNamedWithTheirCause) {
  auto frame = StartVek({});
  const std::string folder = ProgramFolder();
  const std::string max = JoinPath(folder, "momentmax.dat");
  ASSERT_TRUE(WriteFile(max, "earlier dump"));
  ResultFlags.BoxResultsValid = 1;
  CProgramOptionDlg dlg;
  dlg.Create();
  MessageBoxRecorder boxes;
  {
    ScopedWriteHooks fault(DiskFullAfter(0));
    dlg.PressButton(IdcWriteDumps);
  }
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string& text = boxes.Shown()[0].text;
  EXPECT_NE(text.find(max + "\n　ディスクの空き容量が不足しています"), std::string::npos) << Cp932ToUtf8(text);
  EXPECT_NE(text.find("。以前の計算のﾌｧｲﾙは削除しました。"), std::string::npos) << Cp932ToUtf8(text);
  EXPECT_FALSE(FileExists(max));
  DeleteDumpFiles(folder);
}

}  // namespace
}  // namespace vek::test
