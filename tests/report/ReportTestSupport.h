// A report writer on a file in a fresh temporary folder, and the lines it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TestFolder.h"
#include "platform/core/Files.h"
#include "report/RleafFile.h"

namespace vek::test {

// The report styles of an output run: headings in ＭＳ ゴシック, everything else in ＭＳ 明朝,
// 10 pt with external leading 6.
inline CFontStyle ReportTitleStyle() { return CFontStyle("ＭＳ ゴシック", 10.0, 1.0, 6); }
inline CFontStyle ReportTextStyle() { return CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6); }

// The attributes of ReportTextStyle at margin m, as the markup writes them.
inline std::string TextAttributes(int margin) {
  return "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=" +
         std::to_string(margin) + ";";
}

class ReportFile {
 public:
  ReportFile() {
    writer.SetOutputFolder(folder.path());
    writer.SetStyles(ReportTitleStyle(), ReportTextStyle(), ReportTextStyle(), ReportTextStyle());
    path = writer.OpenOutput("test.out");
  }

  // Closes the file and returns its bytes.
  std::string Bytes() {
    if (writer.IsOpen()) {
      EXPECT_TRUE(writer.CloseOutput());
    }
    std::string bytes;
    EXPECT_TRUE(ReadFile(path, bytes));
    return bytes;
  }

  // Closes the file and returns its lines; every line must end with CR LF.
  std::vector<std::string> Lines() {
    const std::string bytes = Bytes();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "last line has no CR LF";
        break;
      }
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    for (const std::string& line : lines)
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line break";
    return lines;
  }

  TestFolder folder;
  CRleafFile writer;
  std::string path;
};

}  // namespace vek::test
