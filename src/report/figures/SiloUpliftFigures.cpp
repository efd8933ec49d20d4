#include "report/figures/SiloUpliftFigures.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

constexpr int kUpliftLeftMargin = 310;

DxfPoint Mid(DxfPoint a, DxfPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

void Dim(CDxfWriter& w, int flags, int offset, const std::string& text, DxfPoint a, DxfPoint b) {
  w.Dimension(flags, offset, text, a.x, a.y, b.x, b.y, 0, 0);
}

}  // namespace

void DrawSiloDimensions(CDxfWriter& w, const CBoxFigureDxf& f, const double silo[8], double water) {
  const DxfPoint TL = f.GetOutlinePoint(0), BL = f.GetOutlinePoint(1), BR = f.GetOutlinePoint(2),
                 TR = f.GetOutlinePoint(3);
  DxfPoint T[6];
  for (int i = 0; i < 6; ++i) T[i] = f.GetTrenchPoint(i);
  const DxfPoint W = f.GetWaterLevelEnd();
  const int wy = W.y;
  (void)water;
  Dim(w, 0x1010, 150, MmText(silo[0]), BL, T[2]);
  Dim(w, 0x0010, 150, MmText(silo[1]), T[1], TL);
  Dim(w, 0x2010, 100, MmText(silo[2]), T[2], T[0]);
  // A slope's ratio centred on its slope, or, where the slope line runs through it, beside
  // it outside the trench (the side away from the box), else inside, at the slope's middle or
  // moved along the slope by a tenth or a fifth of its length (the water line and its mark
  // may stand at the middle).
  auto slopeText = [&](DxfPoint at, DxfPoint a, DxfPoint b, const std::string& text, int outside, int inside) {
    CDxfWriter::TextSpot spots[11] = {{at.x, at.y, 0, 0}};
    int n = 1;
    for (int side : {outside, inside})
      for (int tenths : {0, 1, -1, 2, -2}) {
        const int x = at.x + (b.x - a.x) * tenths / 10, y = at.y + (b.y - a.y) * tenths / 10;
        spots[n++] = {x, y, side, 0};
      }
    w.TextAtClearSpot(spots, n, text);
  };
  const DxfPoint left = Mid(T[1], T[2]);
  slopeText(left, T[1], T[2], FormatValue("1:%.3f", silo[6]), 0x04, 0x08);
  Dim(w, 0x1010, 150, MmText(silo[3]), BR, T[3]);
  Dim(w, 0x0010, 150, MmText(silo[4]), TR, T[4]);
  const bool waterBelowTrench = wy != 0 && wy < T[5].y;
  Dim(w, 0x4010, waterBelowTrench ? 200 : 100, MmText(silo[5]), T[5], T[3]);
  DxfPoint right = Mid(T[3], T[4]);
  if (wy > 0) {
    if (right.y - wy >= 0 && right.y - wy <= 30)
      right.y += 30;
    else if (wy - right.y > 0 && wy - right.y <= 30)
      right.y -= 30;
  }
  if (wy > 0) Dim(w, 0x4010, wy < T[5].y ? 100 : 200, MmText(water), W, T[3]);
  slopeText(right, T[3], T[4], FormatValue("1:%.3f", silo[7]), 0x08, 0x04);
}

bool WriteSiloShapeDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                       const double silo[8], double water) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims) || silo == nullptr) return false;
  const int cells = GetCellCount();
  FigureFrame frame;
  if (!FitBoxFrame(3, dims, cells, 0, 0, 0, silo, water, frame)) return false;
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  CBoxFigureDxf figure;
  figure.SetUpSilo(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, silo, water,
                   kFigureAreaHeight);
  figure.Draw(writer, 0x40);
  DrawSiloDimensions(writer, figure, silo, water);
  return writer.Save(path);
}

