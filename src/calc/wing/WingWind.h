// Wind and collision loads on the guard-fence posts on a NEXCO wing, and the design forces of
// the NEXCO wing sections.
//
// A post carries P = q h B (q the load per unit area of fence, h the post height, B the post
// pitch) and M = P h / 2 at the wing top.  The root moments per unit width at the top edge
// (Mwa) and at the bottom edge (M'wa) of a wing section come from a closed formula (1992
// edition, OtherLoad 1) or from influence coefficients tabulated for wing lengths Lw of 4..8 m
// (1999 edition, OtherLoad 3).  Lengths m, forces kN or tf, moments kN*m or tf*m.
#pragma once

namespace vek {

// One tabulated influence curve: values at distances d from the root, ascending.
struct WingInfluenceCurve {
  int Count;
  double D[4];
  double Value[4];
};

// Value of a curve at d: the first value for d < 1.000001, the last one for d beyond the
// last point (within 1e-6), else linear between the neighbouring points.
double TableValueAt(double d, const WingInfluenceCurve& curve);

// low(d) + (high(d) - low(d)) t.
double InfluenceAt(double d, const WingInfluenceCurve& low, const WingInfluenceCurve& high,
                   double t);

// Adds the contribution of one post at distance d from the root of a wing section of length
// Lw: Mwa += P_ma P + M_ma M, M'wa += P'_ma P + M'_ma M, each coefficient interpolated
// between the tables of the 1 m band that holds Lw.  A length outside 4..8 m takes the
// nearest table (4 m or 8 m) and the result says so: 0 inside, -1 below 4 m, +1 above 8 m.
int AddPostInfluence(double Lw, double d, double P, double M, double& Mwa, double& Mwa2);

// Posts acting on a wing section of length Lw whose first post stands l from the tip at
// pitch B: 0 when Lw < l, else trunc((Lw - l) / B) + 1 (1 when B is 0).
int WingPostCount(double Lw, double l, double B);

// For every existing wing with OtherLoad 1 or 3: MomentTop, MomentBottom, PostForce and
// PostCount of WingWind for the root (0) and the haunch-end section (1), and the table band
// flags of WingCalcFlags.
void WindCollisionForces();

// For every existing NEXCO wing: Width, Md = MD + ML, Sd = SD + SL, M = Md/b alpha1,
// S = Sd/b alpha2 of its sections; the additional entries (wind entries 0..3: +/- the post
// load at the root and at the haunch end; or the arbitrary forces); the corner moments.
void NexcoDesignForces();

}  // namespace vek
