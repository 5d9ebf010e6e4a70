#include <VorlanGUIToolkit/TableView.h>

#include <QHeaderView>

namespace VorlanGUIToolkit {

CTableView::CTableView(QWidget* pParent) : QTableView(pParent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(true);
  setShowGrid(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSortIndicatorShown(true);
}

}  // namespace VorlanGUIToolkit
