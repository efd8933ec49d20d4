/*
 * Implements the four 一覧表 input dialogs (general items, design conditions, retaining-wall
 * dimensions, frame stresses) and the commands that run them. Each dialog gets its record in
 * m_data before it runs and keeps a copy in shown_ at initialisation. ShowValues and ReadControls
 * move values between m_data and the controls. On closing, a dialog marks the project modified
 * only when the record read back differs byte for byte from shown_. Tables map control ids to
 * record fields by byte offset or member pointer, and the stress grids map grid columns to record
 * rows; an edited record goes back to the global one only when the dialog ends with OK.
 */
#include "dialogs/recordsheet/RecordSheetDlgs.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/design/BearingCheck.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "platform/core/NumberText.h"
#include "platform/gui/MessageBox.h"
#include "model/StringTable.h"
#include "platform/core/Encoding.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// Used only in the hint of each general item; the buffers themselves are filled with
// kRecordSheetNameSize as their size.
constexpr int kGeneralLimit = 50;  // bytes of a general item
constexpr int kShortLimit = 20;    // bytes of a short text

// ---- 一覧表（一般事項） ----

// The nine items in record order; member pointers to the first byte of each buffer.
struct GeneralItem {
  int id;
  const char* label;
  // Byte offset of the item's buffer inside RecordSheetGeneralRecord, taken with offsetof.
  std::size_t offset;
};
// Index i here is also the i used by GeneralText and edits_, so this order, the edit order in
// OnInitDialog and the loops of nine in ShowValues and ReadControls must agree.
const GeneralItem kGeneralItems[9] = {
    {IdcSheetWorkName, "業務名", offsetof(RecordSheetGeneralRecord, WorkName)},
    {IdcSheetFacilityName, "施設名", offsetof(RecordSheetGeneralRecord, FacilityName)},
    {IdcSheetRouteName, "路線名", offsetof(RecordSheetGeneralRecord, RouteName)},
    {IdcSheetLocation, "所在地", offsetof(RecordSheetGeneralRecord, Location)},
    {IdcSheetDistanceMark, "距離標", offsetof(RecordSheetGeneralRecord, DistanceMark)},
    {IdcSheetOfficeName, "事務所名", offsetof(RecordSheetGeneralRecord, OfficeName)},
    {IdcSheetContractorName, "受注者名", offsetof(RecordSheetGeneralRecord, ContractorName)},
    {IdcSheetEngineerName, "照査・管理技術者名", offsetof(RecordSheetGeneralRecord, EngineerName)},
    {IdcSheetDesignDate, "設計年月日", offsetof(RecordSheetGeneralRecord, DesignDate)},
};

// Address of buffer i inside r: the record's base address plus the table offset. i must be 0 to 8.
char* GeneralText(RecordSheetGeneralRecord& r, int i) { return reinterpret_cast<char*>(&r) + kGeneralItems[i].offset; }

constexpr ControlTemplate kGeneralControls[] = {
    {-1, ControlKind::Label, "業務名", 0, 10, 9, 80, 12},
    {IdcSheetWorkName, ControlKind::Edit, "", 0, 95, 8, 266, 12},
    {-1, ControlKind::Label, "施設名", 0, 10, 25, 80, 12},
    {IdcSheetFacilityName, ControlKind::Edit, "", 0, 95, 24, 266, 12},
    {-1, ControlKind::Label, "路線名", 0, 10, 41, 80, 12},
    {IdcSheetRouteName, ControlKind::Edit, "", 0, 95, 40, 266, 12},
    {-1, ControlKind::Label, "所在地", 0, 10, 57, 80, 12},
    {IdcSheetLocation, ControlKind::Edit, "", 0, 95, 56, 266, 12},
    {-1, ControlKind::Label, "距離標", 0, 10, 73, 80, 12},
    {IdcSheetDistanceMark, ControlKind::Edit, "", 0, 95, 72, 266, 12},
    {-1, ControlKind::Label, "事務所名", 0, 10, 89, 80, 12},
    {IdcSheetOfficeName, ControlKind::Edit, "", 0, 95, 88, 266, 12},
    {-1, ControlKind::Label, "受注者名", 0, 10, 105, 80, 12},
    {IdcSheetContractorName, ControlKind::Edit, "", 0, 95, 104, 266, 12},
    {-1, ControlKind::Label, "照査・管理技術者名", 0, 10, 121, 80, 12},
    {IdcSheetEngineerName, ControlKind::Edit, "", 0, 95, 120, 266, 12},
    {-1, ControlKind::Label, "設計年月日", 0, 10, 137, 80, 12},
    {IdcSheetDesignDate, ControlKind::Edit, "", 0, 95, 136, 266, 12},
    {IdcSheetGeneralReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 162, 46, 14},
    {IdcSheetGeneralPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 130, 162, 44, 14},
    {IdcSheetGeneralNext, ControlKind::PushButton, "次(&>)", 0, 178, 162, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 265, 162, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 315, 162, 46, 14},
};
constexpr DialogTemplate kGeneralTemplate = {"一覧表（一般事項）", 369, 196, "ＭＳ Ｐゴシック", 9, 0, kGeneralControls};

// ---- 一覧表（設計条件） ----

