/*
 * Builds, for one report part, the ordered list of items the writing run walks, storing each item
 * in the document's section table through a ListBuilder. The builder holds the running item index,
 * chapter and page counters, and one queue routine per part (box chapters, a wing wall,
 * longitudinal report, input listing) calls Add in output order. BuildReportSections resets the
 * caller's info, picks the routine by kind, and only on success copies the item count and the page
 * counter into the table and the report state. g_capacity bounds every build until
 * SetReportSectionCapacity changes it.
 */
#include "report/ReportSections.h"

#include <algorithm>

#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "report/ReportDispatch.h"
#include "report/box/BoxDetailSections.h"
#include "report/box/BoxStressLists.h"

namespace vek {

namespace {

// The title string id is this base plus the box chapter, e.g. chapter 3 reads string 62402.
constexpr int kBoxChapterTitleBase = 62399;  // + chapter 1..19

// Shared by all builds; ListBuilder compares its index against this, not against the table size.
int g_capacity = kReportSectionMax;

// Queues items into the table: the item index, the chapter and page counters.
class ListBuilder {
 public:
  explicit ListBuilder(DocumentCore& doc) : doc_(doc) {}

  // Queues code with its arguments in the current chapter.  ownPage: the page counter
  // advances after the item; false: the item shares its page with the next one.
  void Add(int code, int arg1 = 0, int arg2 = 0, bool ownPage = true) {
    // Once the index reaches the capacity the item is dropped, the flag set and the page left as
    // is, so nothing is written past the capacity.
    if (index_ >= g_capacity) {
      overflow_ = true;
      return;
    }
    // The item takes the current chapter and page; the first Add of a build gets index 0 and page
    // 1.
    doc_.SetReportSection(index_++, chapter_, page_, code, arg1, arg2);
    // A false ownPage leaves the page unchanged, so the next item carries the same Page and the
    // run writes no break between them.
    if (ownPage) ++page_;
  }
  // Ends the current page (the item before shared its page and nothing follows on it).
  void EndPage() { ++page_; }
  void NextChapter() { ++chapter_; }
  void SetChapter(int chapter) { chapter_ = chapter; }
  int Chapter() const { return chapter_; }
  int Count() const { return index_; }
  int Page() const { return page_; }
  bool Overflow() const { return overflow_; }

