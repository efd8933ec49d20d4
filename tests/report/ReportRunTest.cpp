// The report output run: chapter files in a private folder, the joined report with its cover,
// contents block and order, the landscape join, missing sections, failures that stop the run,
// and the file chores (temporary folder, copies, names).
#include "report/ReportRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../bench/ThreeCellBox.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/TestFolder.h"
#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/WriteFaults.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/ReportSections.h"

namespace vek {
namespace {

using Lines = std::vector<std::string>;

// The lines of a CR LF text file.
Lines FileLines(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFile(path, bytes)) << path;
  Lines lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF in " << path;
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Records what the run showed.
struct RecordingHost : ReportRunHost {
  void ShowProgress(const std::string& text) override { progress.push_back(text); }
  void ShowMessage(const std::string& text, bool) override { messages.push_back(text); }
  std::vector<std::string> progress, messages;
};

// Writes one line naming the code and its arguments.
void Stub(ReportSectionCall& c) {
  c.W.WriteLine("item " + std::to_string(c.Arg1) + " " + std::to_string(c.Arg2));
}
void StubRecordSheet(ReportSectionCall& c) { c.W.WriteLine("sheet"); }

// A routine that blocks the next chapter file: a folder where the file would go.
void BlockSekkei(ReportSectionCall& c) {
  MakeFolder(c.W.GetOutputFolder() + "BOX_SEKKEI.OUT");
  c.W.WriteLine("input");
}

// The name in the run's folder that BlockAndWrite blocks with a folder; empty for none.
std::string& BlockedName() {
  static std::string name;
  return name;
}
// A routine that blocks a file the run copies later (a folder where it would go) and writes a
// line.
void BlockAndWrite(ReportSectionCall& c) {
  if (!BlockedName().empty()) MakeFolder(c.W.GetOutputFolder() + BlockedName());
  c.W.WriteLine("sheet");
}

// A box item that shows the silo drawing, as the silo-pressure block does.
void NamesSilo(ReportSectionCall& c) { c.W.WriteGraphic("silo.dxf", 10, 8, 6); }
// A record-sheet item that shows its pictures as the sheet names them: by the run folder's
// path in a chart cell, and as "bmp/..." in a figure line.
void NamesPictures(ReportSectionCall& c) {
  c.W.InitChart({10}, 1);
  c.W.SetCellGraphic(0, 0, c.W.GetOutputFolder() + "BMP/TknUD1.bmp");
  c.W.WriteChart(4);
  c.W.WriteGraphicBox("bmp/box1.bmp", 100, 100, 35, 150);
}

// Hooks of the safe writer under which the file named name (any folder) meets a full disk;
// every other file is written.
SafeWriteHooks DiskFullFor(const std::string& name) {
  auto full = std::make_shared<std::set<int>>();
  SafeWriteHooks h;
  h.create = [full, name](int folderFd, const char* temp, unsigned mode) {
    const int fd = ::openat(folderFd, temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 && SafeWriteTargetName(temp) == name) full->insert(fd);
    else if (fd >= 0) full->erase(fd);
    return fd;
  };
  h.write = [full, disk = test::DiskFullAfter(0).write](int fd, const void* data, std::size_t size) -> long {
    return full->count(fd) ? disk(fd, data, size) : ::write(fd, data, size);
  };
  return h;
}

const DateTime kToday = {2026, 3, 7, 10, 0, 0};

class ReportRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    std::memset(ArbLoadCount, 0, sizeof ArbLoadCount);
    ClearReportSectionRoutines();
    ReportState = {};
    SetFixedNow(&kToday);
    std::memcpy(DesignCond.Title, "暗渠;A_1", sizeof "暗渠;A_1");
    doc.OutputSettings = {};
  }
  void TearDown() override {
    ClearReportSectionRoutines();
    SetFixedNow(nullptr);
    if (!result.Folder.empty()) RemoveFolder(result.Folder);
  }
  ReportRunResult Run(const std::string& project = "/p/box1.dvs") {
    result = RunReportOutput(doc, project, "box1.dvs", program.path(), host);
    return result;
  }

  DocumentCore doc;
  RecordingHost host;
  test::TestFolder program;
  ReportRunResult result;
};