constexpr ControlTemplate kCondControls[] = {
    {-1, ControlKind::GroupBox, "基本構造", 0, 7, 3, 369, 135},
    {-1, ControlKind::Label, "用途区分", 0, 15, 17, 62, 12},
    {IdcSheetUse, ControlKind::ComboList, "", 0, 80, 16, 64, kComboCy},
    {IdcSheetUseText, ControlKind::Edit, "", 0, 150, 16, 100, 12},
    {-1, ControlKind::Label, "製品区分", 0, 15, 34, 62, 12},
    {IdcSheetProduct, ControlKind::ComboList, "", 0, 80, 33, 64, kComboCy},
    {-1, ControlKind::Label, "標準設計", 0, 15, 51, 62, 12},
    {IdcSheetStdDesign, ControlKind::ComboList, "", 0, 80, 50, 64, kComboCy},
    {-1, ControlKind::Label, "No.", 0, 150, 51, 18, 12},
    {IdcSheetStdDesignNo, ControlKind::Edit, "", 0, 170, 50, 100, 12},
    {-1, ControlKind::Label, "総延長　 Ｌ", 0, 15, 68, 62, 12},
    {IdcSheetTotalLength, ControlKind::Edit, "", kStyleRight, 80, 67, 64, 12},
    {-1, ControlKind::Label, "(ｍ)", 0, 148, 68, 20, 12},
    {-1, ControlKind::Label, "分割数", 0, 206, 68, 50, 12},
    {IdcSheetDivisions, ControlKind::Edit, "", kStyleRight, 260, 67, 40, 12},
    {-1, ControlKind::Label, "斜角　　 左口", 0, 15, 85, 62, 12},
    {IdcSheetSkewLeftDeg, ControlKind::Edit, "", kStyleRight, 80, 84, 28, 12},
    {-1, ControlKind::Label, "°", 0, 110, 85, 8, 12},
    {IdcSheetSkewLeftMin, ControlKind::Edit, "", kStyleRight, 120, 84, 22, 12},
    {-1, ControlKind::Label, "’", 0, 144, 85, 8, 12},
    {IdcSheetSkewLeftSec, ControlKind::Edit, "", kStyleRight, 154, 84, 22, 12},
    {-1, ControlKind::Label, "”", 0, 178, 85, 8, 12},
    {-1, ControlKind::Label, "右口", 0, 206, 85, 50, 12},
    {IdcSheetSkewRightDeg, ControlKind::Edit, "", kStyleRight, 260, 84, 28, 12},
    {-1, ControlKind::Label, "°", 0, 290, 85, 8, 12},
    {IdcSheetSkewRightMin, ControlKind::Edit, "", kStyleRight, 300, 84, 22, 12},
    {-1, ControlKind::Label, "’", 0, 324, 85, 8, 12},
    {IdcSheetSkewRightSec, ControlKind::Edit, "", kStyleRight, 334, 84, 22, 12},
    {-1, ControlKind::Label, "”", 0, 358, 85, 8, 12},
    {-1, ControlKind::Label, "縦断勾配", 0, 15, 102, 62, 12},
    {IdcSheetGradient, ControlKind::Edit, "", kStyleRight, 80, 101, 64, 12},
    {-1, ControlKind::Label, "(％)", 0, 148, 102, 20, 12},
    {-1, ControlKind::Label, "すべり止め", 0, 206, 102, 50, 12},
    {IdcSheetNonSkid, ControlKind::ComboList, "", 0, 260, 101, 50, kComboCy},
    {-1, ControlKind::Label, "内部土砂 Ｈs", 0, 15, 119, 62, 12},
    {IdcSheetInnerSoil, ControlKind::Edit, "", kStyleRight, 80, 118, 64, 12},
    {-1, ControlKind::Label, "(ｍ)", 0, 148, 119, 20, 12},
    {-1, ControlKind::GroupBox, "基礎工", 0, 7, 141, 369, 32},
    {-1, ControlKind::Label, "形式", 0, 15, 155, 62, 12},
    {IdcSheetFoundation, ControlKind::ComboList, "", 0, 80, 154, 64, kComboCy},
    {-1, ControlKind::Label, "杭種･杭径", 0, 150, 155, 48, 12},
    {IdcSheetPileType, ControlKind::Edit, "", 0, 200, 154, 90, 12},
    {-1, ControlKind::Label, "Φ", 0, 296, 155, 10, 12},
    {IdcSheetPileDia, ControlKind::Edit, "", kStyleRight, 310, 154, 50, 12},
    {-1, ControlKind::GroupBox, "支持地盤", 0, 7, 176, 369, 65},
    {-1, ControlKind::Label, "土質", 0, 15, 190, 62, 12},
    {IdcSheetSoilType, ControlKind::Edit, "", 0, 80, 189, 100, 12},
    {-1, ControlKind::Label, "Ｎ値　　　　Ｎ", 0, 196, 190, 66, 12},
    {IdcSheetNValue, ControlKind::Edit, "", 0, 266, 189, 100, 12},
    {-1, ControlKind::Label, "単位重量　　γ", 0, 15, 207, 62, 12},
    {IdcSheetGroundGamma, ControlKind::Edit, "", kStyleRight, 80, 206, 50, 12},
    {IdcSheetUnitGamma, ControlKind::Label, "kN/m^3", 0, 134, 205, 40, 13},
    {-1, ControlKind::Label, "内部摩擦角　Φ", 0, 196, 207, 66, 12},
    {IdcSheetGroundPhi, ControlKind::Edit, "", kStyleRight, 266, 206, 50, 12},
    {-1, ControlKind::Label, "(°)", 0, 320, 207, 20, 12},
    {-1, ControlKind::Label, "粘着力　　　Ｃ", 0, 15, 224, 62, 12},
    {IdcSheetGroundC, ControlKind::Edit, "", kStyleRight, 80, 223, 50, 12},
    {IdcSheetUnitC, ControlKind::Label, "kN/m^2", 0, 134, 222, 40, 13},
    {-1, ControlKind::Label, "許容支持力　Ｑ", 0, 196, 224, 66, 12},
    {IdcSheetGroundQ, ControlKind::Edit, "", kStyleRight, 266, 223, 50, 12},
    {IdcSheetUnitQ, ControlKind::Label, "kN/m^2", 0, 320, 222, 40, 13},
    {-1, ControlKind::GroupBox, "使用材料", 0, 7, 244, 369, 32},
    {-1, ControlKind::Label, "鉄筋", 0, 15, 258, 62, 12},
    {IdcSheetRebarGrade, ControlKind::ComboList, "", 0, 80, 257, 64, kComboCy},
    {IdcSheetReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 284, 46, 14},
    {IdcSheetPrev, ControlKind::PushButton, "前(&<)", 0, 130, 284, 44, 14},
    {IdcSheetNext, ControlKind::PushButton, "次(&>)", 0, 178, 284, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 280, 284, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 330, 284, 46, 14},
};
constexpr DialogTemplate kCondTemplate = {"一覧表（設計条件）", 383, 318, "ＭＳ Ｐゴシック", 9, 0, kCondControls};

