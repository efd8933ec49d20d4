/*
 * Holds the process-wide result flags and zeroes all seven on reset.
 */
#include "model/ResultFlags.h"

#include <cstring>

namespace vek {

ResultFlagsRecord ResultFlags;

void InitResultFlags(ResultFlagsRecord& rec) { std::memset(&rec, 0, sizeof rec); }

}  // namespace vek
