// 荷重作用図: the loads acting on the box for one load combination case (all its loads
// together or one of the unit loads it combines) and one earth-pressure case.  The case
// number can be chosen from the list or typed; a number beyond the last case shows the last
// one.  The load-name list follows the chosen case and starts again at "全荷重".
#pragma once

#include <memory>
#include <string>

#include "dialogs/results/ResultDlg.h"
#include "ui/CNotifyCombo.h"

namespace vek {

enum LoadDiagramIds : int {
  IdcLoadDiagramName = 1248,
  IdcLoadDiagramFrame = 1271,
  IdcLoadDiagramCase = 1272,
};

class CLoadDiagramDlg : public CBaseDlg {
 public:
  explicit CLoadDiagramDlg(const BoxDialogHost& host);
  ~CLoadDiagramDlg() override;
  // The load code of each entry of the load-name list: 100 all loads, 0 .. 15 a unit load,
  // 16 .. 18 an imported section-force set.
  int m_codes[19]{};
  int m_codeCount = 0;
  // Takes the typed case number: the first case whose number starts with the text, else
  // the last case.
  void TakeTypedCase();

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  class Painter;
  void BuildNames();
  void Repaint();

  BoxDialogHost host_;
  std::unique_ptr<Painter> painter_;
  CNotifyCombo case_;
  CHintButton prev_, next_;
  Rect frameRect_, okRect_, prevRect_, nextRect_;
  bool recorded_ = false;
};

// The name of load code code in the load-name list ("" for an unknown code).
std::string LoadItemName(int code);
// 次 of the load-action diagram: the anchorage positions, else the bearing capacity, else
// the uplift, else nothing (0).
int LoadDiagramNext();

}  // namespace vek
