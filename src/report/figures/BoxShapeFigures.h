// The dimensioned cross-section of the box ("box1.dxf", "BoxChosyo.dxf", "tatebox.dxf") and
// the shape with the approach slabs on their corbels ("box1.dxf", "boxFumi.dxf").
//
// Every writer here and in the other figure files has the same form: it takes the output
// folder (CP932, with or without a trailing separator), the file name and the figure's data,
// writes FigurePath(folder, fileName) and returns true when the file was written.  A box
// without a top slab (its thickness zero by the tolerant test) writes no file and returns
// false; so does a figure that cannot be fitted or saved.  The caller references the file
// by name in either case.
//
// Ground mode: 0 no ground lines; 1 the road and fill surfaces 200 and 150 units above the
// box whatever the scale; 2 the surfaces at the scaled cover depth h and fill thickness hs.
// Other lines read EarthPressure (pavement hp, fill hs, cover h) and the cell count of
// DesignCond.
#pragma once

#include <string_view>

#include "draw/BoxFigureDxf.h"
#include "model/DesignCond.h"

namespace vek {

bool WriteBoxFigureDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int groundMode);

// approach: L0, b, h1, h2, h3 of the left slab, then of the right (m; zeros for a side
// without slab).  Without any slab length this is WriteBoxFigureDxf.
bool WriteBoxShapeDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                      const double approach[10], int groundMode);

// The road and fill lines from x = areaLeft to 50 beyond rightPoint's x ((0, 0): the box's
// top-right corner), with a ground mark at the left end of the fill line.  Returns the x of
// the fill line's right end, 0 for a mode other than 1 and 2.
int DrawGroundLines(CDxfWriter& writer, const CBoxFigureDxf& figure, int areaLeft, int groundMode, DxfPoint rightPoint);

void DrawBoxDimensionChains(CDxfWriter& writer, const CBoxFigureDxf& figure, const double* dims, int groundMode,
                            int groundRightX);
void DrawHaunchDimensions(CDxfWriter& writer, const CBoxFigureDxf& figure, const double* dims);
void DrawApproachSlabDimensions(CDxfWriter& writer, const CBoxApproachFigureDxf& figure, const double approach[10]);

}  // namespace vek
