// The wind and collision load on the posts standing on the NEXCO wing walls (ｳｨﾝｸﾞ >
// 風・衝突荷重): one tab per wing with such a load, the load q, the distance l from the wing
// tip to the first post, the post height h and pitch B, and the increase factor α of the
// allowables for this load case.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CMetafileStatic.h"

namespace vek {

enum WingWindIds : int {
  IdcWindTab = 1199,
  IdcWindReset = 1201,
  IdcWindPrev = 1112,
  IdcWindNext = 1113,
  IdcWindPicture = 1000,
  IdcWindLoadUnit = 1263,
  IdcWindLoad = 1265,
  IdcWindPostDist = 1266,
  IdcWindPostHeight = 1267,
  IdcWindPostPitch = 1268,
  IdcWindAlpha = 1269,
};

class CWingWindDlg : public CBoxInputDlg {
 public:
  CWingWindDlg(const BoxDialogHost& host, int initialTab);
  ~CWingWindDlg() override;

  WingWindRecord m_data[kWingCount]{};
  int m_pagePresent[kWingCount]{};

  int SaveAndClose(int endCode) override;
  int CurrentWing() const { return current_; }

 protected:
  void OnInitDialog() override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  void SelectTab(int tab);
  int TabOfWing(int w) const;
  double WingLength(int w) const;

  bool nexco_;
  bool conv_;
  int initialTab_;
  int current_ = -1;
  WingWindRecord atInit_[kWingCount]{};
  std::unique_ptr<ControlHandler> tab_;
  CMetafileStatic picture_;
};

}  // namespace vek
