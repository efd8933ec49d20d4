// ﾘｾｯﾄ clears a whole dialog (or the page shown) in one click; ｷｬﾝｾﾙ after it must give back
// everything as it was when the dialog opened.  Every dialog with the button is opened through
// its menu command as the user opens it, ﾘｾｯﾄ is pressed on every page and then ｷｬﾝｾﾙ, with
// nothing else changed, and the project's records are compared byte for byte with those before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "app/BoxInputRouting.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/WingLongRouting.h"
#include "app/file/ProjectFile.h"
#include "dialogs/box/CheckMethodDlg.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

// A project in which every dialog holds values of its own, different from what ﾘｾｯﾄ gives: a
// one-cell box with rigid zones, an approach slab, ground springs and silo pressure aside
// (cases switch them), two NEXCO wings with wind and side-wall bars, a longitudinal block.
void EnterProject() {
  ResetAllInput(2);
  DesignCond.CellCount = 1;
  const double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4, 0, 0, 0.2, 0.2, 0.2, 0.2};
  for (int i = 0; i < 14; ++i) DimBox.Dim[i] = dims[i];
  UpdateAxisSpans(DimBox, 1);
  DesignCond.ApproachSlabOn = 1;
  for (ApproachSlabRecord& a : ApproachSlab) {
    InitApproachSlab(a, kApproachSlabReset);
    a.L0 = 5.0, a.SeatLen = 0.6, a.SlabThick = 0.4, a.SeatH1 = 0.3, a.LiveKind = 1;
    a.BarDia[1] = 16, a.BarPitch[1] = 250, a.BarCover[0] = a.BarCover[1] = 70.0;
  }
  SupportSpring.GroundKv[0] = 12345.0;
  MatUnitWeight.Gamma[0] = 22.5;
  AllowStress.SigCa = 7.5;
  DirectFound.Qa = 321.0;
  TempLoad.Alpha = 11.0;
  WaterLevel.InnerWater[0][0] = 1.25;
  for (int s = 0; s < kEndSections; ++s) DimBox.DimRigid[s] = 0.05, cndC.BendPos[s] = 0.3;
  cndC.BendPosType = 2;
  optD.SlabReactionPct = 80.0;
  RebarArrange.CoverEnd[0][0] = 95.0;
  DesignCond.WingStandard = StandardNexco;
  for (int w : {0, 3}) {
    double* d = DimWing[w].Dim;
    d[WingH1] = 2.0, d[WingH2] = 1.0, d[WingH3] = 0.3, d[WingLa] = 2.0, d[WingLb] = 1.5, d[WingT] = 0.4;
    d[WingCoverBack] = d[WingCoverFront] = d[WingHaunchCover] = 0.1;
    WingCond[w].OtherLoad = 1;
    WingCond[w].ReinfCalc = 1;
    WingCond[w].ArbPosCount = 1;
    WingCond[w].SoilGamma = 19.5;
    WingWind[w].WindLoad = 1.5;
    WingSection[w].SecDist[1] = 0.15;
    WingRebar[w].MainCoverOut = 77;
  }
  WingAllow.Value[WingSigmaCa] = 8.5;
  WingSlope[0].FillHeight = 1.5;
  LongData.BlockLength[0] = 10.0;
  LongData.BarCount[0][0] = 17;
}

struct ResetCase {
  const char* what;
  int command;
  std::function<void()> set;  // what the command needs beyond EnterProject
  int before = 0;             // a button that opens a dialog with its own ﾘｾｯﾄ (then OK)
};

// The ﾘｾｯﾄ button of a dialog: the control labelled so in its template (0: none).
int ResetButton(const Dialog& d) {
  for (const ControlTemplate& c : d.Template().controls)
    if (c.label && std::strcmp(c.label, "ﾘｾｯﾄ(&R)") == 0) return c.id;
  return 0;
}

// The tab control of a dialog (0: none).
int TabControl(const Dialog& d) {
  for (const ControlTemplate& c : d.Template().controls)
    if (c.kind == ControlKind::TabControl) return c.id;
  return 0;
}

class ResetCancelTest : public ShellTest {};

