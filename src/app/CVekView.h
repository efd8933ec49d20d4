// The view of the main window: a tree of the calculation results.  Every leaf shows whether
// its result is absent, passes or fails its check (ResultTreeStates.h); double-clicking a
// leaf posts the menu command of its result dialog to the frame.
#pragma once

#include <functional>

#include "app/ResultTreeStates.h"

class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vek {

enum ResultBranch : int { BranchBox, BranchWing, BranchLong, kResultBranchCount };

class CVekView {
 public:
  // post receives the command of a double-clicked leaf.
  explicit CVekView(std::function<void(int)> post);
  ~CVekView();
  CVekView(const CVekView&) = delete;
  CVekView& operator=(const CVekView&) = delete;

  // The tree widget (the frame takes it over as its central widget).
  QWidget* Widget() const;

  // Sets every leaf's image and the branches' expansion from the flags and predicates.
  void RefreshResultTree();

  // The image shown by a leaf: 0 no result, 1 failed, 2 passed.
  int LeafImage(int leaf) const;
  bool IsBranchExpanded(int branch) const;
  bool IsRootExpanded() const;
  // What a double-click on the leaf does (a branch or the root: leaf -1 posts nothing).
  void DoubleClickLeaf(int leaf);

 private:
  void OnDoubleClick(QTreeWidgetItem* item);

  QTreeWidget* tree_;
  QTreeWidgetItem* root_ = nullptr;
  QTreeWidgetItem* branches_[kResultBranchCount] = {};
  QTreeWidgetItem* leaves_[kResultLeafCount] = {};
  int images_[kResultLeafCount] = {};
  std::function<void(int)> post_;
};

}  // namespace vek
