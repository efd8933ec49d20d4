#include "report/figures/FigureSamples.h"

#include <memory>

#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/ForceDiagramFigure.h"
#include "report/figures/FrameDimensionFigure.h"

namespace vek::test {

std::vector<std::string> WriteFigureSamples(const std::string& folder, int cells) {
  std::vector<std::string> written;
  const std::string prefix = std::to_string(cells) + "cell_";
  auto keep = [&](bool ok, const std::string& name) {
    if (ok) written.push_back(FigurePath(folder, prefix + name));
  };
  const double approach[10] = {5.0, 0.4, 0.3, 0.3, 0.2, 4.0, 0.4, 0.3, 0.3, 0.2};
  keep(WriteBoxFigureDxf(folder, prefix + "box1.dxf", DimBox, 1), "box1.dxf");
  keep(WriteBoxFigureDxf(folder, prefix + "BoxChosyo.dxf", DimBox, 2), "BoxChosyo.dxf");
  keep(WriteBoxShapeDxf(folder, prefix + "boxFumi.dxf", DimBox, approach, 0), "boxFumi.dxf");
  keep(WriteFrameDimensionDxf(folder, prefix + "box2.dxf", DimBox), "box2.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box5.dxf", DimBox, MemberPoints, EnvMomentMin, kForceMoment), "box5.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box6.dxf", DimBox, MemberPoints, EnvMomentMax, kForceMoment), "box6.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box8.dxf", DimBox, MemberPoints, EnvShearMax, kForceShear), "box8.dxf");
  return written;
}

}  // namespace vek::test
