// The box section of the box figure tests: scale 0.25 (units per mm), so m metres are
// trunc(m x 250) units.  Top slab 0.5 -> 125, inner height 2.0, bottom slab 0.625 -> 156,
// walls 0.5 -> 125, outer haunches top 0.25 / 0.375 -> 62 / 93, bottom 0.125 / 0.25 ->
// 31 / 62, middle-wall haunches top 0.25 / 0.125 -> 62 / 31, bottom 0.125 / 0.25 -> 31 / 62.
#pragma once

#include <string>
#include <vector>

#include "platform/core/RecordingDC.h"

namespace vek::test {

constexpr double kBoxScale = 0.25;

// The 18 dimensions with cell widths w1 .. w3 and middle walls m1, m2 (metres).
inline std::vector<double> BoxDims(double w1, double w2, double w3, double m1, double m2) {
  std::vector<double> d(18, 0.0);
  d[0] = 0.5, d[1] = 2.0, d[2] = 0.625;
  d[3] = w1, d[4] = w2, d[5] = w3;
  d[6] = 0.5, d[7] = 0.5, d[8] = m1, d[9] = m2;
  d[10] = 0.25, d[11] = 0.375, d[12] = 0.125, d[13] = 0.25;
  d[14] = 0.25, d[15] = 0.125, d[16] = 0.125, d[17] = 0.25;
  return d;
}

// The texts a painter wrote (each TextOut's text), in order.
inline std::vector<std::string> DrawnTexts(const RecordingDC& dc) {
  std::vector<std::string> texts;
  for (const std::string& e : dc.Entries()) {
    if (e.rfind("TextOut(", 0) != 0) continue;
    const size_t second = e.find(',', e.find(',') + 1);
    texts.push_back(e.substr(second + 1, e.size() - second - 2));
  }
  return texts;
}

}  // namespace vek::test
