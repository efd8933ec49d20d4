/*
 * Gives the drawing-file tests a scratch folder of this process's own and turns a writer's saved
 * file back into text that is easy to check. SaveToText saves through ScratchPath, EntitiesSection
 * cuts out the ENTITIES section, and Entities parses its code/value pairs into one short line per
 * entity. Groups builds the expected CR LF text from hand-written pairs.
 */
#include "DxfTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <utility>

#include "platform/core/Files.h"

namespace vek::test {

namespace {

// Declared early because ScratchFolder registers it with atexit before its definition.
void RemoveScratchFolder();

// A folder of this process's own, so that what a test finds beside its files (a safe
// writer's temporary file left behind, say) is never another test program's, running at the
// same time in the shared temporary folder.
const std::string& ScratchFolder() {
  // Never destroyed, so the removal at exit still finds the name.
  static const std::string* const folder = [] {
    auto* f = new std::string(JoinPath(testing::TempDir(), "vek_draw_" + std::to_string(::getpid())));
    // Clears anything left by an earlier process that had the same pid.
    RemoveFolder(*f);
    MakeFolder(*f);
    std::atexit(RemoveScratchFolder);
    return f;
  }();
  return *folder;
}

// ScratchFolder only returns the existing name here, since its static pointer is never freed.
void RemoveScratchFolder() { RemoveFolder(ScratchFolder()); }

}  // namespace

std::string ScratchPath(const std::string& name) {
  // The counter prefix keeps repeated names apart within one run: the first "drawing.dxf" becomes
  // "1_drawing.dxf".
  static int counter = 0;
  std::string path = JoinPath(ScratchFolder(), std::to_string(++counter) + "_" + name);
  RemoveFile(path);
  return path;
}

std::string SaveToText(CDxfWriter& writer) {
  std::string path = ScratchPath("drawing.dxf");
  EXPECT_TRUE(writer.Save(path));
  std::string bytes;
  EXPECT_TRUE(ReadFile(path, bytes));
  RemoveFile(path);
  return bytes;
}

std::string EntitiesSection(const std::string& file) {
  const std::string begin = "  2\r\nENTITIES\r\n";
  const std::string end = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  // Takes the first ENTITIES header and the last terminator; if either is missing or they are out
  // of order, the result is empty.
  std::size_t b = file.find(begin);
  std::size_t e = file.rfind(end);
  if (b == std::string::npos || e == std::string::npos || e < b) return std::string();
  b += begin.size();
  return file.substr(b, e - b);
}

namespace {

std::vector<std::pair<int, std::string>> ParseGroups(const std::string& text) {
  std::vector<std::pair<int, std::string>> groups;
  std::size_t pos = 0;
  // Reads one CR LF terminated line. A trailing unterminated line, or a code with no value after
  // it, is dropped.
  auto next = [&](std::string& line) {
    std::size_t eol = text.find("\r\n", pos);
    if (eol == std::string::npos) return false;
    line = text.substr(pos, eol - pos);
    pos = eol + 2;
    return true;
  };
  std::string code, value;
  while (next(code) && next(value)) groups.emplace_back(std::stoi(code), value);
  return groups;
}

// "10.0" becomes "10" and "0.0" becomes "0", but ".0" and "12.50" stay as they are.
std::string Short(const std::string& number) {
  if (number.size() > 2 && number.compare(number.size() - 2, 2, ".0") == 0)
    return number.substr(0, number.size() - 2);
  return number;
}

}  // namespace

std::vector<std::string> Entities(const std::string& file) {
  auto groups = ParseGroups(EntitiesSection(file));
  std::vector<std::string> out;
  std::size_t i = 0;
  // Searches only this entity's groups, stopping at the next code 0, and gives "?" when the code
  // is absent.
  auto value = [&](std::size_t from, int code) -> std::string {
    for (std::size_t k = from + 1; k < groups.size() && groups[k].first != 0; ++k)
      if (groups[k].first == code) return Short(groups[k].second);
    return "?";
  };
  while (i < groups.size()) {
    const std::string kind = groups[i].second;
    if (kind == "LINE") {
      out.push_back("LINE " + value(i, 10) + "," + value(i, 20) + " " + value(i, 11) + "," + value(i, 21));
    } else if (kind == "CIRCLE") {
      out.push_back("CIRCLE " + value(i, 10) + "," + value(i, 20) + " " + value(i, 40));
    } else if (kind == "ARC") {
      out.push_back("ARC " + value(i, 10) + "," + value(i, 20) + " " + value(i, 40) + " " + value(i, 50) +
                    " " + value(i, 51));
    } else if (kind == "TEXT") {
      out.push_back("TEXT " + value(i, 10) + "," + value(i, 20) + " a" + value(i, 50) + " " + value(i, 1));
    } else if (kind == "POLYLINE") {
      // Collects each VERTEX up to SEQEND; the ++i below then steps past SEQEND.
      std::string line = "POLYLINE " + std::string(value(i, 70) == "1" ? "closed" : "open");
      ++i;
      while (i < groups.size() && groups[i].second != "SEQEND") {
        if (groups[i].first == 0 && groups[i].second == "VERTEX") line += " " + value(i, 10) + "," + value(i, 20);
        ++i;
      }
      out.push_back(line);
    }
    ++i;
    while (i < groups.size() && groups[i].first != 0) ++i;
  }
  return out;
}

std::string Groups(const std::vector<std::string>& codesAndValues) {
  std::string out;
  // A trailing code without a value is ignored.
  for (std::size_t i = 0; i + 1 < codesAndValues.size(); i += 2) {
    char code[8];
    // Right-aligns the code in three columns: 0 becomes "  0" and 10 becomes " 10".
    std::snprintf(code, sizeof code, "%3d", std::stoi(codesAndValues[i]));
    out += code;
    out += "\r\n";
    out += codesAndValues[i + 1];
    out += "\r\n";
  }
  return out;
}

}  // namespace vek::test
