// 隅角部の使用鉄筋 / 支間部の使用鉄筋: the bars used at every member-end (mode 0) or mid-span
// (mode 1) check position, with the required and the used main-bar area of each face.  The
// engineer picks bars from the registered bar list or restores the automatic arrangement of
// the last calculation; the dialog works on copies of the check records, which its handler
// copies back only on OK, then marks the stress check pending or reruns it.  The rebar
// position figure beside it marks the position of the cell being edited (grid rows 4 + 2i
// and 5 + 2i are position i).
#pragma once

#include <memory>

#include "dialogs/box/RebarPosDlg.h"
#include "dialogs/results/ResultDlg.h"
#include "model/RebarArrange.h"
#include "model/RebarRegistry.h"

namespace vek {

enum UsedRebarIds : int {
  IdcUsedPrev = 1016,
  IdcUsedNext = 1017,
  IdcUsedAuto = 1014,
  IdcUsedRegistry = 1212,
};

// The working records of both modes (mode 0 uses the end, extra and diagonal-inner groups,
// mode 1 the span groups).  The diagonal inner bars use only the four layer-1 bar fields.
struct UsedRebarRecords {
  CheckSection cornerOut[kEndSections];
  CheckSection cornerIn[kEndSections];
  CheckSection extra[kExtraPositions];
  CheckSection extraIn[kExtraPositions];
  CheckSection spanOut[kSpanSections];
  CheckSection spanIn[kSpanSections];
};

// Copies the project's check records of a mode into rec, and back.
void LoadUsedRebar(UsedRebarRecords& rec, int mode);
void StoreUsedRebar(const UsedRebarRecords& rec, int mode);

class CUsedRebarDlg : public CBaseDlg {
 public:
  CUsedRebarDlg(int mode, const BoxDialogHost& host);
  ~CUsedRebarDlg() override;

  UsedRebarRecords m_data{};
  // 0 nothing changed; 1 bars changed, stress check pending; 2 bars changed, rerun now.
  int Outcome() const { return outcome_; }
  int Mode() const { return mode_; }
  int PositionCount() const { return positions_; }
  CCellGridEx& Grid() { return *grid_; }
  // The rebar position figure beside the dialog, marking the position of the current cell.
  CRebarPosDlg* Figure() { return figure_.get(); }
  // Reads the grid, checks it and ends with OK; 0 when the dialog stays open.
  int SaveAndClose();

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override { SaveAndClose(); }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  // The outer and inner records shown at position i (inner of a diagonal: its bar record).
  CheckSection& Outer(int i);
  CheckSection& Inner(int i);
  bool IsDiagonal(int i) const;
  void BuildGrid();
  void RegisterBarList();
  // After the registry changed: the bar cells offer the new list.
  void RebuildBarList();
  void FillPosition(int i);
  void ReadPosition(int i, CheckSection& out, CheckSection& in) const;
  void UpdateArea(int row, int firstBarCol, int areaCol);
  // The record of face (0 outer, 1 inner) at position i as the last check left it, while
  // that check stands for bars (the same bars); null otherwise.
  const CheckSection* CheckedRecord(int i, int face, const CheckSection& bars) const;
  // The used area in row (under its required area) red where the face's bars fall short
  // (IsUsedAreaShort of the required area shown), blue where they do not; a diagonal's inner
  // face is always blue, a face crushed by its axial force (kSectionInsufficientText in place
  // of the required area) always red.
  void ColourArea(int areaCol, int row, double used, const CheckSection* checked);
  void OnBarChosen(int col, int row);
  void OnAutoArrangement();

  int mode_;
  BoxDialogHost host_;
  int cells_;
  int checkType_;
  int variant_ = 0;
  int positions_ = 0;
  int outcome_ = 0;
  int listId_ = 0;
  bool checksStand_ = false;  // the records' stresses are those of the bars they hold
  UsedRebarRecords start_{};
  CRebarRegistryFile bars_;
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<CRebarPosDlg> figure_;
  CHintButton prev_, next_, auto_, registry_;
};

}  // namespace vek