void DrawUpliftDimensions(CDxfWriter& w, const CBoxFigureDxf& f) {
  const DxfPoint TL = f.GetOutlinePoint(0), BL = f.GetOutlinePoint(1), BR = f.GetOutlinePoint(2),
                 TR = f.GetOutlinePoint(3);
  const int x0 = TL.x, yt = TL.y;
  const DxfPoint c0 = f.GetCavityPoint(0), c3 = f.GetCavityPoint(3);
  // A vertical dimension without text, named by a text ending 5 before its line at mid-height.
  auto named = [&](int flags, int offset, const char* name, DxfPoint a, DxfPoint b) {
    Dim(w, flags, offset, std::string(), a, b);
    const int x = (flags & 0xF000) == 0x2000 ? x0 - offset : TR.x + offset;
    w.Text(x, (a.y + b.y) / 2, name, 1, 0);
  };
  Dim(w, 0x1020, 200, "B0", BL, BR);
  named(0x2010, 250, "H0", TL, BL);
  named(0x2010, 100, "T3", TL, {x0, c0.y});
  named(0x2010, 100, "H", {x0, c0.y}, {x0, c3.y});
  named(0x2010, 100, "T1", {x0, c3.y}, BL);
  named(0x2010, 250, "D", TL, {x0, yt + 200});
  w.Line(x0, yt + 200, TR.x, yt + 200);
  w.GroundMark(x0, yt + 200, 80, 20);
  named(0x2010, 100, "D1", {x0, yt + 100}, {x0, yt + 200});
  named(0x2010, 100, "D2", {x0, yt + 100}, TL);
  named(0x4000, 100, "H1", BR, {TR.x, yt + 100});
  w.Line(x0, yt + 100, TR.x, yt + 100);
  w.WaterMark(TR.x - 100, yt + 100, 30, 30);

  // The spans along the bottom as one chain, so that a wall's name that does not fit over
  // its wall stands beyond the chain's end (the outer walls) or below the line (the middle
  // walls), never in the neighbouring cell's span.
  const int cells = f.GetCellCount();
  const int y = BL.y;
  DxfPoint points[8];
  std::string names[7];
  int n = 0;
  points[n] = BL;
  auto span = [&](const std::string& name, int toX) {
    names[n] = name;
    points[++n] = {toX, y};
  };
  span("T21", f.GetCavityPoint(2).x);
  span("B1", f.GetCavityPoint(5).x);
  for (int i = 1; i < cells; ++i) {
    span("T4" + std::to_string(i), f.GetCavityPoint(8 * i + 2).x);
    span("B" + std::to_string(i + 1), f.GetCavityPoint(8 * i + 5).x);
  }
  span("T22", BR.x);
  w.DimensionChain(0x1020, 100, names, points, n + 1);
}

