/*
 * A tree view that keeps its top level open: every item is expanded when a model is set, and
 * top-level rows inserted later are expanded as they arrive.
 */
#include <PanelModel/ExpandTreeView.h>

namespace PanelModel {

CExpandTreeView::CExpandTreeView(QWidget* pParent) : VorlanGUIToolkit::CTreeView(pParent) {}

void CExpandTreeView::setModel(QAbstractItemModel* pModel) {
  VorlanGUIToolkit::CTreeView::setModel(pModel);
  expandAll();
}

void CExpandTreeView::rowsInserted(const QModelIndex& miParent, int iStart, int iEnd) {
  VorlanGUIToolkit::CTreeView::rowsInserted(miParent, iStart, iEnd);
  if (!miParent.isValid()) {
    for (int iRow = iStart; iRow <= iEnd; ++iRow) {
      expand(model()->index(iRow, 0));
    }
  }
}

}  // namespace PanelModel
