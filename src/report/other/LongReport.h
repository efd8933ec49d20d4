// The longitudinal report (report kind 6): design conditions with the "tatebox" and
// "tatesoil" figures, cover profile, foundation and arbitrary loads (always queued: there is
// always a foundation), then per block the section-force diagrams and the stress table, which
// ends with the row "判定" (LongCheckVerdict).
#pragma once

namespace vek {

// Installs the longitudinal section routines into the dispatcher.
void InstallLongitudinalReportSections();

}  // namespace vek
