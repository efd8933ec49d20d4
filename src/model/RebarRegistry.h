// The rebar registry: the list of registered bar sets offered by the used-rebar dialogs, one
// file per bar input method in the program folder, shared by all projects.
//
// A bar set is a diameter (mm) and a value: a spacing in mm (input method 0) or a number of
// bars (input method 1).  File "tekkin.def" + the input method digit, little-endian:
//   int32 format number (1 when written, ignored on reading), int32 n,
//   then n pairs of float64 (diameter, value); nothing follows the last pair.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

// "tekkin.def0" (spacings) or "tekkin.def1" (counts); any non-zero method gives the second.
std::string RebarRegistryFileName(int inputMethod);

// The diameter and the value of a bar text as the lists show it ("D13@125", "D 6X  8"): the
// number after the leading "D" up to the separator ('@' for a spacing, 'X' for a number of
// bars) and the number after the separator, whatever their widths (blanks allowed; a missing
// or unreadable number gives 0).
void ParseRebarText(std::string_view text, double& diameter, double& value);

// A file in the program folder.  The path is the folder followed by the name as given: on a
// case-sensitive file system the name must not be re-cased.
class CAppFolderFile {
 public:
  // folder: the folder (ending with '/'); empty means the program folder (GetExeFolder).
  explicit CAppFolderFile(std::string folder = {});
  virtual ~CAppFolderFile();
  CAppFolderFile(const CAppFolderFile&) = delete;
  CAppFolderFile& operator=(const CAppFolderFile&) = delete;

  // Open folder + name for reading, or for writing with create and truncate; 1 when open.
  // Otherwise 0, and with showMessage non-zero the message the path followed by
  // " が見つかりません。" goes to the message sink.
  virtual int OpenRead(std::string_view name, int showMessage = 0);
  virtual int OpenWrite(std::string_view name, int showMessage = 0);
  // Closes the file if open; returns 1.
  virtual int Close();

  // Where the messages of the operations asked to show one go (the window layer shows them in
  // a message box); without a sink they are only kept in LastMessage.
  using MessageSink = std::function<void(const std::string& text)>;
  void SetMessageSink(MessageSink sink) { sink_ = std::move(sink); }
  // The last message of a failed operation (CP932); empty when there was none.
  const std::string& LastMessage() const { return message_; }

 protected:
  std::string PathOf(std::string_view name) const;
  // Keeps text as the last message and hands it to the sink when showMessage is non-zero.
  void Tell(std::string text, int showMessage);
  std::FILE* file_ = nullptr;

 private:
  std::string folder_;
  MessageSink sink_;
  std::string message_;
};

// Result codes of CRebarRegistryFile::Load.
enum RebarRegistryLoad : int {
  RegistryBuiltIn = 0,  // no file: the built-in list
  RegistryRead = 1,     // the file's list
  RegistryDamaged = 2,  // the file was cut short, its count out of range or a value not a
                        // number within its field (diameter 0..99, value 0..999): the
                        // built-in list
};

class CRebarRegistryFile : public CAppFolderFile {
 public:
  static constexpr int kMaxEntries = 1000;  // more entries than any list dialog shows
  static constexpr double kMaxDiameter = 99.0;  // mm: two digits in the list texts
  static constexpr double kMaxValue = 999.0;    // spacing mm or count: three digits

  explicit CRebarRegistryFile(std::string folder = {});

  int Size() const { return static_cast<int>(diameter_.size()); }
  // Entry i (0 <= i < Size()).
  double Diameter(int i) const;
  double Value(int i) const;

  // Makes this list an exact copy of other's.
  void Copy(const CRebarRegistryFile& other);
  void RemoveAll();
  // When the list is empty, n entries (0.0, 0.0), n bounded to 0..kMaxEntries; else nothing.
  void PresizeIfEmpty(int n);
  // Parses a list text as made by "D%2.0lf@%3.0lf" or "D%2.0lfX%3.0lf" (ParseRebarText, so
  // the fields may have any width).  Sets entry i when 0 <= i < Size(), otherwise appends
  // (while the list holds fewer than kMaxEntries).
  void SetFromText(int i, std::string_view text);
  // Replaces the list by the file's, or by the built-in list when the file is missing or
  // damaged: D13, D16, D19, D22, D25, D29, D32, each first with 125 then 250 (byCount 0) or
  // first with 8 then 4 (byCount non-zero).  Nothing is written back.  A RebarRegistryLoad.
  int Load(std::string_view name, int byCount);
  // Load over the bytes of a file already read (the fuzz harness); never RegistryBuiltIn.
  int LoadBytes(std::string_view bytes, int byCount);
  // Writes the list to the file through the safe writer (platform/core/SafeFiles.h): 1 when
  // written; 0 when it cannot be, the previous file then kept byte for byte and LastMessage
  // naming the cause (the path followed by " が見つかりません。" when the folder is missing),
  // which goes to the message sink when showMessage is non-zero.
  int Save(std::string_view name, int showMessage = 0);

 private:
  void SetBuiltIn(int byCount);
  std::vector<double> diameter_;
  std::vector<double> value_;
};

}  // namespace vek
