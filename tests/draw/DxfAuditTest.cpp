// Drawing files open cleanly in a widely used DXF reader: every kind of entity the writer
// produces is read back with python3-ezdxf, audited, and its texts decoded from CP932.
// Skipped where python3-ezdxf is not installed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "DxfTestSupport.h"
#include "draw/DxfWriter.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"

using namespace vek;
using namespace vek::test;

namespace {

// Output (stdout and stderr) of a shell command, and its exit status.
int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  return ::pclose(pipe);
}

// A Python interpreter that has ezdxf, or "" when there is none.
std::string PythonWithEzdxf() {
  for (const char* candidate : {"/usr/bin/python3", "python3"}) {
    std::string output;
    if (RunCommand(std::string(candidate) + " -c \"import ezdxf\"", output) == 0) return candidate;
  }
  return std::string();
}

// Reads the file with ezdxf, audits it and prints one fact a line.
const char* const kAuditScript =
    "import sys, ezdxf\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "auditor = doc.audit()\n"
    "print(\"errors\", len(auditor.errors))\n"
    "print(\"fixes\", len(auditor.fixes))\n"
    "for e in auditor.errors: print(\"error-detail\", e.code, e.message)\n"
    "for e in auditor.fixes: print(\"fix-detail\", e.code, e.message)\n"
    "counts = {}\n"
    "for e in doc.modelspace():\n"
    "    counts[e.dxftype()] = counts.get(e.dxftype(), 0) + 1\n"
    "for k in sorted(counts): print(\"count-\" + k, counts[k])\n"
    "for e in doc.modelspace().query(\"TEXT\"): print(\"text\", e.dxf.text.encode(\"utf-8\").hex())\n"
    "for e in doc.modelspace().query(\"TEXT\"):\n"
    "    p = e.dxf.align_point if e.dxf.hasattr(\"align_point\") else e.dxf.insert\n"
    "    print(\"align-\" + e.dxf.text.encode(\"utf-8\").hex(), e.dxf.halign, \"%g,%g\" % (p.x, p.y))\n"
    "for e in doc.modelspace(): print(\"linetype-\" + e.dxftype(), e.dxf.linetype)\n"
    "print(\"encoding\", doc.encoding)\n"
    "print(\"extmax\", \",\".join(str(int(v)) for v in doc.header[\"$EXTMAX\"][:2]))\n";

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex.push_back(digits[c >> 4]);
    hex.push_back(digits[c & 15]);
  }
  return hex;
}

}  // namespace

TEST(DxfAudit, EveryEntityKindReadsBackWithoutErrors) {
  const std::string python = PythonWithEzdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";

  CDxfWriter writer;
  writer.Create();
  writer.SetExtents(0, 0, 1500, 1100);
  writer.Line(0, 0, 1500, 1100);
  const DxfPoint outline[4] = {{100, 100}, {100, 600}, {900, 600}, {900, 100}};
  writer.Polyline(outline, 4, 1);
  writer.Polyline(outline, 3, 0);
  writer.RectangleRc(200, 500, 800, 200);
  writer.Circle(750, 550, 10);
  writer.Arc(750, 550, 40, 30, 300);
  writer.GroundMark(50, 600, 80, 20);
  writer.WaterMark(400, 300, 50, 50);
  const unsigned char oldType = writer.SetLineType(7);
  writer.Line(500, 100, 500, 600);
  writer.SetLineType(10);
  writer.Line(0, 700, 400, 700);
  writer.SetLineType(16);
  writer.Line(0, 750, 400, 750);
  writer.SetLineType(oldType);
  writer.SetColor(1);
  writer.Text(700, 900, "盛土厚 ｶﾞﾗ 1,250", 0x12, 0);
  writer.Text(1200, 500, "左側壁", 0x00, 1);
  writer.Dimension(0x1010, 60, "800", 100, 100, 900, 100, 0, 0);
  writer.Dimension(0x2010, 60, "500", 100, 100, 100, 600, 0, 0);
  DxfPoint chain[4] = {{100, 600}, {120, 600}, {140, 600}, {900, 600}};
  std::string texts[3] = {"20", "20", "760"};
  writer.DimensionChain(0x0010, 60, texts, chain, 4);

  const std::string path = ScratchPath("audit.dxf");
  ASSERT_TRUE(writer.Save(path));
  std::string output;
  const int status = RunCommand(python + " -c '" + kAuditScript + "' " + path, output);
  ASSERT_EQ(status, 0) << output;

  std::map<std::string, std::string> facts;
  std::multimap<std::string, std::string> all;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    facts[line.substr(0, space)] = line.substr(space + 1);
    all.emplace(line.substr(0, space), line.substr(space + 1));
  }
  EXPECT_EQ(facts["errors"], "0") << output;
  EXPECT_EQ(facts["fixes"], "0") << output;
  EXPECT_EQ(facts["encoding"], "cp932");
  EXPECT_EQ(facts["extmax"], "1500,1100");
  EXPECT_NE(facts["count-LINE"], "");
  EXPECT_EQ(facts["count-POLYLINE"], "4");  // two polylines, the rectangle, the water mark
  EXPECT_EQ(facts["count-ARC"], "1");
  EXPECT_EQ(facts["count-CIRCLE"], "2");    // the circle and the dot at the chain's second span
  EXPECT_EQ(facts["count-TEXT"], "7");

  // The Japanese texts come back as written (CP932 decoded through $DWGCODEPAGE).
  auto [textsBegin, textsEnd] = all.equal_range("text");
  std::string readTexts;
  for (auto it = textsBegin; it != textsEnd; ++it) readTexts += it->second + "\n";
  EXPECT_NE(readTexts.find(Hex(reinterpret_cast<const char*>(u8"盛土厚 ｶﾞﾗ 1,250")) + "\n"), std::string::npos)
      << readTexts;
  EXPECT_NE(readTexts.find(Hex(reinterpret_cast<const char*>(u8"左側壁")) + "\n"), std::string::npos);
  // The reader sees the centred text centred on its anchor (turned: three cells along y from
  // 463, base line at x 1212) and the left-aligned one from its insertion point.
  EXPECT_EQ(facts["align-" + Hex(reinterpret_cast<const char*>(u8"左側壁"))], "1 1212,500.5") << output;
  EXPECT_EQ(facts["align-" + Hex(reinterpret_cast<const char*>(u8"盛土厚 ｶﾞﾗ 1,250"))], "0 705,908") << output;

  // Each line type number reaches its LTYPE entry.
  std::string types;
  auto [typesBegin, typesEnd] = all.equal_range("linetype-LINE");
  for (auto it = typesBegin; it != typesEnd; ++it) types += it->second + " ";
  for (const char* name : {"AXIS", "DASHED", "AUXILIARY", "CONTINUOUS"})
    EXPECT_NE(types.find(name), std::string::npos) << name;
  RemoveFile(path);
}
