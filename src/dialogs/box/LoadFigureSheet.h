// The small modeless window "荷重作用図" that shows, next to an input dialog, a figure of the
// loads being entered: kind 0 one arbitrary dead-load set on the box cross-section, kind 1
// the stored live-load picture, kind 2 the arbitrary loads of the longitudinal analysis
// ("任意荷重"), kind 3 the earth-cover profile along the box ("土被り形状").  Its owner creates it, writes its data and repaints it; the
// window tells its owner when it closes (UM_FIGURECLOSED with its top-left corner, so the
// next window opens where the user left this one) and forwards Enter as the owner's OK.
#pragma once

#include <memory>

#include "model/LoadInput.h"
#include "model/LongData.h"
#include "ui/CMetafileStatic.h"
#include "ui/CSheetDlg.h"

namespace vek {

// Posted to the owner when the window closes: wParam kFigureClosedTag, lParam
// MakeLong(left, top) of the window (signed 16-bit values: a window on a screen left of or
// above the primary one has negative coordinates).
constexpr unsigned UM_FIGURECLOSED = 0x81B8;
constexpr int kFigureClosedTag = 172;
constexpr int IdcFigureFrame = 1000;

class CLoadFigureSheet : public CSheetDlg {
 public:
  // kind 0 dead loads, 1 live loads, 2 longitudinal loads, 3 cover profile; left / top the requested position (-1: the top-right
  // corner of the screen).  The window is created at once, hidden; the owner shows it.
  CLoadFigureSheet(int kind, int left, int top, Dialog* owner);
  ~CLoadFigureSheet() override;

  ArbDeadLoadRecord m_deadLoad{};  // kind 0: the set to draw
  LongDataRecord m_longData{};     // kinds 2 and 3: the longitudinal data to draw
  int m_highlight = 0;             // the load drawn red (-1: none)

  int Kind() const { return kind_; }
  // Repaints the figure with the data as they stand.
  void Refresh();

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  class Painter;
  void Close(int command);

  int kind_;
  int left_, top_;
  std::unique_ptr<Painter> painter_;
  CMetafileStatic picture_;
};

}  // namespace vek