// The cover, contents block and data lines of the joined report, as the format describes them.
Lines PortraitHead(const std::string& dataFile, const std::string& dataTitle) {
  Lines l(13, "");
  l.push_back("@Font;Name=ＭＳ ゴシック;FontSize=22.0;Scale=1.0;ExternalLeading=6;LeftMargin=22;"
              "UnderLine=0;Text=ボックスカルバートの設計");
  l.insert(l.end(), 40, "");
  const std::string data =
      "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=15;"
      "UnderLine=0;Text=";
  l.push_back(data + "データファイル：" + dataFile);
  l.push_back(data + "データタイトル：" + dataTitle);
  l.push_back(data + "作成日　　　　：2026/03/07");
  l.push_back("@f;");
  l.push_back("@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;");
  l.push_back("@Head=目次;");
  l.push_back("@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;");
  l.push_back("@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
  l.push_back("@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
  l.push_back("@Contents_End;");
  l.push_back("");
  return l;
}

TEST_F(ReportRunTest, ChaptersAreJoinedBehindCoverAndContents) {
  // Input listing, box chapters 1 and 2, the record sheet; routines for some codes only.
  for (int code = 1; code <= 11; ++code) SetReportSectionRoutine(ReportKindInputList, code, Stub);
  for (int code : {1, 2, 3, 5, 6}) SetReportSectionRoutine(ReportKindBox, code, Stub);
  for (int code = 1; code <= 5; ++code)
    SetReportSectionRoutine(ReportKindRecordSheet, code, StubRecordSheet);
  doc.OutputSettings.PartFlags[3] = 1;
  doc.OutputSettings.BoxPart = 2;
  doc.OutputSettings.Chapters[0] = {1, 1};
  doc.OutputSettings.Chapters[1] = {1, 1};
  doc.OutputSettings.RecordSheetPart = 1;
  Run("/data/my.box.v2.dvs");
  ASSERT_TRUE(result.Completed);
  EXPECT_EQ(host.progress,
            (std::vector<std::string>{"入力データ", "設計条件", "ラーメン寸法図・形状データ",
                                      "設計調書"}));
  const std::vector<std::string> names = {"INPUT.OUT", "BOX_SEKKEI.OUT", "BOX_SUNPOU.OUT",
                                          "CHOSYO.OUT"};
  ASSERT_EQ(result.Files.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(result.Files[i], result.Folder + names[i]);

  // The private folder: made for this run, nobody else may enter it.
  struct stat st {};
  ASSERT_EQ(stat(ToFsPath(result.Folder).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Chapter 1: items 1 to 4 on four pages, item 4 has no routine and writes nothing.
  EXPECT_EQ(FileLines(result.Files[1]),
            (Lines{"item 0 0", "@f;", "item 0 0", "@f;", "item 0 0", "@f;"}));
  // The record sheet under a level-1 heading of its own, its entry in the contents.
  EXPECT_EQ(FileLines(result.Files[3]),
            (Lines{"@Page;Orientation=2",
                   "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;"
                   "Section=1;Text=計算結果一覧表;",
                   "sheet", "sheet", "sheet", "sheet"}));
  EXPECT_EQ(result.Missing, (std::vector<MissingSection>{{ReportKindBox, 4}}));
  EXPECT_EQ(MissingSectionsMessage(result.Missing),
            "次の項目は出力処理がないため、計算書に含まれていません。\n\nボックス：項目 4");

  // Joined report: name from the project file, cover, contents, every file and its "@f;".
  EXPECT_EQ(result.JoinedReport, result.Folder + "my.box.v2.out");
  Lines want = PortraitHead("/data/my.box.v2.dvs", "暗渠@;A@_1");
  for (const std::string& f : result.Files) {
    for (const std::string& line : FileLines(f)) want.push_back(line);
    want.push_back("@f;");
  }
  EXPECT_EQ(FileLines(result.JoinedReport), want);
  EXPECT_TRUE(host.messages.empty());
  // The viewer learns from the run's folder where the project lives.
  EXPECT_EQ(ReportProjectOf(result.JoinedReport), "/data/my.box.v2.dvs");
}

TEST_F(ReportRunTest, PartsInOrderWithTheirNamesAndCodes) {
  static std::vector<int> codes;
  codes.clear();
  auto probe = [](ReportSectionCall& c) {
    codes.push_back(ReportState.PartCode * 100 + ReportState.Wing);
    c.W.WriteLine("x");
  };
  SetReportSectionRoutine(ReportKindInputList, 1, probe);
  SetReportSectionRoutine(ReportKindWing0, 1, probe);
  SetReportSectionRoutine(ReportKindLongitudinal, 1, probe);
  doc.OutputSettings.PartFlags[0] = 1;  // wing 0
  doc.OutputSettings.PartFlags[2] = 1;  // longitudinal
  doc.OutputSettings.PartFlags[3] = 1;  // input data
  doc.OutputSettings.PartFlags[5] = 1;  // wing 3
  DesignCond.WingStandard = 0;
  LongData.BlockCount = 1;
  Run();
  ASSERT_TRUE(result.Completed);
  EXPECT_EQ(host.progress, (std::vector<std::string>{"入力データ", "左口-左ｳｨﾝｸﾞ",
                                                     "右口-右ｳｨﾝｸﾞ", "縦データ"}));
  ASSERT_EQ(result.Files.size(), 4u);
  EXPECT_EQ(result.Files[1], result.Folder + "左口-左ｳｨﾝｸﾞ");
  EXPECT_EQ(result.Files[3], result.Folder + "BOXTATE.OUT");
  // Part codes: input 4, wing 0 code 1, wing 3 code 6, longitudinal 3 (every part its own).
  EXPECT_EQ(codes, (std::vector<int>{400, 100, 603, 303}));
}

TEST_F(ReportRunTest, SiloSkipsItem32ButKeepsItsPage) {
  for (int code : {40, 7, 8, 31, 32, 33}) SetReportSectionRoutine(ReportKindBox, code, Stub);
  doc.OutputSettings.BoxPart = 1;
  doc.OutputSettings.Chapters[3] = {1, 0};  // chapter 4 only
  DesignCond.SiloPressureOn = 1;
  Run();
  ASSERT_EQ(result.Files.size(), 1u);
  EXPECT_EQ(result.Files[0], result.Folder + "BOX_SEKKEI.OUT");
  // 40, 7, 8 one page each, 31 and (skipped) 32 on one page, 33 on a new page.
  EXPECT_EQ(FileLines(result.Files[0]),
            (Lines{"item 1 0", "@f;", "item 1 0", "@f;", "item 1 0", "@f;", "item 1 0", "@f;",
                   "item 1 0"}));
}

TEST_F(ReportRunTest, AChapterFileThatCannotBeCreatedStopsTheRun) {
  SetReportSectionRoutine(ReportKindInputList, 1, BlockSekkei);
  doc.OutputSettings.PartFlags[3] = 1;
  doc.OutputSettings.BoxPart = 1;
  doc.OutputSettings.Chapters[0] = {1, 0};
  Run();
  EXPECT_FALSE(result.Completed);
  EXPECT_TRUE(result.JoinedReport.empty());
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{
                "BOX_SEKKEI.OUT のファイルを作成できません。" + FileErrorText(EISDIR) +
                "。計算書の出力を中止します。"}));
}

TEST_F(ReportRunTest, StockDrawingsAndViewerSettingsGoBesideTheReport) {
  MakeFolder(program.file("CmnDxf"));
  WriteFile(program.file("CmnDxf/a.dxf"), "A");
  WriteFile(program.file("CmnDxf/B.DXF"), "B");
  WriteFile(program.file("CmnDxf/note.txt"), "N");
  MakeFolder(program.file("CmnDxf/sub.dxf"));
  WriteFile(program.file("rleaf.ini"), "I");
  WriteFile(program.file("stray.dxf"), "S");
  Run("");
  ASSERT_TRUE(result.Completed);
  EXPECT_EQ(result.JoinedReport, result.Folder + "box1.dvs.out");
  EXPECT_EQ(ListFolder(result.Folder, "*"),
            (std::vector<std::string>{kReportWorkMarker, "B.DXF", "a.dxf", "box1.dvs.out", "rleaf.ini"}));
}

// A stock drawing, the viewer settings or a picture of the record sheet that cannot be
// copied beside the report (a full disk, a folder in the way) stops either run with a message
// naming the file and the cause: no report is shown with an empty box where a figure belongs.
TEST_F(ReportRunTest, AFileThatCannotBeCopiedBesideTheReportStopsTheRun) {
  MakeFolder(program.file("CmnDxf"));
  MakeFolder(program.file("BMP"));
  for (const char* name : {"CmnDxf/a.dxf", "CmnDxf/b.dxf", "rleaf.ini", "BMP/TknUD1.bmp", "BMP/box1.bmp"})
    ASSERT_TRUE(WriteFile(program.file(name), name));
  SetReportSectionRoutine(ReportKindInputList, 1, BlockAndWrite);
  for (int code = 1; code <= 5; ++code) SetReportSectionRoutine(ReportKindRecordSheet, code, BlockAndWrite);
  doc.OutputSettings.PartFlags[kInputPartFlag] = 1;
  doc.OutputSettings.RecordSheetPart = 1;
  struct Row {
    const char* source;  // in the program folder
    const char* copy;    // in the run's folder
    bool summary;        // the summary-table run, else the report run
    int error;           // ENOSPC: a full disk; EISDIR: a folder under the copy's name
  };
  const Row rows[] = {
      {"CmnDxf/b.dxf", "b.dxf", false, ENOSPC},         {"CmnDxf/a.dxf", "a.dxf", false, EISDIR},
      {"rleaf.ini", "rleaf.ini", false, ENOSPC},        {"BMP/box1.bmp", "BMP/box1.bmp", false, ENOSPC},
      {"BMP/TknUD1.bmp", "BMP/TknUD1.bmp", false, EISDIR}, {"BMP/box1.bmp", "BMP/box1.bmp", true, ENOSPC},
      {"BMP/TknUD1.bmp", "BMP/TknUD1.bmp", true, EISDIR},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + (row.summary ? " (summary table)" : ""));
    host.messages.clear();
    const std::string copy = row.copy;
    BlockedName() = row.error == EISDIR ? copy : "";
    {
      test::ScopedWriteHooks hooks(row.error == ENOSPC ? DiskFullFor(copy.substr(copy.rfind('/') + 1))
                                                       : SafeWriteHooks{});
      result = row.summary ? RunSummaryTableOutput("/p/box1.dvs", program.path(), host) : Run();
    }
    EXPECT_FALSE(result.Completed);
    EXPECT_EQ(host.messages, std::vector<std::string>{program.file(row.source) + " のファイルをコピーできません。" +
                                                      FileErrorText(row.error) + "。計算書の出力を中止します。"});
    RemoveFolder(result.Folder);
  }
  BlockedName().clear();
  // With every file copied, the run completes and says nothing.
  host.messages.clear();
  Run();
  EXPECT_TRUE(result.Completed);
  EXPECT_TRUE(host.messages.empty());
  for (const char* name : {"a.dxf", "b.dxf", "rleaf.ini", "BMP/TknUD1.bmp", "BMP/box1.bmp"}) {
    std::string bytes;
    EXPECT_TRUE(ReadFile(result.Folder + name, bytes)) << name;
  }
}

// A stock drawing or a picture of the record sheet that a written chapter names and the
// program folder lacks (deleted, a link to nothing, a folder under its name) stops either run
// with a message naming the program folder's file and why: no report is shown with an empty
// box where the figure belongs.  A figure no chapter names may be missing.
TEST_F(ReportRunTest, AFigureMissingFromTheProgramFolderStopsTheRun) {
  SetReportSectionRoutine(ReportKindInputList, 1, NamesSilo);
  for (int code = 1; code <= 5; ++code) SetReportSectionRoutine(ReportKindRecordSheet, code, NamesPictures);
  doc.OutputSettings.PartFlags[kInputPartFlag] = 1;
  doc.OutputSettings.RecordSheetPart = 1;
  const char* const kFiles[] = {"CmnDxf/silo.dxf", "CmnDxf/teisyaku.dxf", "BMP/TknUD1.bmp", "BMP/box1.bmp"};
  auto fill = [&] {
    for (const char* name : kFiles) {
      std::error_code ec;
      std::filesystem::remove_all(ToFsPath(program.file(name)), ec);
      ASSERT_TRUE(MakeFolder(GetFolderOfPath(program.file(name))));
      ASSERT_TRUE(WriteFile(program.file(name), name));
    }
  };
  enum Damage { Deleted, LinkToNothing, FolderInItsPlace };
  struct Row {
    const char* source;  // in the program folder
    bool summary;        // the summary-table run, else the report run
    Damage damage;
    std::string reason;
  };
  const std::string none = "ファイルがありません", dangling = "リンク先のファイルがありません",
                    folder = FileErrorText(EISDIR);
  const Row rows[] = {
      {"CmnDxf/silo.dxf", false, Deleted, none},         {"CmnDxf/silo.dxf", false, LinkToNothing, dangling},
      {"CmnDxf/silo.dxf", false, FolderInItsPlace, folder}, {"BMP/TknUD1.bmp", false, Deleted, none},
      {"BMP/TknUD1.bmp", true, Deleted, none},           {"BMP/TknUD1.bmp", true, LinkToNothing, dangling},
      {"BMP/TknUD1.bmp", true, FolderInItsPlace, folder}, {"BMP/box1.bmp", true, Deleted, none},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + " " + std::to_string(row.damage) + (row.summary ? " (summary table)" : ""));
    fill();
    const std::string path = program.file(row.source);
    ASSERT_TRUE(RemoveFile(path));
    if (row.damage == LinkToNothing)
      ASSERT_EQ(::symlink(ToFsPath(program.file("gone.bmp")).c_str(), ToFsPath(path).c_str()), 0);
    if (row.damage == FolderInItsPlace) ASSERT_TRUE(MakeFolder(path));
    host.messages.clear();
    result = row.summary ? RunSummaryTableOutput("/p/box1.dvs", program.path(), host) : Run();
    EXPECT_FALSE(result.Completed);
    EXPECT_EQ(host.messages, std::vector<std::string>{path + " のファイルをコピーできません。" + row.reason +
                                                      "。計算書の出力を中止します。"});
    RemoveFolder(result.Folder);
  }
  // The lap-splice drawing is named by no chapter written here.
  fill();
  ASSERT_TRUE(RemoveFile(program.file("CmnDxf/teisyaku.dxf")));
  host.messages.clear();
  Run();
  EXPECT_TRUE(result.Completed);
  EXPECT_TRUE(host.messages.empty());
}

// A drawing that a written chapter names and the run draws itself, but that is not beside the
// report, stops either run with a message naming it as the chapter does: the chapters' own
// writers refuse input they cannot draw (a wing wall never entered, a longitudinal beam
// without length: parts the output dialog does not offer) and a save may meet a full disk.
// With every drawing written, both runs complete.
TEST_F(ReportRunTest, ADrawingAChapterNamesThatWasNotWrittenStopsTheRun) {
  InstallReportRoutines();
  SetUpThreeCellBox();
  const std::string resources = std::string(VEK_SOURCE_DIR) + "/resources/";
  OutputSettingsRecord& out = doc.OutputSettings;
  struct Row {
    const char* what;
    int part;               // the part flag chosen; -1 the record sheet
    double length;          // of the longitudinal beam (m)
    const char* diskFull;   // a drawing whose save meets a full disk; empty for none
    bool summary;           // the summary-table run, else the report run
    const char* named;      // the drawing the message names
  };
  const Row rows[] = {
      {"a wing wall never entered", kWingPartFlag[0], 12.0, "", false, "wingpaint0.dxf"},
      {"a wing wall never entered", kWingPartFlag[3], 12.0, "", false, "wingpaint3.dxf"},
      {"a longitudinal beam without length", kLongitudinalPartFlag, 0.0, "", false, "tatesoil.dxf"},
      {"the moment diagram on a full disk", kLongitudinalPartFlag, 12.0, "tatesec300.dxf", false, "tatesec300.dxf"},
      {"the record sheet's box on a full disk", -1, 12.0, "BoxChosyo.dxf", false, "BoxChosyo.dxf"},
      {"the summary table's box on a full disk", -1, 12.0, "BoxChosyo.dxf", true, "BoxChosyo.dxf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.what) + " " + row.named + (row.summary ? " (summary table)" : ""));
    out = {};
    if (row.part >= 0) out.PartFlags[row.part] = 1;
    out.RecordSheetPart = row.part < 0 ? 1 : 0;
    LongData.BlockCount = 1;
    LongData.BlockLength[0] = row.length;
    host.messages.clear();
    {
      test::ScopedWriteHooks hooks(*row.diskFull ? DiskFullFor(row.diskFull) : SafeWriteHooks{});
      result = row.summary ? RunSummaryTableOutput("/p/box1.dvs", resources, host)
                           : RunReportOutput(doc, "/p/box1.dvs", "box1.dvs", resources, host);
    }
    EXPECT_FALSE(result.Completed);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{std::string(row.named) + " のファイルを作成できません。計算書の出力を中止します。"});
    RemoveFolder(result.Folder);
  }
  // The beam has its length and the disk room: every drawing is beside the report.
  out = {};
  out.PartFlags[kLongitudinalPartFlag] = 1;
  out.RecordSheetPart = 1;
  LongData.BlockLength[0] = 12.0;
  host.messages.clear();
  for (bool summary : {false, true}) {
    SCOPED_TRACE(summary ? "summary table" : "report");
    result = summary ? RunSummaryTableOutput("/p/box1.dvs", resources, host)
                     : RunReportOutput(doc, "/p/box1.dvs", "box1.dvs", resources, host);
    EXPECT_TRUE(result.Completed);
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    std::string markup;
    ASSERT_TRUE(ReadFile(result.JoinedReport, markup));
    const std::vector<std::string> named = NamedFigures(markup);
    EXPECT_NE(std::find(named.begin(), named.end(), summary ? "BoxChosyo.dxf" : "tatesec310.dxf"), named.end());
    for (const std::string& name : named) EXPECT_NE(FindFigure(result.Folder, name), "") << name;
    RemoveFolder(result.Folder);
  }
  result = {};
}

// A project whose name holds a backslash or a line end (both legal in a file name) gets its
// report: the report's file is named from a safe stem, the cover keeps the project's name.
TEST_F(ReportRunTest, AProjectNameWithABackslashOrALineEndGetsItsReport) {
  SetReportSectionRoutine(ReportKindInputList, 1, Stub);
  doc.OutputSettings.PartFlags[kInputPartFlag] = 1;
  const std::string project = "/p/a\\b\nc.dvs";
  Run(project);
  ASSERT_TRUE(result.Completed) << (host.messages.empty() ? "" : host.messages[0]);
  EXPECT_EQ(result.JoinedReport, result.Folder + "a_b_c.out");
  const Lines joined = FileLines(result.JoinedReport);
  ASSERT_GT(joined.size(), 54u);
  EXPECT_EQ(joined[54], "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=15;"
                        "UnderLine=0;Text=データファイル：" + CRleafFile::UserText(project));
}

// A project deep in its folders: the cover breaks the path after a folder separator into
// lines that fit the page, the file name whole, each further line under the path's start.
TEST_F(ReportRunTest, ADeepProjectPathIsWrappedOnTheCover) {
  SetReportSectionRoutine(ReportKindInputList, 1, Stub);
  doc.OutputSettings.PartFlags[kInputPartFlag] = 1;
  const std::string folder = "/home/engineer/projects/2024/road-culverts/route-12-km-34/design/";
  const std::string project = folder + "三連ボックスカルバート（杭基礎）-h21-six-piles.dvs";
  ASSERT_GT(project.size(), 84u);
  Run(project);
  ASSERT_TRUE(result.Completed);
  const Lines joined = FileLines(result.JoinedReport);
  const std::string data = "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=";
  ASSERT_GT(joined.size(), 57u);
  // 99 positions across the page: 15 of margin, 16 of label, 68 of path.
  EXPECT_EQ(joined[54], data + "15;UnderLine=0;Text=データファイル：" + CRleafFile::UserText(folder));
  EXPECT_EQ(joined[55],
            data + "31;UnderLine=0;Text=" + CRleafFile::UserText("三連ボックスカルバート（杭基礎）-h21-six-piles.dvs"));
  EXPECT_EQ(joined[56], data + "15;UnderLine=0;Text=データタイトル：暗渠@;A@_1");

  // A long folder name after a short first part: the line ends at the separator before it,
  // so the name stands whole on the next line (not broken where the line is full).
  const std::string longName = "culvert-design-calculations-for-the-route-12-widening-2024-3";
  ASSERT_EQ(longName.size(), 60u);
  const std::string early = "/home/engineer/" + longName + "/x.dvs";
  RemoveFolder(result.Folder);
  Run(early);
  ASSERT_TRUE(result.Completed);
  const Lines wrapped = FileLines(result.JoinedReport);
  ASSERT_GT(wrapped.size(), 56u);
  EXPECT_EQ(wrapped[54], data + "15;UnderLine=0;Text=データファイル：" + CRleafFile::UserText("/home/engineer/"));
  EXPECT_EQ(wrapped[55], data + "31;UnderLine=0;Text=" + CRleafFile::UserText(longName + "/x.dvs"));

  // A name without separators breaks at the width, never inside a character; landscape lines
  // hold 100 positions of path.
  test::TestFolder out;
  CRleafFile w;
  w.SetOutputFolder(out.path());
  const std::string name = "/" + std::string(120, 'a') + "箱" + std::string(30, 'b');
  const std::string path = WriteLandscapeReport(w, "Connect.out", {}, "表", name, "T", host);
  const Lines landscape = FileLines(path);
  const std::string wide = "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=";
  ASSERT_GT(landscape.size(), 35u);
  EXPECT_EQ(landscape[32], wide + "32;UnderLine=0;Text=データファイル：/" + std::string(99, 'a'));
  EXPECT_EQ(landscape[33], wide + "48;UnderLine=0;Text=" + std::string(21, 'a') + "箱" + std::string(30, 'b'));
  EXPECT_EQ(landscape[34], wide + "32;UnderLine=0;Text=データタイトル：T");
}

// The run records its files in its folder's marker at its end, so the viewer that shows the
// report removes the folder when it closes.
TEST_F(ReportRunTest, TheRunsFolderIsSealedForTheViewer) {
  SetReportSectionRoutine(ReportKindInputList, 1, Stub);
  doc.OutputSettings.PartFlags[kInputPartFlag] = 1;
  Run();
  ASSERT_TRUE(result.Completed);
  ASSERT_TRUE(HoldReportWorkFolder(result.Folder, ::getpid()));
  EXPECT_TRUE(ReleaseReportWorkFolder(result.Folder, ::getpid()));
  EXPECT_FALSE(FolderExists(result.Folder));
}

TEST_F(ReportRunTest, JoinReportsAnUnreadableFileAndGoesOn) {
  test::TestFolder out;
  WriteFile(out.file("one.out"), "a\r\nb\n");
  CRleafFile w;
  w.SetOutputFolder(out.path());
  const std::string missing = out.file("gone.out");
  const std::string path = WriteLandscapeReport(w, "Connect.out", {out.file("one.out"), missing},
                                                "ボックスカルバート計算結果一覧表", "/p/x.dvs",
                                                "T", host);
  ASSERT_EQ(path, out.file("Connect.out"));
  EXPECT_EQ(host.messages, (std::vector<std::string>{missing + " のファイルを開くことが出来ません。"}));
  const std::string font = "@Font;Name=ＭＳ ゴシック;FontSize=";
  Lines want = {"@Page;Orientation=2"};
  want.insert(want.end(), 10, "");
  want.push_back(font + "22.0;Scale=1.0;ExternalLeading=6;LeftMargin=30;UnderLine=0;"
                        "Text=ボックスカルバート計算結果一覧表");
  want.insert(want.end(), 20, "");
  const std::string data = font + "10.0;Scale=1.0;ExternalLeading=6;LeftMargin=32;UnderLine=0;Text=";
  want.push_back(data + "データファイル：/p/x.dvs");
  want.push_back(data + "データタイトル：T");
  want.push_back(data + "作成日　　　　：2026/03/07");
  for (const char* l : {"a", "b", "@f;", "@f;"}) want.push_back(l);
  EXPECT_EQ(FileLines(path), want);
}

// A project in a folder whose name CP932 cannot hold ("café"): the cover shows "?" for that
// character, never the codes that carry it through the paths, and the user hears of it once.
TEST_F(ReportRunTest, ACoverPathWithCharactersOutsideCp932ShowsQuestionMarksAndSaysSo) {
  for (int code = 1; code <= 11; ++code) SetReportSectionRoutine(ReportKindInputList, code, Stub);
  doc.OutputSettings.PartFlags[3] = 1;
  const std::string project = Utf8PathToCp932(reinterpret_cast<const char*>(u8"/data/café/箱.dvs"));
  ASSERT_TRUE(HasForeignPathChars(project));
  Run(project);
  ASSERT_TRUE(result.Completed);
  const Lines lines = FileLines(result.JoinedReport);
  const std::string prefix = "データファイル：";
  std::string shown;
  for (const std::string& l : lines)
    if (l.find(prefix) != std::string::npos) shown = l.substr(l.find(prefix) + prefix.size());
  EXPECT_EQ(shown, "/data/caf?/箱.dvs");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("「?」"), std::string::npos);
  // A plain path: no message.
  host.messages.clear();
  RemoveFolder(result.Folder);
  Run("/data/箱.dvs");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ReportRunTest, SummaryTableRunWritesTheSheetInItsOwnFolder) {
  for (int code = 1; code <= 5; ++code)
    SetReportSectionRoutine(ReportKindRecordSheet, code, StubRecordSheet);
  // The sheet's pictures go into the run's "BMP" folder; nothing else of the program folder.
  MakeFolder(program.file("BMP"));
  WriteFile(program.file("BMP/box1.bmp"), "P");
  WriteFile(program.file("BMP/TknUD1.bmp"), "Q");
  WriteFile(program.file("BMP/note.txt"), "N");
  WriteFile(program.file("stray.bmp"), "S");
  result = RunSummaryTableOutput("/p/box1.dvs", program.path(), host);
  ASSERT_TRUE(result.Completed);
  EXPECT_EQ(ListFolder(result.Folder + "BMP", "*"), (std::vector<std::string>{"TknUD1.bmp", "box1.bmp"}));
  std::string bytes;
  EXPECT_TRUE(ReadFile(result.Folder + "BMP/box1.bmp", bytes));
  EXPECT_EQ(bytes, "P");
  ASSERT_TRUE(result.Completed);
  EXPECT_EQ(host.progress, (std::vector<std::string>{"一覧表"}));
  EXPECT_EQ(result.Files, (std::vector<std::string>{result.Folder + "CHOSYO.OUT"}));
  EXPECT_EQ(result.JoinedReport, result.Folder + "Connect.out");
  EXPECT_EQ(result.Folder.substr(result.Folder.rfind('/', result.Folder.size() - 2) + 1, 3), "QPL");
  const Lines joined = FileLines(result.JoinedReport);
  ASSERT_GE(joined.size(), 5u);
  EXPECT_EQ(Lines(joined.end() - 6, joined.end()),
            (Lines{"@Page;Orientation=2", "sheet", "sheet", "sheet", "sheet", "@f;"}));
}

