#include "app/CMainFrame.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "app/AboutDlg.h"
#include "app/AppSettings.h"
#include "app/CVekDoc.h"
#include "app/CVekView.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ManualMenu.h"
#include "app/ProgramOptionDlg.h"
#include "model/DesignCond.h"
#include "platform/core/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

constexpr const char* kFrameSection = "FrameSize";
constexpr const char* kWindowTitle = "Dravik (Ⅱ)";
constexpr const char* kNotSavedText =
    "入力中のデータを保存して、データの保存先を設定してください。\n\n<コメント>\n"
    "　入力中のデータは保存されていないため\n　出力ファイルの保存先が特定できません。";

// The work area of the primary screen in pixels.
Rect ScreenWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? FromQRect(screen->availableGeometry()) : Rect{0, 0, 1024, 768};
}

// The work area of the screen that holds the middle of r, else the primary screen's.
Rect WorkAreaAt(const Rect& r) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  return screen ? FromQRect(screen->availableGeometry()) : ScreenWorkArea();
}

bool IsRecentCommand(int id) { return id >= kCmdRecentFile1 && id < kCmdRecentFile1 + 4; }

// Commands that the frame itself carries out; every other command needs an installed
// handler.
bool IsOwnCommand(int id) {
  switch (id) {
    case kCmdFileNew:
    case kCmdFileOpen:
    case kCmdFileSave:
    case kCmdFileSaveAs:
    case kCmdAppAbout:
    case kCmdAppExit:
    case kCmdManual:
    case kCmdCalcAutoRebar:
    case kCmdCalcUserRebar:
    case kCmdCalcStress:
    case kCmdWingCalcAuto:
    case kCmdWingCalcUser:
    case kCmdLongCalc:
    case kCmdProgramOption:
      return true;
    default:
      return IsRecentCommand(id);
  }
}

}  // namespace

unsigned HelpContextFor(int id) {
  if (id > 32000 && id < 35000) {
    if (id == kCmdWingCond) return DesignCond.WingStandard == 2 ? 0x27809u : 0x27808u;
    return static_cast<unsigned>(id) + 0x10000u;
  }
  if ((id >= 0xE300 && id <= 0xE306) || id == 1032 || id == 1033 || id == 1004) return 0x2012Cu;
  return 0;
}

void WinHelp(unsigned context) { (void)context; }

const char* StandardPaneText(int standard) {
  static const char* const kNames[] = {"カルバート工指針(H11年度)", "標準設計", "NEXCO",
                                       "ユーザー", "カルバート工指針(H21年度)"};
  return standard >= 0 && standard < 5 ? kNames[standard] : nullptr;
}

Rect DefaultPlacement(int screenWidth, int screenHeight, int menuBarWidth) {
  // Large enough for the whole menu bar and for work (1024 x 700), as far as the screen
  // allows, and centred on it.
  const int width = std::min(std::max(1024, menuBarWidth + 16), screenWidth);
  const int height = std::min(700, screenHeight);
  const int left = (screenWidth - width) / 2;
  const int top = (screenHeight - height) / 2;
  return {left, top, left + width, top + height};
}

CMainFrame::CMainFrame() : doc_(std::make_unique<CVekDoc>()) {
  view_ = std::make_unique<CVekView>([this](int id) { PostCommand(id); });
  doc_->SetViewsChanged([this] { view_->RefreshResultTree(); });
  doc_->SetStateChanged([this] { RefreshStatus(); });
  ClearErrorFocus();
}

CMainFrame::~CMainFrame() {
  doc_->SetViewsChanged({});
  doc_->SetStateChanged({});
}

void CMainFrame::Build(bool withManual) {
  const std::vector<MenuEntry> menu = MainMenu(withManual);
  Create(kWindowTitle, menu);
  AddToolBar(MainToolBar());
  const int widths[] = {40, 200};
  SetStatusPanes(widths);
  SetCentralWidget(view_->Widget());
  SetMinimumSize(300, 240);

  const Rect screen = ScreenWorkArea();
  const Rect def = DefaultPlacement(screen.Width(), screen.Height(), MenuBarWidth());
  const int left = GetProfileInt(kFrameSection, "Left", def.left);
  const int top = GetProfileInt(kFrameSection, "Top", def.top);
  // A stored width too narrow for the menu bar is widened where the screen allows.
  const int width = std::max(GetProfileInt(kFrameSection, "Width", def.Width()),
                             std::min(MenuBarWidth() + 16, screen.Width()));
  const int height = GetProfileInt(kFrameSection, "Height", def.Height());
  // A placement saved on a larger screen is brought within the screen it is on (the primary
  // one when it is on none); once shown, the window's frame is kept within it too (Show).
  const Rect saved{left, top, left + width, top + height};
  SetPlacement(KeepWithinArea(saved, WorkAreaAt(saved)));

  view_->RefreshResultTree();
  RefreshStatus();
}

void CMainFrame::ClearErrorFocus() { errorFocus_[0] = errorFocus_[1] = errorFocus_[2] = -1; }

