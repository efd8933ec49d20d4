// Section-force dump files: the box members' section forces written as plain text into a
// folder for checking the calculation outside the program ("momentmax.dat", "momentmin.dat",
// "shearmax.dat", "load<e>-<u>.dat" per used unit load, "comb<e>-<c>.dat" per load case, e the
// earth-pressure case).  The program never reads them back.
//
// File layout (CR LF): a title line "<<<<< title >>>>>", the column heading, then per member
// of the box "[ name origin ]" and one row per member point: distance from the member's origin
// (m), moment, shear and axial force in the units of the table ("%10.5lf %15.5lf %15.5lf
// %15.5lf").  The maximum- and minimum-moment files add the rows of the bending check
// positions after " 曲げ照査位置" (the inner- and the outer-tension check records).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/TextLines.h"
#include "model/ForceTable.h"

namespace vek {

// Kinds of a dump file: which bending check rows follow the member points.
enum DumpKind : int { DumpMomentMax = 0, DumpMomentMin = 1, DumpPlain = 2 };

// Writes one dump file of table to path through the safe writer.  Returns 1 when written, 0
// when the file cannot be created or written: an older file of that name is then unchanged
// and reason (when given) says why.
int WriteSectionForceDumpFile(std::string_view path, std::string_view title,
                              const ForceTable& table, int kind, std::string* reason = nullptr);

// Writes every dump file into folder: the three design envelopes, each used unit load and
// each load case, for every earth-pressure case of the design.  A file that cannot be
// written goes into failed (when given) with its cause; the others are still written.  Then
// every dump file in folder that this run did not write is deleted, whether this run has no
// file of its name (a load case deleted since) or could not write it, so the folder holds
// this run's files only; but a file the user made read-only is kept (as one the folder does
// not let go).  The cause of each write failure ends with whether its earlier file was
// deleted or kept; an earlier file kept though this run has no file of its name also goes
// into failed, its cause saying so.  Returns how many of the three envelope files were
// written.
int WriteSectionForceDumps(std::string_view folder, std::vector<FileFailure>* failed = nullptr);

// The message for the user about dump files that could not be written; empty when none.
std::string DumpFailureMessage(const std::vector<FileFailure>& failed);

// True for the names of the dump files this program writes: "momentmax.dat",
// "momentmin.dat", "shearmax.dat", "load<e>-<u>.dat" (e 1..2, u 1..16) and
// "comb<e>-<c>.dat" (e 1..2, c 1..25).
bool IsDumpFileName(std::string_view name);

// Deletes the dump files of IsDumpFileName from folder; no other file is touched.  Returns
// the number deleted.
int DeleteDumpFiles(std::string_view folder);

}  // namespace vek
