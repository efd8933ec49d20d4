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
// the dump files of an earlier run that this run has no file for (a load case deleted since)
// and the earlier files of the names this run could not write are deleted, so the folder
// holds this run's files only; an earlier file that cannot be deleted (a read-only file) is
// kept.  The cause of each failure ends with which of the two happened to its earlier file.
// Returns how many of the three envelope files were written.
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
