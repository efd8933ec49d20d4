#include "app/AboutDlg.h"

#include <cstdio>

#include "platform/gui/Application.h"

namespace vek {

namespace {

constexpr ControlTemplate kControls[] = {
    {IdcAboutIcon, ControlKind::Picture, "", 0, 8, 9, 20, 20},
    {IdcAboutName, ControlKind::Label, "Dravik(Ⅱ)", 0, 36, 10, 160, 10},
    {IdcAboutVersion, ControlKind::Label, "Version %d.%02d", 0, 36, 23, 160, 10},
    {IdcAboutNote, ControlKind::Label, "ボックスカルバートの設計計算", 0, 36, 36, 160, 10},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 202, 7, 50, 14},
};

constexpr DialogTemplate kTemplate = {"ﾊﾞｰｼﾞｮﾝ情報", 259, 54, "ＭＳ ゴシック", 10, 0, kControls};

}  // namespace

std::string FormatVersionLabel(const std::string& label, int major, int minor) {
  // Only the one format the program's labels use is accepted, so a label is never handed
  // to printf as a format of its own.
  if (label != "Version %d.%02d") return label;
  char text[64];
  std::snprintf(text, sizeof text, "Version %d.%02d", major, minor);
  return text;
}

void CVersionDlg::OnInitDialog() {
  SetItemText(versionId_,
              FormatVersionLabel(ItemText(versionId_), kProgramVersionMajor, kProgramVersionMinor));
}

CAboutDlg::CAboutDlg(Dialog* parent) : CVersionDlg(kTemplate, parent, IdcAboutVersion) {}

void CAboutDlg::OnInitDialog() {
  CVersionDlg::OnInitDialog();
  SetItemText(IdcAboutName, ProgramTitle());
  icon_.Attach(*this, IdcAboutIcon);
  icon_.LoadMetafile("ICON", kProgramIconPicture);
}

void RunAboutDialog() {
  CAboutDlg dlg;
  dlg.RunModal();
}

}  // namespace vek