// The text fields of the design conditions: id, field, byte limit and hint.
struct CondText {
  int id;
  // Byte offset of the text buffer in RecordSheetCondRecord; ReadControls fills it with
  // kRecordSheetTextSize as its size.
  std::size_t offset;
  const char* hint;
};
const CondText kCondTexts[] = {
    {IdcSheetUseText, offsetof(RecordSheetCondRecord, UseText), "用途区分でその他を選択した場合、半角19文字以内で入力してください。"},
    {IdcSheetStdDesignNo, offsetof(RecordSheetCondRecord, StdDesignNo), "標準設計で有を選択した場合、半角19文字以内で入力してください。"},
    {IdcSheetPileType, offsetof(RecordSheetCondRecord, PileType), "杭種を半角8文字以内で入力してください。"},
    {IdcSheetSoilType, offsetof(RecordSheetCondRecord, SoilType), "土質を半角19文字以内で入力してください。"},
    {IdcSheetNValue, offsetof(RecordSheetCondRecord, NValue), "Ｎ値を半角19文字以内で入力してください。"},
};
// Uses the same offset arithmetic as GeneralText. The parameter is written as struct CondText
// because this function's name hides the type of the same name.
char* CondText(RecordSheetCondRecord& r, const struct CondText& t) { return reinterpret_cast<char*>(&r) + t.offset; }

// The integer fields: id, pointer to member, maximum, hint.
struct CondInt {
  int id;
  // Member pointer, read and written as m_data.*field.
  int RecordSheetCondRecord::*field;
  // Upper bound passed to the numeric edit, with 0 as the lower one.
  int max;
  const char* hint;
};
const CondInt kCondInts[] = {
    {IdcSheetDivisions, &RecordSheetCondRecord::Divisions, 100, "分割数を 100 以内で入力してください。"},
    {IdcSheetPileDia, &RecordSheetCondRecord::PileDia, 10000, "杭径を 10000 以内で入力してください。"},
    {IdcSheetGroundGamma, &RecordSheetCondRecord::GroundGamma, 100, "単位重量を 100 以内で入力してください。"},
    {IdcSheetGroundPhi, &RecordSheetCondRecord::GroundPhi, 100, "内部摩擦角を 100 以内で入力してください。"},
    {IdcSheetGroundC, &RecordSheetCondRecord::GroundC, 100, "粘着力を 100 以内で入力してください。"},
    {IdcSheetGroundQ, &RecordSheetCondRecord::GroundQ, 30000, "許容支持力を 30000 以内で入力してください。"},
};

struct CondDouble {
  int id;
  double RecordSheetCondRecord::*field;
  // printf-style format the edit shows the value with; for example, "%.3lf" shows 12.5 as 12.500.
  const char* format;
  double max;
  const char* hint;
};
const CondDouble kCondDoubles[] = {
    {IdcSheetTotalLength, &RecordSheetCondRecord::TotalLength, "%.3lf", 1000.0, "総延長を 1000.000 以内で入力してください。"},
    {IdcSheetGradient, &RecordSheetCondRecord::Gradient, "%.3lf", 100.0, "縦断勾配を 100.000 以内で入力してください。"},
    {IdcSheetInnerSoil, &RecordSheetCondRecord::InnerSoil, "%.2lf", 100.0, "内部土砂を 100.000 以内で入力してください。"},
};

struct CondCombo {
  int id;
  int RecordSheetCondRecord::*field;
  // Choice texts in index order. The stored field is the index of the chosen text, so a UseClass
  // of 2 shows その他.
  std::initializer_list<const char*> items;
  const char* hint;
};

// The skew edits: [side][degrees, minutes, seconds].
const int kSkewIds[2][3] = {{IdcSheetSkewLeftDeg, IdcSheetSkewLeftMin, IdcSheetSkewLeftSec},
                            {IdcSheetSkewRightDeg, IdcSheetSkewRightMin, IdcSheetSkewRightSec}};
// Upper bounds for degrees, minutes and seconds, indexed like the second subscript of kSkewIds and
// of Skew.
const int kSkewMax[3] = {359, 59, 59};

// ---- 一覧表（土留壁寸法） ----

constexpr ControlTemplate kWallControls[] = {
    {IdcSheetWallGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 260, 44},
    {IdcSheetReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 74, 40, 14},
    {IdcSheetPrev, ControlKind::PushButton, "前(&<)", 0, 52, 74, 36, 14},
    {IdcSheetNext, ControlKind::PushButton, "次(&>)", 0, 92, 74, 36, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 182, 74, 40, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 227, 74, 40, 14},
};
constexpr DialogTemplate kWallTemplate = {"一覧表（土留壁寸法）", 274, 108, "ＭＳ Ｐゴシック", 9, 0, kWallControls};
// Headings of wall-grid columns 1 to 4; column c shows WallC1[c-1] and WallC2[c-1].
const char* const kWingPositions[4] = {"左口左側", "左口右側", "右口左側", "右口右側"};

