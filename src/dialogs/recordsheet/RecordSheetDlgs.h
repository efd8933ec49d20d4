// The input dialogs of the design record sheet (menu 一覧表): the general items, the design
// conditions, the retaining-wall dimensions and the member stresses (minimum reinforcement,
// report page and drawing number per design position).  Each edits a copy of its record
// (m_data); the command handler copies it back only on OK, so Cancel leaves every record as
// it was.  OK marks the document modified when the copy differs from what it showed; no
// result becomes invalid (the sheet is written from the records each time).  前 and 次 save
// as OK does and open the neighbouring dialog of the chain 一般事項 - 設計条件 - 土留壁寸法 -
// 躯体応力度.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/box/BoxInputCommands.h"
#include "dialogs/box/BoxInputDlg.h"
#include "model/RecordSheet.h"
#include "ui/CTextEdit.h"
#include "ui/CellGridEx.h"

namespace vek {

// Commands of the menu 一覧表.
namespace sheetcmd {
constexpr int kGeneral = 32817;
constexpr int kCond = 32820;
constexpr int kWallDim = 32824;
constexpr int kStress = 32826;
}  // namespace sheetcmd

enum RecordSheetIds : int {
  // 一般事項.
  IdcSheetWorkName = 1341,
  IdcSheetFacilityName = 1344,
  IdcSheetRouteName = 1367,
  IdcSheetLocation = 1347,
  IdcSheetDistanceMark = 1368,
  IdcSheetOfficeName = 1349,
  IdcSheetContractorName = 1350,
  IdcSheetEngineerName = 1351,
  IdcSheetDesignDate = 1353,
  IdcSheetGeneralReset = 1334,
  IdcSheetGeneralPrev = 1335,
  IdcSheetGeneralNext = 1336,
  // 設計条件.
  IdcSheetUse = 1340,
  IdcSheetUseText = 1369,
  IdcSheetProduct = 1343,
  IdcSheetStdDesign = 1381,
  IdcSheetStdDesignNo = 1345,
  IdcSheetTotalLength = 1372,
  IdcSheetDivisions = 1373,
  IdcSheetSkewLeftDeg = 1375,
  IdcSheetSkewLeftMin = 1367,
  IdcSheetSkewLeftSec = 1347,
  IdcSheetSkewRightDeg = 1374,
  IdcSheetSkewRightMin = 1341,
  IdcSheetSkewRightSec = 1344,
  IdcSheetGradient = 1376,
  IdcSheetNonSkid = 1379,
  IdcSheetInnerSoil = 1378,
  IdcSheetFoundation = 1370,
  IdcSheetPileType = 1368,
  IdcSheetPileDia = 1349,
  IdcSheetSoilType = 1350,
  IdcSheetNValue = 1359,
  IdcSheetGroundGamma = 1360,
  IdcSheetGroundPhi = 1361,
  IdcSheetGroundC = 1362,
  IdcSheetGroundQ = 1382,
  IdcSheetRebarGrade = 1365,
  IdcSheetUnitGamma = 1383,
  IdcSheetUnitC = 1384,
  IdcSheetUnitQ = 1385,
  // Buttons of the other dialogs.
  IdcSheetReset = 1337,
  IdcSheetPrev = 1338,
  IdcSheetNext = 1339,
  IdcSheetCopyMinRebar = 1478,
  // Grids.
  IdcSheetWallGrid = 1054,
  IdcSheetStressGrid1 = 2001,  // 2001..2004
};

// 一覧表（一般事項）: nine texts of at most 50 bytes.
class CRecordSheetGeneralDlg : public CBoxInputDlg {
 public:
  explicit CRecordSheetGeneralDlg(const BoxDialogHost& host);
  ~CRecordSheetGeneralDlg() override;

  RecordSheetGeneralRecord m_data{};
  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  int NextCommand() override { return sheetcmd::kCond; }
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  RecordSheetGeneralRecord shown_{};
  std::vector<std::unique_ptr<CTextEdit>> edits_;
};

// 一覧表（設計条件）.
class CRecordSheetCondDlg : public CBoxInputDlg {
 public:
  explicit CRecordSheetCondDlg(const BoxDialogHost& host);
  ~CRecordSheetCondDlg() override;

  RecordSheetCondRecord m_data{};
  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  int PrevCommand() override { return sheetcmd::kGeneral; }
  int NextCommand() override { return sheetcmd::kWallDim; }
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  int ValidateInput();
  CTextEdit& Text(int id);
  RecordSheetCondRecord shown_{};
  std::vector<std::pair<int, std::unique_ptr<CTextEdit>>> texts_;
};

// 一覧表（土留壁寸法）: c1 and c2 at the four wing positions.
class CRecordSheetWallDimDlg : public CBoxInputDlg {
 public:
  explicit CRecordSheetWallDimDlg(const BoxDialogHost& host);
  ~CRecordSheetWallDimDlg() override;

  RecordSheetWallDimRecord m_data{};
  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override { return sheetcmd::kCond; }
  int NextCommand() override { return sheetcmd::kStress; }
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  RecordSheetWallDimRecord shown_{};
  std::unique_ptr<CCellGridEx> grid_;
};

// 一覧表（躯体応力度）: one grid per group of design positions (two for a box of one or two
// cells, four for three cells); each column is one row of RecordSheetStress.
class CRecordSheetStressDlg : public CBoxInputDlg {
 public:
  CRecordSheetStressDlg(const BoxDialogHost& host, bool threeCells);
  ~CRecordSheetStressDlg() override;

  RecordSheetStressRecord m_data{};
  int SaveAndClose(int endCode) override;
  int GridCount() const { return static_cast<int>(grids_.size()); }
  CCellGridEx& Grid(int i) { return *grids_[i]; }
  // The RecordSheetStress row of column c (1..) of grid g.
  int RecordRow(int g, int c) const;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override { return sheetcmd::kWallDim; }
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  void OnCopyMinRebar();
  bool three_;
  RecordSheetStressRecord shown_{};
  std::vector<std::unique_ptr<CCellGridEx>> grids_;
};

// The command handlers: each copies its record into its dialog, runs it and copies it back on
// OK.  The member-stress command opens the form of the current cell count.
int RunRecordSheetGeneralCommand(const BoxDialogHost& host);
int RunRecordSheetCondCommand(const BoxDialogHost& host);
int RunRecordSheetWallDimCommand(const BoxDialogHost& host);
int RunRecordSheetStressCommand(const BoxDialogHost& host);

// The four commands of the menu 一覧表 with their handlers, for the main window's routing.
const std::vector<BoxCommandEntry>& RecordSheetCommandTable();

}  // namespace vek
