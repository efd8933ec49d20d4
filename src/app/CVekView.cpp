/*
 * Builds the results tree and keeps it in step with the calculation state. The constructor makes a
 * root, three branches and one item per result leaf, and stores each item's leaf index under
 * kLeafRole; the root and the branches store -1. RefreshResultTree copies the images and branch
 * expansion from ComputeResultTreeState into images_, the icons and the branches. A double-click,
 * or Enter through EnterOpensLeaf, goes through OnDoubleClick and DoubleClickLeaf to LeafCommand,
 * and a non-zero command is passed to post_.
 */
#include "app/CVekView.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <functional>
#include <utility>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// Enter on the leaf the keyboard has chosen opens its result, as a double-click does. The key
// goes on to the tree, which does nothing else with it.
class EnterOpensLeaf : public QObject {
 public:
  EnterOpensLeaf(std::function<void()> open, QObject* parent) : QObject(parent), open_(std::move(open)) {}
  // Returns false for every event, so the tree still handles the key. Enter on the root or a
  // branch reaches DoubleClickLeaf with -1, which posts nothing.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) open_();
    }
    return false;
  }

 private:
  std::function<void()> open_;
};

// The four 16 x 16 images: 0 no result, 1 failed, 2 passed, 3 branch.
QIcon MakeIcon(int image) {
  // The pixmap is cleared to transparent first, so only the drawn shape shows over the tree's
  // background.
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case 0:
      p.setPen(QPen(QColor(128, 128, 128), 1.5));
      p.setBrush(QColor(235, 235, 235));
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      break;
    case 1:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(210, 30, 30));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(Qt::white, 2));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(11, 5), QPointF(5, 11));
      break;
    case 2:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(30, 150, 50));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(QPen(Qt::white, 2));
      p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
      break;
    // Covers image 3 and any other value, so an unknown image draws the branch folder.
    default:
      p.setPen(QPen(QColor(150, 110, 20), 1));
      p.setBrush(QColor(240, 200, 90));
      p.drawRect(QRectF(1.5, 4.5, 13, 9));
      p.drawRect(QRectF(1.5, 2.5, 6, 3));
      break;
  }
  return QIcon(pm);
}

const QIcon& Icon(int image) {
  // The array is built once, on the first call, which is the first view's constructor. An
  // out-of-range image falls back to 0, so Icon(7) gives the "no result" circle.
  static const QIcon icons[4] = {MakeIcon(0), MakeIcon(1), MakeIcon(2), MakeIcon(3)};
  return icons[image >= 0 && image < 4 ? image : 0];
}

// Holds the leaf index that DoubleClickLeaf receives: a leaf id for a leaf, -1 for the root and
// the branches.
constexpr int kLeafRole = Qt::UserRole + 1;

}  // namespace

CVekView::CVekView(std::function<void(int)> post) : tree_(new QTreeWidget), post_(std::move(post)) {
  tree_->setColumnCount(1);
  tree_->header()->hide();
  tree_->setRootIsDecorated(true);
  tree_->setIconSize(QSize(16, 16));
  tree_->setExpandsOnDoubleClick(true);
  tree_->setFont(PointFont("ＭＳ ゴシック", 10));

  // A negative leaf gets the branch image 3. A leaf starts with the failed image 1, which matches
  // images_ being set to 1 below.
  auto item = [](QTreeWidgetItem* parent, const char* text, int leaf) {
    auto* it = new QTreeWidgetItem(parent);
    it->setText(0, ToQString(text));
    it->setData(0, kLeafRole, leaf);
    it->setIcon(0, Icon(leaf < 0 ? 3 : 1));
    return it;
  };
  root_ = new QTreeWidgetItem(tree_);
  root_->setText(0, ToQString("計算結果"));
  root_->setData(0, kLeafRole, -1);
  root_->setIcon(0, Icon(3));
  branches_[BranchBox] = item(root_, "ﾎﾞｯｸｽ", -1);
  const int boxLeaves[] = {LeafSlabReaction, LeafGroundReaction, LeafBearing,  LeafPileReaction,
                           LeafShearForce,   LeafBendForce,      LeafShearStress, LeafStirrup,
                           LeafBendStress,   LeafMaxRebar,       LeafMinRebar,  LeafUplift,
                           LeafApproachSlab};
  // The order of boxLeaves sets the display order, but leaves_ is indexed by leaf id, not by
  // position in this list.
  for (int l : boxLeaves) leaves_[l] = item(branches_[BranchBox], LeafText(l), l);
  branches_[BranchWing] = item(root_, "ｳｨﾝｸﾞ", -1);
  // The wing leaves are taken as the ids from LeafWingNormal to LeafWingCorner inclusive, so they
  // must be contiguous in the enum.
  for (int l = LeafWingNormal; l <= LeafWingCorner; ++l)
    leaves_[l] = item(branches_[BranchWing], LeafText(l), l);
  branches_[BranchLong] = item(root_, "縦方向", -1);
  leaves_[LeafLongitudinal] = item(branches_[BranchLong], LeafText(LeafLongitudinal),
                                   LeafLongitudinal);
  // Keeps LeafImage consistent with the icons set above until the first RefreshResultTree.
  for (int& i : images_) i = 1;
  root_->setExpanded(true);

  // Using tree_ as the context object ends the connection when the widget is destroyed.
  QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_,
                   [this](QTreeWidgetItem* it, int) { OnDoubleClick(it); });
  // The filter is parented to tree_ and is deleted with it. currentItem can be null, which
  // OnDoubleClick ignores.
  tree_->installEventFilter(new EnterOpensLeaf([this] { OnDoubleClick(tree_->currentItem()); }, tree_));
}

CVekView::~CVekView() {
  // The frame owns the widget once it is the central widget; a view never handed over
  // deletes its own.
  if (tree_ && !tree_->parent()) delete tree_;
}

QWidget* CVekView::Widget() const { return tree_; }

void CVekView::RefreshResultTree() {
  const ResultTreeState s = ComputeResultTreeState();
  // leaves_[l] is dereferenced for every id below kResultLeafCount, so the constructor must build
  // an item for each one.
  for (int l = 0; l < kResultLeafCount; ++l) {
    images_[l] = s.leaves[l];
    leaves_[l]->setIcon(0, Icon(images_[l]));
  }
  // The root's expansion is left as the user set it; only the three branches follow the state.
  branches_[BranchBox]->setExpanded(s.boxExpanded);
  branches_[BranchWing]->setExpanded(s.wingExpanded);
  branches_[BranchLong]->setExpanded(s.longExpanded);
}

int CVekView::LeafImage(int leaf) const {
  // An id outside the leaves reads as 0, the "no result" image.
  return leaf >= 0 && leaf < kResultLeafCount ? images_[leaf] : 0;
}

bool CVekView::IsBranchExpanded(int branch) const {
  // The range test short-circuits before branches_ is indexed.
  return branch >= 0 && branch < kResultBranchCount && branches_[branch]->isExpanded();
}

bool CVekView::IsRootExpanded() const { return root_->isExpanded(); }

void CVekView::DoubleClickLeaf(int leaf) {
  const int command = LeafCommand(leaf);
  if (command && post_) post_(command);
}

void CVekView::OnDoubleClick(QTreeWidgetItem* item) {
  if (!item) return;
  // The root and the branches carry -1 here, so they post no command.
  DoubleClickLeaf(item->data(0, kLeafRole).toInt());
}

}  // namespace vek