// ---- 一覧表（躯体応力度） ----

constexpr ControlTemplate kStressControls[] = {
    {IdcSheetStressGrid1, ControlKind::Frame, "", kStyleBorder, 7, 7, 425, 54},
    {IdcSheetStressGrid1 + 1, ControlKind::Frame, "", kStyleBorder, 7, 64, 425, 54},
    {IdcSheetCopyMinRebar, ControlKind::PushButton, "最小鉄筋量ｺﾋﾟｰ(&C)", 0, 7, 122, 80, 14},
    {IdcSheetReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 92, 122, 44, 14},
    {IdcSheetPrev, ControlKind::PushButton, "前(&<)", 0, 200, 122, 44, 14},
    {IdcSheetNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 248, 122, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 338, 122, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 388, 122, 46, 14},
};
// Holds two grid frames for the one- and two-cell layout, while kStress3Template holds four. Frame
// ids run upward from IdcSheetStressGrid1 and must cover every grid that StressGrids returns for
// the layout.
constexpr DialogTemplate kStressTemplate = {"一覧表（躯体応力度）", 439, 156, "ＭＳ Ｐゴシック", 9, 0, kStressControls};

constexpr ControlTemplate kStress3Controls[] = {
    {IdcSheetStressGrid1, ControlKind::Frame, "", kStyleBorder, 7, 7, 425, 54},
    {IdcSheetStressGrid1 + 1, ControlKind::Frame, "", kStyleBorder, 7, 63, 425, 54},
    {IdcSheetStressGrid1 + 2, ControlKind::Frame, "", kStyleBorder, 7, 119, 425, 54},
    {IdcSheetStressGrid1 + 3, ControlKind::Frame, "", kStyleBorder, 7, 175, 425, 54},
    {IdcSheetCopyMinRebar, ControlKind::PushButton, "最小鉄筋量ｺﾋﾟｰ(&C)", 0, 7, 236, 80, 14},
    {IdcSheetReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 92, 236, 44, 14},
    {IdcSheetPrev, ControlKind::PushButton, "前(&<)", 0, 200, 236, 44, 14},
    {IdcSheetNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 248, 236, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 338, 236, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 388, 236, 46, 14},
};
constexpr DialogTemplate kStress3Template = {"一覧表（躯体応力度）", 438, 270, "ＭＳ Ｐゴシック", 9, 0, kStress3Controls};

// One grid of design positions: member groups of row 0 (first column, last column, name),
// the labels of row 1 and the RecordSheetStress row of each column.
struct StressGroup {
  // Columns of row 0 that the group heading spans; they are merged when last is greater than
  // first.
  int first, last;
  const char* name;
};
struct StressGrid {
  std::vector<StressGroup> groups;
  // Row-1 caption of each column; it must be as long as rows.
  std::vector<const char*> labels;
  // rows[c-1] is the record index shown in grid column c.
  std::vector<int> rows;
};

// The one- and two-cell layout has two grids of ten columns, and the three-cell layout has four
// grids of 7, 7, 10 and 4 columns. Each record row appears exactly once per layout: rows 0 to 19
// for the first, rows 0 to 27 for the second.
const std::vector<StressGrid>& StressGrids(bool three) {
  static const std::vector<StressGrid> kOneTwo = {
      {{{1, 5, "頂　版"}, {6, 10, "底　版"}},
       {"1", "2", "3", "10", "11", "7", "8", "9", "15", "16"},
       {0, 1, 2, 9, 10, 6, 7, 8, 14, 15}},
      {{{1, 3, "(左)側壁"}, {4, 6, "右側壁"}, {7, 8, "ｳｨﾝｸﾞ(左口)"}, {9, 10, "ｳｨﾝｸﾞ(右口)"}},
       {"4", "5", "6", "12", "13", "14", "左側", "右側", "左側", "右側"},
       {3, 4, 5, 11, 12, 13, 16, 17, 18, 19}},
  };
  static const std::vector<StressGrid> kThree = {
      {{{1, 7, "頂　版"}}, {"1", "2", "3", "4", "5", "6", "7"}, {0, 1, 2, 3, 4, 5, 6}},
      {{{1, 7, "底　版"}}, {"14", "15", "16", "17", "18", "19", "20"}, {7, 8, 9, 10, 11, 12, 13}},
      {{{1, 3, "左側壁"}, {4, 6, "右側壁"}, {7, 8, "左隔壁"}, {9, 10, "右隔壁"}},
       {"8", "9", "10", "11", "12", "13", "上端", "下端", "上端", "下端"},
       {14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
      {{{1, 2, "ｳｨﾝｸﾞ(左口)"}, {3, 4, "ｳｨﾝｸﾞ(右口)"}}, {"左側", "右側", "左側", "右側"}, {24, 25, 26, 27}},
  };
  return three ? kThree : kOneTwo;
}

// Sizes a grid by characters (column 0 first, then the others) and moves its window to its
// whole content with the placeholder's top-left corner kept.
void FitGrid(Dialog& dlg, CCellGridEx& grid, int id, int firstChars, int otherChars) {
  CellGridModel& m = grid.Model();
  const int h = m.GetFontHeight();
  // A character's width is taken as half the font height plus one. With a height of 12 the unit is
  // 7, so a 6-character column is 42 wide and a 10-character column 70.
  const int unit = h / 2 + 1;
  for (int c = 0; c < m.GetColCount(); ++c) m.SetColWidth(c, (c == 0 ? firstChars : otherChars) * unit);
  // Every row is two more than the font height.
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, h + 2);
  // The extent counts the scroll bars the grid shows at its present size: measure once more
  // after a first fit, when no bar is left.
  const Rect r = dlg.ItemRect(id);
  for (int pass = 0; pass < 2; ++pass) {
    // The extent is measured from cell (0, 0) over the whole content.
    const GridSize full = grid.Layout().GetExtent(0, 0);
    dlg.MoveItem(id, Rect{r.left, r.top, r.left + full.width, r.top + full.height});
    grid.Controller().RecalcScrollBars();
  }
}

// Formats x through FormatReal with a printf-style format; for example, 1.5 with "%.3f" gives
// 1.500.
std::string CellNumber(double x, const char* format) { return FormatReal(format, x); }

}  // namespace

