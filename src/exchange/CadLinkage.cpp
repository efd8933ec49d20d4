/*
 * Writes the CAD linkage text files from the global model records. Each file gets a banner header,
 * then fixed-width records built by small formatters. Lengths are converted from metres to
 * millimetres, except covers and bar values, which are written as the records hold them. The box
 * file's record order is fixed and does not depend on the cell count. Bar records take the first
 * layer of the check records, and fixing lengths come from the anchorage results, falling back to
 * the member's axis length. WriteCadLinkageFiles derives each path from the project stem, writes
 * the box file and each existing wing's file, and gathers the failures.
 */
#include "exchange/CadLinkage.h"

#include "calc/design/Anchorage.h"
#include "exchange/TextLines.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "platform/core/Clock.h"

namespace vek {

namespace {

constexpr const char* kStars =
    "//******************************************************************************";

void WriteHeader(TextLines& out) {
  // The output day is the current date from Now(), so two exports of the same data differ in this
  // line.
  const DateTime now = Now();
  out.Line("%s", kStars);
  out.Line("// ＫＯＬＭＥＴ－ＰＣ データ連動ファイル");
  out.Line("//                                                Exe Name       vek");
  out.Line("//                                                All Unit       mm");
  out.Line("//                                                File Version   1.01");
  out.Line("//                                                Output Day     %04d.%02d.%02d",
           now.year, now.month, now.day);
  out.Line("%s", kStars);
}

// Metres to whole millimetres (the print rounds).
double Mm(double metres) { return metres * 1000.0; }

// reason is filled from the writer's result on success and failure alike whenever it is given; the
// return is 1 only when the writer reports success.
int SaveLines(const TextLines& out, std::string_view path, std::string* reason) {
  const SafeWriteResult written = out.Save(path);
  if (reason) *reason = written.Reason();
  return written.Ok() ? 1 : 0;
}

// Keys are right-aligned in 10 columns and each value takes 10 columns; lengths print with no
// decimals, so 0.35 m passed through Mm prints as 350.
void Int1(TextLines& out, const char* key, int v) { out.Line("%10s%10d", key, v); }
void Len1(TextLines& out, const char* key, double a) { out.Line("%10s%10.0lf", key, a); }
void Len2(TextLines& out, const char* key, double a, double b) {
  out.Line("%10s%10.0lf%10.0lf", key, a, b);
}
void Len4(TextLines& out, const char* key, double a, double b, double c, double d) {
  out.Line("%10s%10.0lf%10.0lf%10.0lf%10.0lf", key, a, b, c, d);
}
void Int8(TextLines& out, const char* key, const int v[8]) {
  out.Line("%10s%10d%10d%10d%10d%10d%10d%10d%10d", key, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
           v[7]);
}

// The first-layer bar quadruple of a check record: diameter and pitch of set 1, then set 2.
void Quad(const CheckSection& r, int* v) {
  v[0] = r.BarDia[0];
  v[1] = r.BarPitch[0];
  v[2] = r.BarDia[1];
  v[3] = r.BarPitch[1];
}

// An SG record of member end s: outer-tension bars, then inner-tension bars.
void EndRecord(TextLines& out, const char* key, int s) {
  int v[8];
  Quad(CheckCornerOut[s], v);
  Quad(CheckCornerIn[s], v + 4);
  Int8(out, key, v);
}

// An SG record of corner diagonal d: its outer bars, then its inner bars.
void DiagonalRecord(TextLines& out, const char* key, int d) {
  int v[8];
  Quad(CheckExtra[d], v);
  // The inner half takes entry 0 of both bar-set tables, then entry 1.
  v[4] = CheckBarSetA[d][0];
  v[5] = CheckBarSetB[d][0];
  v[6] = CheckBarSetA[d][1];
  v[7] = CheckBarSetB[d][1];
  Int8(out, key, v);
}

// An SS record of mid-span section i: outer bars, then inner bars.
void SpanRecord(TextLines& out, const char* key, int i) {
  int v[8];
  Quad(CheckSpanOut[i], v);
  Quad(CheckSpanIn[i], v + 4);
  Int8(out, key, v);
}

// The corner-bar anchorage position of member end s in m, or the end's axis length when no
// position was found.
double AnchorLength(int s) {
  // The cutoff is divided by 100 to give metres; when NudgeTol finds it negative, no position
  // counts as found and the end falls back to its member's axis length.
  const double position = AnchorResult[s].GoverningCutoff / 100.0;
  if (NudgeTol(position) >= 0.0) return position;
  // Ends of the last span use the last axis span: with three cells that is span[2], and with one
  // cell it is span[0], the same as the first span.
  const int last = GetCellCount() - 1;
  const double* span = DimBox.AxisSpan;
  switch (s) {
    case 0: case 2: case 11: return span[0];
    case 1: case 10: return span[last];
    case 3: case 4: case 12: case 13: return span[1];
    case 5: case 14: return span[2];
    default: return span[3];  // walls: the axis height
  }
}

void FixRecord(TextLines& out, const char* key, int s) {
  // Both ends of one member, s and s + 1, share one record; FIX_B1 with s = 10 pairs ends 10 and
  // 11.
  Len2(out, key, Mm(AnchorLength(s)), Mm(AnchorLength(s + 1)));
}

}  // namespace

std::string LinkageStem(std::string_view projectPath) {
  // Only '/' separates: a dot before the last slash belongs to a directory, so "a.b/proj" stays
  // whole while "dir/proj.dat" becomes "dir/proj".
  const std::size_t slash = projectPath.find_last_of('/');
  const std::size_t dot = projectPath.find_last_of('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(projectPath);
  return std::string(projectPath.substr(0, dot));
}

std::string BoxLinkagePath(std::string_view projectPath) {
  return LinkageStem(projectPath) + ".KMB";
}

std::string WingLinkagePath(int wing, std::string_view projectPath) {
  // Wings 0 and 1 take the first side suffix and 2 and 3 the second; even wings end in "_.KML" and
  // odd wings in ".KMR", so wing 3 of "p.dat" becomes "p_右口.KMR".
  return LinkageStem(projectPath) + (wing < 2 ? "_左口" : "_右口") +
         (wing % 2 == 0 ? "_.KML" : ".KMR");
}

int WriteBoxLinkageFile(std::string_view path, std::string* reason) {
  // Dimension values go through Mm, while the cover table below is written as stored.
  const double* d = DimBox.Dim;
  const double(*cover)[kEndSections] = RebarArrange.CoverEnd;
  TextLines out;
  WriteHeader(out);
  // TYPE_B carries the cell count; the records keyed 2 and 3 below are written whatever that count
  // is.
  Int1(out, "TYPE_B", GetCellCount());
  Len4(out, "SHP_T1", Mm(d[0]), Mm(d[2]), Mm(d[6]), Mm(d[7]));
  Len4(out, "SHP_H1", Mm(d[10]), Mm(d[11]), Mm(d[12]), Mm(d[13]));
  Len2(out, "SHP_W1", Mm(d[1]), Mm(d[3]));
  // Layer-1 covers (mm) of the top slab, bottom slab, left and right wall: outer, then inner.
  Len4(out, "DDS_O1", cover[0][0], cover[0][10], cover[0][6], cover[0][8]);
  Len4(out, "DDS_I1", cover[1][0], cover[1][10], cover[1][6], cover[1][8]);
  EndRecord(out, "SG_T11", 0);
  EndRecord(out, "SG_L11", 6);
  DiagonalRecord(out, "SG_H11", 0);
  EndRecord(out, "SG_T21", 1);
  EndRecord(out, "SG_R21", 8);
  DiagonalRecord(out, "SG_H21", 1);
  EndRecord(out, "SG_B31", 10);
  EndRecord(out, "SG_L31", 7);
  DiagonalRecord(out, "SG_H31", 2);
  EndRecord(out, "SG_B41", 11);
  EndRecord(out, "SG_R41", 9);
  DiagonalRecord(out, "SG_H41", 3);
  SpanRecord(out, "SS_T11", 0);
  SpanRecord(out, "SS_B21", 1);
  SpanRecord(out, "SS_L31", 2);
  SpanRecord(out, "SS_R41", 3);
  FixRecord(out, "FIX_T1", 0);
  FixRecord(out, "FIX_B1", 10);
  FixRecord(out, "FIX_L1", 6);
  FixRecord(out, "FIX_R1", 8);
  Len2(out, "SHP_T2", Mm(d[8]), Mm(d[9]));
  Len4(out, "SHP_H2", Mm(d[14]), Mm(d[15]), Mm(d[16]), Mm(d[17]));
  Len2(out, "SHP_W2", Mm(d[4]), Mm(d[5]));
  // Layer-1 covers (mm) of the first and the second middle wall.
  Len2(out, "DDS_N2", cover[0][16], cover[0][18]);
  EndRecord(out, "SG_T52", 2);
  EndRecord(out, "SG_A52", 3);
  EndRecord(out, "SG_M52", 16);
  EndRecord(out, "SG_B62", 12);
  EndRecord(out, "SG_A62", 13);
  EndRecord(out, "SG_M62", 17);
  SpanRecord(out, "SS_T52", 4);
  SpanRecord(out, "SS_B62", 5);
  SpanRecord(out, "SS_M72", 6);
  FixRecord(out, "FIX_T2", 2);
  FixRecord(out, "FIX_B2", 12);
  EndRecord(out, "SG_T73", 4);
  EndRecord(out, "SG_A73", 5);
  EndRecord(out, "SG_M73", 18);
  EndRecord(out, "SG_B83", 14);
  EndRecord(out, "SG_A83", 15);
  EndRecord(out, "SG_M83", 19);
  SpanRecord(out, "SS_T83", 7);
  SpanRecord(out, "SS_B93", 8);
  SpanRecord(out, "SS_M03", 9);
  FixRecord(out, "FIX_T3", 4);
  FixRecord(out, "FIX_B3", 14);
  // The last two records give the block count and the first block length.
  Int1(out, "TATE_B", LongData.BlockCount);
  Len1(out, "TATE_L", Mm(LongData.BlockLength[0]));
  return SaveLines(out, path, reason);
}

int WriteWingLinkageFile(int wing, std::string_view path, std::string* reason) {
  // An out-of-range wing returns 0 without writing and without setting reason.
  if (wing < 0 || wing >= kWingCount) return 0;
  const double* w = DimWing[wing].Dim;
  double wallThickness = 0.0;
  // Wall thickness is the wing's own value when nonzero, else box dimension 6 for even wings or 7
  // for odd ones when a box shape exists, else 0.
  if (IsNonZero(w[WingTb]))
    wallThickness = w[WingTb];
  else if (HasBoxShape())
    wallThickness = DimBox.Dim[wing % 2 == 0 ? 6 : 7];
  TextLines out;
  WriteHeader(out);
  Len2(out, "SHP_BD", Mm(w[WingHb]), Mm(wallThickness));
  Len4(out, "SHP_WH", Mm(w[WingH3]), Mm(w[WingH4]), Mm(w[WingH2]), Mm(w[WingH1]));
  Len2(out, "SHP_WW", Mm(w[WingLa]), Mm(w[WingLb]));
  Len2(out, "SHP_WT", Mm(w[WingHaunch]), Mm(w[WingT]));
  Len2(out, "DDS_WW", Mm(w[WingCoverBack]), Mm(w[WingCoverFront]));
  // Section count is the arbitrary positions plus one, plus one more under the NEXCO standard; two
  // positions under NEXCO give 4.
  const int n = WingCond[wing].ArbPosCount + 1 + (GetDesignStandard(1) == StandardNexco ? 1 : 0);
  Int1(out, "SEC_WN", n);
  for (int k = 0; k < kWingSectionMax; ++k) {
    if (k >= n) {
      // Sections past the count still get an all-zero record, so every file holds kWingSectionMax
      // SEC_W lines; the 9-column key plus the 1-based digit fills the 10 key columns.
      out.Line("%9s%d%10.0lf%10d%10d%10d%10d", "SEC_W", k + 1, 0.0, 0, 0, 0, 0);
      continue;
    }
    const WingRebarSection& normal = WingRebarUsed[wing][k];
    const WingRebarSection& extra = WingRebarUsedAdd[wing][k];
    const double normalArea = RebarArea(normal.BarDia1, normal.BarPitch1) +
                              RebarArea(normal.BarDia2, normal.BarPitch2);
    const double extraArea =
        RebarArea(extra.BarDia1, extra.BarPitch1) + RebarArea(extra.BarDia2, extra.BarPitch2);
    // Of the normal and additional bars, the set with the larger total area is written; equal
    // areas take the additional set.
    const WingRebarSection& r = normalArea > extraArea ? normal : extra;
    out.Line("%9s%d%10.0lf%10d%10d%10d%10d", "SEC_W", k + 1, Mm(WingSection[wing].SecDist[k]),
             r.BarDia1, r.BarPitch1, r.BarDia2, r.BarPitch2);
  }
  const WingCornerRebar& corner = WingCornerRebarUsed[wing];
  // The corner set with the larger area is written, and set 1 on a tie.
  const int c = RebarArea(corner.CornerBarDia[0], corner.CornerBarPitch[0]) >
                        RebarArea(corner.CornerBarDia[1], corner.CornerBarPitch[1])
                    ? 0
                    : 1;
  out.Line("%10s%10d%10d", "SEC_CC", corner.CornerBarDia[c], corner.CornerBarPitch[c]);
  return SaveLines(out, path, reason);
}

bool WriteCadLinkageFiles(std::string_view projectPath, std::vector<FileFailure>* failed) {
  bool ok = true;
  std::string reason;
  // reason is shared: each write overwrites it before note reads it, so each failure carries its
  // own cause, and one failure does not stop the other files.
  auto note = [&](int written, const std::string& path) {
    if (written) return;
    ok = false;
    if (failed) failed->push_back({path, reason});
  };
  if (HasBoxShape()) {
    const std::string path = BoxLinkagePath(projectPath);
    note(WriteBoxLinkageFile(path, &reason), path);
  }
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    const std::string path = WingLinkagePath(w, projectPath);
    note(WriteWingLinkageFile(w, path, &reason), path);
  }
  return ok;
}

}  // namespace vek
