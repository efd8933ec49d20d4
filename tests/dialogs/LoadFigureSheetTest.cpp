// The longitudinal kinds of the load figure window paint their figure from the window's own
// copy of the data: the edited load in red and the others blue, the cover light grey.
#include "dialogs/box/LoadFigureSheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "DialogTestSupport.h"

namespace vek::test {
namespace {

class LoadFigureSheetTest : public BoxDialogTest {};

int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
  return n;
}

TEST_F(LoadFigureSheetTest, LongitudinalKindsPaintTheirCopyOfTheData) {
  EnterSampleBox();
  LongDataRecord data{};
  data.BlockCount = 1;
  data.BlockLength[0] = 10.0;
  data.ArbLoadCount = 2;
  data.ArbLa[0] = 1.0;
  data.ArbLb[0] = 3.0;
  data.ArbWa[0] = 10.0;
  data.ArbWb[0] = 20.0;
  data.ArbLa[1] = 7.0;
  data.ArbWa[1] = 15.0;
  data.CoverPointCount = 2;
  data.CoverY[0] = 1.0;
  data.CoverX[1] = 10.0;
  data.CoverY[1] = 2.0;
  struct Case {
    int kind;
    int highlight;
    QRgb present, absent;
  } cases[] = {{2, 1, qRgb(255, 0, 0), qRgb(192, 192, 192)},
               {2, -1, qRgb(0, 0, 255), qRgb(255, 0, 0)},
               {3, 0, qRgb(192, 192, 192), qRgb(255, 0, 0)}};
  for (const Case& c : cases) {
    CLoadFigureSheet sheet(c.kind, 0, 0, nullptr);
    EXPECT_EQ(sheet.Kind(), c.kind);
    sheet.m_longData = data;
    sheet.m_highlight = c.highlight;
    sheet.ShowWindow(true);
    sheet.Refresh();
    const QImage image = sheet.Widget()->grab().toImage();
    EXPECT_GT(CountPixels(image, c.present), 0) << c.kind << " " << c.highlight;
    EXPECT_EQ(CountPixels(image, c.absent), 0) << c.kind << " " << c.highlight;
    // The window draws from its copy: two blocks in it leave the figure empty.
    sheet.m_longData.BlockCount = 2;
    const QImage empty = sheet.Widget()->grab().toImage();
    EXPECT_EQ(CountPixels(empty, c.present), 0) << "two blocks draw nothing";
  }
}

}  // namespace
}  // namespace vek::test