// ==== 一覧表（一般事項） ====

CRecordSheetGeneralDlg::CRecordSheetGeneralDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kGeneralTemplate, host, {IdcSheetGeneralPrev, IdcSheetGeneralNext, IdcSheetGeneralReset}) {}
CRecordSheetGeneralDlg::~CRecordSheetGeneralDlg() = default;

// The command fills m_data before the dialog runs, and shown_ keeps that copy for the change test
// in SaveAndClose. One CTextEdit is attached per table item, so edits_[i] belongs to
// kGeneralItems[i].
void CRecordSheetGeneralDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  shown_ = m_data;
  for (const GeneralItem& item : kGeneralItems) {
    auto edit = std::make_unique<CTextEdit>();
    edit->Attach(*this, item.id);
    SetHint(item.id, FormatString(65017, item.label, kGeneralLimit));
    edits_.push_back(std::move(edit));
  }
  ShowValues();
  SetFocusItem(IdcSheetWorkName);
}

void CRecordSheetGeneralDlg::ShowValues() {
  for (int i = 0; i < 9; ++i) edits_[i]->SetText(GeneralText(m_data, i), "%50s");
  for (int i = 0; i < 9; ++i) edits_[i]->SetTextValue(GeneralText(m_data, i));
}

void CRecordSheetGeneralDlg::ReadControls() {
  // Each edit's text is copied into its buffer, with kRecordSheetNameSize as the buffer size.
  for (int i = 0; i < 9; ++i) CopyToBuffer(GeneralText(m_data, i), kRecordSheetNameSize, ItemText(kGeneralItems[i].id));
}

void CRecordSheetGeneralDlg::OnReset() {
  // Reset puts a value-initialised record on screen; nothing reaches the global record until OK.
  m_data = RecordSheetGeneralRecord{};
  ShowValues();
}

int CRecordSheetGeneralDlg::SaveAndClose(int endCode) {
  ReadControls();
  // Compares byte by byte with the copy taken at initialisation, so only a real change marks the
  // project modified.
  if (std::memcmp(&m_data, &shown_, sizeof m_data) != 0) MarkModified();
  EndDialog(endCode);
  // Returns 1 to report that the dialog closed; unlike the conditions sheet, no check can keep it
  // open.
  return 1;
}

// ==== 一覧表（設計条件） ====

namespace {

// The bearing of the last calculation that the sheet's allowable bearing pressure is read
// from: Qa and Be of the first earth-pressure case and load case.
RecordSheetBearing FirstBearingCase() {
  // Read from BearingResult[0][0] as it stands; ResultFlags are not consulted here.
  const BearingCaseResult& first = BearingResult[0][0];
  return {first.AllowableBearing, first.EffectiveLoadWidth};
}

// i is not range-checked; kComboCount below must equal the six entries of this table.
const CondCombo& ComboAt(int i) {
  static const CondCombo kCombos[] = {
      {IdcSheetUse, &RecordSheetCondRecord::UseClass, {"道路", "水路", "その他"}, "選択肢 [道路] [水路] [その他]"},
      {IdcSheetProduct, &RecordSheetCondRecord::ProductClass, {"工場製品", "場所打ち"}, "選択肢 [工場製品] [場所打ち]"},
      {IdcSheetStdDesign, &RecordSheetCondRecord::StdDesign, {"無", "有"}, "選択肢 [無] [有]"},
      {IdcSheetNonSkid, &RecordSheetCondRecord::NonSkid, {"無", "有"}, "選択肢 [無] [有]"},
      {IdcSheetFoundation, &RecordSheetCondRecord::FoundationForm, {"直接", "置換", "杭＊"}, "選択肢 [直接] [置換] [杭＊]"},
      {IdcSheetRebarGrade, &RecordSheetCondRecord::RebarGrade, {"SD295", "SD345"}, "選択肢 [SD295] [SD345]"},
  };
  return kCombos[i];
}
constexpr int kComboCount = 6;

}  // namespace

CRecordSheetCondDlg::CRecordSheetCondDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kCondTemplate, host, {IdcSheetPrev, IdcSheetNext, IdcSheetReset}) {}
CRecordSheetCondDlg::~CRecordSheetCondDlg() = default;

// Returns the wrapper for id, attaching a new CTextEdit the first time an id is asked for. Later
// calls find that wrapper by linear search, so each id is attached only once.
CTextEdit& CRecordSheetCondDlg::Text(int id) {
  for (auto& [tid, edit] : texts_)
    if (tid == id) return *edit;
  auto edit = std::make_unique<CTextEdit>();
  edit->Attach(*this, id);
  texts_.emplace_back(id, std::move(edit));
  return *texts_.back().second;
}

void CRecordSheetCondDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  shown_ = m_data;
  // Each combo is filled with its choices in table order, with the table hint.
  for (int i = 0; i < kComboCount; ++i) AttachCombo(ComboAt(i).id, ComboAt(i).items, ComboAt(i).hint);
  for (const struct CondText& t : kCondTexts) {
    // Called for its side effect: the edit is attached now, so the Text lookups in ShowValues find
    // it.
    Text(t.id);
    SetHint(t.id, t.hint);
  }
  for (const CondInt& f : kCondInts) SetHint(f.id, f.hint);
  for (const CondDouble& f : kCondDoubles) SetHint(f.id, f.hint);
  // All three edits of one side share the same hint.
  for (int k = 0; k < 3; ++k) {
    SetHint(kSkewIds[0][k], "左口の斜角を 359ﾟ59'59” 以内で入力してください。");
    SetHint(kSkewIds[1][k], "右口の斜角を 359ﾟ59'59” 以内で入力してください。");
  }
  SetFormula(IdcSheetUnitGamma, "kN/m^3");
  SetFormula(IdcSheetUnitC, "kN/m^2");
  SetFormula(IdcSheetUnitQ, "kN/m^2");
  ShowValues();
  SetFocusItem(IdcSheetUse);
}

void CRecordSheetCondDlg::ShowValues() {
  // Selects the choice whose index equals the stored value.
  for (int i = 0; i < kComboCount; ++i) SetCurrentItem(ComboAt(i).id, m_data.*(ComboAt(i).field));
  for (const struct CondText& t : kCondTexts) {
    Text(t.id).SetText(CondText(m_data, t), "%20s");
    Text(t.id).SetTextValue(CondText(m_data, t));
  }
  // Integers are shown with "%d" and the range 0 to f.max given to the numeric edit; doubles
  // likewise, each with its own format and bound.
  for (const CondInt& f : kCondInts) NumEdit(f.id).SetInt(m_data.*(f.field), "%d", 0, f.max);
  for (const CondDouble& f : kCondDoubles) NumEdit(f.id).SetDouble(m_data.*(f.field), f.format, 0.0, f.max);
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k) NumEdit(kSkewIds[side][k]).SetInt(m_data.Skew[side][k], "%d", 0, kSkewMax[k]);
}

void CRecordSheetCondDlg::ReadControls() {
  for (int i = 0; i < kComboCount; ++i) {
    // A combo with no current choice (index -1) leaves its field unchanged.
    const int index = CurrentItem(ComboAt(i).id);
    if (index >= 0) m_data.*(ComboAt(i).field) = index;
  }
  for (const struct CondText& t : kCondTexts) CopyToBuffer(CondText(m_data, t), kRecordSheetTextSize, ItemText(t.id));
  // Numeric fields are read back without a range test here; only the skew edits go through
  // ValidateInput first.
  for (const CondInt& f : kCondInts) m_data.*(f.field) = NumEdit(f.id).GetInt();
  for (const CondDouble& f : kCondDoubles) m_data.*(f.field) = NumEdit(f.id).GetDouble();
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k) m_data.Skew[side][k] = NumEdit(kSkewIds[side][k]).GetInt();
}

// Checks the six skew edits, left side first and degrees to seconds, and passes each side's
// caption to ValidateEdit. The first edit rejected returns 0, and no other field is validated.
int CRecordSheetCondDlg::ValidateInput() {
  static const char* const kCaptions[2] = {"斜角　左口", "斜角　右口"};
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 3; ++k)
      if (!ValidateEdit(kSkewIds[side][k], kCaptions[side])) return 0;
  return 1;
}

void CRecordSheetCondDlg::OnReset() {
  // Reset rebuilds the conditions from the project with the first bearing case, instead of the
  // empty record the other sheets reset to.
  m_data = RecordSheetCondFromProject(FirstBearingCase());
  ShowValues();
}

int CRecordSheetCondDlg::SaveAndClose(int endCode) {
  // A failed check returns 0 with nothing read, and the dialog stays open.
  if (!ValidateInput()) return 0;
  ReadControls();
  if (std::memcmp(&m_data, &shown_, sizeof m_data) != 0) MarkModified();
  EndDialog(endCode);
  return 1;
}

// ==== 一覧表（土留壁寸法） ====

CRecordSheetWallDimDlg::CRecordSheetWallDimDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kWallTemplate, host, {IdcSheetPrev, IdcSheetNext, IdcSheetReset}) {}
CRecordSheetWallDimDlg::~CRecordSheetWallDimDlg() { grid_.reset(); }

void CRecordSheetWallDimDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  shown_ = m_data;
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableRowLimits(0);
  // Builds five columns (the row headings and four wing positions) by three rows (headings, c1,
  // c2) in the frame control's place.
  grid_->CreateFromItem(*this, IdcSheetWallGrid, 5, 3, 1, 1);
  CellGridModel& m = grid_->Model();
  m.SetCellAlign(0, 0, kAlignCenter);
  // Row 0 carries the wing positions in columns 1 to 4; cell (0, 0) stays empty.
  for (int c = 1; c <= 4; ++c) {
    m.SetCellText(c, 0, kWingPositions[c - 1]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  for (int r = 1; r <= 2; ++r) {
    m.SetCellText(0, r, r == 1 ? "c1" : "c2");
    m.SetCellAlign(0, r, kAlignCenter);
    for (int c = 1; c <= 4; ++c) {
      m.SetCellType(c, r, kCellEdit, 0);
      m.SetCellAlign(c, r, kAlignRight);
      m.SetCellFormat(c, r, "+.3f");
    }
  }
  ShowValues();
  // Fitted after ShowValues, with 6 characters for the heading column and 10 for each value
  // column.
  FitGrid(*this, *grid_, IdcSheetWallGrid, 6, 10);
  SetFocusItem(IdcSheetWallGrid);
  // The cursor starts on the c1 value of the first wing position, column 1 row 1.
  grid_->Controller().GoToCell(1, 1);
}

void CRecordSheetWallDimDlg::ShowValues() {
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < 4; ++i) {
    // Column i+1 shows wing i, with WallC1 in row 1 and WallC2 in row 2, each with three decimals.
    m.SetCellText(i + 1, 1, CellNumber(m_data.WallC1[i], "%.3f"));
    m.SetCellText(i + 1, 2, CellNumber(m_data.WallC2[i], "%.3f"));
  }
  grid_->Refresh();
}

