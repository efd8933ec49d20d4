// The program's string table and the name lookups built on it.
//
// Every user-visible text that is referred to by a number lives in one table (StringTable.cpp),
// id -> CP932 text.  An id that is not in the table yields an empty text, never an error.
//
// Each lookup owns one static string: the returned reference stays valid for the whole run,
// but its text is replaced by the next call of the same lookup.  Different lookups never share
// a string, so one expression may combine, say, a member name and a bar name; callers copy the
// text before calling the same lookup again.
#pragma once

#include <string>

namespace vek {

// True when the table's ids strictly increase (the lookup relies on it).
bool StringTableIsSorted();

// The raw table entry, or nullptr when the id is not in the table.
const char* FindString(int id);

// Entry id (empty when absent).
const std::string& LoadStr(int id);
// Entry id1 immediately followed by entry id2 (the input checks prefix row messages this way).
const std::string& LoadStrPair(int id1, int id2);

// Member name i (62120 + i): 0 "頂  版", 1 "底  版", 2 "左側壁", 3 "右側壁", 4 "左中壁",
// 5 "右中壁", 6 "中  壁", 7 "対角線", 11..14 the slab halves; other indexes are empty.
const std::string& GetMemberName(int i);
// Rebar position name i (62140 + i), 0..9.
const std::string& GetRebarPosName(int i);
// Bar-size name of bar-size index i (62151 + i), 0 "Ｄ 6" .. 12 "Ｄ51".
const std::string& GetBarName(int i);
// Section name: code <= 15 from 62100 + code; code >= 16 the moment name of that code for a
// box of cellCount cells (0: the current number of cells, GetCellCount).
const std::string& GetSectionName(int code, int cellCount = 0);
// Moment name of code: 20..23 the slab and side-wall moments; 24 "中壁ﾓｰﾒﾝﾄ" (two cells) or
// "中壁(左)ﾓｰﾒﾝﾄ" (three cells); 25 "中壁(右)ﾓｰﾒﾝﾄ"; below 20 entry 62160 + code.  cellCount 0
// means the current number of cells (GetCellCount).
const std::string& GetMomentName(int code, int cellCount = 0);
// Load direction i (62170 + i), 0..5.
const std::string& GetLoadDirName(int i);
// Rotation i (62176 + i): 0 "右廻り", 1 "左廻り".
const std::string& GetRotationName(int i);
// T-load kind k: 0 "直接入力", 1..7 entry 63038 + k.
const std::string& GetTLoadName(int k);
// 0 "後輪", 1 "前輪"; any other index is empty.
const std::string& GetWheelName(int i);
// 0 "しない", 1 "する"; any other index is empty.
const std::string& GetYesNoName(int i);
// Wing wall i (64026 + i) in the fixed wing order, 0..3.
const std::string& GetWingName(int i);

}  // namespace vek
