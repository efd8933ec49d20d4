// Chapter 6 of the box report, the live loads on the side walls (codes 38 left, 39 right):
// the surcharge beside the box and the wheel loads as lateral pressures, with the nodal loads
// at the wall ends when the slab-thickness loads are nodal, or the silo form.  The values
// are the run's side-wall live-load records.
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/box/LiveLoadLines.h"
#include "report/box/SiloPressureBlock.h"

namespace vek {

namespace {

std::string F3(double x) { return CRleafFile::F3(x); }
// Unit strings and the value format follow ReportUnits, which indexes the two-entry unit tables.
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string LineLoadUnit() { return UnitPairLineLoad[ReportUnits()]; }
const char* Value73() { return ValueFormat73_63[ReportUnits()]; }

// The records of side (0 left, 1 right) for coefficient case k and live-load case L.
const LoadRecord* WallRecords(int side, int k, int L) {
  return EarthLoad[side == 0 ? kEarthLoadLeft : kEarthLoadRight][k][L];
}

// Coefficients are stored interleaved as 2·case + side. For example, case 1 on the right wall
// reads index 3.
double Ko(int k, int side) { return EarthPressure.Ko[2 * k + side]; }

bool Nexco() { return DesignCond.BodyStandard == StandardNexco; }

// Clamps the case's wheel count to 0..kWheelRowMax before it is passed to WriteLiveLoadTable.
int WheelCount(int L) {
  const int n = LiveLoad[L].WheelCount;
  return n < 0 ? 0 : (n > kWheelRowMax ? kWheelRowMax : n);
}

// Rows 0 to 3 are headers; rows 4 and 5 hold coefficient cases 0 and 1. The P1/P2 columns, with a
// header spanning both, appear only when off-axis loads are nodal.
void WriteWallSurchargeTable(CRleafFile& f, int margin, int side, int L) {
  const bool nodal = optD.OffAxisAsNodal == 1;
  const int columns = nodal ? 4 : 2;
  const int widths[4] = {10, 10, 10, 10};
  f.InitChart(widths, columns, 6);
  f.SetVerticalRules(1, -1, -1, 1);
  if (nodal) {
    f.SetVerticalRules(2, -1, -1, 1);
    f.SetVerticalRules(3, 1, -1, 1);
    f.SetHorizontalRules(1, 2, -1, 1);
  }
  f.SetHorizontalRules(4, -1, -1, 1);
  f.SetHorizontalRules(5, -1, -1, 1);
  const int u = ReportUnits();
  f.SetCell(0, 0, "土圧係数", AlignCenter);
  f.SetCell(1, 0, "荷重強度", AlignCenter);
  f.SetCell(0, 2, "Ｋ@_{o}", AlignCenter);
  f.SetCell(1, 2, "Ｗ@_{ }", AlignCenter);
  f.SetCell(1, 3, UnitPairPressure[u], AlignCenter);
  if (nodal) {
    f.SetCell(2, 0, "節点荷重", AlignCenter, 3, -1);
    f.SetCell(2, 1, "上節点", AlignCenter);
    f.SetCell(3, 1, "下節点", AlignCenter);
    f.SetCell(2, 2, "Ｐ@_{1}", AlignCenter);
    f.SetCell(3, 2, "Ｐ@_{2}", AlignCenter);
    f.SetCell(2, 3, UnitPairLineLoad[u], AlignCenter);
    f.SetCell(3, 3, UnitPairLineLoad[u], AlignCenter);
  }
  for (int k = 0; k < 2; ++k) {
    const LoadRecord& r = WallRecords(side, k, L)[kLiveSurchargeRow];
    f.SetCell(0, 4 + k, F3(Ko(k, side)), AlignRight);
    f.SetCell(1, 4 + k, F3(r.w1), AlignRight);
    if (columns == 4) {
      f.SetCell(2, 4 + k, F3(r.P1), AlignRight);
      f.SetCell(3, 4 + k, F3(r.P2), AlignRight);
    }
  }
  f.WriteChart(margin);
}

// a, b and c are the indents for headings, formulas and the symbol legend. The wheel share W2 is
// the silo surcharge minus the surcharge qh.
void WriteWallSiloLiveLoad(CRleafFile& f, int a, int b, int c, int* state, int side, int L) {
  const std::string pu = PressureUnit();
  f.WriteText(a, std::string(side == 0 ? "左" : "右") + "側壁に作用する水平土圧についてサイロ効果の影響を考慮する。");
  // The slice carries its own weight γ･dz, as in the dead-load silo block.
  f.WriteEquation(a, "　ｐ_{i}＋γ･ｄｚ－@frac{2･Ｋ_{h}･ｐ_{i}･tanφ･ｄｚ}{ｂ_{i}} ＝ ｐ_{i+1}");
  f.WriteText(b, "ここに、");
  f.WriteText(c, "ｐ@_{i  }　：深さｚ@_{i}における切片の上面の鉛直土圧" + pu);
  f.WriteText(c, "γ@_{   }　：土の単位体積重量" + CRleafFile::UnitWeight(ReportUnits()));
  f.WriteText(c, "ｄｚ@_{   }：切片の厚さ（m）");
  f.WriteText(c, "Ｋ@_{h  }　：水平土圧係数");
  f.WriteText(c, "ｂ@_{i  }　：深さｚ@_{i}における切片の幅（m）");
  f.WriteText(c, "ｐ@_{i+1}　：切片の下面の鉛直土圧" + pu);
  const LiveSiloRecord& silo = SiloLoad[L][side];
  const double qh = LiveLoad[L].SurchargeH;
  f.WriteText(a, "換算等分布荷重");
  f.WriteText(b, "Ｗl ＝ Ｗ@_{1}＋Ｗ@_{2}");
  f.WriteText(b, "　  ＝ " + F3(silo.Surcharge));
  f.WriteText(b, "　  Ｗ@_{1} ：載荷重 ＝ " + F3(qh) + pu);
  f.WriteText(b, "　  Ｗ@_{2} ：輪荷重 ＝ " + F3(silo.Surcharge - qh) + pu);
  f.WriteText(a, "サイロ上面より上の水平土圧");
  f.WriteText(b, "ｐ@_{h} ＝ Ｋ@_{h}・Ｗl");
  // Uses the first silo point's horizontal pressure, or 0 when the silo record has no points.
  f.WriteText(b, "　@_{ } ＝ " + F3(silo.PointCount > 0 ? silo.SigmaH[0] : 0.0) + pu);
  f.WriteText(a, "サイロ土圧");
  WriteSiloPressureTable(f, b, c, state, side, L + 2, 0);
}

// The surcharge-only form.
void WriteSurchargeOnly(ReportSectionCall& call, int L, int side) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const bool nodal = optD.OffAxisAsNodal == 1;
  const bool silo = DesignCond.SiloPressureOn == 1;
  const double qh = LiveLoad[L].SurchargeH;
  // The printed load intensity is the stored surcharge-row value of coefficient case 0, not one
  // computed here.
  const double w0 = WallRecords(side, 0, L)[kLiveSurchargeRow].w1;
  const char* const title = side == 0 ? "１）左側壁に作用する荷重" : "２）右側壁に作用する荷重";
  if (side == 0) {
    if (HasSiloPressure() == 1) f.PageBreaks(1);
    f.WriteTitle(3, m, "側壁に作用する荷重");
  }
  if (nodal) {
    if (side == 0) {
      WriteThicknessSymbols(f, m, c, 1);
      f.WriteColumns(m, "Ｗ@_{  }", c, "：荷重強度" + PressureUnit());
      f.BlankLines(1);
    }
    f.WriteText(6, title);
    // With the silo option the surcharge acts with Kh (the silo effect concerns the wheels'
    // pressure below the silo top, not the surcharge alone): the loads are printed in the
    // form of the other wall cases with the coefficient the run used.
    const bool kh = silo;
    const double K = kh ? EarthPressure.Ka : Ko(0, side);
    f.WriteColumns(m, kh ? "Ｋ@_{h}" : "Ｋ@_{o}", c, "：水平土圧係数");
    // Nexco without the silo option skips the single value and the nodal values and prints the
    // table of both coefficient cases at indent 45 instead.
    if (!Nexco() || kh) f.WriteText(15, CRleafFile::Fmt("＝ %.3lf", K));
    WriteNodalLoadSymbols(f, m, c, side + 1);
    if (!Nexco() || kh) {
      f.WriteColumns(m, "Ｗ@_{  }", c,
                     std::string(kh ? "＝ Ｋ@_{h}･Ｑ@_{h}" : "＝ Ｋ@_{o}･Ｑ@_{h}") +
                         CRleafFile::Fmt3(" ＝ %.3lf×%.3lf ＝ %.3lf", K, qh, w0) + UnitPairPressure[ReportUnits()]);
      WriteNodalLoadValues(f, m, c, side + 1, true, w0);
    } else {
      f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｑ@_{h}");
      WriteWallNodalFormulas(f, m, c);
      WriteWallSurchargeTable(f, 45, side, L);
    }
    f.BlankLines(1);
    return;
  }
  if (silo) {
    // The right wall starts a new page only when the left wall had silo pressure; otherwise a
    // blank line separates the two.
    if (side == 1) {
      if (SiloPressure.On[0] == 1)
        f.PageBreaks(1);
      else
        f.BlankLines(1);
    }
    f.WriteText(6, title);
    // A wall with silo pressure on gets the full silo derivation and nothing else. Otherwise Ka·qh
    // is printed with the stored w0.
    if (SiloPressure.On[side] == 1) {
      WriteWallSiloLiveLoad(f, 8, 13, 18, call.State, side, L);
      return;
    }
    const double ka = EarthPressure.Ka;
    f.WriteText(13, "ｐ@_{h} ＝ Ｋ@_{h}・Ｗl ＝ " + F3(ka) + "×" + F3(qh));
    f.WriteText(13, "　@_{ } ＝ " + F3(w0) + PressureUnit());
    return;
  }
  // The legend is printed once, before the left wall, with Nexco adding the coefficient and
  // formula lines.
  if (side == 0) {
    if (Nexco()) {
      f.WriteColumns(m, "Ｋ@_{o }", c, "：水平土圧係数");
      f.WriteColumns(m, "Ｗ@_{  }", c, "：荷重強度" + PressureUnit());
      f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｑ@_{h}");
    } else {
      f.WriteColumns(m, "Ｗ@_{  }", c, "：荷重強度" + PressureUnit());
    }
    f.BlankLines(1);
  }
  f.WriteText(6, title);
  if (Nexco()) {
    WriteWallSurchargeTable(f, 8, side, L);
  } else {
    f.WriteColumns(m, "Ｋ@_{o}", c, "：水平土圧係数");
    f.WriteColumns(m, "  @_{ }", c, CRleafFile::Fmt("＝ %.3lf", Ko(0, side)));
    f.WriteColumns(m, "Ｗ@_{ }", c, "＝ Ｋ@_{o}･Ｑ@_{h}" + CRleafFile::Fmt2(" ＝ %.3lf×%.3lf", Ko(0, side), qh));
    f.WriteColumns(m, "  @_{ }", c, CRleafFile::Fmt(Value73(), w0) + PressureUnit());
  }
  f.BlankLines(1);
}

// Steps 3.2 to 3.4 of the wheel form: the surcharge, then the wheels and the table of case 0.
void WriteWheelFormBody(ReportSectionCall& call, int L, int side, bool kh, bool nodalValues) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const double K = kh ? EarthPressure.Ka : Ko(0, side);
  const double qh = LiveLoad[L].SurchargeH;
  const double W = K * qh;
  f.WriteText(6, "１）載荷重");
  f.WriteColumns(m, "Ｗ@_{  }", c,
                 std::string(kh ? "＝ Ｋ@_{h}･Ｑ@_{h}" : "＝ Ｋ@_{o}･Ｑ@_{h}") + CRleafFile::Fmt2(" ＝ %.3lf×%.3lf", K, qh));
  f.WriteColumns(m, "  @_{  }", c, CRleafFile::Fmt(Value73(), W) + PressureUnit());
  if (nodalValues) WriteNodalLoadValues(f, m, c, side + 1, false, W);
  f.WriteColumns(15, "Ｗ@_{  }", 20, "：荷重強度" + PressureUnit());
  f.WriteColumns(15, "Ｑ@_{h }", 20, "：載荷重" + PressureUnit());
  f.BlankLines(1);
  f.WriteText(6, "２）輪荷重");
  WriteWheelLoadFormulas(f, m, c, side + 1, kh ? 1 : 0);
  f.BlankLines(1);
  WriteLiveLoadTable(f, 8, side + 1, WallRecords(side, 0, L), WheelCount(L), 0);
}

