// The earth-pressure conditions (条件 > 土圧条件): pavement and fill above the box and the
// cover that is their sum, the vertical and horizontal earth-pressure coefficients, the impact
// coefficient, the surcharges and the soil's shear resistance angle, beside a picture of the
// loading around a box of the project's cells.  In the conditions chain between the support
// dialog and the allowable stresses.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/InputLimits.h"
#include "model/SupportRecords.h"
#include "ui/CMetafileStatic.h"

namespace vek {

enum EarthPressureIds : int {
  IdcEarthPicture = 1000,
  IdcEarthPrev = 1029,
  IdcEarthNext = 1031,
  IdcEarthUnitFirst = 1032,  // 1032..1034 surcharge units
  IdcEarthCase2Label = 1035,
  IdcEarthPavement = 1051,
  IdcEarthFill = 1055,
  IdcEarthCover = 1057,
  IdcEarthAlpha = 1062,
  IdcEarthKol1 = 1063,
  IdcEarthKor1 = 1064,
  IdcEarthSnow = 1065,
  IdcEarthCrowd = 1066,
  IdcEarthOther = 1067,
  IdcEarthImpact = 1068,
  IdcEarthKol2 = 1069,
  IdcEarthKor2 = 1070,
  IdcEarthPhi = 1071,
  IdcEarthAlphaMethod = 1081,
  IdcEarthImpactMethod = 1082,
};

class CEarthPressureDlg : public CBoxInputDlg {
 public:
  explicit CEarthPressureDlg(const BoxDialogHost& host);

  EarthPressureRecord m_data{};
  EarthPressureRecord m_dataAtInit{};
  // The user agreed to give the approach slabs the total surcharge; the command handler
  // copies it after OK.
  int m_copySurcharge = 0;

  int SaveAndClose(int endCode) override;
  // The picture shown (EarthPressurePictureId of the project's cells once shown).
  int PictureId() const { return picture_.PictureId(); }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override;

 private:
  void ReadControls();
  int ValidateInput();
  void ShowCover();
  void EnableMethodEdits();
  double SurchargeMax() const { return limits::kEarthSurcharge.Hi(units_); }

  int units_;
  int standard_;
  int support_;
  CMetafileStatic picture_;
};

// The picture of the loading around a box of `cells` cells (1..3; others bounded): pictures
// 151, 152 and 153 draw one, two and three cells.
int EarthPressurePictureId(int cells);

// Differences of two earth-pressure records that change the box results (CompareTol for
// the reals, exact for the methods).
bool EarthPressureDiffers(const EarthPressureRecord& a, const EarthPressureRecord& b);

}  // namespace vek
