// The program options dialog "オプション": earth-cover scaling of the figures, the Enter-key
// behaviour of every dialog (profile "Ini" / "enterbutton"), the factory reset of the
// defaults files, and the section-force dump files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "exchange/SectionForceDump.h"  // IsDumpFileName, DeleteDumpFiles
#include "platform/gui/Dialog.h"

namespace vek {

// Control ids of dialog 168.
enum ProgramOptionControl : int {
  IdcScaleOff = 1149,
  IdcScaleOn = 1150,
  IdcRestoreDefaults = 1278,
  IdcEnterKey = 1006,
  IdcEnterNote = 1318,
  IdcWriteDumps = 1279,
};

// The writer of the section-force dump files into a folder (installed by the exchange
// library); it returns the message for the user about files that could not be written
// (empty when all were).  The dump button stays disabled without one.
using DumpWriter = std::function<std::string(const std::string& folder)>;
void SetSectionForceDumpWriter(DumpWriter writer);

// Copies "vek75_org.def" over "vek75.def" and "vek_stl5_org.def" over "vek_stl5.def" in
// folder; a copy whose source is missing is skipped.  Each is replaced whole through the safe
// writer; one that cannot be written keeps its content and is named with its cause in
// failure (when given).  Returns the number copied.
int RestoreDefaultsFiles(const std::string& folder, std::string* failure = nullptr);

class CProgramOptionDlg : public Dialog {
 public:
  explicit CProgramOptionDlg(Dialog* parent = nullptr);
  int CoverScalingChoice = -1;  // 0 no scaling, 1 scale

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
};

// Runs the dialog on ResultFlags.CoverScalingFlag and stores the choice back on OK.
void RunProgramOptionDialog();

}  // namespace vek
