#include <gtest/gtest.h>

#include "model/DesignCond.h"
#include "model/StringTable.h"

using namespace vek;

TEST(StringTable, IdsStrictlyIncreaseAndMissingIdsAreEmpty) {
  EXPECT_TRUE(StringTableIsSorted());
  EXPECT_EQ(FindString(1), nullptr);
  EXPECT_EQ(LoadStr(1), "");
  EXPECT_EQ(LoadStr(62400), "設計条件");
}

TEST(StringTable, EachLookupKeepsItsOwnString) {
  const std::string& first = GetMemberName(0);
  EXPECT_EQ(first, "頂  版");  // two half-width spaces
  GetMemberName(2);
  EXPECT_EQ(first, "左側壁");  // the same lookup replaced the text
  const std::string& bar = GetBarName(12);
  EXPECT_EQ(GetMemberName(1) + bar, "底  版Ｄ51");  // different lookups do not share
  EXPECT_EQ(GetMemberName(9), "");
}

TEST(StringTable, NameTables) {
  struct Case { std::string got; const char* want; };
  const Case cases[] = {
      {GetSectionName(8, 2), "中  壁"},
      {GetSectionName(22, 1), "左側壁ﾓｰﾒﾝﾄ"},
      {GetMomentName(24, 2), "中壁ﾓｰﾒﾝﾄ"},
      {GetMomentName(24, 3), "中壁(左)ﾓｰﾒﾝﾄ"},
      {GetMomentName(25, 3), "中壁(右)ﾓｰﾒﾝﾄ"},
      {GetMomentName(16, 1), "右廻り"},
      {GetMomentName(17, 1), "左廻り"},
      {GetMomentName(18, 1), ""},
      {GetTLoadName(0), "直接入力"},
      {GetTLoadName(7), "ＴＴ－４３"},
      {GetBarName(0), "Ｄ 6"},
      {GetRebarPosName(4), "ハンチ筋 "},
      {GetLoadDirName(3), "水平右向"},
      {GetRotationName(1), "左廻り"},
      {GetWheelName(1), "前輪"},
      {GetYesNoName(0), "しない"},
      {GetYesNoName(2), ""},
      {GetWingName(3), "右口-右ｳｨﾝｸﾞ"},
      {LoadStrPair(61546, 65010), "No.%d に不正な入力があります。\n\n%sを%.3lf ～ %.3lf の範囲で入力してください。 "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// Texts that dialogs, checks and reports load by id; every one must be present word for word
// (spacing, doubled particles and line breaks included).
TEST(StringTable, TextsLoadedById) {
  struct Case { int id; const char* want; };
  const Case cases[] = {
      {61517, "選択肢 [カルバート工指針(H11年度)] [標準設計] [NEXCO] [ﾕｰｻﾞｰ設定] [カルバート工指針(H21年度)]"},
      {61529, "最大行数を超えるﾃﾞｰﾀが発生します。\n\n下位のﾃﾞｰﾀが削除されますがよろしいですか？"},
      {61540, "kgf/cm^2"},
      {61574, "許容曲げ圧縮応力度を  %3.1lf～%5.1lfの範囲で入力してください。"},  // two blanks
      {61636, "ｳｨﾝｸﾞ高を %6.3lf～( %6.3lf-ｈ1) の範囲で入力してください。"},
      {61905, "主鉄筋かぶりを %5.1f～%5.1f の範囲で入力してください。"},
      {62000, "MASK"},
      {62004, "－－"},
      {62026, "活荷重７"},
      {62052, "内水位１ ３連目"},
      {62072, "内水位３ ３連目"},
      {62079, "－－"},
      {62086, "踏掛版-活荷重７"},
      {62203, "サイロ土圧"},
      {62226, "活７－主働"},
      {62250, "活１－サイロ"},
      {62511, "  主鉄筋が計算上必要とならない位置とは、主鉄筋の量の"},
      {62515, "：コンクリートが許容値に達する場合の抵抗曲げモーメント"},
      {62527, "１）主鉄筋の配筋量が計算上必要とならない位置から定着長を加えた長さ"},
      {64112, "車輪間隔をを %5.3lf～%5.3lf の範囲で入力してください。"},
      {64113, "Ｌ%d のﾓｰﾒﾝﾄｼﾌﾄ量を %.3lf ～ %.3lf の範囲で入力してください。"},
      {65006, "中壁の軸力 [考慮する]・[考慮しない]"},
      {65008, "　隅角部の主鉄筋の定着長位置は、主鉄筋の配筋量が計算上必要とならない位置から"},
      {65013, "%sを%d ～ %d の範囲で入力してください。 "},
      {65015, " %.1lf ～ %.1lf の範囲で入力してください。 "},
      {65017, "%sを%d文字以内で入力してください。"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadStr(c.id), c.want) << c.id;
  EXPECT_EQ(LoadStr(62080 - 1), "－－");
  EXPECT_EQ(LoadStr(62087), "");  // outside the block of load names
}

// Without a cell count the moment and section names of the middle wall follow the box's own
// number of cells.
TEST(StringTable, MiddleWallNameFollowsTheBoxCellCount) {
  const int saved = DesignCond.CellCount;
  DesignCond.CellCount = 3;
  EXPECT_EQ(GetMomentName(24), "中壁(左)ﾓｰﾒﾝﾄ");
  EXPECT_EQ(GetSectionName(24), "中壁(左)ﾓｰﾒﾝﾄ");
  DesignCond.CellCount = 2;
  EXPECT_EQ(GetMomentName(24), "中壁ﾓｰﾒﾝﾄ");
  EXPECT_EQ(GetMomentName(24, 3), "中壁(左)ﾓｰﾒﾝﾄ");  // an explicit count wins
  DesignCond.CellCount = saved;
}

// Name families read as base + index: support types, shear positions, axle distances, the
// live-load level and the member-end names with their two-cell forms.
TEST(StringTable, NameFamiliesByIndex) {
  struct Case { int id; const char* want; };
  const Case cases[] = {
      {63020 + 2, "杭基礎"},
      {63028 + 1, "２ｄ位置"},
      {63028 + 3, "任意位置"},
      {63046 + 0, "６ｍ"},
      {63046 + 1, "４ｍ"},
      {63052 + 1, "頂版軸線位置"},
      {63100 + 0, "頂  版－左側壁"},
      {63100 + 3, "頂  版－左中壁"},
      {63100 + 7, "左側壁－底  版"},
      {63100 + 19, "右中壁－底  版"},
      {63100 + 20, "中  壁－頂  版"},
      {63100 + 23, "頂  版－中  壁"},
      {63100 + 33, "底  版－中  壁"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadStr(c.id), c.want) << c.id;
}
