#include "report/ReportRun.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>
#include <vector>

#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/StringTable.h"
#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/SafeFiles.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/ReportSections.h"
#include "report/figures/StockDrawings.h"

namespace vek {

namespace {

// Box chapter files by running chapter number; the nineteenth has a name of its own.
constexpr const char* kBoxChapterFiles[kReportChapters] = {
    "BOX_SEKKEI.OUT", "BOX_SUNPOU.OUT", "BOX_LOADNO.OUT", "BOX_LOADOK.OUT", "BOX_LOADDD.OUT",
    "BOX_LOADLF.OUT", "BOX_LOADIN.OUT", "BOX___KUMI.OUT", "BOX_TEKKIN.OUT", "BOX_TEIBAN.OUT",
    "BOX__JIBAN.OUT", "BOX_SYUKEI.OUT", "BOX__SYOSA.OUT", "BOX_STARRP.OUT", "BOX_TEIICI.OUT",
    "BOX_DANMEN.OUT", "BOX___FUMI.OUT", "BOX_UKIAGA.OUT", "BOX_CHAP19.OUT"};

constexpr const char* kReportTitle = "ボックスカルバートの設計";
constexpr const char* kSummaryTitle = "ボックスカルバート計算結果一覧表";
constexpr const char* kFolderFailed =
    "作業フォルダを作成できません。計算書の出力を中止します。";
constexpr const char* kListOverflow =
    "出力項目が多すぎるため、計算書を作成できません。";

// Part names for the messages, by report kind.
std::string PartName(int kind) {
  switch (kind) {
    case ReportKindBoxAll:
    case ReportKindBox: return "ボックス";
    case ReportKindLongitudinal: return "縦データ";
    case ReportKindInputList: return "入力データ";
    case ReportKindRecordSheet: return "設計調書";
    default:
      if (kind >= ReportKindWing0 && kind < ReportKindWing0 + 4)
        return GetWingName(kind - ReportKindWing0);
      return {};
  }
}

// The file that cannot be written, the cause (when the system gave one) and the stop.
std::string CreateFailedMessage(const std::string& name, int err) {
  std::string text = name + " のファイルを作成できません。";
  if (err != 0) text += FileErrorText(err) + "。";
  return text + "計算書の出力を中止します。";
}

// A file that could not be copied beside the report, the cause and the stop.
std::string CopyFailedMessage(const std::string& path, const std::string& reason) {
  return path + " のファイルをコピーできません。" + reason + "。計算書の出力を中止します。";
}

// Copies the files matching pattern into folder; false after a message naming the first file
// that could not be copied.
bool CopyBeside(const std::string& pattern, const std::string& folder, ReportRunHost& host) {
  const CopyResult copied = CopyMatchingFiles(pattern, folder);
  if (copied.Ok()) return true;
  host.ShowMessage(CopyFailedMessage(copied.Failed, copied.Reason), true);
  return false;
}

// The program folder's file that a figure the report names is copied from: a stock drawing
// (a bare name) or a picture of the record sheet (a name in a "BMP" folder); empty for a
// figure the run draws itself.
std::string CopiedFigureSource(const std::string& name, const std::string& programFolder) {
  const std::size_t slash = name.rfind('/');
  const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  if (slash == std::string::npos) {
    for (const std::string& stock : StockDrawingNames())
      if (MatchWildcard(stock, file)) return programFolder + kStockDrawingFolder + "/" + file;
    return {};
  }
  const std::size_t before = slash == 0 ? std::string::npos : name.rfind('/', slash - 1);
  const std::string folder = before == std::string::npos ? name.substr(0, slash) : name.substr(before + 1, slash - before - 1);
  if (MatchWildcard(kRecordSheetPictureFolder, folder))
    return programFolder + kRecordSheetPictureFolder + "/" + file;
  return {};
}

// True when every figure that the report at path names is in its folder; false after a
// message naming the first that is not.  A stock drawing or record-sheet picture is named by
// the program folder's file and why that is not there to copy (a missing file, a link to
// nothing, a folder under its name): the copies go by wildcard and pass over what is not a
// file.  A drawing the run draws itself is named as the chapter names it: its writer wrote
// nothing (input it cannot draw, a save that failed), and the chapters do not ask.  Either
// way the report would show an empty box where the figure belongs.
bool NamedFiguresBeside(const std::string& path, const std::string& folder, const std::string& programFolder,
                        ReportRunHost& host) {
  std::string markup;
  if (!ReadFile(path, markup)) {
    host.ShowMessage(FileOpenFailedMessage(path), true);
    return false;
  }
  FigureFolder beside(folder);
  for (const std::string& name : NamedFigures(markup)) {
    if (!beside.Find(name).empty()) continue;
    const std::string source = CopiedFigureSource(name, programFolder);
    if (source.empty()) {
      host.ShowMessage(CreateFailedMessage(name, 0), true);
      return false;
    }
    std::string reason = AbsentFileReason(source);
    if (reason.empty()) reason = "ファイルがありません";  // there now, gone at the copy
    host.ShowMessage(CopyFailedMessage(source, reason), true);
    return false;
  }
  return true;
}

// Makes the run's private folder and points the writer at it with the run's styles (text
// "ＭＳ 明朝" 10 pt, headings in title).  False after a message when no folder can be made.
bool StartRun(CRleafFile& w, const CFontStyle& title, ReportRunResult& result,
              ReportRunHost& host) {
  const std::string folder = CreateReportTempFolder();
  if (folder.empty()) {
    host.ShowMessage(kFolderFailed, true);
    return false;
  }
  result.Folder = CRleafFile::AddBackslash(folder);
  w.SetOutputFolder(result.Folder);
  const CFontStyle text("ＭＳ 明朝", 10.0, 1.0, 6);
  w.SetStyles(title, text, text, text);
  return true;
}

// Records the run's files in its folder's marker when the run ends, however it ends (a file
// left open is closed first): the viewer removes the folder later only while it holds just
// these files.
class SealAtEnd {
 public:
  SealAtEnd(CRleafFile& w, std::string folder) : w_(w), folder_(std::move(folder)) {}
  ~SealAtEnd() {
    if (w_.IsOpen()) w_.CloseOutput();
    SealReportWorkFolder(folder_);
  }
  SealAtEnd(const SealAtEnd&) = delete;
  SealAtEnd& operator=(const SealAtEnd&) = delete;

