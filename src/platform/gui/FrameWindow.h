// The program's main window in its own terms: a menu and a toolbar built from tables of
// command ids, a status bar of panes, a central view, and commands that arrive as
// OnCommand(id) -- from the menu, the toolbar, or posted by a dialog (PostCommand).
// Before a menu opens, OnUpdateCommand decides for each of its items whether it is enabled
// and checked.  Texts are CP932; '&' marks the access key and "\t" starts the shortcut.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/DeviceContext.h"

class QWidget;

namespace vek {

class FrameWidget;

enum class MenuKind { Popup, Item, Separator, End };

// One line of a menu table.  Popup opens a submenu (closed by End); Item is a command;
// Separator a line.  Shortcuts after "\t" ("Ctrl+O") become key sequences.
struct MenuEntry {
  MenuKind kind;
  int id;            // command id of an Item; 0 otherwise
  const char* text;  // CP932
};

// One toolbar button: command id, icon file (SVG or PNG, CP932 path, relative to the
// installed data folder unless absolute; may be empty) and tip, and the name of the desktop
// theme's icon that takes the file's place where the theme has one.  Id 0 is a separator.
struct ToolButton {
  int id;
  const char* icon;
  const char* tip;
  const char* themeIcon = nullptr;
};

struct CommandState {
  bool enabled = true;
  bool checked = false;
  bool checkable = false;
};

// A placement kept within a screen's work area: no wider nor taller than the area, and moved
// in where it would stand out of it (a placement saved on a larger screen).
Rect KeepWithinArea(const Rect& placement, const Rect& area);

// Brings a shown window's frame within its screen's work area once the window system has put
// it around the window.  False while there is nothing to do yet: the window hidden, maximized
// or full screen, or no frame seen (none at all without a window manager); true once the frame
// was seen and fitted, after which the window need not be looked at again.
bool KeepFrameWithinScreen(QWidget& window);

class FrameWindow {
 public:
  FrameWindow();
  virtual ~FrameWindow();
  FrameWindow(const FrameWindow&) = delete;
  FrameWindow& operator=(const FrameWindow&) = delete;

  // Builds the window with its menu (the table must be balanced: one End per Popup).
  void Create(std::string_view title, std::span<const MenuEntry> menu);
  void SetTitle(std::string_view title);
  std::string Title() const;
  void AddToolBar(std::span<const ToolButton> buttons);
  // Status bar panes: the first ones hold indicators of the given widths (pixels) at the
  // left; the message pane takes the rest of the bar.
  void SetStatusPanes(std::span<const int> indicatorWidths);
  void SetPaneText(int pane, std::string_view text);
  std::string PaneText(int pane) const;
  void EnablePane(int pane, bool enable);
  bool IsPaneEnabled(int pane) const;
  void SetMessageText(std::string_view text);

  // The view inside the frame (the frame takes it over).
  void SetCentralWidget(QWidget* view);

  // Placement of the window frame in screen pixels; IsNormalState is false while the
  // window is minimised or maximised.
  Rect Placement() const;
  void SetPlacement(const Rect& r);
  bool IsNormalState() const;
  void SetMinimumSize(int width, int height);
  // Width in pixels the menu bar needs to show every menu (none hidden behind its overflow
  // button).
  int MenuBarWidth() const;
  // Shows the window.  Once the window system has put its frame (title bar, borders) around
  // it, a frame that stands out of its screen's work area is brought within it, once: the
  // placement restored fits the screen, the title bar added to it may not.
  void Show();
  void Close();

  // Runs command id now (as a menu choice does) / after the current handler returns.
  void InvokeCommand(int id);
  void PostCommand(int id);
  // The state the menu shows for command id (asks OnUpdateCommand).
  CommandState QueryCommand(int id);
  // Asks for the state of every toolbar button now (the menus ask when they open).  Runs
  // after every command and whenever the program is idle.
  void UpdateToolBar();
  bool HasCommand(int id) const;

  QWidget* Widget() const;

 protected:
  virtual void OnCommand(int id) { (void)id; }
  // Sets the state of command id before its menu is shown; the base leaves it enabled.
  virtual void OnUpdateCommand(int id, CommandState& state) { (void)id; (void)state; }
  // The window is asked to close; return false to keep it open.
  virtual bool OnClose() { return true; }

 private:
  friend class FrameWidget;
  FrameWidget* widget_ = nullptr;
};

}  // namespace vek
