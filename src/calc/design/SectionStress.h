// Stresses and required reinforcement of a rectangular reinforced-concrete section by the
// allowable-stress method with a modular ratio n.
//
// Units: one consistent set chosen by the caller: lengths and covers in cm, bar areas in cm^2,
// forces in kgf (conventional) or N (SI), moments in kgf*cm or N*cm, stresses in kgf/cm^2 or
// N/cm^2. An SI caller multiplies N/mm^2 allowables by 100 before a call and resulting
// stresses by 0.01 after it. RequiredRebarArea, DoubleRebarBendingStress and
// DoubleRebarEccentricStress take the moment in tf*m or kN*m (x100000 inside) and the force in
// tf or kN (x1000 inside), as stated with each.
//
// Signs: an axial force N is positive in compression. The routines take the magnitude of the
// moment; the caller decides which face is in tension and passes its bars as the tension
// group. A steel stress is positive in tension, a concrete stress positive in compression.
// Depths are measured from the compressed face; a cover is measured from its own face.
#pragma once

#include <limits>

namespace vek {

// Layers a bar group may hold.
inline constexpr int kMaxBarLayers = 10;

// What SectionStressesMN could compute.
enum SectionStressStatus {
  kSectionOk = 0,
  // No tension bars where the forces put the face in tension: bending, axial tension, or a
  // compressive force under which the uncracked section (the bars of the compressed face
  // counted n times) is in tension at that face, i.e. beyond the kern (e > h/6 without any
  // bars).  Cracked concrete without tension bars is no reinforced-concrete section, even
  // where its compression zone alone could balance N: nothing is computed.  Only a whole
  // section in compression is computed without tension bars.
  kSectionNoTensionBars = 1,
  // Axial tension whose line of action lies between the compressed face and a single bar
  // layer: no stress state of the bars alone balances it (bars at the other face are
  // needed); the stresses stay 0.
  kSectionTensionNotCarried = 2,
};

// Result of SectionStressesMN; every field is cleared at the start of a call.
struct SectionStressResult {
  // Extreme-fibre compressive stress (>= 0).  Where the whole section is compressed, the
  // larger of its two faces' compressions: compression bars move the centroid toward the
  // compressed face, and under a small moment the force about that centroid compresses the
  // opposite face the more.
  double ConcreteStress;
  // Where the whole section is compressed: the stress at the face opposite the one the
  // moment compresses (>= 0); 0 when cracked.
  double FarFaceStress;
  double SteelStress;       // stress of the tension bars at the depth of the depth option
  double ShearStress;       // S / (b * max(d1, d2))
  double NeutralAxis;       // depth from the compressed face; 0 when not cracked
  double TensionDepth;      // effective depth d2 of the tension group (h - its centroid cover)
  double CompressionDepth;  // the same for the compression group, d1
  int Status;               // SectionStressStatus
};

// Required reinforcement of one face with the reasons behind the number.
struct RequiredRebarResult {
  double Area;                   // required tension area, cm^2 per 1 m width (>= 0)
  double SteelCriterionArea;     // area at which the steel reaches sigmaSa
  double ConcreteCriterionArea;  // area at which the concrete reaches sigmaCa
  double NeutralAxis;            // depth x of the steel criterion (cm), 0 when none
  // Axial tension with its line of action between the two bar layers: both layers are in
  // tension, the concrete carries nothing; OtherFaceArea is the area the opposite face needs.
  bool FullyTensioned;
  double OtherFaceArea;
  // The compression zone cannot stay within sigmaCa with tension bars alone (the neutral
  // axis would lie below the bars), or a criterion asks for more than the balanced area:
  // compression bars (or a larger section) are needed. Area then holds the steel criterion
  // only and does not make the section adequate.
  bool NeedsCompressionBars;
  // A compressive force beyond the kern (e > h/6) puts this face of the uncracked plain
  // section in tension: the area that carries that tension T at sigmaSa, T / sigmaSa; 0
  // otherwise.  Where neither criterion asks for an area (the bars would stay below sigmaSa
  // and the concrete within sigmaCa at any area), Area is this, so that the face is never
  // left bare.
  double UncrackedTensionArea;
};

// Required tension-bar area (cm^2 per 1 m width, b = 100 cm) so that the steel stress does not
// exceed sigmaSa and the concrete stress does not exceed sigmaCa; the larger of the two
// criteria. M in tf*m or kN*m, N in tf or kN (positive compression); covers and h in cm;
// allowables in kgf/cm^2 or N/cm^2; n the modular ratio of the member's material.
// M > 0 puts the tension bars at cover2 (d = h - cover2), otherwise at cover1 and M -> -M.
// |M| < 1e-6 and |N| < 1e-6 give 0.  A face that a compressive force beyond the kern puts in
// tension gets at least UncrackedTensionArea; only a whole section in compression may need
// no bars at all.  A criterion whose area passes balancedArea (cm^2 per metre, the most
// tension steel the section may take) marks the face NeedsCompressionBars.
RequiredRebarResult RequiredRebarDetail(double M, double N, double cover1, double cover2,
                                        double h, double sigmaSa, double sigmaCa, double n,
                                        double balancedArea = std::numeric_limits<double>::infinity());
// RequiredRebarDetail(...).Area.
double RequiredRebarArea(double M, double N, double cover1, double cover2, double h,
                         double sigmaSa, double sigmaCa, double n);

// Cracked stresses of a section with compression bars As' at depth d' and tension bars As at
// cover c under pure bending M (tf*m or kN*m, x100000 inside). b, h, d', c in cm.
// Returns 0, or -1 (outputs untouched) when As < 0.0001 or b <= 0.
int DoubleRebarBendingStress(double M, double AsC, double As, double dC, double c, double n,
                             double b, double h, double& sigmaC, double& sigmaS, double& x);

// Stresses of the same section under an axial force N (tf or kN, positive compression,
// x1000 inside) at eccentricity e >= 0 (cm from the section centre, toward the face of the
// compression bars). M is not used. Returns 0; -1 (outputs untouched) when As < 0.0001 or
// b <= 0; -2 when a tension force lies between the face of the compression bars and a single
// tension layer (cannot be carried; outputs untouched). Under axial tension with its line of
// action between the layers only the bars work: sigmaS is their tension (> 0) and sigmaC,
// x are left as they were. A compressive force that keeps the whole section compressed (the
// neutral axis at or below the far face) is taken by the uncracked transformed section
// (x = h, sigmaC the larger of the two faces' compressions, sigmaS the stress at the bars
// times n, negative while compressed).
int DoubleRebarEccentricStress(double M, double N, double AsC, double As, double dC, double c,
                               double n, double b, double h, double& sigmaC, double& sigmaS,
                               double& x, double e);

// Effective depth of a bar group: area-weighted mean of h - cover over count layers;
// 0 when the total area is below 1e-5. count is clamped to 0..kMaxBarLayers.
double WeightedMeanDepth(int count, const double* areas, const double* covers, double h);

// Total area A, effective depth d (WeightedMeanDepth) and centroid cover c = h - d of a bar
// group; c = 0 when |d| < 1e-10 (a group without bars).
void BarGroupCentroids(int count, const double* areas, const double* covers, double h,
                       double& A, double& d, double& c);

// Stresses of a section of width b and height h (cm) with a compression group (1) and a
// tension group (2), each up to kMaxBarLayers layers of areas and covers (first element of
// the tension covers: its outermost layer), under M, N and shear S in consistent units.
// centroidOption 1 places the centroid of an uncracked section with the bars taken into
// account, otherwise at h/2; the stresses do not depend on it: an uncracked section is the
// transformed section (bars with n) with M moved to its own centroid, so every reported
// state gives back N and M. depthOption 1 takes the steel stress at the centroid of the
// tension group, 0 at its outermost layer. singleRebar != 0 ignores group 1.
// A compressive force acts on the whole (uncracked) section while its far face stays
// compressed, otherwise on the cracked section; both agree where the neutral axis enters
// the section at the far face, so the stresses are continuous in e = |M/N|.  A cracked
// section needs tension bars (kSectionNoTensionBars without them). Returns result.Status.
int SectionStressesMN(double M, double N, double S, double b, double h, double n, int count1,
                      const double* areas1, const double* covers1, int count2,
                      const double* areas2, const double* covers2, int centroidOption,
                      int depthOption, SectionStressResult& result, int singleRebar);

}  // namespace vek
