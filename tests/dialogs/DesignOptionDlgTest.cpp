#include "dialogs/box/DesignOptionDlg.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "DialogTestSupport.h"
#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/LiveLoadDataDlg.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DefaultsFiles.h"
#include "model/StandardDefaults.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {


// The T-load table dialog on its own, as the live-load page opens it.
int RunWheelTable(const BoxDialogHost& host) {
  CLiveLoadDataDlg dlg(host);
  dlg.m_data = WheelLoadTable;
  const int result = dlg.RunModal();
  if (result == kIdOk) WheelLoadTable = dlg.m_data;
  return result;
}

class DesignOptionDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
    InitStandardDefaults(doc.Defaults);
    InitOptD(optD, 2);
    InitWheelLoadTable(WheelLoadTable);
    folder = QDir::tempPath().toStdString() + "/vek_options_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    QDir(QString::fromStdString(folder)).removeRecursively();
    QDir().mkpath(QString::fromStdString(folder));
    host.defaultsFolder = folder + "/";
  }
  void TearDown() override {
    QDir(QString::fromStdString(folder)).removeRecursively();
    BoxDialogTest::TearDown();
  }
  static void Type(Dialog& page, int id, const char* text) {
    page.SetFocusItem(id);
    page.SetItemText(id, text);
  }
  std::string folder;
};

// A change on either page is written on OK and invalidates the box results; Cancel keeps
// every option; OK without a change keeps the results, even for a stored -0.0 that the edit
// shows as 0.0 and for the values the other page has to force when it is shown.
TEST_F(DesignOptionDlgTest, OkWritesCancelKeepsAndOnlyRealChangesInvalidate) {
  const OptDRecord before = optD;
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    Choose(d.LiveLoadPage(), IdcOptWheelLevel, 1);
    d.PressButton(kIdCancel);
  });
  EXPECT_TRUE(SameOptions(optD, before));
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);

  optD.UniformCoverDepth = -0.0;
  optD.OffAxisAsNodal = 1;
  DesignCond.ApproachSlabOn = 1;
  cndC.IncreaseMethod = 0;
  optD.ShearAllCases = 1;
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.Tab().SetCurSel(1);
    EXPECT_FALSE(d.OtherPage().IsItemEnabled(IdcOptOffAxisAsNodal));
    EXPECT_FALSE(d.OtherPage().IsItemEnabled(IdcOptShearAllCases));
    EXPECT_EQ(d.OtherPage().ItemCheck(IdcOptShearAllCases), 0);
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  EXPECT_EQ(optD.OffAxisAsNodal, 0);
  EXPECT_EQ(optD.ShearAllCases, 0);

  struct Case {
    const char* name;
    int page, id, item;
    int OptDRecord::*field;
    int expect;
  } cases[] = {
      {"wheel level", 0, IdcOptWheelLevel, 1, &OptDRecord::WheelLevel, 1},
      {"seat tip load", 0, IdcOptSeatTipLoad, 1, &OptDRecord::SeatTipLoad, 1},
      {"slab self weight", 1, IdcOptSlabSelfWeight, 1, &OptDRecord::SlabSelfWeight, 1},
  };
  for (const Case& c : cases) {
    SetAllResultsValid();
    RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [&](CDesignOptionDlg& d) {
      d.Tab().SetCurSel(c.page);
      Dialog& page = c.page == 0 ? static_cast<Dialog&>(d.LiveLoadPage()) : d.OtherPage();
      Choose(page, c.id, c.item);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(optD.*c.field, c.expect) << c.name;
    EXPECT_EQ(ResultFlags.BoxResultsValid, 0) << c.name;
  }
}

