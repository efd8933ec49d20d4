// Helpers of the drawing-file tests: save a writer's drawing to a scratch file and read its
// entities back in a short text form, one entity a line.
#pragma once

#include <string>
#include <vector>

#include "draw/DxfWriter.h"

namespace vek::test {

// A fresh path in the test's scratch folder (the file does not exist).
std::string ScratchPath(const std::string& name);

// Saves the writer's drawing and returns the whole file.
std::string SaveToText(CDxfWriter& writer);

// The ENTITIES section of a file, groups and all, as written.
std::string EntitiesSection(const std::string& file);

// The entities of a file in short form:
//   "LINE x1,y1 x2,y2"   "CIRCLE cx,cy r"   "ARC cx,cy r a1 a2"
//   "TEXT x,y a<angle> <text>"   "POLYLINE open|closed x,y x,y ..."
// Numbers as written in the file without a trailing ".0".
std::vector<std::string> Entities(const std::string& file);

// The groups written by hand as "code value" lines joined with CR LF, for comparing with
// the file: {"0", "LINE", "8", "0"} becomes "  0\r\nLINE\r\n  8\r\n0\r\n".
std::string Groups(const std::vector<std::string>& codesAndValues);

}  // namespace vek::test
