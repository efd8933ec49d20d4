// The project file: every input record of one culvert design, the figure flags and the output
// settings, in a binary layout of fixed-width items (extension "dvs" for SI projects, "dvm"
// for conventional ones), format version 29.  Files of versions 1 to 29 are read; what an
// older version lacks keeps its reset value or is derived from what it holds.  Files of the
// predecessor program ("dvc") are converted on opening (app/file/LegacyProjectFile.h).
//
// Encoding: ints are 32-bit signed little-endian, doubles IEEE binary64 little-endian, text
// fields raw CP932 bytes of a fixed count (50 of a 51-byte name, 20 of a 21-byte short text).
// No framing, counts or checksums sit between the items.
//
// Every open starts from a reset document and either reads the whole file or leaves the reset
// document: a file that is not a project, has an unknown version, ends early, carries bytes
// beyond its last item or holds a count, index or code outside its bounds is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/DocumentCore.h"
#include "model/RecordBounds.h"
#include "app/file/ProjectReset.h"

namespace vek {

constexpr int kProjectFileVersion = 29;
// The largest file OpenProject reads (bytes): far above any project of either format.
constexpr std::size_t kMaxProjectFileBytes = 64u << 20;
constexpr int kProjectHeaderSize = 50;
// The header text at the start of every project file, padded with NUL bytes to 50 bytes.
constexpr char kProjectHeaderText[] = "Vek Project Filedata Version Number Next Line";

enum class ProjectFileStatus {
  Ok,
  CannotOpen,            // the file cannot be read (or is no regular file, or is larger than
                         // kMaxProjectFileBytes)
  NotProjectFile,        // header missing or wrong (or a legacy file that does not convert)
  UnknownVersion,        // version below 1 or above 29
  UnitSystemNotAllowed,  // the application does not allow the file's unit system
  Truncated,             // the file ends before its last item
  ExtraBytes,            // bytes follow the last item of the file's version
  ValueOutOfRange,       // a count, index or code lies outside its bounds
  CannotWrite,           // saving failed; the old file is unchanged
};

struct ProjectFileResult {
  ProjectFileStatus Status = ProjectFileStatus::Ok;
  // CP932 text for a message box naming the file; empty when Status is Ok.
  std::string Message;
  // Opening: the folder of the opened file (the application's data folder afterwards).
  std::string DataFolder;
  // Saving: CP932 text of a message naming the CAD linkage files that could not be written
  // (the project itself was saved).  Opening: the notice that the project holds values that
  // are not numbers (NonFiniteNotice).  Empty when there is nothing to report.
  std::string Notice;
  bool Ok() const { return Status == ProjectFileStatus::Ok; }
};

// True when the path ends in "dvc" in any letter case: a predecessor's file to convert.
bool IsLegacyProjectPath(std::string_view path);

// Opens the project at path (CP932): resets every record (ResetProjectRecords with settings,
// but in the unit system of the file: conventional for a legacy file, the stored UnitSystem
// when the application allows it), then reads the file, or converts it when
// IsLegacyProjectPath.  On success the result flags
// of box, wing and longitudinal results, the pending stress check and the spare flag are 0
// and DataFolder is the file's folder.  On failure the records and output hold a fresh reset
// document again and Message says why; nothing of the file remains.  The shell shows
// LegacyConversionNotice() before it opens a legacy file.
ProjectFileResult OpenProject(std::string_view path, const ResetSettings& settings,
                              OutputSettingsRecord& output);

// Records that break a bound of CheckRecordBounds (model/RecordBounds.h), which OpenProject
// would refuse, are never saved: SaveProject then returns ValueOutOfRange, leaves the file
// untouched and its Message names the field.
// Saves every record and output to path (CP932) in format version 29 through WriteFileSafely
// (platform/core/SafeFiles.h): a failed save (a full disk, a read-only file or folder, a kill
// midway) leaves any existing file untouched and Message names the cause; a path that is a
// link saves into the file it names; the temporary file beside it carries the writer's mark in
// its name, a leftover of a killed save is removed, never read, and a file the program did
// not make (a user's file, a link, a folder) is kept.  A path whose name ends as temporary
// files' names do (".vek-saving") is refused with a message that says so.  After a
// successful save with WriteLinkage of optD at 1 the CAD linkage files are written beside it;
// their failure does not fail the save but fills Notice.
ProjectFileResult SaveProject(std::string_view path, const OutputSettingsRecord& output);

// The bytes of a version-29 project file of the current records and output.
std::string WriteProjectBytes(const OutputSettingsRecord& output);

// Reads project-file bytes over records that the caller has reset.  Returns Ok or the reason
// of the refusal; on a refusal the records may hold part of the file (OpenProject resets them
// again).  detail receives the Japanese name of the item that broke its bounds; nonFinite, when
// given, how many of the real numbers read were not numbers (NaN or infinite: they are kept as
// read, for the check before a calculation to refuse and the editors to correct).
ProjectFileStatus ReadProjectBytes(std::string_view data, int allowedUnitSystems,
                                   OutputSettingsRecord& output, std::string* detail = nullptr,
                                   int* nonFinite = nullptr);

// The notice that a project opened with values that are not numbers (NaN or infinite), naming
// the file and, where the value belongs to a field of the box input, the field; empty when
// every value read is a number.  nonFiniteRead is the count ReadProjectBytes gave.
std::string NonFiniteNotice(std::string_view path, int nonFiniteRead);

}  // namespace vek
