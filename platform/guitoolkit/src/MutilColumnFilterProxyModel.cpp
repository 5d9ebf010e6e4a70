/*
 * A sort and filter proxy that sorts case-insensitively and by locale. It keeps a source row only
 * when the base filter passes and the custom expression matches the filter-role text of at least
 * one column.
 */
#include <VorlanGUIToolkit/MutilColumnFilterProxyModel.h>

namespace VorlanGUIToolkit {

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent) {
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setSortLocaleAware(true);
}

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp& regFilter) {
  m_regFilter = regFilter;
  invalidateFilter();
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int iSourceRow,
                                                    const QModelIndex& miSourceParent) const {
  if (!QSortFilterProxyModel::filterAcceptsRow(iSourceRow, miSourceParent)) {
    return false;
  }
  // An empty expression adds no condition.
  if (m_regFilter.isEmpty()) {
    return true;
  }
  const QAbstractItemModel* pSource = sourceModel();
  for (int iColumn = 0; iColumn < pSource->columnCount(miSourceParent); ++iColumn) {
    const QModelIndex miCell = pSource->index(iSourceRow, iColumn, miSourceParent);
    // A match anywhere in the cell text is enough.
    if (m_regFilter.indexIn(pSource->data(miCell, filterRole()).toString()) >= 0) {
      return true;
    }
  }
  return false;
}

}  // namespace VorlanGUIToolkit
