// The registered bar list (鉄筋登録): the bar choices, a diameter with a spacing or with a
// number of bars, that the used-rebar dialogs offer in their drop-down lists, in the order
// of the list.  The user adds entries, deletes them and moves them up and down or drags
// them to another place.  The dialog works on a copy of the opener's list and fills it
// again from the list box on OK; the opener writes the registry file.
#pragma once

#include "model/RebarRegistry.h"
#include "ui/CBaseDlg.h"
#include "ui/CNumEdit.h"

namespace vek {

enum RebarRegistryIds : int {
  IdcRegList = 1001,
  IdcRegDiameter = 1013,
  IdcRegValue = 1014,
  IdcRegDelete = 1236,
  IdcRegAdd = 1310,
  IdcRegUp = 1313,
  IdcRegDown = 1314,
  IdcRegSeparator = 1327,
  IdcRegUnit = 1328,
};

// Field ids of the two edits for the range messages.
constexpr int kRegDiameterField = 116;
constexpr int kRegValueField = 117;

// The list text of a bar: "D13@125" by spacing (input method 0), "D13X  8" by number.
std::string RebarEntryText(double diameter, double value, int inputMethod);

class CRebarRegistryDlg : public CBaseDlg {
 public:
  // inputMethod: the bar input whose list this is (0 spacing, 1 number of bars); -1 that of
  // the project's rebar arrangement.
  explicit CRebarRegistryDlg(Dialog* parent = nullptr, int inputMethod = -1);

  // The bar list: the opener's copy before the dialog runs, the edited list after OK.
  CRebarRegistryFile m_bars;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void FormatFieldMessage(int kind, int a, int b, std::string& out) override;

 private:
  void OnAdd();
  void OnDelete();
  void Move(int step);
  const char* ValueCaption() const { return method_ == 1 ? "鉄筋本数" : "鉄筋間隔"; }

  int method_;
  CNumEdit diameter_, value_;
};

// Runs the registry dialog over bars (owned by parent); on OK bars takes the edited list
// and is written to the registry file of its input method (-1: the current one of the
// project's rebar arrangement); a failed write is told in a message box naming the cause.
// The dialog's end code.
int EditRebarRegistry(Dialog* parent, CRebarRegistryFile& bars, int inputMethod = -1);

}  // namespace vek
