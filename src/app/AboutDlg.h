// The About box "ﾊﾞｰｼﾞｮﾝ情報": the program's name and its version, filled into the version
// label "Version %d.%02d" at run time.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"
#include "ui/CMetafileStatic.h"

namespace vek {

constexpr int kProgramVersionMajor = 1;
constexpr int kProgramVersionMinor = 0;

enum AboutControl : int { IdcAboutName = 1486, IdcAboutVersion = 1200, IdcAboutNote = 1001, IdcAboutIcon = 1485 };

// The program's icon among the pictures ("128.svg").
constexpr int kProgramIconPicture = 128;

// A version label text formatted with major and minor ("Version %d.%02d" -> "Version 3.05").
std::string FormatVersionLabel(const std::string& label, int major, int minor);

// A dialog whose label versionId shows the program's version.
class CVersionDlg : public Dialog {
 public:
  CVersionDlg(const DialogTemplate& tmpl, Dialog* parent, int versionId)
      : Dialog(tmpl, parent), versionId_(versionId) {}

 protected:
  void OnInitDialog() override;

 private:
  int versionId_;
};

class CAboutDlg : public CVersionDlg {
 public:
  explicit CAboutDlg(Dialog* parent = nullptr);

 protected:
  void OnInitDialog() override;

 private:
  CMetafileStatic icon_;
};

// Runs the About box modally.
void RunAboutDialog();

}  // namespace vek
