// The project-file reader and writer of the document: OpenProject / SaveProject of the
// project-file library over the document's records, output settings and default tables.
#pragma once

#include <memory>

#include "app/ProjectFileIo.h"

namespace vek {

class DocumentCore;

// A reader and writer bound to the document core (which must outlive it).
std::unique_ptr<ProjectFileIo> MakeProjectFileBinding(DocumentCore& core);

}  // namespace vek
