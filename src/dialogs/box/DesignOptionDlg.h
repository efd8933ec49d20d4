// The calculation options of the box (条件 > ｵﾌﾟｼｮﾝ): two tab pages, each over its own copy of
// optD, whose own fields go back into the dialog's copy (m_data) on OK.
// The live-load page sets how the automatic T-load wheel loads are generated (and edits the
// T-load table through the live-load data dialog), the other page the modelling rules.
// Pages are created when their tab is first shown; a page that was never shown is neither
// read, validated nor compared, so its fields keep the values that came in.  The last screen
// of the conditions chain: 前 leads to the stress-check method, 次 has no screen.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "model/CheckMethod.h"
#include "ui/CSheetDlg.h"
#include "ui/CTabSheetCtrl.h"

namespace vek {

enum DesignOptionIds : int {
  IdcOptSaveDefaults = 1060,  // 条件保存(&W)
  IdcOptTab = 1151,
  IdcOptReset = 1152,
  IdcOptPrev = 1153,
  IdcOptNext = 1154,
  // Live-load page.
  IdcOptWheelLevel = 1155,
  IdcOptTLoadKind = 1156,
  IdcOptFrontWheel = 1157,
  IdcOptAxleDist = 1158,
  IdcOptRearWheelPos = 1159,
  IdcOptRearReduction = 1160,
  IdcOptUniformCover = 1161,
  IdcOptNoImpactCover = 1162,
  IdcOptSlabReactionPct = 1163,
  IdcOptWheelTable = 1306,
  IdcOptInnerWidthRule = 1388,
  IdcOptSeatTipLoad = 1389,
  // Other page.
  IdcOptSlabSelfWeight = 1164,
  IdcOptOffAxisWeight = 1165,
  IdcOptVertEarthAxis = 1166,
  IdcOptVertEarthFull = 1167,
  IdcOptBuoyancyAxis = 1168,
  IdcOptBuoyancyFull = 1169,
  IdcOptDiagonalDepth = 1170,
  IdcOptDiagonalLength = 1171,
  IdcOptOffAxisAsNodal = 1172,
  IdcOptReactionAxis = 1173,
  IdcOptReactionFull = 1174,
  IdcOptBendAllCases = 1175,
  IdcOptShearAllCases = 1176,
  IdcOptUpliftArbDead = 1177,
  IdcOptCornerRatio = 1244,
  IdcOptCornerRatioMode = 1245,
  IdcOptAnchorA = 1303,
  IdcOptAnchorB = 1304,
  IdcOptAnchorC = 1305,
  IdcOptOffAxisGroup = 1474,
};

// Equal option records: the ints exactly, the doubles within the tolerance of CompareTol.
bool SameOptions(const OptDRecord& a, const OptDRecord& b);
// Equal T-load tables within the tolerance of CompareTol.
bool SameWheelLoads(const WheelLoadTableRecord& a, const WheelLoadTableRecord& b);

// A page of the options: its own copy of optD and the hints it hands to the dialog's status
// line.
class COptionSheet : public CSheetDlg {
 public:
  COptionSheet(const DialogTemplate& tmpl, CStatusDlg* owner, int pageIndex);
  ~COptionSheet() override;

  OptDRecord m_data{};
  OptDRecord m_dataAtInit{};
  OptDRecord m_dataBeforeReset{};

  int PageIndex() const { return page_; }
  // The page's window exists (it was shown once).
  bool Created() const { return created_; }

  virtual void ReadControls() = 0;
  // 1 when the page's edits hold valid values (always 1 before the page exists); on a
  // failure the message was shown and FailedItem names the edit.
  virtual int ValidateInput() = 0;
  int FailedItem() const { return failed_; }
  // Takes the defaults of the page's fields and shows the ones that changed.
  virtual void Reset(const OptDRecord& defaults) = 0;
  // The page's fields differ from those it showed first.
  virtual bool Changed() const { return !SameOptions(m_data, m_dataAtInit); }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  virtual void AttachControls() = 0;
  virtual void ShowValues() = 0;
  // Shows the field that control id edits.
  virtual void ShowField(int id) = 0;

  // ﾘｾｯﾄ: reads the page, keeps what it showed and takes the defaults of the page's fields;
  // false (nothing done) before the page exists.
  bool TakeDefaults(const OptDRecord& defaults);
  struct FieldChange {
    int id;
    bool differs;
  };
  // Shows again the fields that the defaults changed.
  void ShowChanged(std::initializer_list<FieldChange> fields);

  void AttachCombo(int id, std::initializer_list<const char*> items, const std::string& hint);
  void AttachButton(int id, const std::string& hint);
  void AttachCheck(int id, const std::string& hint);
  CNumEdit& NumEdit(int id);
  void SetHint(int id, const std::string& text) { hints_[id] = text; }
  int ValidateEdit(int id, const char* caption);
  CStatusDlg* Owner() const { return owner_; }

 private:
  CStatusDlg* owner_;
  int page_;
  bool created_ = false;
  int failed_ = 0;
  std::map<int, std::string> hints_;
  DialogControls controls_;
};

class CLiveLoadOptionSheet : public COptionSheet {
 public:
  CLiveLoadOptionSheet(CStatusDlg* owner, const BoxDialogHost& host);

  // The T-load table being edited and the one shown first.
  WheelLoadTableRecord wheelTable{};
  WheelLoadTableRecord wheelTableAtInit{};

  void ReadControls() override;
  int ValidateInput() override;
  void Reset(const OptDRecord& defaults) override;
  bool Changed() const override;

 protected:
  void OnInitDialog() override;
  void AttachControls() override;
  void OnCommand(int id, int code) override;
  void ShowValues() override;

 private:
  void ApplyKindRule();
  void ShowField(int id) override;
  void EditWheelLoads();

  BoxDialogHost host_;
  bool initialised_ = false;
};

class COtherOptionSheet : public COptionSheet {
 public:
  explicit COtherOptionSheet(CStatusDlg* owner);

  void ReadControls() override;
  int ValidateInput() override;
  void Reset(const OptDRecord& defaults) override;

 protected:
  void AttachControls() override;
  void OnCommand(int id, int code) override;
  void ShowValues() override;

 private:
  void ShowField(int id) override;
  void ApplyEnableRules();
  void ApplyForcedValues();
};

class CDesignOptionDlg : public CBoxInputDlg {
 public:
  CDesignOptionDlg(const BoxDialogHost& host, int initialTab = 0);
  ~CDesignOptionDlg() override;

  OptDRecord m_data{};
  // The T-load table; the opener copies it in and back with m_data.
  WheelLoadTableRecord m_wheelTable{};

  int SaveAndClose(int endCode) override;
  CTabSheetCtrl& Tab() { return tab_; }
  CLiveLoadOptionSheet& LiveLoadPage() { return liveLoad_; }
  COtherOptionSheet& OtherPage() { return other_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  int PrevCommand() override;
  void OnReset() override;
  void ShowValues() override {}
  void FocusField(const FieldFocus& f) override;

 private:
  void ReadPages();
  COptionSheet& CurrentPage();
  // The defaults of the current design standard.
  OptDRecord StandardOptions() const;
  void OnSaveDefaults();

  CTabSheetCtrl tab_;
  CLiveLoadOptionSheet liveLoad_;
  COtherOptionSheet other_;
  int initialTab_;
};

}  // namespace vek