 private:
  DocumentCore& doc_;
  int index_ = 0;
  // Starts at 0: the box report calls NextChapter before its first chapter, making it 1; the other
  // parts set fixed numbers.
  int chapter_ = 0;
  int page_ = 1;
  bool overflow_ = false;
};

// Clamped so the case loops stay inside 0..kLoadCaseMax whatever the input count holds.
int LoadCaseCount() { return std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax); }

// ---- Box chapters (1..19) ----

struct BoxListState {
  int earthCases;
  int loadCases;
  int cells;
  // Chapter 3 sets this, so chapter 4 does not queue items 50/51 a second time when both chapters
  // are written.
  bool slabItemsQueued = false;  // items 50/51 already in this list (chapter 3)
};

void QueueApproachSlabDeadLoad(ListBuilder& b, BoxListState& st, int arg1) {
  // Item 51 joins only when either side's SeatWeight is 1; the flag is set whenever item 50 was
  // queued.
  if (DesignCond.ApproachSlabOn != 1) return;
  b.Add(50, arg1);
  if (ApproachSlab[0].SeatWeight == 1 || ApproachSlab[1].SeatWeight == 1) b.Add(51, arg1);
  st.slabItemsQueued = true;
}

void QueueBoxChapter(ListBuilder& b, BoxListState& st, int chapter) {
  const int E = st.earthCases;
  const int N = st.loadCases;
  const int cells = st.cells;
  switch (chapter) {
    case 1:
      for (int code : {1, 2, 3, 4}) b.Add(code);
      break;
    case 2:
      b.Add(5);
      b.Add(6);
      break;
    case 3:
      // Chapters 3 and 4 queue the same codes, told apart by the first argument (0 or 1).
      for (int code : {40, 7, 8, 9}) b.Add(code, 0);
      QueueApproachSlabDeadLoad(b, st, 0);
      break;
    case 4:
      for (int code : {40, 7, 8}) b.Add(code, 1);
      // Item 31 gets its own page only under design standard 2; otherwise it shares with item 32.
      b.Add(31, 1, 0, GetDesignStandard() == 2);
      b.Add(32, 1);
      b.Add(33, 1);
      if (!st.slabItemsQueued) QueueApproachSlabDeadLoad(b, st, 1);
      break;
    case 5: {
      int sets = 0;
      for (int s = 0; s < kArbDeadLoadCaseCount; ++s) {
        if (!IsUnitLoadUsed(s + 2) || !HasArbDeadLoad(s)) continue;
        // Arg2 counts only the sets actually queued, so skipped sets leave no gap in the
        // numbering.
        b.Add(13, s, sets++);
        int n = 0;
        for (int m = 0; m < kMemberGroupCount; ++m) {
          if (ArbLoadCount[m][s] <= 0) continue;
          // Two member items per page.
          b.Add(14, s, PackArg(m, n), n % 2 == 1);
          ++n;
        }
        // Closes a page left open by an odd member: with three members the items run n = 0 shared,
        // 1 own page, 2 shared, then this EndPage.
        if (n % 2 == 1) b.EndPage();
      }
      break;
    }
    case 6: {
      int cases = 0;
      for (int c = 0; c < kLiveLoadCaseCount; ++c) {
        if (!IsUnitLoadUsed(c + 6) || !HasLiveLoad(c, 1)) continue;
        // l = 1: surcharge without wheel rows, the four load items fit on one page.
        const int l = HasLiveLoad(c, 0) == 0 ? 1 : 0;
        b.Add(35, c, cases++);
        b.Add(36, c, l, l == 0);
        b.Add(37, c, l, l == 0);
        b.Add(38, c, l, l == 0);
        b.Add(39, c, l);
        if (DesignCond.ApproachSlabOn != 0 &&
            (LiveLoad[c].WheelCount != 0 ||
             (ApproachSlab[0].LiveCase[c] == 1 && IsNonZero(LiveLoad[c].SurchargeH))))
          b.Add(52, c, l);
      }
      break;
    }
    case 7: {
      int n = 0;
      for (int w = 0; w < kInnerWaterCases; ++w)
        if (IsUnitLoadUsed(w + 13) && HasInnerWater(w)) b.Add(26, w, n++);
      break;
    }
    case 8:
      // Item 10 has its own page only with more than 15 load cases; otherwise it shares with 81,
      // and EndPage closes that page.
      b.Add(10, 0, 0, N > 15);
      b.Add(81);
      b.EndPage();
      for (int e = 0; e < E; ++e) {
        // Two case items per page, each earth case starting afresh: with N = 5, c = 1 and 3
        // advance the page, c = 4 is left open and the EndPage below closes it.
        for (int c = 0; c < N; ++c) b.Add(93, e, c, c % 2 == 1);
        if (N % 2 == 1) b.EndPage();
      }
      break;
    case 9:
      b.Add(82);
      b.Add(20, 0, 0, cells != 1);
      b.Add(21);
      break;
    case 10:
      for (int e = 0; e < E; ++e)
        for (int c = 0; c < N; ++c) {
          const int n = SlabReaction[e][c].ItemCount + 1;
          // Arg1 combines both cases as 30 * e + c, e.g. e = 1, c = 2 gives 32; the item count
          // goes in the high half of arg2.
          b.Add(11, 30 * e + c, 0, false);
          b.Add(12, 30 * e + c, PackArg(0, n));
        }
      break;
    case 11:
      for (int e = 0; e < E; ++e)
        for (int c = 0; c < N; ++c) {
          const int n = GroundReaction[e][c].ItemCount + 1;
          b.Add(53, 30 * e + c, 0, false);
          // Row ranges of the load table, one page each.
          b.Add(59, 30 * e + c, PackArg(0, std::min(21, n)));
          if (n > 21) b.Add(59, 30 * e + c, PackArg(21, std::min(67, n)));
          if (n > 67) b.Add(59, 30 * e + c, PackArg(67, std::min(113, n)));
        }
      break;
    case 12:
      for (int e = 0; e < E; ++e)
        for (int c = 0; c < N; ++c) b.Add(96, e, c);
      break;
    case 13:
      b.Add(15);
      b.Add(16, 0, 0, cells != 1);
      for (int code : {17, 18, 19}) b.Add(code);
      break;
    case 14: {
      const bool bendDiagonals = GetBendCheckType() == 1;
      if (cells == 1) {
        // One cell gives one bending table, with arguments 1 and 1.
        b.Add(70, 1, 1, !bendDiagonals);
      } else {
        // The walls' table follows the slabs' on the page where that ends, when its header and
        // first rows fit there (a slabs' table that goes on to a second page for a few
        // positions leaves it mostly empty otherwise).  The walls carry the silo pressure too:
        // their bending table is always reported.
        b.Add(70, 1, cells, false);
        b.Add(70, 2, cells, !bendDiagonals);
      }
      if (bendDiagonals) b.Add(29);
      if (DesignCond.MinRebarCheck > 0 || DesignCond.MaxRebarCheck > 0) b.Add(71);
      b.Add(30);
      if (ShearAxialAllowableItems()) {
        const int kind = GetShearCheckKind();
        // Where these three items break depends on the cell count and the shear check kind
        // together.
        b.Add(54, 0, 0, cells == 3 && kind == 3);
        const bool break56 =
            (cells == 1 && kind == 3) || (cells == 2 && kind != 1) || cells == 3;
        b.Add(55, 0, 0, break56);
        b.Add(56);
      }
      break;
    }
    case 15:
      b.Add(57, 0, 0, cells == 3 && GetShearCheckKind() == 3);
      b.Add(58);
      break;
    case 16:
      if (optD.AnchorMethod == 2) {
        b.Add(91);
        b.Add(92);
      } else {
        // Item 22 has its own page only with more than one cell and AnchorMethod other than 1.
        b.Add(22, 0, 0, !(cells == 1 || optD.AnchorMethod == 1));
        for (int code : {23, 90, 24, 25}) b.Add(code);
      }
      break;
    case 17:
      for (int e = 0; e < E; ++e)
        for (int c = 0; c < N; ++c) b.Add(34, c, e);
      break;
    case 18: {
      int n = 0;
      for (int s = 0; s < kApproachSlabSides; ++s) {
        // Only sides that are present and designed are queued; n numbers them without gaps.
        if (ApproachSlab[s].Present != 1 || ApproachSlab[s].DesignSlab != 1) continue;
        b.Add(94, s, n);
        b.Add(95, s, n);
        ++n;
      }
      break;
    }
    case 19:
      if (DesignCond.UpliftCheck > 0) b.Add(97);
      break;
    default:
      break;
  }
}

void QueueBox(DocumentCore& doc, ListBuilder& b, int kind, int selectionType,
              ReportListInfo& info) {
  const OutputSettingsRecord& out = doc.OutputSettings;
  BoxListState st{ReportEarthCaseCount(), LoadCaseCount(), GetCellCount()};
  bool sectionCheck = false;
  for (int ch = 1; ch <= kReportChapters; ++ch) {
    const ReportChapterFlags& f = out.Chapters[ch - 1];
    bool write = false;
    // Kind 0 writes every available chapter; for kind 1 a selection type other than run or print
    // writes none.
    if (kind == ReportKindBoxAll) {
      write = f.Available != 0;
    } else if (selectionType == kSelectionRun) {
      write = (out.BoxPart == 1 && f.Available) || (out.BoxPart == 2 && f.Available && f.Selected);
    } else if (selectionType == kSelectionPrint) {
      write = out.PrintKind == 1 && f.Available && f.Selected;
    }
    // A shear check that holds only with stirrups brings the stirrup chapter along.
    if (ch == ChapterStirrup + 1 && sectionCheck && f.Available && StirrupChapterNeeded()) write = true;
    if (ch == ChapterSectionCheck + 1) sectionCheck = write;
    if (!write) continue;
    b.NextChapter();
    // Running numbers close up over skipped chapters: writing chapters 1, 3 and 8 gives running 1,
    // 2, 3 and BoxChapterOf[2] = 3.
    info.BoxChapterOf[b.Chapter()] = ch;
    QueueBoxChapter(b, st, ch);
  }
}

// ---- Wing walls ----

void QueueWing(ListBuilder& b, int w) {
  const WingCondRecord& cond = WingCond[w];
  b.SetChapter(1);
  // Standard 2 numbers the wing's chapters 1 to 6, the other standard 1 to 5; anchorage and
  // side-wall items follow in the last chapter.
  if (GetDesignStandard(1) == 2) {
    const int positions = cond.ArbPosCount + 2;
    b.Add(8);
    b.SetChapter(2);
    b.Add(9);
    b.SetChapter(3);
    b.Add(10);
    int n = 0;
    for (int L = 0; L < positions; ++L) {
      if (L == 0 && cond.OutputRoot != 1) continue;
      if (L == 1 && !(cond.OutputHaunchEnd == 1 && IsNonZero(DimWing[w].Dim[WingHaunch])))
        continue;
      // Arg2 counts only the positions queued, since the root and haunch positions may be skipped.
      b.Add(11, L, n++);
    }
    if (cond.LiveLoadOn != 0) {
      b.Add(12);
      b.Add(13);
    }
    if (HasWingWindLoad(w) == 1) b.Add(14);
    b.SetChapter(4);
    b.Add(15);
    b.SetChapter(5);
    b.Add(16);
    if (cond.OtherLoad != 0) b.Add(19);
    if (cond.CornerCheck != 0) b.Add(17);
    b.SetChapter(6);
  } else {
    const int positions = cond.ArbPosCount + 1;
    b.Add(1);
    b.SetChapter(2);
    int n = 0;
    for (int L = 0; L < positions; ++L) {
      if (L == 0 && cond.OutputRoot == 0) continue;
      // One page per position.
      const bool last = L == positions - 1;
      b.Add(2, L, n, false);
      b.Add(3, L, n, false);
      // Items 2 to 4 of a position share one page; at the last position item 4 shares too and item
      // 5 ends the page.
      b.Add(4, L, n, !last);
      if (last) b.Add(5, L, n);
      ++n;
    }
    b.SetChapter(3);
    b.Add(6);
    b.SetChapter(4);
    b.Add(7);
    b.SetChapter(5);
  }
  bool anchorage = false;
  if (cond.AnchorCalc == 1) {
    b.Add(18);
    anchorage = true;
  }
  // The culvert side-wall reinforcement is calculated under the NEXCO standard only; a tick
  // kept from an earlier NEXCO choice would print bars never checked.
  if (HasWingSideWallCheck(w)) {
    // The side-wall items move to a chapter of their own only when the anchorage item took the
    // current one.
    if (anchorage) b.SetChapter(b.Chapter() + 1);
    b.Add(20);
  }
}

// ---- Longitudinal report and input listing ----

void QueueLongitudinal(ListBuilder& b) {
  b.SetChapter(1);
  b.Add(1);
  // The foundation (springs or piles) is always there, so its block is always queued; the
  // cover profile and the arbitrary loads inside it are written when they exist.
  b.Add(2);
  // Clamped so a negative or too large block count cannot leave the block range.
  const int blocks = std::clamp(LongData.BlockCount, 0, kLongBlockMax);
  b.SetChapter(2);
  for (int k = 0; k < blocks; ++k) b.Add(3, k, 0);
  b.SetChapter(3);
  for (int k = 0; k < blocks; ++k) b.Add(4, k, 0);
}

void QueueInputList(ListBuilder& b) {
  // Chapter of input item k, e.g. k = 6 goes into chapter 3.
  static constexpr int kChapters[11] = {1, 2, 2, 2, 2, 3, 3, 4, 4, 5, 6};
  int wheels = 0;
  for (const LiveLoadRecord& l : LiveLoad) wheels += std::clamp(l.WheelCount, 0, kWheelRowMax);
  // Rows are clamped per record before summing; more than 30 in all switches items 4 and 5 to the
  // wide form and gives item 4 its own page.
  const int wide = wheels > 30 ? 1 : 0;
  const bool ownPage8 =
      GetBendCheckType() == 2 && cndC.swShearPos[3] != 0 && GetCellCount() == 3;
  for (int k = 1; k <= 11; ++k) {
    b.SetChapter(kChapters[k - 1]);
    if (k == 4) b.Add(4, wide, 0, wheels > 30);
    else if (k == 5) b.Add(5, wide, 0);
    else if (k == 8) b.Add(8, 0, 0, ownPage8);
    else b.Add(k);
  }
}

}  // namespace

