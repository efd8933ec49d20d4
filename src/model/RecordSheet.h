// Records of the design record sheet ("一覧表"): administrative and site data that the design
// input does not hold, edited by the record-sheet dialogs and printed by the record-sheet
// report.  Texts are NUL-terminated CP932 in fixed buffers: 51 bytes (50 of text) for the
// general items, 21 bytes (20 of text) for the short texts.  Lengths in m, unit weights
// kN/m³, cohesion and allowable bearing pressure kN/m², angles in degrees, rebar areas in cm².
//
// The records have no defaults: a new document zero-fills them (ClearRecordSheet).  Until the
// user sets the design conditions, the sheet takes them from the design data
// (RecordSheetCondInEffect).
#pragma once

#include "model/DesignCond.h"
#include "model/RebarArrange.h"

namespace vek {

constexpr int kRecordSheetNameSize = kTitleSize;      // general-item text, NUL included
constexpr int kRecordSheetTextSize = kShortTextSize;  // short text, NUL included
constexpr int kRecordSheetStressRows = 28;            // member rows of the member-stress table

// "一覧表（一般事項）": nine texts in the order of the dialog.
struct RecordSheetGeneralRecord {
  char WorkName[kRecordSheetNameSize];        // "業務名"
  char FacilityName[kRecordSheetNameSize];    // "施設名"
  char RouteName[kRecordSheetNameSize];       // "路線名"
  char Location[kRecordSheetNameSize];        // "所在地"
  char DistanceMark[kRecordSheetNameSize];    // "距離標"
  char OfficeName[kRecordSheetNameSize];      // "事務所名"
  char ContractorName[kRecordSheetNameSize];  // "受注者名"
  char EngineerName[kRecordSheetNameSize];    // "照査・管理技術者名"
  char DesignDate[kRecordSheetNameSize];      // "設計年月日"
};

// "一覧表（設計条件）".
struct RecordSheetCondRecord {
  int UseClass;                          // 0 "道路", 1 "水路", 2 "その他"
  char UseText[kRecordSheetTextSize];     // the use when UseClass is 2
  int ProductClass;                      // 0 "工場製品", 1 "場所打ち"
  int StdDesign;                         // 0 "無", 1 "有"
  char StdDesignNo[kRecordSheetTextSize]; // "No."
  double TotalLength;                    // "総延長" L, m
  int Divisions;                         // "分割数"
  int Skew[2][3];                        // "斜角": [0 left end, 1 right end][degrees, minutes, seconds]
  double Gradient;                       // "縦断勾配", %
  int NonSkid;                           // "すべり止め": 0 "無", 1 "有"
  double InnerSoil;                      // "内部土砂" Hs, m
  int FoundationForm;                    // "基礎工": 0 "直接", 1 "置換", 2 "杭＊"
  char PileType[kRecordSheetTextSize];    // "杭種･杭径", text part
  int PileDia;                           // "Φ"
  char SoilType[kRecordSheetTextSize];    // "土質"
  char NValue[kRecordSheetTextSize];      // "Ｎ値", as text
  int GroundGamma;                       // "単位重量" γ, kN/m³
  int GroundPhi;                         // "内部摩擦角" Φ, degrees
  int GroundC;                           // "粘着力" C, kN/m²; 0 prints as "―"
  int GroundQ;                           // "許容支持力" Q, the allowable bearing pressure, kN/m²
  int RebarGrade;                        // "鉄筋": 0 "SD295", 1 "SD345"
};

// "一覧表（土留壁寸法）": c1 and c2 at 0 左口左側, 1 左口右側, 2 右口左側, 3 右口右側 (m).
struct RecordSheetWallDimRecord {
  double WallC1[4];
  double WallC2[4];
};

// "一覧表（躯体応力度）": per member row of the record sheet.
struct RecordSheetStressRecord {
  double MinRebar[kRecordSheetStressRows];                      // minimum rebar, cm²
  char ReportPage[kRecordSheetStressRows][kRecordSheetTextSize]; // page of the calculation report
  char DrawingNo[kRecordSheetStressRows][kRecordSheetTextSize];  // drawing number
};

extern RecordSheetGeneralRecord RecordSheetGeneral;
extern RecordSheetCondRecord RecordSheetCond;
extern RecordSheetWallDimRecord RecordSheetWallDim;
extern RecordSheetStressRecord RecordSheetStress;

// Zero-fills the four record-sheet records (the reset of a new document).
void ClearRecordSheet();

// True when rec holds nothing the user entered: every number 0 and every text empty, as a new
// document, a project file without the sheet's data and a project whose sheet's conditions
// were never edited hold it.  Such a record stands for "not set yet": the sheet is then
// written, and its dialog opens, with the conditions the design data give
// (RecordSheetCondInEffect).
bool IsRecordSheetCondUnset(const RecordSheetCondRecord& rec);

// The bearing the sheet's allowable bearing Q is read from: the allowable bearing capacity Qa
// per metre of culvert (kN/m or tf/m) and the effective loading width Be (m) of the bearing
// check's first earth-pressure case and load case, as the check stored them.
struct RecordSheetBearing {
  double Qa;
  double Be;
};

// The sheet's whole numbers: x to the nearest, halves away from zero (17.65 is 18, 12.5 is 13,
// 9.81 is 10), within the int range; a value that is no number gives 0.  Every value the sheet
// converts or works out into a whole number (the unit weights, the cohesion, the allowable
// bearing pressure, σck) goes by it, so the one value reads alike in both unit systems.
int RecordSheetWhole(double x);

// The unit weight of the soil above the groundwater (MatUnitWeight) in whole kN/m³
// (RecordSheetWhole; a conventional tf/m³ converted at standard gravity): the value the sheet
// prints for the soil under 基本構造 and takes for the supporting ground, so that the one soil
// reads alike in both places (1.80 tf/m³ = 17.65 kN/m³ prints 18).
int RecordSheetSoilUnitWeight();

// The concrete design strength σck of AllowStress in whole N/mm², the unit of the sheet's
// text in both unit systems: ConcreteStrengthInSi (model/UnitConversion.h) under the body
// standard, by RecordSheetWhole (210 kgf/cm² prints 21, 300 kgf/cm² 30).
int RecordSheetConcreteStrength();

// The design conditions of the record sheet as the design data give them, the reset of the
// dialog "一覧表（設計条件）": every field 0 or empty but
//   - TotalLength: the first block length of the longitudinal data when the longitudinal
//     results are valid;
//   - FoundationForm: 2 (杭＊) on a pile foundation (support type 2), else 0 (直接);
//   - GroundGamma: RecordSheetSoilUnitWeight;
//   - GroundPhi: the shear-resistance angle of the soil (EarthPressure), degrees, truncated;
//   - GroundC: the cohesion of the bearing ground (DirectFound);
//   - GroundQ: the allowable bearing pressure on a direct foundation (support type 0), Qa
//     per metre of culvert over the width it bears on:
//       - bearing choice 2 (the bearing formula): Qa / Be of bearing, from the last
//         calculation (box results valid) with Be above 0: the formula works Qa out over the
//         effective width Be = B - 2e;
//       - bearing choice 1 (Qa entered): the entered Qa over the base width B, the outer
//         width of the box (GetTotalWidth), above 0: the check holds the vertical force V
//         to Qa, that is the mean pressure V / B under the base to Qa / B;
//     else 0, which the sheet prints as a dash: ground springs and piles have no bearing
//     pressure of the box, and without a bearing check there is none.
// The record holds kN/m³ and kN/m² whatever the unit system: values of a conventional design
// (tf) are converted at standard gravity.  γ, C and Q are whole numbers by RecordSheetWhole.
RecordSheetCondRecord RecordSheetCondFromProject(const RecordSheetBearing& bearing);

// The design conditions the sheet shows: RecordSheetCond once the user has set it, else
// RecordSheetCondFromProject(bearing).
RecordSheetCondRecord RecordSheetCondInEffect(const RecordSheetBearing& bearing);

// The check record that governs a design position of the record sheet: member-end section k
// (span false) or mid-span section k (span true), for the current cell count.  The candidates
// are both faces of the section; the two ends beside a middle wall (2/3, 12/13 with two cells,
// also 4/5 and 14/15 with three) are one position of four records.
//   - a record that fails without stresses to compare governs first (its stresses could not
//     be computed, IsStressNotComputable, or the automatic design could not arrange it,
//     HasNoArrangement): outer before inner, k before k + 1;
//   - else, of the records with stresses (ConcreteStress or SteelStress above 0), the one with the largest
//     ratio of stress to allowable (the larger of sigma_c / sigma_ca and sigma_s / sigma_sa):
//     the face that governs the position, whichever it is (a middle span of the bottom slab of
//     three cells is in tension on its outer face);
//   - on equal ratios the larger steel stress; then, and at positions without stresses, the
//     outer face (k before k + 1) at member ends and the inner face at spans.
// Face: 0 outer, 1 inner; Section: the section of the record (k, or k + 1 of a pair).
struct RecordSheetChoice {
  const CheckSection* Record;
  int Face;
  int Section;
};
RecordSheetChoice RecordSheetGoverning(int k, bool span);
// True when member-end section k is the first of such a middle-wall pair.
bool RecordSheetPairStart(int k);

// Fills the minimum reinforcement (cm²) of the body rows of data from the governing records
// of the last calculation (the minimum-rebar check's MinRebarLimit in mm² of each), by the
// rows of the cell count; the wing rows and the rows the cell count does not use keep their
// values.
void CopyMinRebar(RecordSheetStressRecord& data);

}  // namespace vek