// The range checks on OK: the reduction factor 50.0 to 100.0 under "低減係数", the entered
// rebar ratio 0.1 to 0.9 under "鉄筋量比" (the page with the error comes to the front); the
// ratio of a fixed choice is stored whatever the edit shows.
TEST_F(DesignOptionDlgTest, RangesAreCheckedOnTheirPage) {
  struct Case {
    int page, id;
    const char* text;
    bool accepted;
    const char* caption;
  } cases[] = {
      {0, IdcOptSlabReactionPct, "49.9", false, "低減係数"},
      {0, IdcOptSlabReactionPct, "100.1", false, "低減係数"},
      {0, IdcOptSlabReactionPct, "50.0", true, ""},
      {0, IdcOptUniformCover, "50.1", false, "等分布荷重となる厚さ"},
      {0, IdcOptNoImpactCover, "-0.5", false, "衝撃係数を無視する厚さ"},
      {0, IdcOptNoImpactCover, "50.0", true, ""},
      {1, IdcOptCornerRatio, "0.95", false, "鉄筋量比"},
      {1, IdcOptCornerRatio, "0.05", false, "鉄筋量比"},
      {1, IdcOptCornerRatio, "0.900", true, ""},
  };
  for (const Case& c : cases) {
    boxes->Clear();
    RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [&](CDesignOptionDlg& d) {
      d.Tab().SetCurSel(1);
      Choose(d.OtherPage(), IdcOptCornerRatioMode, 2);
      Dialog& page = c.page == 0 ? static_cast<Dialog&>(d.LiveLoadPage()) : d.OtherPage();
      Type(page, c.id, c.text);
      d.Tab().SetCurSel(1 - c.page);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.text;
      if (!c.accepted) {
        EXPECT_EQ(d.Tab().GetCurSel(), c.page) << c.text;
        EXPECT_EQ(page.FocusItem(), c.id) << c.text;
      }
    });
    if (!c.accepted) {
      ASSERT_FALSE(boxes->Shown().empty()) << c.text;
      EXPECT_EQ(boxes->Shown().back().caption, c.caption);
    }
  }
  EXPECT_DOUBLE_EQ(optD.CornerRatio, 0.9);
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.Tab().SetCurSel(1);
    Choose(d.OtherPage(), IdcOptCornerRatioMode, 1);
    EXPECT_FALSE(d.OtherPage().IsItemEnabled(IdcOptCornerRatio));
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(optD.CornerRatio, 1.0 / 3.0);
  EXPECT_EQ(optD.CornerRatioMode, 1);
}

// TT-43 disables the front wheel, the axle distance and the reduction and sets both
// thicknesses to 4.0; T-14 enables them again with 3.5; opening the dialog with a stored
// kind keeps the stored thicknesses.
TEST_F(DesignOptionDlgTest, KindRuleSetsTheThicknesses) {
  optD.TLoadKind = 6;
  optD.UniformCoverDepth = 2.5;
  optD.NoImpactCoverDepth = 3.0;
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    CLiveLoadOptionSheet& p = d.LiveLoadPage();
    EXPECT_FALSE(p.IsItemEnabled(IdcOptFrontWheel));
    EXPECT_DOUBLE_EQ(std::atof(p.ItemText(IdcOptUniformCover).c_str()), 2.5);
    d.PressButton(kIdOk);
  });
  EXPECT_DOUBLE_EQ(optD.UniformCoverDepth, 2.5);
  EXPECT_DOUBLE_EQ(optD.NoImpactCoverDepth, 3.0);
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    CLiveLoadOptionSheet& p = d.LiveLoadPage();
    Choose(p, IdcOptTLoadKind, 4);
    for (int id : {IdcOptFrontWheel, IdcOptAxleDist, IdcOptRearReduction}) EXPECT_TRUE(p.IsItemEnabled(id)) << id;
    EXPECT_DOUBLE_EQ(std::atof(p.ItemText(IdcOptUniformCover).c_str()), 3.5);
    Choose(p, IdcOptTLoadKind, 6);
    for (int id : {IdcOptFrontWheel, IdcOptAxleDist, IdcOptRearReduction}) EXPECT_FALSE(p.IsItemEnabled(id)) << id;
    Choose(p, IdcOptTLoadKind, 4);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(optD.TLoadKind, 4);
  EXPECT_DOUBLE_EQ(optD.UniformCoverDepth, 3.5);
  EXPECT_DOUBLE_EQ(optD.NoImpactCoverDepth, 3.5);
}

