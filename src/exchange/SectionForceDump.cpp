#include "exchange/SectionForceDump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "exchange/TextLines.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/SectionGeometry.h"
#include "model/StringTable.h"
#include "platform/core/Files.h"

namespace vek {

namespace {

const char* const kUnitLoadNames[kUnitLoadCount] = {
    "死荷重(浮力無し)", "死荷重(浮力有り)", "任意死荷重１", "任意死荷重２", "温度荷重１",
    "温度荷重２",       "活荷重１",         "活荷重２",     "活荷重３",     "活荷重４",
    "活荷重５",         "活荷重６",         "活荷重７",     "内水位１",     "内水位２",
    "内水位３"};

// Said of a name this run could not write whose file of an earlier run was there.
constexpr char kEarlierFileRemoved[] = "以前の計算のﾌｧｲﾙは削除しました";
constexpr char kEarlierFileKept[] = "以前の計算のﾌｧｲﾙが残っています";
// Said of an earlier run's file of a name this run has none of that stays: read-only, or
// the folder does not let it go.
constexpr char kNotThisRunsReadOnly[] = "この計算にはないﾌｧｲﾙですが、読み取り専用のため削除しませんでした";
constexpr char kNotThisRunsUndeletable[] = "この計算にはないﾌｧｲﾙですが、削除できませんでした";

const char* const kEarthCasePrefix[kEarthCaseMax] = {"土圧係数ケース１－", "土圧係数ケース２－"};

// The member's name: string 62090 + m, "中壁" for the only middle wall of a two-cell box.
const std::string& MemberName(int m) {
  if (m == GroupMiddleWall1 && GetCellCount() == 2) return LoadStr(62096);
  return LoadStr(62090 + m);
}

// Bending check distances (m from each member end) of the current check type.
void BendCheckDistances(double out[kEndSections]) {
  switch (GetBendCheckType()) {
    case 0: FacePositions(out); break;
    case 1: HaunchEndPositions(out); break;
    default:
      for (int s = 0; s < kEndSections; ++s) out[s] = cndC.BendPos[s];
      break;
  }
}

void Row(TextLines& out, double x, double moment, double shear, double axial) {
  out.Line("%10.5lf %15.5lf %15.5lf %15.5lf", x, moment, shear, axial);
}

// "<prefix><e>-<n>.dat" with e 1..2 and n 1..max, written without leading zeros.
bool IsCaseDumpName(std::string_view name, std::string_view prefix, int max) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  name.remove_prefix(prefix.size());
  if (name.size() < 7 || name.substr(name.size() - 4) != ".dat") return false;
  name.remove_suffix(4);
  if ((name[0] != '1' && name[0] != '2') || name[1] != '-') return false;
  const std::string_view number = name.substr(2);
  if (number.empty() || number.size() > 2 || number[0] == '0') return false;
  int v = 0;
  for (char c : number) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v >= 1 && v <= max;
}

std::string CaseFile(std::string_view folder, const char* prefix, int e, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d-%d.dat", prefix, e, n);
  return JoinPath(folder, name);
}

}  // namespace

int WriteSectionForceDumpFile(std::string_view path, std::string_view title,
                              const ForceTable& table, int kind, std::string* reason) {
  TextLines out;
  out.Line("<<<<< %.*s >>>>>", static_cast<int>(title.size()), title.data());
  out.Line("-照査位置-----モーメント-------せん断力----------軸力-----");
  double distances[kEndSections];
  BendCheckDistances(distances);
  const int members = GetCellCount() + 3;
  for (int m = 0; m < members && m < kMemberGroupCount; ++m) {
    out.Line("[ %s %s ]", MemberName(m).c_str(), m < 2 ? "原点－左" : "原点－下");
    const int count = std::min(MemberPoints[m].Count, kMemberPointMax);
    for (int i = 0; i < count; ++i)
      Row(out, MemberPoints[m].Position[i], table.Moment[m][i], table.Shear[m][i],
          table.Axial[m][i]);
    if (kind != DumpMomentMax && kind != DumpMomentMin) continue;
    out.Line(" 曲げ照査位置");
    int ids[6];
    double x[6];
    const int n = GetGroupSections(m, ids);
    CheckPositionsFromOrigin(x, distances, m);
    const CheckSection* records = kind == DumpMomentMax ? CheckCornerIn : CheckCornerOut;
    for (int k = 0; k < n; ++k) {
      const CheckSection& r = records[ids[k]];
      Row(out, x[k], r.DesignMoment, r.DesignShear, r.DesignAxialForce);
    }
  }
  const SafeWriteResult written = out.Save(path);
  if (reason) *reason = written.Reason();
  return written.Ok() ? 1 : 0;
}

