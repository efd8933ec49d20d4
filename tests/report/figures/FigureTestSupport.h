// Helpers of the report figure tests: a calculated box of one to three cells, a scratch
// output folder, the entities of a written figure, and the audit of figure files by ezdxf.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vek::test {

// Resets every input record and enters a box of the given cells: slabs 0.45 / 0.5, walls
// 0.45 / 0.5, cells 4.5, 3.5, 3.0 m, middle walls 0.35 and 0.3, haunches 0.2 (outer) and
// 0.15 (middle walls), cover 1.5 m (pavement 0.05, fill 1.45); dead load as the one case.
void EnterTestBox(int cells);
// EnterTestBox and a full calculation; false (with a test failure) when it does not run.
bool CalculateTestBox(int cells);

// A fresh empty folder for the figures of one test.
std::string ScratchFolder(const std::string& name);

// The entities of a figure file in the short form of the drawing tests; empty when the file
// does not exist.
std::vector<std::string> FigureEntities(const std::string& path);
// How many entities of each kind ("LINE", "TEXT", ...).
std::map<std::string, int> EntityCounts(const std::vector<std::string>& entities);
// The texts of the TEXT entities, in order.
std::vector<std::string> FigureTexts(const std::vector<std::string>& entities);
// 1 when a file exists at path.
bool FigureExists(const std::string& path);

// Audits each file with Debian's python3-ezdxf; returns "" when every file reads back with
// no error or fix, no coordinate outside +-100000 and every text decodes, else the report of
// the first failing file.  Sets skipped when ezdxf is not there.
std::string AuditFigures(const std::vector<std::string>& paths, bool& skipped);

}  // namespace vek::test