std::intptr_t CRecordSheetWallDimDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Entering any cell of the wall grid sets one hint, and the message is consumed.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcSheetWallGrid) {
    SetHintText("土留壁の寸法を入力してください。");
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CRecordSheetWallDimDlg::ReadControls() {
  const CellGridModel& m = grid_->Model();
  // Dimensions are lengths: a negative entry is taken as 0.
  for (int i = 0; i < 4; ++i) {
    // atof gives 0 for text that is not a number, and negatives clamp to 0; for example, "-2.5" is
    // stored as 0 and "3.2" as 3.2.
    m_data.WallC1[i] = std::max(0.0, std::atof(m.CellText(i + 1, 1).c_str()));
    m_data.WallC2[i] = std::max(0.0, std::atof(m.CellText(i + 1, 2).c_str()));
  }
}

void CRecordSheetWallDimDlg::OnReset() {
  // Reset replaces every dimension with those of a value-initialised record.
  m_data = RecordSheetWallDimRecord{};
  ShowValues();
}

int CRecordSheetWallDimDlg::SaveAndClose(int endCode) {
  ReadControls();
  if (std::memcmp(&m_data, &shown_, sizeof m_data) != 0) MarkModified();
  EndDialog(endCode);
  return 1;
}

// ==== 一覧表（躯体応力度） ====

CRecordSheetStressDlg::CRecordSheetStressDlg(const BoxDialogHost& host, bool threeCells)
    : CBoxInputDlg(threeCells ? kStress3Template : kStressTemplate, host, {IdcSheetPrev, IdcSheetNext, IdcSheetReset}),
      three_(threeCells) {}
CRecordSheetStressDlg::~CRecordSheetStressDlg() { grids_.clear(); }

// Maps grid g and column c to a record row, or -1 outside the layout. For example, in the one- and
// two-cell layout grid 1 column 7 is rows[6], which is record row 16. Column 0, the heading
// column, gives -1.
int CRecordSheetStressDlg::RecordRow(int g, int c) const {
  const std::vector<StressGrid>& grids = StressGrids(three_);
  if (g < 0 || g >= static_cast<int>(grids.size())) return -1;
  const std::vector<int>& rows = grids[g].rows;
  return c >= 1 && c <= static_cast<int>(rows.size()) ? rows[c - 1] : -1;
}

void CRecordSheetStressDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  shown_ = m_data;
  AttachButton(IdcSheetCopyMinRebar, LoadStr(61967));
  const std::vector<StressGrid>& specs = StressGrids(three_);
  for (std::size_t g = 0; g < specs.size(); ++g) {
    const StressGrid& spec = specs[g];
    // Frame ids follow IdcSheetStressGrid1 in grid order, one per grid of the chosen template.
    const int id = IdcSheetStressGrid1 + static_cast<int>(g);
    const int n = static_cast<int>(spec.rows.size());
    auto grid = std::make_unique<CCellGridEx>();
    grid->Model().EnableRowLimits(0);
    // Creates n+1 columns (the heading column plus one per record row) by five rows: group
    // headings, column labels, minimum rebar, report page and drawing number.
    grid->CreateFromItem(*this, id, n + 1, 5, 1, 2);
    CellGridModel& m = grid->Model();
    const char* const heads[3] = {"最小鉄筋量", "設計計算書・頁", "設計図・番号"};
    for (int r = 0; r < 5; ++r) m.SetCellAlign(0, r, kAlignCenter);
    for (int r = 2; r < 5; ++r) m.SetCellText(0, r, heads[r - 2]);
    for (const StressGroup& group : spec.groups) {
      m.SetCellText(group.first, 0, group.name);
      for (int c = group.first; c <= group.last; ++c) m.SetCellAlign(c, 0, kAlignCenter);
      // Only groups wider than one column are merged.
      if (group.last > group.first) m.MergeCells(group.first, 0, group.last, 0);
    }
    for (int c = 1; c <= n; ++c) {
      m.SetCellText(c, 1, spec.labels[c - 1]);
      m.SetCellAlign(c, 1, kAlignCenter);
      m.SetCellType(c, 2, kCellEdit, 0);
      m.SetCellAlign(c, 2, kAlignRight);
      // Row 2 holds a number formatted as "6.2f"; rows 3 and 4 hold left-aligned text.
      m.SetCellFormat(c, 2, "6.2f");
      for (int r = 3; r < 5; ++r) {
        m.SetCellType(c, r, kCellEdit, 0);
        m.SetCellAlign(c, r, kAlignLeft);
        m.SetCellFormat(c, r, "s");
      }
    }
    grids_.push_back(std::move(grid));
  }
  ShowValues();
  // Fitting uses 14 characters for the heading column and 7 for each data column.
  for (std::size_t g = 0; g < grids_.size(); ++g)
    FitGrid(*this, *grids_[g], IdcSheetStressGrid1 + static_cast<int>(g), 14, 7);
  SetFocusItem(IdcSheetStressGrid1);
  // The cursor starts on the first minimum-rebar cell of the first grid.
  grids_[0]->Controller().GoToCell(1, 2);
}

