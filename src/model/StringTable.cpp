/*
 * Keeps every numbered user text in one constant array sorted by id, and finds an entry by binary
 * search (FindString). The name lookups add a fixed base to their index and copy the found text
 * into a static string that each lookup owns; an absent id gives an empty text. The search depends
 * on ascending ids, which StringTableIsSorted checks. GetMomentName and GetTLoadName answer a few
 * codes with literal texts before using the table, and GetWheelName and GetYesNoName never use it.
 */
#include "model/StringTable.h"

#include <algorithm>
#include <iterator>

namespace vek {

namespace {

struct Entry {
  int id;
  const char* text;
};

// The table, sorted by id (a test checks the order).  Texts are CP932 at run time.
const Entry kStrings[] = {
    {61527, "挿入確認"},
    {61528, "ﾃﾞｰﾀを挿入することができません。\n\n選択範囲を変更してください。"},
    {61534, "選択行を削除します。"},
    {61536, "tf/m"},
    {61538, "tf/m^2"},
    {61544, "No.%d ～ No.%d 間に不正な入力があります。\n\n"},
    {61546, "No.%d に不正な入力があります。\n\n"},
    {61586, "主鉄筋かぶりを %2d～%3d の範囲で入力してください。"},
    {61589, "主鉄筋かぶりを %2d～%3dの範囲で入力してください。"},
    {61591, "%s の最小曲げ半径を %4.1lf～%5.1lfの範囲で入力してください。"},
    {61672, "基準点からの距離を入力してください。"},
    {61673, "載荷幅を入力してください。(0.0=集中荷重)"},
    {61968, "Dfとγ2を入力する場合はﾁｪｯｸしてください。"},
    {61969, "支持力の検討方法を選択してください。"},
    // Member groups of the load texts.
    {62090, "頂版"},
    {62091, "底版"},
    {62092, "左側壁"},
    {62093, "右側壁"},
    {62094, "左中壁"},
    {62095, "右中壁"},
    // Section names.
    {62100, "頂  版"},
    {62101, "底  版"},
    {62102, "左側壁"},
    {62103, "右側壁"},
    {62104, "左中壁"},
    {62105, "右中壁"},
    {62106, "躯体部"},
    {62107, "内空部"},
    {62108, "中  壁"},
    {62111, "頂版－左"},
    {62112, "頂版－右"},
    {62113, "底版－左"},
    {62114, "底版－右"},
    // Member names, in the member order of every per-member table.
    {62120, "頂  版"},
    {62121, "底  版"},
    {62122, "左側壁"},
    {62123, "右側壁"},
    {62124, "左中壁"},
    {62125, "右中壁"},
    {62126, "中  壁"},
    {62127, "対角線"},
    {62131, "頂版－左"},
    {62132, "頂版－右"},
    {62133, "底版－左"},
    {62134, "底版－右"},
    // Rebar positions.
    {62140, "頂  版"},
    {62141, "底  版"},
    {62142, "左側壁"},
    {62143, "右側壁"},
    {62144, "ハンチ筋 "},
    {62145, "中  壁"},
    {62146, "左中壁"},
    {62147, "右中壁"},
    {62148, "外側"},
    {62149, "内側"},
    // Bar sizes.
    {62151, "Ｄ 6"},
    {62152, "Ｄ10"},
    {62153, "Ｄ13"},
    {62154, "Ｄ16"},
    {62155, "Ｄ19"},
    {62156, "Ｄ22"},
    {62157, "Ｄ25"},
    {62158, "Ｄ29"},
    {62159, "Ｄ32"},
    {62160, "Ｄ35"},
    {62161, "Ｄ38"},
    {62162, "Ｄ41"},
    {62163, "Ｄ51"},
    // Load directions; 62176/62177 are also the rotation names.
    {62170, "鉛直下向"},
    {62171, "鉛直上向"},
    {62172, "水平左向"},
    {62173, "水平右向"},
    {62174, "左廻り"},
    {62175, "右廻り"},
    {62176, "右廻り"},
    {62177, "左廻り"},
    // Moment names (codes 20..23 read 62160 + code).
    {62180, "頂版ﾓｰﾒﾝﾄ"},
    {62181, "底版ﾓｰﾒﾝﾄ"},
    {62182, "左側壁ﾓｰﾒﾝﾄ"},
    {62183, "右側壁ﾓｰﾒﾝﾄ"},
    {62184, "中壁ﾓｰﾒﾝﾄ"},
    {62185, "中壁(左)ﾓｰﾒﾝﾄ"},
    {62186, "中壁(右)ﾓｰﾒﾝﾄ"},
    // Box report chapters.
    {62400, "設計条件"},
    {62401, "ラーメン寸法図・形状データ"},
    {62402, "死荷重(浮力無し)の荷重計算"},
    {62403, "死荷重(浮力有り)の荷重計算"},
    {62404, "任意死荷重の荷重計算"},
    {62405, "任意活荷重の荷重計算"},
    {62406, "内水位による荷重計算"},
    {62407, "荷重の組み合わせ"},
    {62408, "使用鉄筋"},
    {62409, "底版反力度"},
    {62410, "地盤反力度"},
    {62411, "許容支持力"},
    {62412, "設計断面力の集計"},
    {62413, "設計断面の照査"},
    {62414, "スターラップ"},
    {62415, "主鉄筋の定着位置の計算"},
    {62416, "断面力の出力"},
    {62417, "踏掛版の設計"},
    {62418, "浮き上がりの検討"},
    // Dialog buttons.
    {62500, "入力ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じます。"},
    {62501, "入力ﾃﾞｰﾀを破棄し、ｳｨﾝﾄﾞｳを閉じます。"},
    {62502, "入力ﾃﾞｰﾀを保存し、前画面に戻ります。"},
    {62503, "入力ﾃﾞｰﾀを保存し、次画面に進みます。"},
    {62504, "入力ﾃﾞｰﾀを初期化します。"},
    // Section dimensions.
    {63000, "頂版厚"},
    {63001, "内空高さ"},
    {63002, "底版厚"},
    {63003, "１連目内空幅"},
    {63004, "２連目内空幅"},
    {63005, "３連目内空幅"},
    {63006, "左側壁厚"},
    {63007, "右側壁厚"},
    {63008, "左中壁厚"},
    {63009, "右中壁厚"},
    {63010, "上ハンチ高－側壁"},
    {63011, "上ハンチ幅－側壁"},
    {63012, "下ハンチ高－側壁"},
    {63013, "下ハンチ幅－側壁"},
    {63014, "上ハンチ高－中壁"},
    {63015, "上ハンチ幅－中壁"},
    {63016, "下ハンチ高－中壁"},
    {63017, "下ハンチ幅－中壁"},
    // T-load kinds 1..7.
    {63039, "Ｔ荷重"},
    {63040, "Ｔ－６"},
    {63041, "Ｔ－８"},
    {63042, "Ｔ－１０"},
    {63043, "Ｔ－１４"},
    {63044, "Ｔ－２０"},
    {63045, "ＴＴ－４３"},
    // Design standards as the report names them.
    {63200, "道路土工－カルバート工指針(H11年度)"},
    {63201, "標準設計"},
    {63202, "NEXCO"},
    {63203, "ユーザー設定"},
    {63204, "道路土工－カルバート工指針(H21年度)"},
    // Wing walls in the fixed wing order.
    {64026, "左口-左ｳｨﾝｸﾞ"},
    {64027, "左口-右ｳｨﾝｸﾞ"},
    {64028, "右口-左ｳｨﾝｸﾞ"},
    {64029, "右口-右ｳｨﾝｸﾞ"},
    {64050, "%.1lf ～ %.1lf の範囲で入力してください。"},
    {64201, "両ｳｨﾝｸﾞの形状が未入力です。\n\n左ｳｨﾝｸﾞあるいは右ｳｨﾝｸﾞの形状を入力してください。"},
    // Range messages filled with a field name and its limits.
    {65010, "%sを%.3lf ～ %.3lf の範囲で入力してください。 "},
    {65011, "%sを%.2lf ～ %.2lf の範囲で入力してください。 "},
    {65012, "%sを%.1lf ～ %.1lf の範囲で入力してください。 "},
    {65016, "%sを%.0lf ～ %.0lf の範囲で入力してください。 "},
};

// Shared by the single-id lookups. The caller passes its own static string, so each lookup keeps
// its own buffer. A missing id assigns an empty text rather than leaving the previous result in
// place.
const std::string& Load(std::string& into, int id) {
  const char* text = FindString(id);
  into = text ? text : "";
  return into;
}

}  // namespace

// Returns false at the first neighbouring pair whose ids are equal or descending, so a duplicated
// id fails the check as well as a misplaced one.
bool StringTableIsSorted() {
  return std::adjacent_find(std::begin(kStrings), std::end(kStrings), [](const Entry& a, const Entry& b) {
           return a.id >= b.id;
         }) == std::end(kStrings);
}

// lower_bound gives the first row whose id is not below the key, and that is a hit only when the
// ids are equal. For example, id 62150 lands on row 62151 and gives nullptr, and an id above 65016
// runs off the end and also gives nullptr.
const char* FindString(int id) {
  auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                             [](const Entry& e, int key) { return e.id < key; });
  return (it != std::end(kStrings) && it->id == id) ? it->text : nullptr;
}