int WriteSectionForceDumps(std::string_view folder, std::vector<FileFailure>* failed) {
  std::vector<std::string> done;  // names of the files this run wrote
  std::vector<FileFailure> localFailed;
  auto write = [&](const std::string& path, const std::string& title, const ForceTable& table,
                   int kind) {
    std::string reason;
    const int ok = WriteSectionForceDumpFile(path, title, table, kind, &reason);
    if (ok)
      done.push_back(path.substr(path.rfind('/') + 1));
    else
      localFailed.push_back({path, reason});
    return ok;
  };
  int written = write(JoinPath(folder, "momentmax.dat"), "モーメント最大", EnvMomentMax,
                      DumpMomentMax);
  written += write(JoinPath(folder, "momentmin.dat"), "モーメント最小", EnvMomentMin,
                   DumpMomentMin);
  written += write(JoinPath(folder, "shearmax.dat"), "せん断最大", EnvShearMax, DumpPlain);
  const int earthCases =
      GetDesignStandard(0) == StandardNexco && DesignCond.SiloPressureOn == 0 ? 2 : 1;
  const int caseCount = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int e = 0; e < earthCases; ++e) {
    for (int u = 0; u < kUnitLoadCount; ++u) {
      if (!IsUnitLoadUsed(u)) continue;
      const std::string title = std::string(kEarthCasePrefix[e]) + kUnitLoadNames[u];
      write(CaseFile(folder, "load", e + 1, u + 1), title, UnitLoadForce[e][u], DumpPlain);
    }
    for (int c = 0; c < caseCount; ++c) {
      const char* name = LoadCase.CaseName[c];
      const std::string title = std::string(kEarthCasePrefix[e]) +
                                std::string(name, strnlen(name, sizeof LoadCase.CaseName[c]));
      write(CaseFile(folder, "comb", e + 1, c + 1), title, CaseForce[e][c], DumpPlain);
    }
  }
  // The folder holds this run's files only: every dump file this run did not write holds
  // another calculation's forces and goes, whether this run has no file of its name (a load
  // case deleted since) or could not write it.  A file the user made read-only stays.  The
  // message says of each name this run could not write which of the two happened, and names
  // each earlier file that stays though this run has none of its name.
  const std::size_t writeFailures = localFailed.size();
  for (const std::string& name : ListFolder(folder, "*.dat")) {
    if (!IsDumpFileName(name) || std::find(done.begin(), done.end(), name) != done.end()) continue;
    const std::string path = JoinPath(folder, name);
    const bool readOnly = IsReadOnlyFile(path);
    const bool removed = !readOnly && RemoveFile(path);
    const auto end = localFailed.begin() + static_cast<std::ptrdiff_t>(writeFailures);
    const auto f = std::find_if(localFailed.begin(), end,
                                [&path](const FileFailure& x) { return x.Path == path; });
    if (f != end)
      f->Reason += "。" + std::string(removed ? kEarlierFileRemoved : kEarlierFileKept);
    else if (!removed)
      localFailed.push_back({path, std::string(readOnly ? kNotThisRunsReadOnly : kNotThisRunsUndeletable) +
                                       "。" + kEarlierFileKept});
  }
  if (failed) failed->insert(failed->end(), localFailed.begin(), localFailed.end());
  return written;
}

std::string DumpFailureMessage(const std::vector<FileFailure>& failed) {
  if (failed.empty()) return {};
  return "以下の断面力ﾃﾞｰﾀﾌｧｲﾙが作成できませんでした。\n" + FileFailureLines(failed);
}

bool IsDumpFileName(std::string_view name) {
  return name == "momentmax.dat" || name == "momentmin.dat" || name == "shearmax.dat" ||
         IsCaseDumpName(name, "load", kUnitLoadCount) ||
         IsCaseDumpName(name, "comb", kLoadCaseMax);
}

int DeleteDumpFiles(std::string_view folder) {
  int deleted = 0;
  for (const std::string& name : ListFolder(folder, "*.dat"))
    if (IsDumpFileName(name) && RemoveFile(JoinPath(folder, name))) ++deleted;
  return deleted;
}

}  // namespace vek
