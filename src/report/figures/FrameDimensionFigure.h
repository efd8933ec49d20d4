// The frame dimension figure ("box2.dxf"): the member axes the calculation solved, their
// spans and height, and every node of the frame model (FrameModel of the last calculation)
// with its number and a small circle.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"

namespace vek {

bool WriteFrameDimensionDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims);

// The total span and axis height dimensions and, with middle walls, the chain of the spans.
void DrawFrameDimensions(CDxfWriter& writer, const CBoxFigureDxf& figure, const DimBoxRecord& dims);
// The node numbers and circles of FrameModel.
void DrawNodeNumbers(CDxfWriter& writer, const CBoxFigureDxf& figure, const DimBoxRecord& dims, double scale);

// 1 when a - b counts as zero by the tolerant test.
int IsSameValue(double a, double b);
double MetresToMm(double x);

}  // namespace vek
