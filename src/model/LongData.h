// Input of the longitudinal analysis: the culvert as a beam along its axis on springs or
// piles, with its blocks, earth-cover profile, piles, arbitrary loads and the longitudinal
// bars of the top and bottom slabs.
//
// Units follow DesignCond.UnitSystem: spring constants kN/m² or kN/m (SI), tf/m² or tf/m
// (conventional); load intensities kN/m² or tf/m²; positions and lengths in m along the box
// axis; bar diameters and covers in mm.  BlockCount is fixed at 1, so the per-block arrays
// have one element.  Bar faces: 0 "頂版外側", 1 "頂版内側", 2 "底版外側", 3 "底版内側".
#pragma once

namespace vek {

constexpr int kLongBlockMax = 1;
constexpr int kLongCoverPointMax = 10;
constexpr int kLongPileMax = 20;
constexpr int kLongArbLoadMax = 10;
constexpr int kLongBarFaces = 4;
constexpr int kLongBarCountMax = 100;  // bars of one face ("本数")

struct LongDataRecord {
  int BlockCount;                        // "ブロック数", stays 1
  double LongSoilGamma;                  // soil unit weight, copied in by every run
  int CoverPointCount;                   // "土被りデータ数" 0..10
  double CoverX[kLongCoverPointMax];     // "Ｘ", m, strictly ascending
  double CoverY[kLongCoverPointMax];     // "Ｙ", earth-cover height, m
  double BlockLength[kLongBlockMax];     // "ブロック長"
  int PileCount;                         // "杭本数", at most 10 per block
  double PileKv[kLongPileMax];           // "バネ定数"
  double PileX[kLongPileMax];            // "距離", m
  int ArbLoadOn;                         // "任意荷重を考慮する"
  int ArbLoadCount;                      // "任意荷重数" 0..10
  double ArbWa[kLongArbLoadMax];         // intensity Wa
  double ArbWb[kLongArbLoadMax];         // intensity Wb
  double ArbLa[kLongArbLoadMax];         // distance La to the start, m
  double ArbLb[kLongArbLoadMax];         // loaded width Lb, m
  double BarDia[kLongBlockMax][kLongBarFaces];    // "直径", mm
  double BarCover[kLongBlockMax][kLongBarFaces];  // "かぶり量", mm
  int BarCount[kLongBlockMax][kLongBarFaces];     // "本数" 1..100
  int Foundation;                        // 1 springs, 2 piles; kept equal to LongFoundation
  double BlockKv[kLongBlockMax];         // "地盤反力係数"
};

extern LongDataRecord LongData;

// partial 1: clears only the unit-dependent values (PileKv, ArbWa, ArbWb).  Otherwise zeroes
// rec and sets BlockCount 1, PileCount 2, Foundation to the LongFoundation of DesignCond
// (as a project file read aligns it) and for each face BarDia 13.0, BarCount 1 and BarCover
// 100 (body standard 2 "NEXCO") or 70, 70, 100, 70 (other standards).
// unitSystem is accepted for the callers' sake and not consulted.
void InitLongData(LongDataRecord& rec, int partial, int unitSystem);

}  // namespace vek