TEST_F(ResetCancelTest, CancelAfterResetGivesBackEveryRecord) {
  CMainFrame frame;
  frame.Build(false);
  InstallBoxInputCommands();
  InstallWingLongCommands();
  const auto none = [] {};
  const ResetCase cases[] = {
      {"断面寸法", kCmdDimBox, none},
      {"踏掛版", kCmdDimApproachSlab, none},
      {"サイロ土圧", kCmdSiloPressure,
       [] {
         DesignCond.ApproachSlabOn = 0, DesignCond.SiloPressureOn = 1, DesignCond.BodyStandard = 2;
         DesignCond.RigidZone = 1;
       }},
      {"地盤バネ", kCmdGroundSpring, [] { DesignCond.SupportType = 1; }},
      {"直接基礎", kCmdDirectFound, [] { DesignCond.SupportType = 0; }},
      {"単位重量", kCmdUnitWeight, none},
      {"許容応力度", kCmdAllowStress, none},
      {"応力度照査方法", kCmdCheckMethod, none},
      {"照査位置", kCmdCheckMethod, none, IdcCmBendPosButton},
      {"鉄筋配置", kCmdRebarArrange, none},
      {"オプション", kCmdDesignOption, none},
      {"定着位置算出条件", kCmdAnchorCond, [] { optD.AnchorMethod = 0; }},
      {"剛域", kCmdRigidZone, [] { DesignCond.RigidZone = 1; }},
      {"モーメントシフト", kCmdMomentShift, [] { DesignCond.RigidZone = 0; }},
      {"内水位", kCmdInnerWater, none},
      {"温度変化", kCmdTempLoad, none},
      {"ウィング設計条件", kCmdWingCond, none},
      {"ウィング形状", kCmdWingShape, none},
      {"ウィング許容応力度", kCmdWingAllow, none},
      {"ウィング照査位置", kCmdWingSections, none},
      {"ウィング風・衝突荷重", kCmdWingWind, none},
      {"ウィング補強鉄筋", kCmdWingRebar, none},
      {"縦方向 鉄筋データ", kCmdLongRebar, none},
      {"設計調書 一般", kCmdSheetGeneral, none},
      {"設計調書 設計条件", kCmdSheetCond, none},
      {"設計調書 壁厚", kCmdSheetWallDim, none},
      {"設計調書 応力度", kCmdSheetStress, none},
  };
  const OutputSettingsRecord output{};
  for (const ResetCase& c : cases) {
    SCOPED_TRACE(c.what);
    EnterProject();
    c.set();
    ASSERT_TRUE(frame.IsCommandAvailable(c.command));
    const std::string before = WriteProjectBytes(output);
    const ResultFlagsRecord flags = ResultFlags;
    std::vector<std::string> reset;  // the dialogs whose ﾘｾｯﾄ was pressed
    SetModalHook([&](Dialog& d) {
      if (c.before && reset.empty() && d.HasItem(c.before)) {
        // The inner dialog is reset and cancelled; its owner then takes OK, which stores
        // what the owner holds: nothing of the inner dialog's reset may be in it.
        d.PressButton(c.before);
        if (reset.empty()) ADD_FAILURE() << "no dialog opened by " << c.before;
        d.PressButton(kIdOk);
        return kIdOk;
      }
      const int id = ResetButton(d);
      if (id) {
        // ﾘｾｯﾄ of a dialog with tabs clears the page shown: every page is cleared in turn.
        const int tab = TabControl(d);
        const int pages = tab ? d.TabCount(tab) : 1;
        for (int page = 0; page < pages; ++page) {
          if (tab) d.ClickTab(tab, page);
          d.PressButton(id);
        }
        reset.push_back(d.Template().title);
      }
      d.PressButton(kIdCancel);
      return kIdCancel;
    });
    frame.InvokeCommand(c.command);
    DispatchPostedMessages();
    SetModalHook({});
    EXPECT_FALSE(reset.empty()) << "no ﾘｾｯﾄ pressed";
    EXPECT_TRUE(WriteProjectBytes(output) == before) << "the records changed";
    EXPECT_EQ(std::memcmp(&flags, &ResultFlags, sizeof flags), 0) << "the result flags changed";
  }
}

}  // namespace
}  // namespace vek::test
