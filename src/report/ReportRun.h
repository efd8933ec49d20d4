// The report output runs, without any window: the calculation report (every chosen part as
// chapter files in a fresh private folder, joined into one report with a cover page and a
// contents block, the stock drawings and the viewer settings copied beside it) and the
// summary table (the design record sheet joined in landscape form in a private folder of its
// own).  The window code drives them through a ReportRunHost (progress dialog, message
// boxes) and starts the viewer on the result.
//
// Parts in output order, each only when the output settings ask for it:
//   input-data listing  "INPUT.OUT"                kind 7, part code 4
//   box report          one file per chapter       kind 1, part code 0
//   wing walls 0..3     the wing's name            kinds 2..5, part codes 1, 2, 5, 6
//   longitudinal report "BOXTATE.OUT"              kind 6, part code 3
//   design record sheet "CHOSYO.OUT"               kind 8, part code unchanged
// An item whose section has no routine writes nothing; the run collects it in
// ReportRunResult::Missing and tells the user which sections the report lacks.
#pragma once

#include <string>
#include <vector>

#include "model/DocumentCore.h"
#include "report/RleafFile.h"

namespace vek {

// What a run needs of its surroundings.  The default does nothing (headless runs).
class ReportRunHost {
 public:
  virtual ~ReportRunHost() = default;
  // The part now being written ("入力データ", a chapter title, a wing's name...).  The host
  // shows it and lets the program breathe (events) before the part is written.
  virtual void ShowProgress(const std::string& text) { (void)text; }
  // A message for the user (OK button only).  error: the warning icon rather than the
  // information icon.
  virtual void ShowMessage(const std::string& text, bool error) { (void)text, (void)error; }
};

// A section that has no routine: report kind and section code.
struct MissingSection {
  int Kind;
  int Code;
  bool operator==(const MissingSection&) const = default;
};

struct ReportRunResult {
  bool Completed = false;           // false: the run stopped with a message
  std::string Folder;               // the run's private folder, ending with '/'
  std::vector<std::string> Files;   // full paths of the chapter files in the order written
  std::string JoinedReport;         // full path of the joined report; empty when not made
  std::vector<MissingSection> Missing;  // each (kind, code) once, in the order met
};

// The part flags of OutputSettings.PartFlags: wings 0..3, longitudinal report, input data.
constexpr int kWingPartFlag[4] = {0, 1, 4, 5};
constexpr int kLongitudinalPartFlag = 2;
constexpr int kInputPartFlag = 3;

// The parts the output dialog offers, by the results at hand: the box with its results, a
// wing wall that exists with the wings' results, the longitudinal direction with its results.
// The input listing is always offered.  A part it does not offer is never written, so no
// chapter of it draws figures from input that was never calculated.
bool BoxPartOffered();
bool WingPartOffered(int wing);
bool LongitudinalPartOffered();

// Box chapter file of running chapter number n (1..19); empty for another number.
const char* BoxChapterFileName(int n);

// 1 when any corner or span check section, outer or inner face, has a second bar layer.
int ComputeBarTableFlag();

// The messages of a run.
std::string FileOpenFailedMessage(const std::string& path);  // "%s のファイルを開くことが出来ません。"
std::string MissingSectionsMessage(const std::vector<MissingSection>& missing);

// The calculation report run: writes every part the output settings of doc ask for into a
// fresh private folder, joins them into JoinedReportName(projectPath, projectTitle) there
// with the title "ボックスカルバートの設計", the project path as data file and the data title
// of the design conditions, then copies programFolder + "CmnDxf/*.dxf" and programFolder +
// "rleaf.ini" beside it; with the record sheet also its pictures, as the summary-table run
// does, and the note that names the project (NoteReportProject).  programFolder ends with
// '/'.  Stops with a message (Completed false) when the folder cannot be made, a chapter file
// or the join cannot be created or written, a stock drawing, the viewer settings or a
// picture of the record sheet cannot be copied (the message names the file and the cause,
// e.g. a full disk), a stock drawing or picture that a written chapter names is not beside
// the report (missing from the program folder, a link to nothing or a folder in its place:
// the message names the program folder's file and why), a drawing that a written chapter
// names and the run draws itself was not written (its writer refused the data or could not
// save it: the message names the drawing) or a list outgrows the table.
ReportRunResult RunReportOutput(DocumentCore& doc, const std::string& projectPath,
                                const std::string& projectTitle,
                                const std::string& programFolder, ReportRunHost& host);

// The folder of the record sheet's stock pictures, in the program folder and in a run's folder.
constexpr const char* kRecordSheetPictureFolder = "BMP";

// The summary-table run: the design record sheet into "CHOSYO.OUT" in a fresh private folder
// and its landscape join "Connect.out" there, titled "ボックスカルバート計算結果一覧表";
// programFolder + "BMP/*.bmp" (the sheet's pictures) are copied into the run's "BMP" folder.
// Stops with a message (Completed false) as RunReportOutput does, also when a picture cannot
// be copied or a picture or drawing the sheet names is not beside it.
ReportRunResult RunSummaryTableOutput(const std::string& projectPath, const std::string& programFolder,
                                      ReportRunHost& host);

// The joins.  Write into w's output folder and return the joined report's full path, or an
// empty string when it cannot be created.  A chapter file that cannot be read back gives
// FileOpenFailedMessage through host; its "@f;" is still written.
std::string WriteJoinedReport(CRleafFile& w, const std::string& name,
                              const std::vector<std::string>& files, const std::string& title,
                              const std::string& dataFile, const std::string& dataTitle,
                              ReportRunHost& host);
std::string WriteLandscapeReport(CRleafFile& w, const std::string& name,
                                 const std::vector<std::string>& files,
                                 const std::string& title, const std::string& dataFile,
                                 const std::string& dataTitle, ReportRunHost& host);

}  // namespace vek
