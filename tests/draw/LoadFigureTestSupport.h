// Shared pieces of the load-figure tests: the fixture, the figure canvas at 96 pixels per inch (0.4 mm is
// 1 pixel, 1.5 mm 5, 2 mm 7) and the box figure the load-action diagram sets up in a rect.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "calc/box/CalcPreparation.h"
#include "calc/loads/LiveLoadReactionResults.h"

#include "draw/BoxFigure.h"
#include "draw/BoxSection.h"
#include "draw/FigureFontsDC.h"
#include "draw/SectionForceFigure.h"
#include "model/ForceTable.h"
#include "model/ModelQueries.h"
#include "model/ResetInput.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {

struct Canvas {
  Canvas() {
    RecordingDC dc;
    CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  }
  CFigureFonts fonts;
  CFigureCanvas canvas{fonts};
};

// The figure the load-action diagram paints in rect (no approach slabs); t the frame's
// smaller margin, which the load scale fills to 0.8.
inline CBoxFigure LoadActionFrame(const Rect& rect, double& t) {
  const int cells = GetCellCount();
  double d[kDimCount];
  ExistingCellDims(DimBox, cells, d);
  Rect frame;
  double scale = 0;
  FitBoxFrame(rect, d, nullptr, frame, scale);
  CBoxFigure f;
  f.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, scale, d);
  t = std::min(frame.top - rect.top, frame.left - rect.left);
  return f;
}

// The fixture of the load-action tests: input, calculation tables, live-load tables and the
// imported loads cleared before and after each test, the run's frame file removed.
class LoadFigureTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    RemoveFolder(JoinPath(WorkFolder(), "frame.in"));
  }
  static void Reset() {
    ResetAllInput(2);
    ClearCalcData(0);
    ClearLiveLoadReactionResults();
    std::memset(&SkewLoad, 0, sizeof SkewLoad);
  }
  static CBoxFigure Figure(const Rect& rect, double& t) { return LoadActionFrame(rect, t); }
  Canvas c;
};

}  // namespace vek::test
