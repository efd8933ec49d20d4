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

}  // namespace vek