void CRecordSheetStressDlg::ShowValues() {
  for (int g = 0; g < GridCount(); ++g) {
    CellGridModel& m = grids_[g]->Model();
    // Column 0 is skipped by the loop, and RecordRow rejects any column beyond the layout.
    for (int c = 1; c < m.GetColCount(); ++c) {
      const int row = RecordRow(g, c);
      if (row < 0) continue;
      // Minimum rebar is shown with "%6.2f", so 1.5 appears as "  1.50"; page and drawing texts
      // are shown as stored.
      m.SetCellText(c, 2, CellNumber(m_data.MinRebar[row], "%6.2f"));
      m.SetCellText(c, 3, m_data.ReportPage[row]);
      m.SetCellText(c, 4, m_data.DrawingNo[row]);
    }
    grids_[g]->Refresh();
  }
}

void CRecordSheetStressDlg::ReadControls() {
  for (int g = 0; g < GridCount(); ++g) {
    const CellGridModel& m = grids_[g]->Model();
    for (int c = 1; c < m.GetColCount(); ++c) {
      const int row = RecordRow(g, c);
      if (row < 0) continue;
      // Text that is not a number reads as 0.
      m_data.MinRebar[row] = std::atof(m.CellText(c, 2).c_str());
      // Both texts are copied into the row's buffers, with kRecordSheetTextSize as their size.
      CopyToBuffer(m_data.ReportPage[row], kRecordSheetTextSize, m.CellText(c, 3));
      CopyToBuffer(m_data.DrawingNo[row], kRecordSheetTextSize, m.CellText(c, 4));
    }
  }
}

std::intptr_t CRecordSheetStressDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // wParam carries the grid id; only the ids of this layout's grids are handled here.
  const int id = static_cast<int>(wParam);
  if (msg == UM_GRIDCELLENTER && id >= IdcSheetStressGrid1 && id < IdcSheetStressGrid1 + GridCount()) {
    // The entered cell's row comes from the high part of lParam. Rows 0 and 1 are headings and get
    // an empty hint.
    const int row = GridParamHigh(lParam);
    static const char* const kHints[3] = {"最小鉄筋量を入力してください。", "設計計算書・頁を入力してください。",
                                          "設計図・番号を入力してください。"};
    SetHintText(row >= 2 && row <= 4 ? kHints[row - 2] : "");
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CRecordSheetStressDlg::OnCommand(int id, int code) {
  // The copy button is handled here; every other command goes to the base.
  if (id == IdcSheetCopyMinRebar && code == kNotifyClicked) {
    OnCopyMinRebar();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CRecordSheetStressDlg::OnCopyMinRebar() {
  // Refused while the box results are marked invalid, as they are, for example, after an import
  // has cleared them.
  if (ResultFlags.BoxResultsValid == 0) {
    Ask("計算されていません。　", "", kBoxOk);
    return;
  }
  // Also refused when the design conditions have the minimum-rebar check turned off.
  if (DesignCond.MinRebarCheck == 0) {
    Ask("最小鉄筋量は計算されていません。　\n設定を確認してください。", "", kBoxOk);
    return;
  }
  // The grids are read first so that entries typed since the dialog opened are in m_data when
  // CopyMinRebar works on it; the result is then shown.
  ReadControls();
  CopyMinRebar(m_data);
  ShowValues();
}

void CRecordSheetStressDlg::OnReset() {
  // Reset replaces the record with a value-initialised one for every column of every grid.
  m_data = RecordSheetStressRecord{};
  ShowValues();
}

int CRecordSheetStressDlg::SaveAndClose(int endCode) {
  ReadControls();
  if (std::memcmp(&m_data, &shown_, sizeof m_data) != 0) MarkModified();
  EndDialog(endCode);
  return 1;
}

// ==== Commands ====

namespace {

// Copies the global record in before running and copies it back only when the dialog ends with
// kIdOk. Any other result leaves rec untouched.
template <class Dlg, class Rec>
int RunSheetDialog(Dlg& dlg, Rec& rec) {
  dlg.m_data = rec;
  const int result = dlg.RunModal();
  if (result == kIdOk) rec = dlg.m_data;
  return result;
}

}  // namespace

int RunRecordSheetGeneralCommand(const BoxDialogHost& host) {
  CRecordSheetGeneralDlg dlg(host);
  return RunSheetDialog(dlg, RecordSheetGeneral);
}

int RunRecordSheetCondCommand(const BoxDialogHost& host) {
  CRecordSheetCondDlg dlg(host);
  // Conditions the user has not set yet open as the design data give them, as the sheet
  // prints them.
  dlg.m_data = RecordSheetCondInEffect(FirstBearingCase());
  // On OK the conditions as shown, defaults included, become RecordSheetCond; any other result
  // leaves it as it was.
  const int result = dlg.RunModal();
  if (result == kIdOk) RecordSheetCond = dlg.m_data;
  return result;
}

int RunRecordSheetWallDimCommand(const BoxDialogHost& host) {
  CRecordSheetWallDimDlg dlg(host);
  return RunSheetDialog(dlg, RecordSheetWallDim);
}

int RunRecordSheetStressCommand(const BoxDialogHost& host) {
  // Exactly three cells choose the four-grid layout; any other cell count uses the two-grid one.
  CRecordSheetStressDlg dlg(host, GetCellCount() == 3);
  return RunSheetDialog(dlg, RecordSheetStress);
}

// The table is built once, on the first call, and pairs each sheet command with its runner.
const std::vector<BoxCommandEntry>& RecordSheetCommandTable() {
  static const std::vector<BoxCommandEntry> table = {
      {sheetcmd::kGeneral, RunRecordSheetGeneralCommand},
      {sheetcmd::kCond, RunRecordSheetCondCommand},
      {sheetcmd::kWallDim, RunRecordSheetWallDimCommand},
      {sheetcmd::kStress, RunRecordSheetStressCommand},
  };
  return table;
}

}  // namespace vek
