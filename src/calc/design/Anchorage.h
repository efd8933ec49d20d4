// Anchorage (cut-off) positions of the box main bars at each member-end section: where the
// outer corner bars may stop (zero-moment rule and resisting-moment rule) and how far from the
// corner the inner span bars must reach.  With the rule "no anchorage positions" the lap
// splices of the peripheral bars are computed instead (calc/design/LapSplice.h).
//
// Units: positions and lengths in cm from the section point along the member (into the
// span); -1 marks a position that is not determined.  Moments kN*m or tf*m per metre.
#pragma once

#include "model/ForceTable.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"

namespace vek {

struct AnchorRecord {
  double ZeroMomentCutoff;     // L01 = position + addition
  double ZeroMomentPosition;   // zero of the outer-face moment envelope
  double ZeroMomentAddition;   // max(L/16, d1)
  double ResistingCutoff;      // L02 = position + addition
  double ResistingPosition;    // envelope meets the resisting moment of the continuing bars
  double ResistingAddition;    // Lx + d1 + Ls
  double InnerCutoff;          // inner bars: position - addition, >= 0
  double InnerPosition;
  double InnerAddition;        // Lx + d2
  double InnerBarLength;       // Lx
  double GoverningCutoff;      // the larger of L01 and L02, or -1
  int OuterBars;               // 1 the end has outer bars (HasAnchorBars), 0 none: nothing to cut off
  int InnerBars;               // 1 the span's inner bars reach the end, 0 none
};
extern AnchorRecord AnchorResult[kEndSections];

// Diagrams along the points examined at each section: block 0 the maximum-moment envelope,
// 1 the minimum-moment envelope, 2 the inner resisting moments, 3 the outer resisting
// moments (negated).
struct MinRebarResultRecord {
  double Block[4][kMemberGroupCount][kMemberPointMax];
};
extern MinRebarResultRecord MinRebarResult;

// Resisting moment (kN*m or tf*m per metre) of a singly reinforced section of height h (cm)
// with bars As (cm^2) at cover c (cm) under N (kN or tf, compression positive): the smaller
// of the concrete-governed (sigmaCa) and steel-governed (sigmaSa) moments about the section
// centre; allowables in N/cm^2 or kgf/cm^2; n the modular ratio; b = 100 cm.  0 when the
// section cannot carry N with these bars.
double BoxResistingMoment(double As, double h, double c, double N, double sigmaSa,
                          double sigmaCa, double n);

// 1 when the record holds the bars an anchorage length follows from: a layer-1 bar of set (1)
// and a bar area above 0.  Without them the face has no bar to cut off or to anchor.
int HasAnchorBars(const CheckSection& r);

// Fills AnchorResult by the rule of optD.AnchorMethod (0: both rules, 1: resisting moment
// only, 2: lap splices instead).  An end without outer bars (HasAnchorBars of CheckCornerOut)
// gets no outer cut-off: its positions, additions and GoverningCutoff are -1 and OuterBars 0;
// a span without inner bars gives its ends InnerPosition and InnerCutoff -1 and InnerBars 0.
// Returns 0.
int ComputeAnchorageLengths();

// Clears the governing cut-offs of the two ends a, b of one span to -1 unless both exist and
// together stay shorter than the span.  An end without outer bars (OuterBars 0) keeps its -1
// and counts as a cut-off of length 0: the other end's bars only run through when they alone
// reach the span.
void ClearPairedCutoffs(int a, int b);

}  // namespace vek