void DrawUpliftHaunchLabels(CDxfWriter& w, const CBoxFigureDxf& f) {
  const int cells = f.GetCellCount();
  const int k = 8 * (cells - 1);
  // Each haunch: the ha dimension (no text) named by a text 20 beside the line at the
  // haunch's mid-height, the hb dimension carrying its name; numbered in this order.
  struct Haunch {
    int p1, p2, haFlags, labelPoint, hbFlags;
  };
  std::vector<Haunch> haunches = {{1, 0, 0x4221, 0, 0x1122},
                                  {2, 3, 0x4112, 3, 0x0112},
                                  {k + 6, k + 7, 0x2221, k + 7, 0x1221},
                                  {k + 4, k + 5, 0x2112, k + 4, 0x0211}};
  for (int i = 1; i < cells; ++i) {
    haunches.push_back({8 * i - 1, 8 * i - 2, 0x2010, 8 * i - 1, 0x1221});
    haunches.push_back({8 * i - 4, 8 * i - 3, 0x2010, 8 * i - 4, 0x0211});
    haunches.push_back({8 * i, 8 * i + 1, 0x4020, 8 * i, 0x1122});
    haunches.push_back({8 * i + 3, 8 * i + 2, 0x4020, 8 * i + 3, 0x0112});
  }
  // Every line first, then the names, so a name can keep clear of all of them: the hb
  // names with their dimensions, then the ha names, each at its own spot (beside its
  // dimension at the haunch's mid-height, inside the cell where the haunch is lower than a
  // name) or, where that is taken (the haunches of a narrow cell lie close together, and a name
  // of four characters reaches the neighbour's), at the nearest free row of the cell towards
  // the other slab.  The slab beside the haunch is the last choice, and only where it holds
  // the name with a text gap above and below: a name as high as the slab is thick would stand
  // on its lines.
  for (const Haunch& h : haunches) Dim(w, h.haFlags, 20, std::string(), f.GetCavityPoint(h.p1), f.GetCavityPoint(h.p2));
  int number = 1;
  for (const Haunch& h : haunches)
    Dim(w, h.hbFlags, 20, "hb" + std::to_string(number++), f.GetCavityPoint(h.p1), f.GetCavityPoint(h.p2));
  const int cavityTop = f.GetCavityPoint(0).y, cavityBottom = f.GetCavityPoint(3).y;  // y upward
  const int middle = (cavityTop + cavityBottom) / 2;
  const int cell = static_cast<int>(CDxfWriter::kCharSize), gap = static_cast<int>(CDxfWriter::kTextGap);
  constexpr int kRowStep = 10;
  constexpr int kMaxSpots = 128;
  number = 1;
  for (const Haunch& h : haunches) {
    const std::string name = "ha" + std::to_string(number++);
    const DxfPoint a = f.GetCavityPoint(h.p1), b = f.GetCavityPoint(h.p2);
    const bool right = (h.haFlags & 0xF000) == 0x4000;
    const DxfPoint at = f.GetCavityPoint(h.labelPoint);
    const int x = right ? at.x + 20 : at.x - 20, flags = right ? 2 : 1;
    int y = (a.y + b.y) / 2;
    const int toMiddle = y > middle ? -1 : 1;
    CDxfWriter::TextSpot spots[kMaxSpots] = {{x, y, flags, 0}};
    int n = 1;
    // A haunch lower than a name: the name inside the cell, under (over) the slab's line, past
    // the ends of the dimension's extension lines.
    const CDxfWriter::Box own = CDxfWriter::TextBox(x, y, name, flags, 0);
    if (own.y1 > cavityTop - 1) y -= own.y1 - (cavityTop - 1);
    if (own.y0 < cavityBottom + 1) y += cavityBottom + 1 - own.y0;
    const int past = static_cast<int>(CDxfWriter::kExtensionOvershoot - CDxfWriter::kNearOffset) + 3;
    spots[n++] = {right ? x + past : x - past, y, flags, 0};
    for (int ry = y + toMiddle * kRowStep; n < kMaxSpots - 1; ry += toMiddle * kRowStep) {
      const CDxfWriter::Box row = CDxfWriter::TextBox(x, ry, name, flags, 0);
      if (row.y1 > cavityTop - 1 || row.y0 < cavityBottom + 1) break;
      spots[n++] = {x, ry, flags, 0};
    }
    const int inner = toMiddle < 0 ? cavityTop : cavityBottom;
    const int outer = toMiddle < 0 ? f.GetOutlinePoint(0).y : f.GetOutlinePoint(1).y;
    if (std::abs(outer - inner) >= cell + 2 * gap) spots[n++] = {x, (inner + outer) / 2, flags, 0};
    w.TextAtClearSpot(spots, n, name);
  }
}

bool WriteUpliftFigureDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FitRule rule;
  // Left: room for the names of the left dimensions (H0 and D stand 250 left of the box).
  rule.margin[0] = kUpliftLeftMargin, rule.margin[1] = 250, rule.margin[2] = 250, rule.margin[3] = 250;
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(dims, cells);
  rule.contentHeight = BoxTotalHeightMm(dims) + 250;
  rule.frameHeight = BoxTotalHeightMm(dims);
  rule.extraWidth = 250;
  rule.topAllowance = 250;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kUpliftAreaHeight, frame)) return false;
  if (!frame.heightGoverns) {
    // A wide, low box: centred in the height left between the ground line and the bottom.
    const int shift = std::max(0, (kUpliftAreaHeight - frame.Height() - 500) / 2);
    frame.top += shift;
    frame.bottom += shift;
  }
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CDxfWriter writer;
  BeginFigure(writer, kUpliftAreaHeight);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kUpliftAreaHeight);
  figure.Draw(writer, 0x10);
  DrawUpliftDimensions(writer, figure);
  DrawUpliftHaunchLabels(writer, figure);
  return writer.Save(path);
}

}  // namespace vek