int ReportEarthCaseCount() {
  return (GetDesignStandard() == 2 && DesignCond.SiloPressureOn == 0) ? 2 : 1;
}

int BuildReportSections(DocumentCore& doc, int kind, int selectionType, ReportListInfo* info) {
  ReportListInfo local;
  // With a null info a local one absorbs the results; resetting it clears chapter numbers of an
  // earlier build.
  ReportListInfo& inf = info ? *info : local;
  inf = ReportListInfo{};
  ListBuilder b(doc);
  if (kind == ReportKindBoxAll || kind == ReportKindBox) {
    QueueBox(doc, b, kind, selectionType, inf);
  } else if (kind >= ReportKindWing0 && kind < ReportKindWing0 + kWingCount) {
    // The run sets ReportState.Wing before building; only the print preparation derives it here.
    if (selectionType == kSelectionPrint)
      ReportState.Wing = doc.OutputSettings.PrintKind - ReportKindWing0;
    const int w = ReportState.Wing;
    // A wing index outside 0..kWingCount-1 queues nothing, so the build returns 0.
    if (w >= 0 && w < kWingCount) QueueWing(b, w);
  } else if (kind == ReportKindLongitudinal) {
    QueueLongitudinal(b);
  } else if (kind == ReportKindInputList) {
    QueueInputList(b);
  }
  // On overflow the counts are left as they were, so the part is not written from a cut-short
  // list.
  if (b.Overflow()) {
    inf.Overflow = true;
    return 0;
  }
  if (b.Count() == 0) return 0;
  doc.ReportSectionTable.Count = b.Count();
  ReportState.SectionCount = b.Count();
  // NextPage is the counter after the last item, one past the last page group when that item had
  // its own page.
  ReportState.NextPage = b.Page();
  return 1;
}

void SetReportSectionCapacity(int n) {
  g_capacity = (n >= 1 && n <= kReportSectionMax) ? n : kReportSectionMax;
}

std::string BoxChapterTitle(int chapter) {
  if (chapter < 1 || chapter > kReportChapters) return {};
  return LoadStr(kBoxChapterTitleBase + chapter);
}

}  // namespace vek
