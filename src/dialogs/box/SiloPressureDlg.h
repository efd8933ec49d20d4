// The silo earth pressure (条件 > 断面寸法 > ｻｲﾛ土圧): per side wall whether the box lies in a
// trench whose walls carry the fill (silo earth pressure), the trench's bottom width, slope and
// height with the widths derived from them, and the depth pitch of the calculation.  In the
// conditions chain between the section dimensions and the support dialog.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/SupportRecords.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum SiloPressureIds : int {
  IdcSiloPicture = 1000,
  IdcSiloReset = 1014,
  IdcSiloPrev = 1016,
  IdcSiloNext = 1017,
  IdcSiloGrid = 1054,
  IdcSiloLabelFirst = 1200,  // left b1, 1:n, Ds, b2, then the right ones
  IdcSiloPitch = 1403,
};

class CSiloPressureDlg : public CBoxInputDlg {
 public:
  explicit CSiloPressureDlg(const BoxDialogHost& host);
  ~CSiloPressureDlg() override;

  SiloPressureRecord m_data{};
  SiloPressureRecord m_dataAtInit{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  int HighlightedLabel() const { return labels_.Highlighted() < 0 ? 0 : IdcSiloLabelFirst + labels_.Highlighted(); }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void BuildGrid();
  void ReadControls();
  int ValidateInput();
  void ShowDerivedRows();
  void SelectCell(int col, int row);

  std::unique_ptr<CCellGridEx> grid_;
  CMetafileStatic picture_;
  DimensionLabels labels_;
};

// Field by field with the dialogs' tolerance.
bool SiloPressureDiffers(const SiloPressureRecord& a, const SiloPressureRecord& b);

}  // namespace vek
