// 断面力図: the bending-moment diagram (page "曲げﾓｰﾒﾝﾄ") and the shear-force diagram (page
// "せん断") of the box, each for one load combination case and earth-pressure case or for an
// envelope over all cases.  A page copies the chosen force table whenever a list changes and
// paints its drawing frame from that copy.  A load case and its earth-pressure case carry
// over from page to page; an envelope becomes the other page's first envelope.
#pragma once

#include <memory>

#include "dialogs/results/ResultDlg.h"
#include "model/ForceTable.h"

namespace vek {

enum ForceDiagramIds : int {
  IdcDiagramEarthCase = 1246,
  IdcDiagramLoadCase = 1247,
  IdcDiagramFrame = 1264,
};

// Where a page's table comes from.
enum ForceDiagramSource : int { kSourceLoadCase = 0, kSourceEnvelopeMax = 1, kSourceEnvelopeMin = 2 };

class CForceDiagramSheet : public CSheetDlg {
 public:
  CForceDiagramSheet(Dialog* parent, int page);
  ~CForceDiagramSheet() override;
  int PageIndex() const { return page_; }
  // The table the frame shows and where it came from.
  const ForceTable& Table() const { return *table_; }
  int Source() const { return source_; }
  // Selects load-case item item and earth-pressure case earth (no list notices) and
  // copies the table they name.
  void Select(int item, int earth);
  // Reads both lists, sets the earth-pressure list's state, copies the table, repaints.
  void Refresh();

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  void OnCommand(int id, int code) override;

 private:
  class Painter;
  int page_;
  std::unique_ptr<ForceTable> table_;
  int source_ = kSourceLoadCase;
  Rect frameRect_;
  std::unique_ptr<Painter> painter_;
};

class CForceDiagramDlg : public CResultDlg {
 public:
  CForceDiagramDlg(const BoxDialogHost& host, int initialPage);
  CForceDiagramSheet& Page(int i) { return i == 0 ? moment_ : shear_; }

 protected:
  void AddPages() override;
  int PrevCommand() const override;
  int NextCommand() const override;
  int CheckPosKind() const override { return -1; }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  CForceDiagramSheet moment_, shear_;
  int initialPage_;
};

// The number of load combination cases the result lists offer (1 .. 25).
int ResultLoadCaseCount();
// The drawing rectangle of a diagram frame: its client area grown by a pixel on every side,
// filled white (the figure's ground).
Rect ClearDiagramFrame(DeviceContext& dc, const Rect& client);
// Whether the earth-pressure case can be chosen: only under the NEXCO standard without
// silo earth pressure.
bool EarthCaseSelectable();

}  // namespace vek