// ﾘｾｯﾄ takes the current standard's defaults for the page of the current tab only; the T-load
// table of the project changes only when the dialog ends with OK.
TEST_F(DesignOptionDlgTest, ResetTakesTheStandardsDefaultsOfThePage) {
  DesignCond.BodyStandard = StandardNexco;
  InitOptD(optD, 2);
  const OptDRecord defaults = doc.Defaults.Tables.OptD[StandardNexco];
  optD.WheelLevel = 1 - defaults.WheelLevel;
  optD.SlabReactionPct = 77.0;
  optD.VertEarthWidth = 1 - defaults.VertEarthWidth;
  WheelLoadTable.RearP[0] = 90.0;
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.PressButton(IdcOptReset);
    d.PressButton(kIdCancel);
  });
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 90.0);
  EXPECT_DOUBLE_EQ(optD.SlabReactionPct, 77.0);
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.Tab().SetCurSel(1);
    d.Tab().SetCurSel(0);
    d.PressButton(IdcOptReset);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(optD.WheelLevel, defaults.WheelLevel);
  EXPECT_DOUBLE_EQ(optD.SlabReactionPct, defaults.SlabReactionPct);
  EXPECT_EQ(optD.VertEarthWidth, 1 - defaults.VertEarthWidth);  // the other page is not reset
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[0], 100.0);
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.Tab().SetCurSel(1);
    d.PressButton(IdcOptReset);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(optD.VertEarthWidth, defaults.VertEarthWidth);
}

// 前 saves and posts the stress-check method; 次 is disabled.
TEST_F(DesignOptionDlgTest, PreviousPostsTheCheckMethod) {
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    EXPECT_FALSE(d.IsItemEnabled(IdcOptNext));
    Choose(d.LiveLoadPage(), IdcOptAxleDist, 1);
    d.PressButton(IdcOptPrev);
    EXPECT_TRUE(d.HasEnded());
  });
  EXPECT_EQ(posted, (std::vector<int>{boxcmd::kCheckMethod}));
  EXPECT_EQ(optD.AxleDist, 1);
}

// 条件保存 on the other page with NEXCO asks with the standard's name and, on Yes, changes
// only that page's fields of the NEXCO defaults and rewrites the defaults file; it writes
// nothing to the project.
TEST_F(DesignOptionDlgTest, SaveDefaultsChangesOnlyThePagesDefaults) {
  DesignCond.BodyStandard = StandardNexco;
  const OptDRecord before = doc.Defaults.Tables.OptD[StandardNexco];
  const OptDRecord project = optD;
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    Choose(d.LiveLoadPage(), IdcOptWheelLevel, 1 - optD.WheelLevel);
    d.Tab().SetCurSel(1);
    d.OtherPage().ClickItem(IdcOptBendAllCases);
    d.PressButton(IdcOptSaveDefaults);
    EXPECT_FALSE(d.HasEnded());
    d.PressButton(kIdCancel);
  });
  ASSERT_FALSE(boxes->Shown().empty());
  EXPECT_EQ(boxes->LastText(), "NEXCOのその他の初期値を変更します。\n\nよろしいですか？");
  const OptDRecord& after = doc.Defaults.Tables.OptD[StandardNexco];
  EXPECT_EQ(after.BendAllCases, 1 - before.BendAllCases);
  EXPECT_EQ(after.WheelLevel, before.WheelLevel);
  EXPECT_TRUE(SameOptions(optD, project));
  std::ifstream in(folder + "/" + kDefaultsFileName);
  EXPECT_TRUE(in.good());
  // "いいえ" changes nothing.
  boxes->Answer("いいえ");
  RunDialog<CDesignOptionDlg>(RunDesignOptionCommand, [](CDesignOptionDlg& d) {
    d.Tab().SetCurSel(1);
    d.OtherPage().ClickItem(IdcOptUpliftArbDead);
    d.PressButton(IdcOptSaveDefaults);
  });
  EXPECT_EQ(doc.Defaults.Tables.OptD[StandardNexco].UpliftArbDead, before.UpliftArbDead);
}

