// The chapter heading and the load-case header of the box report chapters.
//
// Both follow the section-routine convention: the open report writer first, the dispatcher's
// state pointer (handed on, never read) next.
#pragma once

#include "report/RleafFile.h"

namespace vek {

// The level-1 heading of chapter 1..19 (string-table text 62399 + chapter) and one blank line;
// nothing for any other chapter number.
void WriteChapterHeading(CRleafFile& f, int* state, int chapter);

// The block that opens one load case, at left margin 8:
//   level-2 heading "荷重ケース番号" + caseNumber;
//   when coefCase is not null: "静止土圧係数ケース番号" and "：" + coefCase at column 31;
//   "荷重ケース名称" and "：" + caseName at column 23, or 31 under the coefficient line;
//   one blank line.
// caseName is the user's name of the case: it is written through CRleafFile::UserText.
// caseNumber and coefCase are program texts (FullWidthNumeral).
void WriteLoadCaseHeader(CRleafFile& f, int* state, const char* coefCase, const char* caseNumber,
                         const char* caseName);

// A load case that is a group of its own (CRleafFile::BeginGroup): closes a text block still
// open, writes the heading of chapter 1..19 first where chapter is one (outside the group, as
// WriteChapterHeading), then opens a text block with the load-case header of
// WriteLoadCaseHeader as its first lines.  The viewer keeps the case on one page where it fits
// and sets "荷重ケース番号N（続き）" at the top of a page it goes on to.  The caller closes the
// group with EndText.
void BeginLoadCaseGroup(CRleafFile& f, int* state, int chapter, const char* coefCase, const char* caseNumber,
                        const char* caseName);

}  // namespace vek
