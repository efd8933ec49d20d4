// Minimum and maximum reinforcement kernels: ultimate and cracking moments of a section, the
// minimum area an axial force calls for, and the balanced reinforcement area.
//
// Section width b = 1000 mm. Inputs are in the design's units: SI (kN, kN*m, N/mm^2, Es in
// kN/mm^2) or conventional (tf, tf*m, kgf/cm^2, Es in 10^6 kgf/cm^2), chosen by unitSystem;
// lengths in mm and bar areas in mm^2 in both. The formulas are those of N/mm^2 (fbk =
// 0.23 sigma_ck^(2/3), the strain band of sigma_ck in N/mm^2), so the kernels convert to N, mm
// and N/mm^2, compute, and convert the results back: moments to kN*m or tf*m, forces to N or
// kgf. N is positive in compression.
#pragma once

namespace vek {

// Ultimate compressive strain of concrete of strength sigmaCk (N/mm^2): 0.0035 up to 50,
// 0.0025 from 60, linear between.
double UltimateConcreteStrain(double sigmaCk);

// Flexural tensile strength fbk = 0.23 sigmaCk^(2/3), all in N/mm^2.
double FlexuralTensileStrength(double sigmaCk);

// Result codes of UltimateMomentByBisection.
enum UltimateStatus {
  kUltimateOk = 0,
  kUltimateNoSection = 1,      // h <= 0 or d <= 0: Mu = 0
  kUltimateTensionNotCarried = 2,  // axial tension above the yield force of the bars: Mu = 0
  kUltimateOverCompressed = 3,     // axial compression above the block's capacity: Mu = 0
};

// Ultimate state of a section with tension bars As (mm^2) at depth d (mm), height h, width b
// (mm) under N (N, signed, compression positive) by the rectangular stress block
// (0.85 sigmaCk over 0.8 x) and bars at min(|eps| Es, sigmaY): C = N + T solved for x by
// bisection in (0, h]. zc = h/2 - 0.4x, zs = d - h/2; Mu = C zc + T zs (N*mm, about the
// centre). All stresses N/mm^2, Es in N/mm^2. Returns an UltimateStatus; outputs always set.
int UltimateMomentByBisection(double N, double d, double h, double b, double As, double sigmaCk,
                              double sigmaY, double ecu, double Es, double& C, double& T,
                              double& x, double& zc, double& zs, double& Mu);

// Method-1 values of one face ("道路橋示方書Ⅳ").
struct MinRebarUltimateValues {
  double UltimateMoment;   // Mu (kN*m or tf*m)
  double CrackingMoment;   // Mc = (N'/(b h) + fbk) b h^2 / 6, >= 0 (kN*m or tf*m)
  double FactoredMoment;   // 1.7 |M| f
  double AxialMinArea;     // 0.008 N' / (0.008 sigma_sc + sigma_caN) (mm^2), 0 without compression
  double TensionUsedArea;  // As (mm^2)
  double UltNeutralAxis, UltCompression, UltTension, UltLeverC, UltLeverT;  // mm, N or kgf
  int Status;              // UltimateStatus
};

// h section height (mm, 0 for a face not in tension), d effective depth of the tension bars
// (mm), M, N the design forces (kN*m, kN or tf*m, tf), f the allowable increase factor of the
// design case (N' = N f), As the face's bars (mm^2), sigmaCk, sigmaY, Es the materials,
// sigmaSc the member's allowable compressive steel stress, sigmaCaN the allowable axial
// compressive stress of concrete.
MinRebarUltimateValues ComputeMinRebarUltimate(double h, double d, double M, double N, double f,
                                               double As, double sigmaCk, double sigmaY,
                                               double Es, double sigmaSc, double sigmaCaN,
                                               int unitSystem);

// Section height (mm) of a member-end face for the minimum-rebar check: 0 when the face is not
// in tension; t + haunch/3 (m -> mm) with the bending-haunch option, check position type 0 and
// no rigid zones; otherwise t. (Type 2 with the option uses the haunch-effective height of the
// arbitrary position, supplied by the caller.)
double MinRebarEndHeight(bool faceInTension, double t, double haunch, int haunchSwitch,
                         int positionType, int rigidZones);

// Used area (cm^2) of a face: its own bars plus the opposite face's, which count 0 for a
// singly reinforced member unless the option to include the compression bars is on.
double MinRebarUsedArea(double own, double other, int single, int includeCompressionBars);

// h - (A0 c0 + A1 c1) / (A0 + A1), or h - c0 when A0 + A1 <= 1e-10.
double EffectiveDepthFromCovers(double h, const double covers[2], const double areas[2]);

// Method 2 ("コンクリート標準示方書"): 0.002 b d (mm^2) for d in mm.
double MinRebarAreaMethod2(double d);

// Balanced reinforcement of a section ("釣合鉄筋量").
struct BalancedRebar {
  double Asb;          // mm^2; may be negative when N alone crushes the section first
  double NeutralAxis;  // xb = d ecu / (ecu + ey), mm
  double Ecu, Ey;      // strains
  double CompressionSteelStress;  // sigma_s' (N/mm^2, + compression), within +-sigma_y
  double Pb;           // 0.68 xb / d: the block's share, dimensionless (Asb = Pb sigmaCk/sigmaY b d
                       // without bars and force)
  bool Computed;       // false when As <= 1e-5 or d <= 1e-5 (nothing to check)
};

// Asb from equilibrium at balanced failure (concrete at ecu when the bars reach ey):
// Asb sigmaY = 0.68 sigmaCk b xb + As' sigma_s' - N, with
// sigma_s' = Es ecu (xb - d') / xb limited to +-sigmaY. N (kN or tf), d the depth of the
// tension bars and d' the depth of the compression bars As', both from the compressed face
// (mm); materials in the design's units.
BalancedRebar BalancedRebarArea(double N, double d, double dC, double As, double AsC,
                                double sigmaCk, double sigmaY, double Es, int unitSystem);

}  // namespace vek
