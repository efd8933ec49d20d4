// The box scaling figure (スケーリング図): the entered cross-section, with its approach slabs,
// drawn to scale in a resizable window, so that the engineer checks the input by eye.  It
// draws the copies it was given (the values being edited in the dialog that opened it) and
// changes no data.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/DesignCond.h"
#include "model/WingRecords.h"
#include "ui/CBaseDlg.h"
#include "ui/CSheetDlg.h"
#include "ui/CTabSheetCtrl.h"

namespace vek {

enum ScalingIds : int { IdcScalingFrame = 1054 };

// A figure frame: white inside its border, the painter drawing over the whole of it.
class CFigureFrame : public ControlHandler {
 public:
  using Painter = std::function<void(DeviceContext& dc, const Rect& area)>;
  explicit CFigureFrame(Painter painter) : painter_(std::move(painter)) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override;

 private:
  Painter painter_;
};

class CScalingDlg : public CBaseDlg {
 public:
  CScalingDlg();
  ~CScalingDlg() override;

  double dims[kDimCount] = {};  // the 18 box dimensions, m
  double approach[10] = {};     // the approach-slab values (CopyApproachSlabDims), m

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;

 private:
  std::unique_ptr<CFigureFrame> frame_;
  Rect frameRect_, buttonRect_;
  bool recorded_ = false;
};

// The scaling figure of the project's box and approach slabs (the main menu's command).
int RunScalingCommand(const BoxDialogHost& host);

enum WingScalingIds : int { IdcWingScalingTab = 1151, IdcWingScalingFrame = 1054 };

// One wing's page: its shape figure over the whole page.
class CWingScalingSheet : public CSheetDlg {
 public:
  CWingScalingSheet(Dialog* parent, int wing, const double shape[7]);
  ~CWingScalingSheet() override;
  int Wing() const { return wing_; }
  const double* Shape() const { return shape_; }

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;

 private:
  std::unique_ptr<CFigureFrame> frame_;
  int wing_;
  double shape_[7];
  Rect frameRect_;
  bool recorded_ = false;
};

// The wing walls' shape figures (カルバートウィングの形状スケーリング図): one tab per wing that
// has a box height and its cover entered (the front cover with the NEXCO wing standard, else
// the back cover), titled with the wing's name.
class CWingScalingDlg : public CBaseDlg {
 public:
  explicit CWingScalingDlg(int firstWing);
  ~CWingScalingDlg() override;

  DimWingRecord wings[kWingCount]{};

  CTabSheetCtrl& Tab() { return tab_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  CWingScalingSheet& Page(int i) { return *pages_[i]; }

  // The seven shape values the figure of wing w takes: box height, h1 .. h4, La, Lb.
  static void ShapeValues(const DimWingRecord& wing, double shape[7]);
  // A wing that gets a tab.
  static bool Drawable(const DimWingRecord& wing, int wingStandard);

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;

 private:
  CTabSheetCtrl tab_;
  std::vector<std::unique_ptr<CWingScalingSheet>> pages_;
  int firstWing_;
  Rect tabRect_, buttonRect_;
  bool recorded_ = false;
};

// The wings' shape figures of the project, the first tab on wing firstWing when it has one.
int RunWingScalingCommand(const BoxDialogHost& host, int firstWing);

}  // namespace vek
