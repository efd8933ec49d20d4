#include <gtest/gtest.h>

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
