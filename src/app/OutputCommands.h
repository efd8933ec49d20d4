// The report output commands of the file menu ("R-Leaf出力"): 32850 "入力・結果" (the output
// dialog, then the calculation report) and 32827 "一覧表" (the summary table).  The frame
// refuses both while the project has no path; their enabling rules are in CommandTable.
#pragma once

namespace vek {

// Installs the handlers of both commands and the report's chapter routines.
void InstallOutputCommands();

}  // namespace vek
