#include "viewer/VekviewApp.h"

namespace vek::view {

int RunVekview(int, char**) { return 0; }

}  // namespace vek::view