 private:
  CRleafFile& w_;
  std::string folder_;
};

// One run's writing state: the writer, the file list, the sections met without a routine.
class PartWriter {
 public:
  PartWriter(DocumentCore* doc, CRleafFile& w, ReportRunHost& host, ReportRunResult& result)
      : doc_(doc), w_(w), host_(host), result_(result) {}

  // Opens name as the next chapter file; false after a message when it cannot be created.
  bool Open(const std::string& name, const std::string& progress) {
    const std::string path = w_.OpenOutput(name);
    if (path.empty()) {
      host_.ShowMessage(CreateFailedMessage(name, w_.LastError()), true);
      return false;
    }
    host_.ShowProgress(progress);
    result_.Files.push_back(path);
    return true;
  }
  bool Close(const std::string& name) {
    if (w_.CloseOutput()) return true;
    host_.ShowMessage(CreateFailedMessage(name, w_.LastError()), true);
    return false;
  }

  // Writes items first..end-1 of the table for kind; a page break before every item whose
  // page differs from the one before (none before the file's first item).
  void WriteItems(int kind, int first, int end) {
    const ReportSectionEntry* e = doc_->ReportSectionTable.Entries;
    for (int i = first; i < end; ++i) {
      if (i > first && e[i].Page != e[i - 1].Page) w_.PageBreaks(1);
      // With silo pressure the buoyancy chapter's item 32 is not written; its page still
      // counts for the page-break test.
      if (e[i].Code == 32 && (kind == ReportKindBox || kind == ReportKindBoxAll) &&
          DesignCond.SiloPressureOn == 1)
        continue;
      if (!WriteReportSection(w_, kind, e[i].Code, e[i].Arg1, e[i].Arg2))
        NoteMissing(kind, e[i].Code);
    }
  }