// "荷重設定(&K)..." edits the page's copy of the T-load table: a wheel load changed there and
// OK on both dialogs reaches the project and invalidates the box results; Cancel of the
// options drops it.
TEST_F(DesignOptionDlgTest, WheelLoadsThroughTheTableDialog) {
  auto run = [&](bool okOptions) {
    SetModalHook([okOptions](Dialog& dlg) {
      if (auto* table = dynamic_cast<CLiveLoadDataDlg*>(&dlg)) {
        table->Grid().Model().SetCellText(1, 2 + 4, "60.0");
        table->PressButton(kIdOk);
        return kIdCancel;
      }
      if (auto* d = dynamic_cast<CDesignOptionDlg*>(&dlg)) {
        d->LiveLoadPage().ClickItem(IdcOptWheelTable);
        EXPECT_DOUBLE_EQ(d->LiveLoadPage().wheelTable.RearP[4], 60.0);
        d->PressButton(okOptions ? kIdOk : kIdCancel);
      }
      return kIdCancel;
    });
    RunDesignOptionCommand(host);
    SetModalHook({});
  };
  run(false);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[4], 56.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  run(true);
  EXPECT_DOUBLE_EQ(WheelLoadTable.RearP[4], 60.0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

// The T-load table: each column's range in both unit systems, the first bad value in kind
// order named with the wheel-load form of the message, the TT-43 front wheel neither
// editable nor checked.
TEST_F(DesignOptionDlgTest, WheelTableRanges) {
  struct Case {
    int units, col, kind;
    const char* text;
    bool accepted;
    const char* message;
  } cases[] = {
      {UnitsSI, 1, 0, "0.05", false, "後輪荷重を0.1 ～ 999.9 の範囲で入力してください。 "},
      {UnitsSI, 1, 0, "0.1", true, ""},
      {UnitsSI, 3, 2, "0.0", true, ""},
      {UnitsSI, 3, 2, "100.0", true, ""},
      {UnitsSI, 3, 2, "100.1", false, "等分布荷重を0.0 ～ 100.0 の範囲で入力してください。 "},
      {UnitsSI, 2, 5, "1000.0", false, "前輪荷重を0.1 ～ 999.9 の範囲で入力してください。 "},
      {UnitsConventional, 1, 3, "0.005", false, "後輪荷重を0.01 ～ 99.99 の範囲で入力してください。 "},
      {UnitsConventional, 3, 3, "10.00", true, ""},
  };
  for (const Case& c : cases) {
    DesignCond.UnitSystem = c.units;
    InitWheelLoadTable(WheelLoadTable);
    boxes->Clear();
    RunDialog<CLiveLoadDataDlg>(RunWheelTable, [&](CLiveLoadDataDlg& d) {
      EXPECT_EQ(d.Grid().Model().CellText(2, 8), "-----");
      EXPECT_EQ(d.Grid().Model().IsEditableCell(2, 8), 0);
      d.Grid().Model().SetCellText(c.col, 2 + c.kind, c.text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.text;
      if (!c.accepted) { EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, 2 + c.kind) << c.text; }
    });
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(c.col == 1 ? WheelLoadTable.RearP[c.kind] : WheelLoadTable.UniformP[c.kind], std::atof(c.text));
    } else {
      ASSERT_FALSE(boxes->Shown().empty()) << c.text;
      EXPECT_EQ(boxes->LastText(), c.message);
    }
  }
}

// Two bad values: the message names the first in kind order (all loads of a kind before the
// next kind).
TEST_F(DesignOptionDlgTest, WheelTableNamesTheFirstBadValueInKindOrder) {
  RunDialog<CLiveLoadDataDlg>(RunWheelTable, [](CLiveLoadDataDlg& d) {
    d.Grid().Model().SetCellText(1, 2 + 3, "0.0");
    d.Grid().Model().SetCellText(3, 2 + 2, "200.0");
    d.PressButton(kIdOk);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().col, 3);
    EXPECT_EQ(d.Grid().Controller().GetCurrentCell().row, 2 + 2);
  });
  EXPECT_NE(boxes->LastText().find("等分布荷重"), std::string::npos);
  EXPECT_DOUBLE_EQ(WheelLoadTable.UniformP[2], 4.0);
}

}  // namespace
}  // namespace vek::test