// Five forms are chosen in order: nodal with Nexco, nodal, silo, Nexco and the plain form. An
// earlier match returns before the later ones are checked.
void WriteWheelForm(ReportSectionCall& call, int L, int side) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const bool nodal = optD.OffAxisAsNodal == 1;
  const double qh = LiveLoad[L].SurchargeH;
  const std::string pu = PressureUnit();
  f.WriteTitle(3, m, side == 0 ? "左側壁に作用する荷重" : "右側壁に作用する荷重");
  auto twoCaseTables = [&](bool blankBefore) {
    for (int k = 0; k < 2; ++k) {
      if (blankBefore) f.BlankLines(1);
      f.WriteText(8, CRleafFile::Fmt("水平土圧係数  Ｋ@_{o} ＝ %.3lf", Ko(k, side)));
      WriteLiveLoadTable(f, 8, side + 1, WallRecords(side, k, L), WheelCount(L), 0);
    }
  };
  if (nodal && Nexco()) {
    const BoxGeometryRecord& g = BoxGeometry;
    const char* const word = side == 0 ? "左" : "右";
    f.WriteText(8, "Ｋ@_{o }  ：水平土圧係数");
    f.WriteText(8, "ｈ@_{1 }  " + CRleafFile::Fmt("：頂版厚さ ＝ %5.3lf（m）   @_{ }@_{  }       ", g.TopSlabThickness) +
                       "        ｈ@_{2 }    " + CRleafFile::Fmt("：底版厚さ ＝ %5.3lf（m）", g.BottomSlabThickness));
    f.WriteText(8, "Ｑ@_{h }  " + CRleafFile::Fmt("：載荷重   ＝ %5.3lf", qh) + pu + "               Ｐ@_{vl}    " +
                       "：輪荷重による鉛直荷重" + pu);
    f.WriteText(8, "Ｌ@_{a }  ：荷重載荷開始位置の下節点からの距離（m）@_{ }@_{  } Ｌ@_{b }    ：載荷幅（m）");
    f.WriteText(8, "Ｐ@_{1 }  ＝ Ｗ･ｈ@_{1}･0.5@_{  }　　                          Ｐ@_{2 }    ＝ Ｗ･ｈ@_{2}･0.5");
    // Node numbers are printed 1-based. The upper node is CornerNode[side] and the lower node is
    // CornerNode[side + 2].
    f.WriteText(8, std::string("Ｐ@_{1 }  ：") + word + "側壁上節点集中荷重" + LineLoadUnit() + "@_{ }@_{  }            " +
                       CRleafFile::FmtInt("  %2d@_{  }  ", FrameModel.CornerNode[side] + 1) + "：Ｐ@_{1 } 荷重作用節点番号");
    f.WriteText(8, std::string("Ｐ@_{2 }  ：") + word + "側壁下節点集中荷重" + LineLoadUnit() + "@_{ }@_{  }            " +
                       CRleafFile::FmtInt("  %2d@_{  }  ", FrameModel.CornerNode[side + 2] + 1) + "：Ｐ@_{2 } 荷重作用節点番号");
    f.BlankLines(1);
    f.WriteText(6, "１）載荷重");
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｑ@_{h}");
    f.BlankLines(1);
    WriteWallSurchargeTable(f, 8, side, L);
    f.BlankLines(1);
    f.WriteText(6, "２）輪荷重");
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｐ@_{vl}");
    // Prints both coefficient cases' wheel tables, each preceded by a blank line and its Ko.
    twoCaseTables(true);
    return;
  }
  if (nodal) {
    f.WriteColumns(m, "Ｋ@_{o }", c, "：水平土圧係数");
    f.WriteText(15, CRleafFile::Fmt("＝ %.3lf", Ko(0, side)));
    WriteNodalLoadSymbols(f, m, c, side + 1);
    WriteThicknessSymbols(f, m, c, side + 1);
    f.BlankLines(1);
    WriteWheelFormBody(call, L, side, false, true);
    return;
  }
  if (DesignCond.SiloPressureOn == 1) {
    if (SiloPressure.On[side] == 1) {
      WriteWallSiloLiveLoad(f, 8, 13, 18, call.State, side, L);
      return;
    }
    f.WriteColumns(m, "Ｋ@_{h }", c, "：水平土圧係数");
    f.WriteText(15, CRleafFile::Fmt("＝ %.3lf", EarthPressure.Ka));
    f.BlankLines(1);
    WriteWheelFormBody(call, L, side, true, false);
    return;
  }
  f.WriteColumns(m, "Ｋ@_{o }", c, "：水平土圧係数");
  if (Nexco()) {
    f.WriteColumns(m, "Ｑ@_{h }", c, CRleafFile::Fmt("：載荷重   ＝ %.3lf", qh) + pu);
    f.WriteColumns(m, "Ｐ@_{vl}", c, "：輪荷重による鉛直荷重" + pu);
    f.WriteColumns(m, "Ｌ@_{a }", c, "：荷重載荷開始位置の下節点からの距離（m）");
    f.WriteColumns(m, "Ｌ@_{b }", c, "：載荷幅（m）");
    f.WriteText(6, "１）載荷重");
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｑ@_{h}");
    WriteWallSurchargeTable(f, 8, side, L);
    f.BlankLines(1);
    f.WriteText(6, "２）輪荷重");
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｋ@_{o}･Ｐ@_{vl}");
    twoCaseTables(false);
    return;
  }
  f.WriteText(15, CRleafFile::Fmt("＝ %.3lf", Ko(0, side)));
  f.BlankLines(1);
  WriteWheelFormBody(call, L, side, false, false);
}

// Arg1 is the live-load case, and an out-of-range case writes nothing. Arg2 equal to 1 selects the
// surcharge-only form; any other value selects the wheel form.
void BoxSection38Sub(ReportSectionCall& call, int side) {
  const int L = call.Arg1;
  if (L < 0 || L >= kLiveLoadCaseCount) return;
  if (call.Arg2 == 1)
    WriteSurchargeOnly(call, L, side);
  else
    WriteWheelForm(call, L, side);
}

}  // namespace

// Codes 38 and 39 share one body and differ only in the side: 0 left, 1 right.
void BoxSection38(ReportSectionCall& call) { BoxSection38Sub(call, 0); }
void BoxSection39(ReportSectionCall& call) { BoxSection38Sub(call, 1); }

}  // namespace vek