  void NoteMissing(int kind, int code) {
    const MissingSection m{kind, code};
    if (std::find(result_.Missing.begin(), result_.Missing.end(), m) == result_.Missing.end())
      result_.Missing.push_back(m);
  }

  // Builds the list of kind and writes it into one file; true when the run goes on.
  bool WritePart(int kind, const std::string& name, const std::string& progress) {
    ReportListInfo info;
    if (!BuildReportSections(*doc_, kind, kSelectionRun, &info)) {
      if (info.Overflow) host_.ShowMessage(kListOverflow, true);
      return !info.Overflow;
    }
    if (!Open(name, progress)) return false;
    WriteItems(kind, 0, doc_->ReportSectionTable.Count);
    return Close(name);
  }

  // The box report: one file per running chapter.
  bool WriteBox() {
    ReportListInfo info;
    if (!BuildReportSections(*doc_, ReportKindBox, kSelectionRun, &info)) {
      if (info.Overflow) host_.ShowMessage(kListOverflow, true);
      return !info.Overflow;
    }
    const ReportSectionEntry* e = doc_->ReportSectionTable.Entries;
    const int count = doc_->ReportSectionTable.Count;
    for (int first = 0; first < count;) {
      int end = first + 1;
      while (end < count && e[end].Chapter == e[first].Chapter) ++end;
      const int chapter = e[first].Chapter;
      const char* name = BoxChapterFileName(chapter);
      assert(name[0] != '\0');
      const std::string title =
          BoxChapterTitle(chapter >= 1 && chapter <= kReportChapters ? info.BoxChapterOf[chapter] : 0);
      if (!Open(name, title)) return false;
      WriteItems(ReportKindBox, first, end);
      if (!Close(name)) return false;
      first = end;
    }
    return true;
  }

  // contentsTitle: the sheet's heading in the contents of the joined report (none in the
  // summary table's own run, whose cover names it).
  bool WriteRecordSheetPart(const std::string& progress, const char* contentsTitle) {
    const char* name = "CHOSYO.OUT";
    if (!Open(name, progress)) return false;
    std::vector<int> missing;
    WriteRecordSheet(w_, &missing, contentsTitle);
    for (int code : missing) NoteMissing(ReportKindRecordSheet, code);
    return Close(name);
  }

