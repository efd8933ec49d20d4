/*
 * Builds a list of bounded integer fields that point into the global input records, then walks it
 * to check them and to word messages. The entries hold pointers, so each check reads the values as
 * they are at that moment. The first six entries are the design-condition fields that
 * CheckDesignCondBounds tests on their own. CheckRecordBounds tests every entry in order, tests
 * the load-case factors once the case count has passed, and then tests the covers.
 * RecordBoundsText rebuilds the list only to look up an item's range.
 */
#include "model/RecordBounds.h"

#include <algorithm>
#include <cstdio>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// A valid member code of an arbitrary dead load: a member group, a corner joint or a moment
// on a member group.
bool IsArbMemberCode(int m) { return (m >= 0 && m <= 5) || (m >= 11 && m <= 14) || (m >= 20 && m <= 25); }

// These items have no integer entry; RecordBoundsText recognises the cover item to give its range,
// and finds no range for the factor item.
constexpr const char* kFactorItem = "割増し係数";
constexpr const char* kCoverItem = "かぶり";

}  // namespace

std::vector<RecordIntBound> RecordIntBounds(OutputSettingsRecord* output) {
  std::vector<RecordIntBound> b;
  DesignCondRecord& dc = DesignCond;
  b.push_back({"セル数", &dc.CellCount, 1, 3});
  b.push_back({"設計基準", &dc.BodyStandard, 0, kDesignStandardCount - 1});
  b.push_back({"ウィングの設計基準", &dc.WingStandard, 0, kDesignStandardCount - 1});
  b.push_back({"支持条件", &dc.SupportType, 0, 2});
  b.push_back({"単位系", &dc.UnitSystem, 0, 1});
  b.push_back({"縦方向の基礎形式", &dc.LongFoundation, 1, 2});
  b.push_back({"杭本数", &SupportSpring.PileCount, 0, kMaxPiles});
  b.push_back({"Ｔ荷重の種類", &optD.TLoadKind, 0, kTLoadKinds - 1});
  b.push_back({"荷重ケース数", &LoadCase.CaseCount, 1, kLoadCaseMax});
  for (LiveLoadRecord& ll : LiveLoad) b.push_back({"輪荷重数", &ll.WheelCount, 0, kWheelRowMax});
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) {
    b.push_back({"任意死荷重数", &arb.Count, 0, kArbDeadLoadMax});
    // A count outside its range adds no per-load entries, so the loop never indexes past
    // kArbDeadLoadMax; that count's own entry, pushed first, fails before any of them.
    const int n = arb.Count >= 0 && arb.Count <= kArbDeadLoadMax ? arb.Count : 0;
    for (int j = 0; j < n; ++j) {
      b.push_back({"任意死荷重の作用部材", &arb.Member[j], 0, 25, IsArbMemberCode});
      b.push_back({"任意死荷重の作用方向", &arb.Direction[j], 0, 5});
    }
  }
  for (WingCondRecord& wc : WingCond) b.push_back({"任意照査位置数", &wc.ArbPosCount, 0, 3});
  LongDataRecord& ld = LongData;
  b.push_back({"ブロック数", &ld.BlockCount, 0, kLongBlockMax});
  b.push_back({"土被りデータ数", &ld.CoverPointCount, 0, kLongCoverPointMax});
  b.push_back({"杭本数（縦方向）", &ld.PileCount, 0, kLongPileMax});
  b.push_back({"任意荷重数", &ld.ArbLoadCount, 0, kLongArbLoadMax});
  // Only the first row of BarCount is bounded.
  for (int& count : ld.BarCount[0]) b.push_back({"鉄筋本数（縦方向）", &count, 0, kLongBarCountMax});
  b.push_back({"横断方向併列台数", &WingLiveLoad.VehicleCount, 0, kWingVehicleCountMax});
  // The print kind is bounded only when an output record is given, and it comes last.
  if (output) b.push_back({"印刷の種類", &output->PrintKind, 0, 8});
  return b;
}

bool CheckDesignCondBounds(std::string& item) {
  const std::vector<RecordIntBound> bounds = RecordIntBounds();
  // Relies on the first six pushes above being the design-condition fields.
  for (int i = 0; i < RecordDesignCondBoundCount; ++i) {
    if (!bounds[i].Holds()) {
      item = bounds[i].Item;
      return false;
    }
  }
  return true;
}

bool CoversInBounds() {
  const RebarArrangeRecord& ra = RebarArrange;
  auto ok = [](const double* c, int n) {
    for (int i = 0; i < n; ++i) {
      if (!(c[i] >= 0.0 && c[i] <= 10000.0)) return false;
    }
    return true;
  };
  return ok(&ra.CoverEnd[0][0], 2 * kEndSections) && ok(&ra.CoverSpan[0][0], 2 * kSpanSections) &&
         ok(&ra.Cover2End[0][0], 2 * kEndSections) && ok(&ra.Cover2Span[0][0], 2 * kSpanSections) &&
         ok(&ra.CoverHaunch, 1);
}

bool CheckRecordBounds(std::string& item, const OutputSettingsRecord* output) {
  // The list takes the output settings by pointer to name their field; it changes nothing.
  for (const RecordIntBound& b : RecordIntBounds(const_cast<OutputSettingsRecord*>(output))) {
    if (!b.Holds()) {
      item = b.Item;
      return false;
    }
    // The factors of the cases in use, once their count is known to be in range.
    if (b.Value == &LoadCase.CaseCount) {
      for (int c = 0; c < LoadCase.CaseCount; ++c) {
        if (!IsNonZero(LoadCase.Factor[c])) {
          item = kFactorItem;
          return false;
        }
      }
    }
  }
  // Covers come after every integer, so an integer failure is the one reported.
  if (!CoversInBounds()) {
    item = kCoverItem;
    return false;
  }
  return true;
}

bool CheckRecordBounds(const OutputSettingsRecord& output, std::string& item) {
  return CheckRecordBounds(item, &output);
}

std::string RecordBoundsText(const std::string& item) {
  std::string range;
  if (item == kCoverItem) {
    range = "（0～10000 mm）";
  } else {
    // A zeroed output record only makes the print-kind entry exist; the range comes from Lo and
    // Hi, not from any value.
    OutputSettingsRecord output{};
    for (const RecordIntBound& b : RecordIntBounds(&output)) {
      // Entries with an Accept filter are skipped, because a plain range would misstate the
      // allowed codes, so the arbitrary member code gets no range. The first entry with a matching
      // item is enough, as entries with the same item share their bounds.
      if (item != b.Item || b.Accept) continue;
      char text[64];
      std::snprintf(text, sizeof text, "（%d～%d）", b.Lo, b.Hi);
      range = text;
      break;
    }
  }
  return "「" + item + "」の値が範囲外です" + range + "。";
}

}  // namespace vek
