// libFuzzer target of the viewer's figure reading: every input is read as a DXF drawing and
// as a bundled figure of a viewer document, both as a drawing and as a picture (the bitmap
// header).  None may crash, hang or read out of bounds, and the extents of a drawing that has
// them enclose a non-empty area.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "viewer/core/DxfReader.h"
#include "viewer/core/Figures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vek::view;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const DxfDrawing drawing = ReadDxf(bytes);
  if (drawing.hasExtents && !(drawing.maxX > drawing.minX && drawing.maxY > drawing.minY)) __builtin_trap();

  FigureStore store;
  store.AddBundled("figure.dxf", std::string(bytes));
  store.AddBundled("picture.bmp", std::string(bytes));
  double w = 0, h = 0;
  for (const char* name : {"figure.dxf", "picture.bmp", "/run/BMP/picture.bmp"}) {
    store.Drawing(name);
    if (store.Size(name, w, h) && !(std::isfinite(w) && std::isfinite(h) && w >= 0 && h >= 0)) __builtin_trap();
  }
  return 0;
}
