// Data exchange with the sibling program Pranto through text files.
//
// Export ("d2p" new layout, "dzp" old layout): sections of comma-separated lines, each
// section opened by ">" + its name and closed by "<"; the new layout starts with the line
// "Ver     1 <wing>".  Import ("p2d" new layout, "pzd" old layout): a section starts at a line
// that is exactly one of the 17 import names and holds one value per line.  The two formats
// differ; the program never reads its own export.
//
// Every text file is CP932 with CR LF line ends; the reader accepts LF or CR LF.  Lengths are
// in the unit the records hold (m for the box and the wings, mm for covers, anchorage lengths
// and bend radii); the export converts only the wing covers to mm.
//
// Wings: 0 "左口-左ｳｨﾝｸﾞ", 1 "左口-右ｳｨﾝｸﾞ", 2 "右口-左ｳｨﾝｸﾞ", 3 "右口-右ｳｨﾝｸﾞ".  Pranto's sides:
// 0 the short side "短辺側", 1 the long side "長辺側".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

constexpr int kExportItemCount = 10;
// The largest import file read (bytes): far above any file of the format.
constexpr std::size_t kMaxImportFileBytes = 16u << 20;
constexpr int kImportItemCount = 17;

// The section names of the export and of the import (index = item number); every name ends
// with a line feed, as the dialogs list them.
extern const char* const ExportSectionNames[kExportItemCount];
extern const char* const ImportSectionNames[kImportItemCount];

// The eight member-end ids of a one-cell box in the order of the exchange files.
extern const int ExchangeEndOrder[8];

class CExchangeFile {
 public:
  // wing: the wing whose data the export carries (0..3; 0 for an import).  items: one flag
  // per section (10 for an export, 17 for an import), owned by the caller.
  CExchangeFile(int wing, const int* items);
  virtual ~CExchangeFile();

  // Writes the export file whole through the safe writer.  1 when written; 0 when the file
  // cannot be created or written: the previous file is then unchanged and ErrorMessage names
  // the cause (a full disk, a read-only folder, ...).  Reads the records, changes none.
  int ExportFile(std::string_view path);

  // Reads the import file into a staging copy of the records it touches, checks it and only
  // then stores it into the records.  1 when imported; 0 when the file cannot be read (also a
  // pipe, a device or a file above kMaxImportFileBytes), holds
  // no line after the version line, or is refused (a section ends early, a fixed heading is
  // missing, a count or value is out of bounds, a line a section reads does not fit the
  // 1,023-byte line buffer, the last line has no line end, so the file may be cut short):
  // then no record has changed and ErrorMessage names the file's line.  The
  // stored records are then held to the editors' ranges (CheckImportedInput, for the records
  // the file changed); a value no editor accepts puts every record back and refuses the file,
  // ErrorMessage naming the field.  An import that skipped a heading with its data (a
  // misspelt section name, a sub-heading that is none of its section's) or a line of data
  // that belongs to no heading leaves Notice naming those lines.  A DOS end-of-file mark
  // (Ctrl-Z) after the last line end is no part of the file.  The file is read line by line
  // as views of its bytes, in time linear in its size.
  int ImportFile(std::string_view path);

  // ImportFile over the bytes of a file already read; path only names the file in messages.
  // m_newLayout is taken from path as ImportFile does.
  int ImportText(std::string_view bytes, std::string_view path);

  // The message for the user after a result of 0 (CP932); empty after success.
  const std::string& ErrorMessage() const { return m_error; }
  // After a result of 1, what the import skipped (CP932): the lines read as headings that
  // are none the import knows, each with its line number ("12 行目：剛域寸法(m)"), the first
  // ten of them and how many more; then, under a head of their own, the lines of data that
  // belong to no heading ("4 行目：0.5") the same way; empty when nothing was skipped.  A
  // character that does not print is shown as its code ("<0x1A>").
  const std::string& Notice() const { return m_notice; }

  // Pairs Pranto's sides with the left (0) and right (1) wings: (1, 0) without mirroring,
  // (0, 1) with.  Set by the import dialog with m_mirror.
  int m_sideMap[2] = {1, 0};
  int m_mirror = 0;      // 1: left and right are exchanged on import
  int m_newLayout = 0;   // 1 for the "d2p" / "p2d" layout
  int m_version = 0;     // number on the first line of a new-layout import (not used)
  int m_wing = 0;
  const int* m_items = nullptr;
  std::string m_message; // text of the section being written or read

 private:
  std::string m_error;
  std::string m_notice;
};

// Byte images of every record that an import, or the NEXCO re-initialisation before it, may
// change, so that a failed import can be undone whole.
class ImportRecordsSnapshot {
 public:
  ImportRecordsSnapshot();   // captures the records
  void Restore() const;      // writes the captured bytes back
  bool Matches() const;      // true when the records hold the captured bytes
  const std::string& Bytes() const { return bytes_; }
 private:
  std::string bytes_;
};

}  // namespace vek
