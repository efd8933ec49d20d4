// The one definition of SafeDivide (declared in model/Tolerance.h and by the numeric
// helpers): a file of its own, so that exactly one definition is linked.
#include <cmath>

#include "model/Tolerance.h"

namespace vek {

double SafeDivide(double a, double b) { return std::fabs(b) < 1e-5 ? 0.0 : a / b; }

}  // namespace vek
