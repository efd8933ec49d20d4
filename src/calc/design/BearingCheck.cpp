/*
 * Runs the bearing check for every earth-pressure case and load case and stores each outcome in
 * BearingResult, which HasBearingNg then scans. DirectFound.BearingCheck picks the method: 1
 * compares an entered Qa with the vertical ground reaction, and 2 builds the soil and load inputs
 * from the model and calls ComputeBearingCase. Any other value leaves the table zeroed.
 */
#include "calc/design/BearingCheck.h"

#include "calc/loads/LiveLoadReactionResults.h"

#include <cstring>

#include "calc/design/CheckSupport.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"

namespace vek {

BearingCaseResult BearingResult[kEarthCaseMax][kLoadCaseMax];

void CheckBearingCapacity() {
  // Cleared first so that every case left unchecked reads as zero, including BearingOk 0.
  std::memset(BearingResult, 0, sizeof BearingResult);
  const int choice = DirectFound.BearingCheck;
  if (choice != 1 && choice != 2) return;
  for (int e = 0; e < CheckEarthCaseCount(); ++e) {
    for (int k = 0; k < CheckLoadCaseCount(); ++k) {
      // The ground reaction of the load combination: vertical and horizontal sums and the
      // resultant's position from the left outer face (e = sum M / sum V).
      const ReactionRecord& g = GroundReaction[e][k];
      BearingCaseResult& r = BearingResult[e][k];
      // Only AllowableBearing, BearingOk and Status are set here; the other fields stay 0.
      if (choice == 1) {
        r.AllowableBearing = DirectFound.Qa;
        r.BearingOk = JudgeBearing(r.AllowableBearing, g.SumV);
        r.Status = kBearingComputed;
        continue;
      }
      BearingSoilInput soil{};
      soil.Entered = DirectFound.InputDf;
      soil.DfEntered = DirectFound.Df;
      soil.Gamma2Dry = DirectFound.Gamma2Dry;
      soil.Gamma2Wet = DirectFound.Gamma2Wet;
      soil.H = GetTotalHeight(0);
      soil.Pavement = EarthPressure.PavementThick;
      soil.Fill = EarthPressure.FillThick;
      soil.WaterLevel = WaterLevel.WaterOutHeight;
      // The buoyancy branch of BearingSoilFor applies only to load cases whose second unit
      // selection is 1.
      soil.BuoyancyCase = LoadCase.UnitSel[k][1] == 1 ? 1 : 0;
      soil.GammaT = DirectFound.GammaT;
      soil.GammaSat = DirectFound.GammaSat;
      soil.GammaPavement = MatUnitWeight.Gamma[0];
      soil.GammaSoil = MatUnitWeight.Gamma[1];
      soil.GammaSubmerged = MatUnitWeight.Gamma[2];
      soil.GammaW = MatUnitWeight.Gamma[4];
      BearingCaseInput in{};
      in.UnitSystem = GetUnitSystem();
      in.B = GetTotalWidth(0);
      in.V = g.SumV;
      in.HG = g.SumH;
      in.Xe = g.E;
      in.Phi = EarthPressure.Phi;
      in.Cohesion = DirectFound.Cohesion;
      in.DfPrime = DirectFound.DfPrime;
      in.SafetyFactor = DirectFound.SafetyN;
      in.Soil = BearingSoilFor(soil);
      r = ComputeBearingCase(in);
    }
  }
}

int HasBearingNg() {
  // With no check selected nothing can fail; otherwise any case with a BearingOk other than 1
  // gives 1.
  if (DirectFound.BearingCheck != 1 && DirectFound.BearingCheck != 2) return 0;
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int k = 0; k < CheckLoadCaseCount(); ++k)
      if (BearingResult[e][k].BearingOk != 1) return 1;
  return 0;
}

}  // namespace vek
