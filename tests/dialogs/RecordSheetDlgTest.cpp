// The record-sheet dialogs: OK stores and Cancel keeps every record, the skew ranges, the
// reset of the design conditions, the minimum-reinforcement copy by cell count, the byte
// limit of the texts, the chain of 前 and 次, and a clean layout of each dialog (with
// VEK_SCREENSHOTS naming a folder, their pictures go to <folder>/dialogs/).
#include "dialogs/recordsheet/RecordSheetDlgs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "calc/design/BearingCheck.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/SupportRecords.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

class RecordSheetDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    ClearRecordSheet();
    ClearBoxRebarUsed();
    doc.SetObserver(&observer);
  }
  void TearDown() override {
    doc.SetObserver(nullptr);
    ClearRecordSheet();
    BoxDialogTest::TearDown();
  }
  struct Observer : DocumentObserver {
    int modified = 0;
    void SetModified() override { ++modified; }
    void UpdateViews() override {}
  } observer;

  // A filled set of records, different from zero in every record.
  static void FillRecords() {
    std::strcpy(RecordSheetGeneral.WorkName, "函渠設計業務");
    std::strcpy(RecordSheetGeneral.DesignDate, "令和8年");
    RecordSheetCond.UseClass = 2;
    std::strcpy(RecordSheetCond.UseText, "農道");
    RecordSheetCond.TotalLength = 24.5;
    RecordSheetCond.Skew[1][0] = 75;
    RecordSheetCond.GroundQ = 300;
    RecordSheetWallDim.WallC1[2] = 0.45;
    RecordSheetStress.MinRebar[3] = 6.25;
    std::strcpy(RecordSheetStress.DrawingNo[16], "S-12");
  }
  static std::string Bytes() {
    std::string b;
    b.append(reinterpret_cast<const char*>(&RecordSheetGeneral), sizeof RecordSheetGeneral);
    b.append(reinterpret_cast<const char*>(&RecordSheetCond), sizeof RecordSheetCond);
    b.append(reinterpret_cast<const char*>(&RecordSheetWallDim), sizeof RecordSheetWallDim);
    b.append(reinterpret_cast<const char*>(&RecordSheetStress), sizeof RecordSheetStress);
    return b;
  }
};

