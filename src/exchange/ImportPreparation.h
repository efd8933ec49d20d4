// What the import does around reading the file: the optional re-initialisation of the
// design to the NEXCO standard before the file is read, and the two load cases of the
// imported section forces after it.
#pragma once

namespace vek {

class DocumentCore;

// Re-initialises the records for the NEXCO standard: both standards NEXCO with rigid zones;
// the earth pressure reset but for its pavement, fill and cover thicknesses and surcharges;
// allowables, unit weights, the document's per-standard defaults (when core is given), load
// cases, live loads, used bars and every wing record but the shapes.
void ReinitialiseForNexcoImport(DocumentCore* core);

// When the first imported table holds forces (its first moment non-zero): two load cases,
// "断面1-1+柱頭" (tables 1-1 and the column-head shear) and "断面11-11+柱頭" (tables 11-11 and
// the column-head shear), without the dead load.  Returns 1 when set up, else 0.
int SetUpImportedLoadCases();

}  // namespace vek
