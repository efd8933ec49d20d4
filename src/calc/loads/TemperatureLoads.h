// Temperature and drying-shrinkage loads: a uniform temperature change of a member group is a
// free axial strain alpha dT, which the clamped members resist with the axial fixed-end
// forces N1 = alpha dT E t, N2 = -N1 (t the group's thickness, the area per metre).  The two
// temperature cases go into frame load cases 4 and 5, the drying shrinkage (an equivalent
// temperature change) into both dead-load cases 0 and 1 (and 16 and 17 under a second
// horizontal earth-pressure case).
#pragma once

namespace vek {

// Adds the temperature loads of TempLoad (Alpha already scaled to 1/°C, AllowStress.Ec in
// frame units) to the member loads; changes of 0.01 °C or less in magnitude add nothing.
// Temperature case q only when frame load case 4 + q is used.  Returns 0 or the first
// load-table result.
int AddTemperatureLoads();

}  // namespace vek
