// The longitudinal report (report kind 6): design conditions, cover profile, foundation and
// arbitrary loads, then per block the section-force diagrams and the stress table.
#pragma once

namespace vek {

// Installs the longitudinal section routines into the dispatcher.
void InstallLongitudinalReportSections();

}  // namespace vek