 private:
  DocumentCore* doc_;  // the document whose lists are written; null for the record sheet only
  CRleafFile& w_;
  ReportRunHost& host_;
  ReportRunResult& result_;
};

// Cover line of the joins in the gothic face.
std::string CoverLine(const char* size, int margin, const std::string& text) {
  char head[160];
  std::snprintf(head, sizeof head,
                "@Font;Name=ＭＳ ゴシック;FontSize=%s;Scale=1.0;ExternalLeading=6;LeftMargin=%d;"
                "UnderLine=0;Text=",
                size, margin);
  return head + text;
}

// The cover's spacing: lines with nothing on them.
void EmptyLines(CRleafFile& w, int n) {
  for (int i = 0; i < n; ++i) w.WriteLine("");
}

std::string TodayText() {
  const DateTime now = Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", now.year, now.month, now.day);
  return text;
}

// The project path as the cover can show it: a character that CP932 lacks (a folder "café")
// would print as the codes that carry it through the program's paths, boxes in the report;
// it is shown as "?" instead, and the user is told once (ForeignPathNotice).
std::string CoverPath(const std::string& dataFile) {
  return HasForeignPathChars(dataFile) ? Utf8ToCp932(Cp932PathToUtf8(dataFile)) : dataFile;
}

void ForeignPathNotice(const std::string& dataFile, ReportRunHost& host) {
  if (HasForeignPathChars(dataFile))
    host.ShowMessage("データファイルの名前またはフォルダー名に計算書で表せない文字があります。\n"
                     "計算書の表紙では、その文字を「?」で示します。",
                     false);
}

// Positions of the cover's 10-point lines across the text area (175 mm of a portrait page,
// 262 mm of a landscape one, at 5 points each), and the width of the data lines' labels.
constexpr int kPortraitPositions = 99;
constexpr int kLandscapePositions = 148;
constexpr int kCoverLabelPositions = 16;  // "データファイル："

// The path in pieces of at most width positions (a double-byte character takes two), each
// broken after the last folder separator that fits, so that no folder or file name is broken;
// only a name longer than a line is broken, filling the line, never inside a character.
std::vector<std::string> CoverPathPieces(const std::string& path, int width) {
  width = std::max(width, 2);
  auto charAt = [&path](std::size_t i) -> std::size_t {
    return IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size() ? 2 : 1;
  };
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (path.size() - start > static_cast<std::size_t>(width)) {
    std::size_t end = start, separator = std::string::npos;
    while (end < path.size()) {
      const std::size_t n = charAt(end);
      if (end + n - start > static_cast<std::size_t>(width)) break;
      end += n;
      if (n == 1 && path[end - 1] == '/') separator = end;
    }
    if (separator != std::string::npos) {
      // The name after the separator, with its own separator: broken anyway when longer than
      // a line, so the line is filled rather than ended early.
      std::size_t next = separator;
      while (next < path.size() && path[next] != '/') next += charAt(next);
      if (next < path.size()) ++next;
      if (next - separator <= static_cast<std::size_t>(width)) end = separator;
    }
    pieces.push_back(path.substr(start, end - start));
    start = end;
  }
  pieces.push_back(path.substr(start));
  return pieces;
}

// The data lines of the cover: data file, data title and today's date.  A path longer than
// the line goes on in lines of its own under its first character.
void WriteCoverData(CRleafFile& w, int margin, int positions, const std::string& dataFile,
                    const std::string& dataTitle) {
  const int width = positions - margin - kCoverLabelPositions;
  const std::vector<std::string> pieces = CoverPathPieces(CoverPath(dataFile), width);
  for (std::size_t i = 0; i < pieces.size(); ++i)
    w.WriteLine(i == 0 ? CoverLine("10.0", margin, "データファイル：" + CRleafFile::UserText(pieces[i]))
                       : CoverLine("10.0", margin + kCoverLabelPositions, CRleafFile::UserText(pieces[i])));
  w.WriteLine(CoverLine("10.0", margin, "データタイトル：" + CRleafFile::UserText(dataTitle)));
  w.WriteLine(CoverLine("10.0", margin, "作成日　　　　：" + TodayText()));
}

// Every line of every file unchanged, each file followed by "@f;".
void AppendFiles(CRleafFile& w, const std::vector<std::string>& files, ReportRunHost& host) {
  for (const std::string& path : files) {
    if (std::FILE* f = OpenFile(path, "rb")) {
      std::string line;
      while (ReadLine(f, line)) w.WriteLine(line);
      std::fclose(f);
    } else {
      host.ShowMessage(FileOpenFailedMessage(path), true);
    }
    w.PageBreaks(1);
  }
}

std::string CloseJoin(CRleafFile& w, const std::string& path) {
  return w.CloseOutput() ? path : std::string();
}

// The record sheet's stock pictures beside it: the sheet names them in the run folder's
// "BMP" folder (some as "bmp/", which the viewer finds in the same folder).  False after a
// message naming what could not be made or copied.
bool CopyRecordSheetPictures(const std::string& programFolder, const std::string& runFolder,
                             ReportRunHost& host) {
  const std::string pictures = runFolder + kRecordSheetPictureFolder;
  if (!MakeFolder(pictures)) {
    host.ShowMessage(pictures + " のフォルダを作成できません。計算書の出力を中止します。", true);
    return false;
  }
  const SafeWriteWorkingFolder working(pictures);  // made again by every run, as the folder above
  return CopyBeside(programFolder + kRecordSheetPictureFolder + "/*.bmp", pictures, host);
}

}  // namespace

bool BoxPartOffered() { return ResultFlags.BoxResultsValid != 0; }

bool WingPartOffered(int wing) { return ResultFlags.WingResultsValid != 0 && HasWing(wing) == 1; }

bool LongitudinalPartOffered() { return ResultFlags.LongitudinalResultsValid != 0; }

const char* BoxChapterFileName(int n) {
  if (n < 1 || n > kReportChapters) return "";
  return kBoxChapterFiles[n - 1];
}

int ComputeBarTableFlag() {
  auto layered = [](const CheckSection* s, int n) {
    for (int i = 0; i < n; ++i)
      if (s[i].BarDia2[0] != 0 || s[i].BarDia2[1] != 0) return true;
    return false;
  };
  return (layered(CheckCornerOut, kEndSections) || layered(CheckCornerIn, kEndSections) ||
          layered(CheckSpanOut, kSpanSections) || layered(CheckSpanIn, kSpanSections))
             ? 1
             : 0;
}

std::string FileOpenFailedMessage(const std::string& path) {
  return path + " のファイルを開くことが出来ません。";
}

std::string MissingSectionsMessage(const std::vector<MissingSection>& missing) {
  std::string text = "次の項目は出力処理がないため、計算書に含まれていません。\n";
  int kind = -1;
  for (const MissingSection& m : missing) {
    const int shown = m.Kind == ReportKindBoxAll ? ReportKindBox : m.Kind;
    if (shown != kind) {
      kind = shown;
      text += "\n" + PartName(kind) + "：項目";
    } else {
      text += ",";
    }
    text += " " + std::to_string(m.Code);
  }
  return text;
}

std::string WriteJoinedReport(CRleafFile& w, const std::string& name,
                              const std::vector<std::string>& files, const std::string& title,
                              const std::string& dataFile, const std::string& dataTitle,
                              ReportRunHost& host) {
  const std::string path = w.OpenOutput(name);
  if (path.empty()) return {};
  EmptyLines(w, 13);
  w.WriteLine(CoverLine("22.0", 22, CRleafFile::UserText(title)));
  EmptyLines(w, 40);
  WriteCoverData(w, 15, kPortraitPositions, dataFile, dataTitle);
  ForeignPathNotice(dataFile, host);
  w.PageBreaks(1);
  w.WriteContents();
  AppendFiles(w, files, host);
  return CloseJoin(w, path);
}

std::string WriteLandscapeReport(CRleafFile& w, const std::string& name,
                                 const std::vector<std::string>& files,
                                 const std::string& title, const std::string& dataFile,
                                 const std::string& dataTitle, ReportRunHost& host) {
  const std::string path = w.OpenOutput(name);
  if (path.empty()) return {};
  w.WritePage(2);
  EmptyLines(w, 10);
  w.WriteLine(CoverLine("22.0", 30, CRleafFile::UserText(title)));
  EmptyLines(w, 20);
  WriteCoverData(w, 32, kLandscapePositions, dataFile, dataTitle);
  ForeignPathNotice(dataFile, host);
  AppendFiles(w, files, host);
  return CloseJoin(w, path);
}

ReportRunResult RunReportOutput(DocumentCore& doc, const std::string& projectPath,
                                const std::string& projectTitle,
                                const std::string& programFolder, ReportRunHost& host) {
  ReportRunResult result;
  CRleafFile w;
  if (!StartRun(w, CFontStyle("ＭＳ ゴシック", 10.0, 1.0, 6), result, host)) return result;
  const SafeWriteWorkingFolder working(result.Folder);
  const SealAtEnd seal(w, result.Folder);

  const OutputSettingsRecord& out = doc.OutputSettings;
  PartWriter parts(&doc, w, host, result);
  ReportState.BarTableFlag = ComputeBarTableFlag();
  ReportState.BoxInRun = out.BoxPart != 0 ? 1 : 0;

  if (out.PartFlags[kInputPartFlag]) {
    ReportState.PartCode = kReportPartInputList;
    if (!parts.WritePart(ReportKindInputList, "INPUT.OUT", "入力データ")) return result;
  }
  if (out.BoxPart != 0) {
    ReportState.PartCode = kReportPartBox;
    ReportState.BarTableFlag = ComputeBarTableFlag();
    ReportState.OutputAllCases = out.DetailAllCases;
    ReportState.OutputBendDetail = out.DetailBendStress;
    if (!parts.WriteBox()) return result;
  }
  for (int wing = 0; wing < 4; ++wing) {
    if (!out.PartFlags[kWingPartFlag[wing]]) continue;
    ReportState.PartCode = ReportPartCodeOfWing(wing);
    ReportState.Wing = wing;
    const std::string name = GetWingName(wing);
    if (!parts.WritePart(ReportKindWing0 + wing, name, name)) return result;
  }
  if (out.PartFlags[kLongitudinalPartFlag]) {
    ReportState.PartCode = kReportPartLongitudinal;
    if (!parts.WritePart(ReportKindLongitudinal, "BOXTATE.OUT", "縦データ")) return result;
  }
  if (out.RecordSheetPart) {
    if (!parts.WriteRecordSheetPart("設計調書", "計算結果一覧表")) return result;
    if (!CopyRecordSheetPictures(programFolder, result.Folder, host)) return result;
  }

  const std::string joinedName = JoinedReportName(projectPath, projectTitle);
  result.JoinedReport = WriteJoinedReport(w, joinedName, result.Files, kReportTitle, projectPath,
                                          DesignCond.Title, host);
  if (result.JoinedReport.empty()) {
    host.ShowMessage(CreateFailedMessage(joinedName, w.LastError()), true);
    return result;
  }
  // The report's figures name the stock drawings and the drawings its chapters drew: a report
  // without any of them is no report.
  if (!CopyBeside(programFolder + kStockDrawingFolder + "/*.dxf", result.Folder, host) ||
      !CopyBeside(programFolder + "rleaf.ini", result.Folder, host) ||
      !NamedFiguresBeside(result.JoinedReport, result.Folder, programFolder, host))
    return result;
  // The viewer shows the report from this folder; the note tells it where the project is
  // (its PDF goes there).  A note that cannot be written costs only that proposal.
  if (!projectPath.empty()) NoteReportProject(result.Folder, projectPath);
  result.Completed = true;
  return result;
}

ReportRunResult RunSummaryTableOutput(const std::string& projectPath, const std::string& programFolder,
                                      ReportRunHost& host) {
  ReportRunResult result;
  CRleafFile w;
  if (!StartRun(w, CFontStyle("ＭＳ 明朝", 18.0, 1.0, 6), result, host)) return result;
  const SafeWriteWorkingFolder working(result.Folder);
  const SealAtEnd seal(w, result.Folder);
  PartWriter parts(nullptr, w, host, result);
  if (!parts.WriteRecordSheetPart("一覧表", nullptr) || !CopyRecordSheetPictures(programFolder, result.Folder, host))
    return result;
  result.JoinedReport = WriteLandscapeReport(w, "Connect.out", result.Files, kSummaryTitle,
                                             projectPath, DesignCond.Title, host);
  if (result.JoinedReport.empty()) {
    host.ShowMessage(CreateFailedMessage("Connect.out", w.LastError()), true);
    return result;
  }
  if (!NamedFiguresBeside(result.JoinedReport, result.Folder, programFolder, host)) return result;
  result.Completed = true;
  return result;
}

}  // namespace vek