// Each dialog: a change with OK is stored and marks the document modified; the same change
// with Cancel leaves every record byte as it was; OK without a change marks nothing.
TEST_F(RecordSheetDlgTest, OkStoresAndCancelKeepsEveryRecord) {
  struct Case {
    const char* name;
    int (*run)(const BoxDialogHost&);
    std::function<void(Dialog&)> change;
    std::function<bool()> stored;
  };
  const Case cases[] = {
      {"general", RunRecordSheetGeneralCommand,
       [](Dialog& d) { d.SetItemText(IdcSheetRouteName, "国道１号"); },
       [] { return std::string(RecordSheetGeneral.RouteName) == "国道１号"; }},
      {"conditions", RunRecordSheetCondCommand,
       [](Dialog& d) {
         Choose(d, IdcSheetFoundation, 1);
         d.SetFocusItem(IdcSheetGradient);
         d.SetItemText(IdcSheetGradient, "2.5");
       },
       [] { return RecordSheetCond.FoundationForm == 1 && RecordSheetCond.Gradient == 2.5; }},
      {"walls", RunRecordSheetWallDimCommand,
       [](Dialog& d) { dynamic_cast<CRecordSheetWallDimDlg&>(d).Grid().Model().SetCellText(4, 2, "1.25"); },
       [] { return RecordSheetWallDim.WallC2[3] == 1.25; }},
      {"stresses", RunRecordSheetStressCommand,
       [](Dialog& d) {
         auto& s = dynamic_cast<CRecordSheetStressDlg&>(d);
         s.Grid(1).Model().SetCellText(7, 3, "p.88");  // wing 左口左側: row 16
       },
       [] { return std::string(RecordSheetStress.ReportPage[16]) == "p.88"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecordSheet();
    FillRecords();
    SetAllResultsValid();
    const std::string before = Bytes();
    RunDialog<Dialog>(c.run, [&](Dialog& d) {
      c.change(d);
      d.PressButton(kIdCancel);
    });
    EXPECT_EQ(Bytes(), before);
    observer.modified = 0;
    RunDialog<Dialog>(c.run, [&](Dialog& d) { d.PressButton(kIdOk); });
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(observer.modified, 0);
    RunDialog<Dialog>(c.run, [&](Dialog& d) {
      c.change(d);
      d.PressButton(kIdOk);
      EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_TRUE(c.stored());
    EXPECT_GE(observer.modified, 1);
    EXPECT_EQ(ResultFlags.BoxResultsValid, 1) << "no result becomes invalid";
  }
}

// The skew angles: degrees 0..359, minutes and seconds 0..59; a value outside keeps the
// dialog open with the range message under the side's caption, focus on the edit.
TEST_F(RecordSheetDlgTest, SkewAngleRanges) {
  struct Case {
    int id;
    const char* value;
    bool accepted;
    const char* caption;
  } const cases[] = {
      {IdcSheetSkewLeftDeg, "359", true, nullptr},  {IdcSheetSkewLeftDeg, "360", false, "斜角　左口"},
      {IdcSheetSkewRightMin, "59", true, nullptr},  {IdcSheetSkewRightMin, "60", false, "斜角　右口"},
      {IdcSheetSkewRightSec, "75", false, "斜角　右口"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ClearRecordSheet();
    boxes->Clear();
    RunDialog<CRecordSheetCondDlg>(RunRecordSheetCondCommand, [&](CRecordSheetCondDlg& d) {
      d.SetFocusItem(c.id);
      d.SetItemText(c.id, c.value);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted);
      if (!c.accepted) {
        EXPECT_EQ(d.FocusItem(), c.id);
        ASSERT_FALSE(boxes->Shown().empty());
        EXPECT_EQ(boxes->Shown().back().caption, c.caption);
        EXPECT_NE(boxes->LastText().find("の範囲で入力してください。"), std::string::npos);
      }
    });
    if (c.accepted) {
      const int stored = c.id == IdcSheetSkewLeftDeg ? RecordSheetCond.Skew[0][0] : RecordSheetCond.Skew[1][1];
      EXPECT_EQ(stored, std::atoi(c.value));
    } else {
      EXPECT_EQ(RecordSheetCond.Skew[0][0] + RecordSheetCond.Skew[1][1] + RecordSheetCond.Skew[1][2], 0);
    }
  }
}

// Reset of the design conditions takes what the design data knows; the allowable bearing Q
// is a pressure on a direct foundation: the last calculation's Qa of the bearing formula over
// its Be (4340.350 kN/m / 7.842 m = 553.475 kN/m²), an entered Qa over the base width
// (275.8 kN/m / (0.3 + 2.0 + 0.3) m = 106.08 kN/m²), never a Qa per metre.
TEST_F(RecordSheetDlgTest, ConditionResetTakesTheDesignData) {
  struct Case {
    int support;
    int longValid;
    int bearing;
    int form;
    double length;
    int q;
  } const cases[] = {
      {2, 1, 0, 2, 12.5, 0},
      {2, 0, 2, 2, 0.0, 0},
      {0, 1, 1, 0, 12.5, 106},
      {0, 1, 2, 0, 12.5, 553},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.support * 10 + c.bearing);
    ClearRecordSheet();
    RecordSheetCond.UseClass = 1;
    EnterSampleBox();
    DesignCond.SupportType = c.support;
    ResultFlags.LongitudinalResultsValid = c.longValid;
    ResultFlags.BoxResultsValid = 1;
    LongData.BlockLength[0] = 12.5;
    MatUnitWeight.Gamma[1] = 18.9;
    EarthPressure.Phi = 30.0;
    DirectFound.BearingCheck = c.bearing;
    DirectFound.Qa = 275.8;
    BearingResult[0][0].AllowableBearing = c.bearing == 1 ? 275.8 : 4340.350;
    BearingResult[0][0].EffectiveLoadWidth = c.bearing == 1 ? 0.0 : 7.842;
    RunDialog<CRecordSheetCondDlg>(RunRecordSheetCondCommand, [](CRecordSheetCondDlg& d) {
      d.PressButton(IdcSheetReset);
      d.PressButton(kIdOk);
    });
    EXPECT_EQ(RecordSheetCond.UseClass, 0);
    EXPECT_EQ(RecordSheetCond.FoundationForm, c.form);
    EXPECT_DOUBLE_EQ(RecordSheetCond.TotalLength, c.length);
    EXPECT_EQ(RecordSheetCond.GroundGamma, 19);  // 18.9 to the nearest
    EXPECT_EQ(RecordSheetCond.GroundPhi, 30);
    EXPECT_EQ(RecordSheetCond.GroundQ, c.q);
  }
  BearingResult[0][0] = {};
}

// Conditions never set open as the sheet prints them, what the design data give: a box on
// piles opens with 杭＊, the ground's γ, φ and c and the block length (formerly 直接 and
// zeros), and no allowable bearing pressure (the Qa per metre of the direct-foundation data
// is none).  OK then stores them and, as nothing was changed, marks nothing;
// conditions the user set open as set.
TEST_F(RecordSheetDlgTest, ConditionsNeverSetOpenWithTheDesignData) {
  DesignCond.SupportType = 2;
  ResultFlags.LongitudinalResultsValid = 1;
  LongData.BlockLength[0] = 12.5;
  MatUnitWeight.Gamma[1] = 19.0;
  EarthPressure.Phi = 30.0;
  DirectFound.Cohesion = 10.0;
  DirectFound.BearingCheck = 1;
  DirectFound.Qa = 250.0;
  observer.modified = 0;
  RunDialog<CRecordSheetCondDlg>(RunRecordSheetCondCommand, [](CRecordSheetCondDlg& d) {
    EXPECT_EQ(d.CurrentItem(IdcSheetFoundation), 2);
    EXPECT_EQ(d.ItemText(IdcSheetGroundGamma), "19");
    EXPECT_EQ(d.ItemText(IdcSheetGroundPhi), "30");
    EXPECT_EQ(d.ItemText(IdcSheetGroundC), "10");
    EXPECT_EQ(d.ItemText(IdcSheetGroundQ), "0");
    EXPECT_EQ(d.ItemText(IdcSheetTotalLength), "12.500");
    EXPECT_EQ(d.ItemText(IdcSheetPileDia), "0");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(RecordSheetCond.FoundationForm, 2);
  EXPECT_EQ(RecordSheetCond.GroundGamma, 19);
  EXPECT_EQ(RecordSheetCond.GroundQ, 0);
  EXPECT_EQ(observer.modified, 0);
  // Set conditions open as they are.
  ClearRecordSheet();
  RecordSheetCond.UseClass = 1;
  RecordSheetCond.GroundGamma = 21;
  RunDialog<CRecordSheetCondDlg>(RunRecordSheetCondCommand, [](CRecordSheetCondDlg& d) {
    EXPECT_EQ(d.CurrentItem(IdcSheetFoundation), 0);
    EXPECT_EQ(d.CurrentItem(IdcSheetUse), 1);
    EXPECT_EQ(d.ItemText(IdcSheetGroundGamma), "21");
    EXPECT_EQ(d.ItemText(IdcSheetGroundQ), "0");
    d.PressButton(kIdCancel);
  });
  EXPECT_EQ(RecordSheetCond.GroundGamma, 21);
}

// The minimum-reinforcement copy: refused without results or without the check; with them
// the body rows of the cell count take MinRebarLimit / 100 of the governing record (the
// minimum area the minimum-rebar check stored, mm² to cm²), and every other row keeps its
// value.
TEST_F(RecordSheetDlgTest, MinimumRebarCopy) {
  auto copy = [&] {
    RunDialog<CRecordSheetStressDlg>(RunRecordSheetStressCommand, [](CRecordSheetStressDlg& d) {
      d.PressButton(IdcSheetCopyMinRebar);
      d.PressButton(kIdOk);
    });
  };
  for (double& v : RecordSheetStress.MinRebar) v = 99.0;
  ResultFlags.BoxResultsValid = 0;
  DesignCond.MinRebarCheck = 1;
  copy();
  EXPECT_EQ(boxes->LastText(), "計算されていません。　");
  EXPECT_DOUBLE_EQ(RecordSheetStress.MinRebar[0], 99.0);
  ResultFlags.BoxResultsValid = 1;
  DesignCond.MinRebarCheck = 0;
  copy();
  EXPECT_EQ(boxes->LastText(), "最小鉄筋量は計算されていません。　\n設定を確認してください。");
  EXPECT_DOUBLE_EQ(RecordSheetStress.MinRebar[0], 99.0);
  DesignCond.MinRebarCheck = 1;
  struct Case {
    int cells;
    int bodyRows;
  } const cases[] = {{1, 9}, {2, 16}, {3, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    DesignCond.CellCount = c.cells;
    for (double& v : RecordSheetStress.MinRebar) v = 99.0;
    // Every outer end record 550 mm2 and in compression, every inner span record 320 mm2.
    for (CheckSection& r : CheckCornerOut) r.MinRebarLimit = 550.0, r.ConcreteStress = 4.0;
    for (CheckSection& r : CheckSpanIn) r.MinRebarLimit = 320.0;
    copy();
    int ends = 0, spans = 0, kept = 0;
    for (int row = 0; row < kRecordSheetStressRows; ++row) {
      const double v = RecordSheetStress.MinRebar[row];
      if (row < c.bodyRows) {
        EXPECT_TRUE(v == 5.5 || v == 3.2) << row << " " << v;
        (v == 5.5 ? ends : spans) += 1;
      } else {
        EXPECT_DOUBLE_EQ(v, 99.0) << row;
        ++kept;
      }
    }
    // Spans: one per slab and cell and one per wall.
    EXPECT_EQ(spans, c.cells == 1 ? 3 : c.cells == 2 ? 6 : 8);
    EXPECT_EQ(ends + spans, c.bodyRows);
  }
  // A middle-wall pair without outer compression: the inner record with the larger steel
  // stress; on a tie the first section.
  DesignCond.CellCount = 2;
  CheckCornerOut[12].ConcreteStress = CheckCornerOut[13].ConcreteStress = 0.0;
  CheckCornerIn[12].MinRebarLimit = 410.0, CheckCornerIn[12].SteelStress = 120.0;
  CheckCornerIn[13].MinRebarLimit = 470.0, CheckCornerIn[13].SteelStress = 120.0;
  copy();
  EXPECT_DOUBLE_EQ(RecordSheetStress.MinRebar[8], 4.1);
  CheckCornerIn[13].SteelStress = 130.0;
  copy();
  EXPECT_DOUBLE_EQ(RecordSheetStress.MinRebar[8], 4.7);
}

// Texts are cut to their byte limit without splitting a double-byte character.
TEST_F(RecordSheetDlgTest, TextsKeepTheirByteLimit) {
  std::string longText;
  for (int i = 0; i < 30; ++i) longText += "函";  // 60 bytes
  RunDialog<Dialog>(RunRecordSheetGeneralCommand, [&](Dialog& d) {
    d.SetItemText(IdcSheetWorkName, "a" + longText);  // 61 bytes
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(std::strlen(RecordSheetGeneral.WorkName), 49u);  // "a" and 24 whole characters
  RunDialog<Dialog>(RunRecordSheetCondCommand, [&](Dialog& d) {
    d.SetItemText(IdcSheetSoilType, longText);
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(std::string(RecordSheetCond.SoilType), longText.substr(0, 20));
}

// 前 and 次 store and open the neighbour; the first has no 前, the last no 次.
TEST_F(RecordSheetDlgTest, PreviousAndNextChain) {
  struct Case {
    int (*run)(const BoxDialogHost&);
    int prevId, nextId;
    int prev, next;  // 0: disabled
  } const cases[] = {
      {RunRecordSheetGeneralCommand, IdcSheetGeneralPrev, IdcSheetGeneralNext, 0, sheetcmd::kCond},
      {RunRecordSheetCondCommand, IdcSheetPrev, IdcSheetNext, sheetcmd::kGeneral, sheetcmd::kWallDim},
      {RunRecordSheetWallDimCommand, IdcSheetPrev, IdcSheetNext, sheetcmd::kCond, sheetcmd::kStress},
      {RunRecordSheetStressCommand, IdcSheetPrev, IdcSheetNext, sheetcmd::kWallDim, 0},
  };
  for (const Case& c : cases) {
    for (const bool next : {false, true}) {
      posted.clear();
      const int target = next ? c.next : c.prev;
      RunDialog<Dialog>(c.run, [&](Dialog& d) {
        EXPECT_EQ(d.IsItemEnabled(next ? c.nextId : c.prevId), target != 0);
        if (target) d.PressButton(next ? c.nextId : c.prevId);
        EXPECT_EQ(d.HasEnded(), target != 0);
      });
      EXPECT_EQ(posted, target ? std::vector<int>{target} : std::vector<int>{});
    }
  }
}

// The member-stress grids: their columns, labels and record rows by cell count.
TEST_F(RecordSheetDlgTest, StressGridsByCellCount) {
  struct Case {
    int cells;
    std::vector<int> columns;  // value columns per grid
  } const cases[] = {{1, {10, 10}}, {3, {7, 7, 10, 4}}};
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    for (int r = 0; r < kRecordSheetStressRows; ++r) RecordSheetStress.MinRebar[r] = r + 0.25;
    RunDialog<CRecordSheetStressDlg>(RunRecordSheetStressCommand, [&](CRecordSheetStressDlg& d) {
      ASSERT_EQ(d.GridCount(), static_cast<int>(c.columns.size()));
      for (int g = 0; g < d.GridCount(); ++g) {
        const CellGridModel& m = d.Grid(g).Model();
        EXPECT_EQ(m.GetColCount(), c.columns[g] + 1);
        EXPECT_EQ(m.CellText(0, 2), "最小鉄筋量");
        for (int col = 1; col <= c.columns[g]; ++col) {
          const int row = d.RecordRow(g, col);
          char wanted[16];
          std::snprintf(wanted, sizeof wanted, "%6.2f", row + 0.25);
          EXPECT_EQ(m.CellText(col, 2), wanted) << g << " " << col;
        }
      }
      if (c.cells == 3) {
        EXPECT_EQ(d.Grid(1).Model().CellText(1, 1), "14");
        EXPECT_EQ(d.RecordRow(3, 4), 27);
      } else {
        EXPECT_EQ(d.Grid(0).Model().CellText(4, 1), "10");
        EXPECT_EQ(d.RecordRow(0, 4), 9);
      }
    });
  }
}

// Every dialog is laid out cleanly: no control outside, no overlap, no clipped text.
TEST_F(RecordSheetDlgTest, LayoutOfEveryDialog) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  struct Case {
    const char* name;
    int cells;
    int (*run)(const BoxDialogHost&);
  } const cases[] = {
      {"record-sheet-general", 1, RunRecordSheetGeneralCommand},
      {"record-sheet-conditions", 1, RunRecordSheetCondCommand},
      {"record-sheet-walls", 1, RunRecordSheetWallDimCommand},
      {"record-sheet-stresses-2", 2, RunRecordSheetStressCommand},
      {"record-sheet-stresses-3", 3, RunRecordSheetStressCommand},
  };
  FillRecords();
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    RunDialog<Dialog>(c.run, [&](Dialog& d) {
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << c.name << ": " << fault;
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + c.name + ".png"))) << c.name;
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