TEST(ReportFiles, TemporaryFoldersAreFreshAndPrivate) {
  const std::string a = CreateReportTempFolder();
  const std::string b = CreateReportTempFolder();
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
  EXPECT_NE(a.back(), '/');
  EXPECT_EQ(a.substr(a.rfind('/') + 1, 3), "QPL");
  EXPECT_TRUE(FolderExists(a));
  // Only the marker that lets the viewer remove the folder after use.
  EXPECT_EQ(ListFolder(a, "*"), (std::vector<std::string>{kReportWorkMarker}));
  EXPECT_TRUE(IsReportWorkFolder(a));
  RemoveFolder(a);
  RemoveFolder(b);
}

TEST(ReportFiles, Names) {
  struct Case { const char* path; const char* title; const char* joined; const char* summary; };
  const Case cases[] = {
      {"/home/u/box1.dvs", "box1.dvs", "box1.out", "/home/u/box1.rlb"},
      {"/home/u/a.b.c.dvs", "a.b.c.dvs", "a.b.c.out", "/home/u/a.b.c.rlb"},
      {"/home/u/box1", "box1", "box1.out", "/home/u/box1.rlb"},
      {"/home/u.v/box1", "box1", "box1.out", "/home/u.v/box1.rlb"},
      {"/home/u/box1.longext", "box1.longext", "box1.out", "/home/u/box1.rlb"},
      {"", "", "Connect.out", ""},
      // The report's own name from a safe stem; the summary document beside the project
      // keeps the project's name.
      {"/home/u/a\\b.dvs", "a\\b.dvs", "a_b.out", "/home/u/a\\b.rlb"},
      {"/home/u/a\nb\rc\td.dvs", "", "a_b_c_d.out", "/home/u/a\nb\rc\td.rlb"},
      {"/home/u/x", "a\\b\n", "a_b_.out", "/home/u/x.rlb"},
      // "表" and "ソ" end with the byte of '\\': a character, not a separator.
      {"/home/u/ソ表\\x.dvs", "", "ソ表_x.out", "/home/u/ソ表\\x.rlb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinedReportName(c.path, c.title), c.joined) << c.path;
    EXPECT_EQ(SummaryDocumentPath(c.path), c.summary) << c.path;
  }
  // The longest legal name (85 kana, 255 bytes on the disk) gives a report name the disk takes.
  std::string kana;
  for (int i = 0; i < 85; ++i) kana += "あ";
  const std::string joined = JoinedReportName("/home/u/" + kana + ".dvs", "");
  EXPECT_EQ(joined, kana.substr(0, 2 * 80) + ".out");
  EXPECT_LE(ToFsPath(joined).size(), 255u);
  EXPECT_EQ(GetFolderOfPath("/a/b/c.out"), "/a/b/");
  EXPECT_EQ(GetFolderOfPath("c.out"), "");
  EXPECT_EQ(std::string(BoxChapterFileName(18)), "BOX_UKIAGA.OUT");
  // Nineteen chapters, nineteen different file names.
  for (int i = 1; i <= 19; ++i)
    for (int j = i + 1; j <= 19; ++j)
      EXPECT_STRNE(BoxChapterFileName(i), BoxChapterFileName(j)) << i << " " << j;
}

// The figures a report names, as the viewer reads its lines: figure lines and figures in chart
// cells, each once; a user's text that reads like a figure is escaped and names none.  Where
// the viewer finds them: beside the report, or by their last folder inside its folder, ASCII
// case ignored.
TEST(ReportFiles, NamedFiguresAndWhereTheViewerFindsThem) {
  const std::string markup =
      "@Grap=box1.dxf;Width=16;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
      "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;LeftMargin=0;UnderLine=0;Text=" +
      CRleafFile::UserText("@Grap=fake.dxf; {@Grap=fake2.dxf;}") +
      "\r\n"
      "|{@Grap=/tmp/QPLabc/BMP/TknUD1.bmp;}|ボックス{@Grap=bmp/box1.bmp;}|\r\n"
      "@Grap=BOX1.DXF;Width=16;Height=10;Align=center\r\n";
  EXPECT_EQ(NamedFigures(markup),
            (std::vector<std::string>{"box1.dxf", "/tmp/QPLabc/BMP/TknUD1.bmp", "bmp/box1.bmp"}));

  test::TestFolder run;
  ASSERT_TRUE(MakeFolder(run.file("BMP/sub.bmp")));
  for (const char* name : {"box1.dxf", "BMP/TknUD1.bmp", "BMP/Box1.bmp"}) ASSERT_TRUE(WriteFile(run.file(name), "x"));
  const struct {
    const char* name;
    const char* found;  // in the run folder; empty: none
  } rows[] = {
      {"box1.dxf", "box1.dxf"},         {"BOX1.DXF", "box1.dxf"},
      {"/tmp/QPLabc/BMP/TknUD1.bmp", "BMP/TknUD1.bmp"}, {"bmp/box1.bmp", "BMP/Box1.bmp"},
      {"BMP/none.bmp", ""},             {"BMP/sub.bmp", ""},
      {"other/box1.dxf", ""},           {"silo.dxf", ""},
  };
  for (const auto& r : rows)
    EXPECT_EQ(FindFigure(run.path(), r.name), *r.found ? run.file(r.found) : std::string()) << r.name;
}

TEST(ReportFiles, BarTableFlagFollowsTheSecondLayer) {
  ResetAllInput(2);
  for (auto* s : {CheckCornerOut, CheckCornerIn}) std::memset(s, 0, sizeof(CheckSection) * kEndSections);
  for (auto* s : {CheckSpanOut, CheckSpanIn}) std::memset(s, 0, sizeof(CheckSection) * kSpanSections);
  EXPECT_EQ(ComputeBarTableFlag(), 0);
  CheckSpanIn[9].BarDia2[1] = 16;
  EXPECT_EQ(ComputeBarTableFlag(), 1);
  CheckSpanIn[9].BarDia2[1] = 0;
  CheckCornerOut[19].BarDia2[0] = 13;
  EXPECT_EQ(ComputeBarTableFlag(), 1);
}

}  // namespace
}  // namespace vek
