#include <VorlanGUIToolkit/TableView.h>

#include <QHeaderView>

namespace VorlanGUIToolkit {

CTableView::CTableView(QWidget* pParent) : QTableView(pParent) {
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(true);
  setShowGrid(false);
  // Tab moves on to the next control of the window, the arrow keys move within the table: a
  // table that kept Tab for its cells would hold the keyboard inside it.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(24);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSortIndicatorShown(true);
}

}  // namespace VorlanGUIToolkit