const std::string& LoadStr(int id) {
  static std::string s;
  return Load(s, id);
}

// Each half is looked up on its own, so a missing id1 or id2 only drops that half; with both
// absent the result is empty.
const std::string& LoadStrPair(int id1, int id2) {
  static std::string s;
  const char* a = FindString(id1);
  const char* b = FindString(id2);
  s = a ? a : "";
  s += b ? b : "";
  return s;
}

const std::string& GetMemberName(int i) {
  static std::string s;
  return Load(s, 62120 + i);
}

const std::string& GetRebarPosName(int i) {
  static std::string s;
  return Load(s, 62140 + i);
}

const std::string& GetBarName(int i) {
  static std::string s;
  return Load(s, 62151 + i);
}

// Codes up to 15 read the section-name block at 62100. Higher codes copy the moment name into this
// lookup's own string, so a later GetMomentName call cannot overwrite the result.
const std::string& GetSectionName(int code, int cellCount) {
  static std::string s;
  if (code <= 15) return Load(s, 62100 + code);
  s = GetMomentName(code, cellCount);
  return s;
}

// Codes 24 and 25 are answered with literals. Code 24 reads as the left middle wall only when
// cellCount is exactly 3. Other codes read 62160 + code, so code 21 gives entry 62181.
const std::string& GetMomentName(int code, int cellCount) {
  static std::string s;
  if (code == 24) {
    s = cellCount == 3 ? "中壁(左)ﾓｰﾒﾝﾄ" : "中壁ﾓｰﾒﾝﾄ";
    return s;
  }
  if (code == 25) {
    s = "中壁(右)ﾓｰﾒﾝﾄ";
    return s;
  }
  return Load(s, 62160 + code);
}

const std::string& GetLoadDirName(int i) {
  static std::string s;
  return Load(s, 62170 + i);
}

const std::string& GetRotationName(int i) {
  static std::string s;
  return Load(s, 62176 + i);
}

// Kind 0 is the literal for direct entry. Kinds from 1 map to 63038 + k, so k = 2 reads 63040.
const std::string& GetTLoadName(int k) {
  static std::string s;
  if (k == 0) {
    s = "直接入力";
    return s;
  }
  return Load(s, 63038 + k);
}

// Returns a reference into a fixed array, so its text never changes between calls. Out-of-range
// indexes share one empty string.
const std::string& GetWheelName(int i) {
  static const std::string names[2] = {"後輪", "前輪"};
  static const std::string none;
  return (i == 0 || i == 1) ? names[i] : none;
}

const std::string& GetYesNoName(int i) {
  static const std::string names[2] = {"しない", "する"};
  static const std::string none;
  return (i == 0 || i == 1) ? names[i] : none;
}

const std::string& GetWingName(int i) {
  static std::string s;
  return Load(s, 64026 + i);
}

}  // namespace vek
