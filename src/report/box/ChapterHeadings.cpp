// Chapter heading and load-case header of the box report.
#include "report/box/ChapterHeadings.h"

#include <string>

#include "model/StringTable.h"

namespace vek {

namespace {

constexpr int kMargin = 8;
constexpr int kValueColumn = 23;             // the colon of "荷重ケース名称"
constexpr int kValueColumnWithCoef = 31;     // both colons under the coefficient line
// With chapters 1..19, the string ids run from 62400 to 62418.
constexpr int kChapterTitleBase = 62399;     // + chapter number 1..19

}  // namespace

void WriteChapterHeading(CRleafFile& f, int* /*state*/, int chapter) {
  // Chapter numbers outside 1..19 write nothing, so no id outside that range is looked up.
  if (chapter < 1 || chapter > 19) return;
  f.WriteTitle(1, 0, LoadStr(kChapterTitleBase + chapter));
  f.BlankLines(1);
}

void WriteLoadCaseHeader(CRleafFile& f, int* /*state*/, const char* coefCase,
                         const char* caseNumber, const char* caseName) {
  // A null caseNumber prints the bare label. A null caseName is written as an empty user text.
  f.WriteTitle(2, kMargin, std::string("荷重ケース番号") + (caseNumber ? caseNumber : ""));
  int column = kValueColumn;
  // With a coefficient line, the value column moves from 23 to 31 so that both colons line up.
  if (coefCase != nullptr) {
    column = kValueColumnWithCoef;
    f.WriteColumns(kMargin, "静止土圧係数ケース番号", column, std::string("：") + coefCase);
  }
  f.WriteColumns(kMargin, "荷重ケース名称", column,
                 "：" + CRleafFile::UserText(caseName ? caseName : ""));
  f.BlankLines(1);
}

void BeginLoadCaseGroup(CRleafFile& f, int* state, int chapter, const char* coefCase, const char* caseNumber,
                        const char* caseName) {
  // The heading is written between EndText and BeginText, which keeps it outside the case's text
  // block. The header then becomes the block's first lines.
  f.EndText();
  WriteChapterHeading(f, state, chapter);
  f.BeginText();
  WriteLoadCaseHeader(f, state, coefCase, caseNumber, caseName);
}

}  // namespace vek
