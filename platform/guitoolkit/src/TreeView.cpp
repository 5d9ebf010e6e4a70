/*
 * A read-only tree view with animated expansion and rows of one height.
 */
#include <VorlanGUIToolkit/TreeView.h>

namespace VorlanGUIToolkit {

CTreeView::CTreeView(QWidget* pParent) : QTreeView(pParent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAnimated(true);
  setUniformRowHeights(true);
}

}  // namespace VorlanGUIToolkit
