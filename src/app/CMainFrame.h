// The main window: menu, toolbar and status bar, the results tree as its view, and the
// router of every menu command.  It owns the single document.  A command runs only when its
// enabling rule allows it and it has a handler; after each command the status indicators
// are brought up to date.
#pragma once

#include <memory>
#include <string>

#include "app/CalcCommands.h"
#include "platform/gui/FrameWindow.h"

namespace vek {

class CVekDoc;
class CVekView;

// Status-bar indicators.
enum StatusPane : int { PaneModified = 0, PaneStandard = 1 };

// The help context of a menu item or control id, or 0 for the platform's default handling.
unsigned HelpContextFor(int id);
// The application's help operation: the program has no help system, so it shows nothing.
void WinHelp(unsigned context);

// The name of a body design standard in the status bar; null for an unknown value.
const char* StandardPaneText(int standard);

// The default placement, centred in a screen of the given size: 1024 x 700, wider when the
// menu bar needs it, never larger than the screen.
Rect DefaultPlacement(int screenWidth, int screenHeight, int menuBarWidth);

class CMainFrame : public FrameWindow, public CalcCommandHost {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Builds the window: menu (with the manual item when withManual), toolbar, status bar,
  // the results tree and the placement stored in the profile ("FrameSize").
  void Build(bool withManual);

  CVekDoc& Document() { return *doc_; }
  CVekView& View() { return *view_; }

  // Whether command id can run now: its rule allows it and something handles it.
  bool IsCommandAvailable(int id);

  // Status indicators, title and recent-file items from the document.
  void RefreshStatus();

  // Context help for a menu item or control id; true when handled.
  bool OnHelp(int id);

  // The wing a posted wing command opens on (-1: none).
  int ErrorFocus() const { return errorFocus_[0]; }
  void ClearErrorFocus();

  // CalcCommandHost.
  void PostCommand(int id) override { FrameWindow::PostCommand(id); }
  void RefreshResults() override;
  void SetErrorFocus(int wing) override { errorFocus_[0] = wing; }

 protected:
  void OnCommand(int id) override;
  void OnUpdateCommand(int id, CommandState& state) override;
  bool OnClose() override;

 private:
  void OpenFile();
  void OpenRecent(int index);
  void RefreshRecentItems();
  void SavePlacement();

  std::unique_ptr<CVekDoc> doc_;
  std::unique_ptr<CVekView> view_;
  int errorFocus_[3] = {-1, -1, -1};
};

}  // namespace vek