void CMainFrame::RefreshResults() { view_->RefreshResultTree(); }

bool CMainFrame::IsCommandAvailable(int id) {
  if (IsRecentCommand(id)) return !RecentFiles().Entry(id - kCmdRecentFile1).empty();
  if (!IsOwnCommand(id) && !HasCommandHandler(id)) return false;
  return CommandRuleAllows(id);
}

void CMainFrame::OnUpdateCommand(int id, CommandState& state) {
  state.enabled = IsCommandAvailable(id);
}

void CMainFrame::RefreshStatus() {
  SetTitle(doc_->Title() + " - " + kWindowTitle);
  SetPaneText(PaneModified, "編集");
  EnablePane(PaneModified, doc_->IsModified());
  if (const char* name = StandardPaneText(DesignCond.BodyStandard)) SetPaneText(PaneStandard, name);
  EnablePane(PaneStandard, true);
  RefreshRecentItems();
  UpdateToolBar();
}

// The recent-file items show "&n path" and are hidden while the list has no such entry.
void CMainFrame::RefreshRecentItems() {
  QWidget* w = Widget();
  if (!w) return;
  for (QAction* a : w->findChildren<QAction*>()) {
    bool ok = false;
    const int id = a->data().toInt(&ok);
    if (!ok || !IsRecentCommand(id)) continue;
    const int i = id - kCmdRecentFile1;
    const std::string path = RecentFiles().Entry(i);
    a->setText(ToQString("&" + std::to_string(i + 1) + " " + path));
    a->setVisible(!path.empty() || i == 0);
    if (path.empty() && i == 0) a->setText(ToQString("最近使ったﾌｧｲﾙ"));
  }
}

bool CMainFrame::OnHelp(int id) {
  const unsigned context = HelpContextFor(id);
  if (context == 0) return false;
  WinHelp(context);
  return true;
}

void CMainFrame::OnCommand(int id) {
  if (!IsCommandAvailable(id)) return;
  switch (id) {
    case kCmdFileNew:
      if (doc_->SaveModified()) doc_->OnNewDocument();
      break;
    case kCmdFileOpen:
      OpenFile();
      break;
    case kCmdFileSave:
      doc_->DoSave(doc_->PathName());
      break;
    case kCmdFileSaveAs:
      doc_->SaveAs();
      break;
    case kCmdAppExit:
      Close();
      return;
    case kCmdAppAbout:
      RunAboutDialog();
      break;
    case kCmdManual:
      OpenManual();
      break;
    case kCmdCalcAutoRebar:
      CalculateBox(*this, CalcFullAutoRebar);
      break;
    case kCmdCalcUserRebar:
      CalculateBox(*this, CalcFullUserRebar);
      break;
    case kCmdCalcStress:
      CalculateBox(*this, CalcStressesOnly);
      break;
    case kCmdWingCalcAuto:
      CalculateWings(*this, 0);
      break;
    case kCmdWingCalcUser:
      CalculateWings(*this, 1);
      break;
    case kCmdLongCalc:
      CalculateLongitudinal(*this);
      break;
    case kCmdProgramOption:
      RunProgramOptionDialog();
      break;
    case kCmdOutputReport:
    case kCmdOutputSummary:
      if (doc_->PathName().empty()) {
        ShowMessageBox(kNotSavedText, {}, kBoxOk);
        break;
      }
      RunCommandHandler(id, *this);
      break;
    default:
      if (IsRecentCommand(id))
        OpenRecent(id - kCmdRecentFile1);
      else
        RunCommandHandler(id, *this);
      break;
  }
  RefreshStatus();
}

void CMainFrame::OpenFile() {
  if (!doc_->QuerySaveModified()) return;
  FileDialogRequest request;
  request.filter = OpenFileFilter();
  request.defaultExt = "dvs";
  request.initialPath = AppSettings().DataPath;
  const std::string path = AskFileName(request);
  if (!path.empty()) doc_->OpenDocumentFile(path);
}

void CMainFrame::OpenRecent(int index) {
  const std::string path = RecentFiles().Entry(index);
  if (path.empty() || !doc_->QuerySaveModified()) return;
  if (!doc_->OpenDocumentFile(path) && !FileExists(path)) RecentFiles().Remove(index);
}

// Stores the position of the frame and the size that SetPlacement restores (Placement
// reports the outer frame of a shown window, which SetPlacement would take as the inner size
// and so grow the window by its frame at every start).
void CMainFrame::SavePlacement() {
  const QWidget* w = Widget();
  if (!w || !IsNormalState()) return;
  WriteProfileInt(kFrameSection, "Left", w->pos().x());
  WriteProfileInt(kFrameSection, "Top", w->pos().y());
  WriteProfileInt(kFrameSection, "Width", w->width());
  WriteProfileInt(kFrameSection, "Height", w->height());
}

bool CMainFrame::OnClose() {
  SavePlacement();
  if (!doc_->SaveModified()) return false;
  SaveDataPath();
  return true;
}

}  // namespace vek
