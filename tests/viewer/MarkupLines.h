// Markup lines the layout tests build their documents from: a text line in the body font and
// a numbered heading.
#pragma once

#include <string>

namespace vek::view::markup_lines {

inline const std::string kBodyStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

// A text line at `margin` character positions.
inline std::string TextLine(int margin, const std::string& text) {
  return "@Font;" + kBodyStyle + "LeftMargin=" + std::to_string(margin) + ";UnderLine=0;Text=" + text + "\r\n";
}

// A heading of section level `level`.
inline std::string Title(int level, const std::string& text) {
  return "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Section=" +
         std::to_string(level) + ";Text=" + text + ";\r\n";
}

}  // namespace vek::view::markup_lines
