// The fields of the editors that a refused input names: a refusal before a calculation opens
// the editor that holds the refused value (model/EditorCommands.h) with the keyboard on the
// value itself.  The editors' control ids are fixed numbers of their templates; the ids below
// are those the input checks name.
#pragma once

namespace vek {

// The field a refusal names, for the editor its command opens.  item is the editor's control of
// the field (0: none named).  Where the field is one cell of a table, or stands on one page of
// several, page (a tab; -1: the page the editor opens on), row and col (-1: none) say where, in
// the terms of the check that refused it: its row or entry index and its column code, as the
// editor's own check of the same value reports them.
struct FieldFocus {
  int item = 0;
  int page = -1;
  int row = -1;
  int col = -1;
  bool Named() const { return item != 0; }
};

namespace editor {

enum EditorField : int {
  // 断面寸法: the dimension table (row: its 1-based row).
  kFieldDimGrid = 1018,
  // 鉄筋配置: the corner covers (row, col: CheckRebarCovers' code 3), the span covers (code 4),
  // the anchorage lengths and bend radii (row: the bar size, col 0 anchorage, 1 radius), and
  // the bar and spacing of the automatic arrangement.
  kFieldArrCornerGrid = 1476,
  kFieldArrSpanGrid = 1052,
  kFieldArrBarGrid = 1053,
  kFieldArrAutoPitch = 1285,
  kFieldArrAutoDia = 1340,
  // 応力度照査方法: the buttons that open the check positions and the stirrup spacings.
  kFieldCmBendPos = 1075,
  kFieldCmShearPos = 1080,
  kFieldCmStirrupPitch = 1288,
  // 踏掛版: the shape table (row: CheckApproachSlab's item 0 "設置" to 5, col: the side), the
  // condition table (items 10 to 17, 11 the moment position), σca and σsa (items 18, 19).
  kFieldSlabShapeGrid = 1054,
  kFieldSlabCondGrid = 1055,
  kFieldSlabSigCa = 1406,
  kFieldSlabSigSa = 1407,
  kSlabItemPresent = 0,
  kSlabItemMomentAt = 11,
  // 踏掛版の使用鉄筋: the bar table (row: 2 x side + face, face 0 upper; col 0 the bars, 1 the
  // cover).
  kFieldSlabBarGrid = 1054,
  // 使用鉄筋 of the corners and spans: the bar table (row: the section's slot, the end section
  // 0..19, 30 + k the diagonal k, or the span section; col: 4 x face + 2 x layer + set).
  kFieldUsedBarGrid = 1054,
  // 支持条件（直接基礎）: the values in the order of CheckDirectFoundation's codes 1 to 9.
  kFieldFoundQa = 1432,
  kFieldFoundSafety = 1436,
  kFieldFoundDfPrime = 1439,
  kFieldFoundCohesion = 1443,
  kFieldFoundGammaT = 1447,
  kFieldFoundGammaSat = 1451,
  kFieldFoundDf = 1457,
  kFieldFoundGamma2Dry = 1462,
  kFieldFoundGamma2Wet = 1466,
  // 任意死荷重: the load table of a set (page: the set, row: the load, col: CheckDeadLoads' code).
  kFieldDeadGrid = 1054,
  // 支点バネ: the pile count and the pile table (row: the pile, col: CheckPiles' column code).
  kFieldPileCount = 1065,
  kFieldPileGrid = 1073,
  // 骨組データ: the middle-wall table (row: the wall, col: CheckMidWallProps' code).
  kFieldFrameGrid = 1054,
  // ｻｲﾛ土圧: the trench table (row: CheckSiloPressure's item, col: the side) and the pitch.
  kFieldSiloGrid = 1054,
  kFieldSiloPitch = 1403,
  // 外水位 and 内水位 (case k of cells 1, 2, 3: 1083 + k, 1087 + k, 1094 + k), 地盤バネ (cell i:
  // 1054 + i).
  kFieldOuterWater = 1051,
  kFieldInnerCell1 = 1083,
  kFieldInnerCell2 = 1087,
  kFieldInnerCell3 = 1094,
  kFieldGroundSpringFirst = 1054,
  // 単位重量: the five weights from 1501 on.
  kFieldUnitWeightFirst = 1501,
  // 土圧: the cover, the coefficients, the surcharges and the angle.
  kFieldEarthPavement = 1051,
  kFieldEarthFill = 1055,
  kFieldEarthCover = 1057,
  kFieldEarthVertCoef = 1062,
  kFieldEarthKoLeft1 = 1063,
  kFieldEarthKoRight1 = 1064,
  kFieldEarthSnow = 1065,
  kFieldEarthCrowd = 1066,
  kFieldEarthOther = 1067,
  kFieldEarthImpact = 1068,
  kFieldEarthKoLeft2 = 1069,
  kFieldEarthKoRight2 = 1070,
  kFieldEarthPhi = 1071,
  // 検討荷重ケース: the case table (row: its grid row, col: the case + 1).
  kFieldCaseGrid = 1054,
  kFieldCaseFactorRow = 20,
  // 活荷重: on the page of a case, the surcharges and the wheel table (row: the wheel, col:
  // CheckWheelLoads' code).
  kFieldLiveVert = 1241,
  kFieldLiveHorz = 1242,
  kFieldLiveGrid = 1054,
  // 温度変化: the member table (row: the member, col 1 rise, 2 fall, 3 shrinkage), α.
  kFieldTempGrid = 1054,
  kFieldTempAlpha = 1056,
  // ｵﾌﾟｼｮﾝ: fields of its pages.
  kFieldOptUniformCover = 1161,
  kFieldOptNoImpactCover = 1162,
  kFieldOptSlabReactionPct = 1163,
  kFieldOptCornerRatio = 1244,
  // 許容応力度.
  kFieldStressSck = 1037,
  kFieldStressSigCa = 1041,
  kFieldStressSigCaHaunch = 1042,
  kFieldStressSigCaNoHaunch = 1043,
  kFieldStressTauA1 = 1044,
  kFieldStressTauA2 = 1045,
  kFieldStressEc = 1046,
  kFieldStressN = 1047,
  kFieldStressSigSa = 1048,
  kFieldStressSigSaLap = 1049,
  kFieldStressEs = 1057,
  kFieldStressTauOa = 1059,
  kFieldStressLapFactor = 1062,
  kFieldStressSigSy = 1063,
  kFieldStressFsa = 1064,
  kFieldStressSigSaComp = 1068,
  kFieldStressSigCaAxial = 1069,
  kFieldStressPerMemberSet = 1304,  // opens the values per member
  // ｳｨﾝｸﾞ 許容応力度 (CheckWingAllowable's codes 1092 to 1095 are the controls themselves).
  kFieldWingAllowSck = 1090,
  kFieldWingAllowSsaAnchor = 1100,
  // ｳｨﾝｸﾞ 形状: the "use" switch and the dimension table (row: CheckWingShape's grid row).
  kFieldWingShapeUse = 1276,
  kFieldWingShapeGrid = 1054,
  // ｳｨﾝｸﾞ 照査位置: the section table (row: the section, col: CheckWingSections' code) and β.
  kFieldWingSectionGrid = 1054,
  kFieldWingSectionBeta = 1144,
  // ｳｨﾝｸﾞ 補強鉄筋: the side-wall main bars and the distribution and reinforcing bars.
  kFieldWingRebarMainOutDia = 1319,
  kFieldWingRebarMainOutCover = 1320,
  kFieldWingRebarMainInDia = 1322,
  kFieldWingRebarNormDiaOut = 1325,
  kFieldWingRebarNormDiaIn = 1326,
  kFieldWingRebarNormDiaReinf = 1332,
  kFieldWingRebarOtherDiaOut = 1336,
  kFieldWingRebarOtherDiaIn = 1338,
  kFieldWingRebarOtherDiaReinf = 1342,
  // ｳｨﾝｸﾞ 設計条件: the embankment table on its page (row: the wing, col: CheckWingSlope's
  // column) beside the conditions' own controls (CheckWingConditions' and CheckWingLiveLoad's
  // codes are the controls).
  kFieldWingSlopeGrid = 1054,
  kFieldWingSlopePage = 4,
  kFieldWingLivePage = 5,
  // ｳｨﾝｸﾞ 使用鉄筋: the section table (row: the section) and the bar of each face.
  kFieldWingUsedBackDia = 1300,
  kFieldWingUsedFrontDia = 1301,
  // 縦方向 設計条件: the block, cover and pile tables (row: the entry, col: the column from 1)
  // and the pile count, the piles on the second page.
  kFieldLongBlockGrid = 1054,
  kFieldLongCoverGrid = 1055,
  kFieldLongPileCount = 1395,
  kFieldLongPileGrid = 1154,
  kFieldLongPilePage = 1,
  // 縦方向 任意荷重: the load table (row: the load, col: CheckLongLoads' code).
  kFieldLongLoadGrid = 1054,
  // 縦方向 鉄筋データ: the bar table (row: the face, col 1 diameter, 2 count, 3 cover).
  kFieldLongRebarGrid = 1054,
};

}  // namespace editor

}  // namespace vek
