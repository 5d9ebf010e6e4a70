/*
 * Joins several flat item models into one list model: the own QStandardItemModel's rows come
 * first, then each added sub-model's top-level rows in order of addition, all under one column
 * count. Rows are mapped by walking the parts and subtracting each part's row count; part 0 is the
 * own items and sub-model i is part i+1. Each part's change signals are forwarded with rows
 * shifted by the part's offset, so views stay in step without copying data. Added sub-models are
 * reparented to this model and deleted when removed.
 */
#include <VorlanGUIToolkit/CombinationModel.h>

#include <QSignalBlocker>
#include <QStandardItemModel>

namespace VorlanGUIToolkit {

CCombinationModel::CCombinationModel(QObject* pParent)
    : QAbstractItemModel(pParent), m_pOwnItems(new QStandardItemModel(this)) {
  m_vecParts.append(m_pOwnItems);
  ConnectPart(m_pOwnItems);
}

CCombinationModel::~CCombinationModel() {
  // The parts die as children after this object is gone; none may reach it on the way.
  for (QAbstractItemModel* pPart : qAsConst(m_vecParts)) {
    disconnect(pPart, nullptr, this, nullptr);
  }
}

// Negative counts become 0. Growing announces new columns at the end, e.g. 2 to 4 inserts columns
// 2 to 3; shrinking removes the tail. Sub-models are not resized: their extra columns stay hidden
// and missing ones give invalid indexes.
void CCombinationModel::SetColumnCount(int iColumns) {
  iColumns = qMax(0, iColumns);
  if (iColumns > m_iColumnCount) {
    beginInsertColumns(QModelIndex(), m_iColumnCount, iColumns - 1);
    m_iColumnCount = iColumns;
    m_pOwnItems->setColumnCount(iColumns);
    endInsertColumns();
  } else if (iColumns < m_iColumnCount) {
    beginRemoveColumns(QModelIndex(), iColumns, m_iColumnCount - 1);
    m_iColumnCount = iColumns;
    m_pOwnItems->setColumnCount(iColumns);
    endRemoveColumns();
  }
}

// A single row goes through the own model's row signals, which ConnectPart forwards as an insert
// at the same position, since the own items have offset 0.
void CCombinationModel::AppendRow(const QList<QStandardItem*>& listItems) {
  m_pOwnItems->appendRow(listItems);
}

void CCombinationModel::AppendRows(const QList<QList<QStandardItem*>>& listRows) {
  if (listRows.isEmpty()) {
    return;
  }
  // Own rows come first: they are inserted at the end of the own rows.
  const int iFirst = m_pOwnItems->rowCount();
  // Example: with 3 own rows and 2 new rows, rows 3 to 4 are announced and sub-model rows move
  // down by 2.
  beginInsertRows(QModelIndex(), iFirst, iFirst + listRows.size() - 1);
  {
    // Blocks the own model's insert signals, which ConnectPart would otherwise forward as a
    // second, nested insert.
    const QSignalBlocker blocker(m_pOwnItems);
    for (const QList<QStandardItem*>& listItems : listRows) {
      m_pOwnItems->appendRow(listItems);
    }
  }
  endInsertRows();
}

QStandardItem* CCombinationModel::Item(int iRow, int iColumn) const {
  return m_pOwnItems->item(iRow, iColumn);
}

int CCombinationModel::OwnRowCount() const { return m_pOwnItems->rowCount(); }

// The removal reaches views through the own model's forwarded rowsAboutToBeRemoved and
// rowsRemoved.
void CCombinationModel::RemoveOwnRows(int iRow, int iCount) {
  m_pOwnItems->removeRows(iRow, iCount);
}

// Replaces all own rows as one reset of the whole combined model; the own model's signals are
// blocked so its per-row removes and inserts are not forwarded inside the reset.
void CCombinationModel::ResetOwnRows(const QList<QList<QStandardItem*>>& listRows) {
  beginResetModel();
  {
    const QSignalBlocker blocker(m_pOwnItems);
    m_pOwnItems->removeRows(0, m_pOwnItems->rowCount());
    for (const QList<QStandardItem*>& listItems : listRows) {
      m_pOwnItems->appendRow(listItems);
    }
  }
  endResetModel();
}

// Refuses null, this model itself and a model already joined. The new rows are announced at the
// end; begin comes before the part is appended, while rowCount still excludes them, and both calls
// are skipped for an empty model, since the announced range would be empty.
bool CCombinationModel::AddSubModel(QAbstractItemModel* pSubModel) {
  if (pSubModel == nullptr || pSubModel == this || m_vecParts.contains(pSubModel)) {
    return false;
  }
  const int iRows = pSubModel->rowCount();
  const int iFirst = rowCount();
  if (iRows > 0) {
    beginInsertRows(QModelIndex(), iFirst, iFirst + iRows - 1);
  }
  // From here the sub-model is owned by this model and is deleted with it or by RemoveSubModel.
  pSubModel->setParent(this);
  m_vecParts.append(pSubModel);
  ConnectPart(pSubModel);
  if (iRows > 0) {
    endInsertRows();
  }
  return true;
}

bool CCombinationModel::RemoveSubModel(QAbstractItemModel* pSubModel) {
  const int iPart = m_vecParts.indexOf(pSubModel);
  // The own items sit at index 0 and a model not joined gives -1, so both are refused.
  if (pSubModel == nullptr || iPart <= 0) {
    return false;
  }
  // Disconnecting first keeps the delete below from reaching this model's handlers.
  disconnect(pSubModel, nullptr, this, nullptr);
  const int iRows = pSubModel->rowCount();
  // The offset is taken while the part is still listed; after the remove it could no longer be
  // found.
  const int iFirst = RowOffsetOfPart(pSubModel);
  if (iRows > 0) {
    beginRemoveRows(QModelIndex(), iFirst, iFirst + iRows - 1);
  }
  m_vecParts.remove(iPart);
  if (iRows > 0) {
    endRemoveRows();
  }
  // The sub-model is deleted, so the caller's pointer must not be used afterwards.
  delete pSubModel;
  return true;
}

// Removes from the end, so earlier offsets never change, and stops when only the own items remain.
void CCombinationModel::RemoveAllSubModels() {
  while (m_vecParts.size() > 1) {
    RemoveSubModel(m_vecParts.last());
  }
}

// All parts except the own items.
int CCombinationModel::SubModelCount() const { return m_vecParts.size() - 1; }

QAbstractItemModel* CCombinationModel::SubModel(int iIndex) const {
  // Sub-model iIndex is part iIndex + 1; out-of-range indexes give null.
  return (iIndex >= 0 && iIndex + 1 < m_vecParts.size()) ? m_vecParts.at(iIndex + 1) : nullptr;
}

// Null both for own rows and for rows past the end.
QAbstractItemModel* CCombinationModel::SubModelOfRow(int iRow) const {
  int iLocalRow = 0;
  QAbstractItemModel* pPart = PartOfRow(iRow, &iLocalRow);
  return pPart == m_pOwnItems ? nullptr : pPart;
}

// Gives -1 for null, the own items, and a model that is not joined.
int CCombinationModel::FirstRowOfSubModel(const QAbstractItemModel* pSubModel) const {
  if (pSubModel == nullptr || pSubModel == m_pOwnItems) {
    return -1;
  }
  return RowOffsetOfPart(pSubModel);
}

// Maps only indexes of this model, to an own or sub-model index; the result is invalid when the
// column is beyond that part's columns.
QModelIndex CCombinationModel::MapToSubModel(const QModelIndex& miIndex) const {
  if (!miIndex.isValid() || miIndex.model() != this) {
    return QModelIndex();
  }
  int iLocalRow = 0;
  QAbstractItemModel* pPart = PartOfRow(miIndex.row(), &iLocalRow);
  return pPart != nullptr ? pPart->index(iLocalRow, miIndex.column()) : QModelIndex();
}

// Only top-level source indexes map, and a model that is not a part gives offset -1 and an invalid
// result. Example: with 3 own rows, row 1 of the first sub-model maps to row 4.
QModelIndex CCombinationModel::MapFromSubModel(const QModelIndex& miSource) const {
  if (!miSource.isValid() || miSource.parent().isValid()) {
    return QModelIndex();
  }
  const int iOffset = RowOffsetOfPart(miSource.model());
  return iOffset < 0 ? QModelIndex() : index(iOffset + miSource.row(), miSource.column());
}

// Flat model: a valid parent has no children. Indexes carry no internal pointer; the row alone
// picks the part through PartOfRow.
QModelIndex CCombinationModel::index(int iRow, int iColumn, const QModelIndex& miParent) const {
  if (miParent.isValid() || iRow < 0 || iColumn < 0 || iRow >= rowCount() ||
      iColumn >= m_iColumnCount) {
    return QModelIndex();
  }
  return createIndex(iRow, iColumn);
}

QModelIndex CCombinationModel::parent(const QModelIndex& /*miChild*/) const {
  return QModelIndex();
}

int CCombinationModel::rowCount(const QModelIndex& miParent) const {
  if (miParent.isValid()) {
    return 0;
  }
  // Summed over the parts on each call, so the cost grows with the number of parts.
  int iRows = 0;
  for (const QAbstractItemModel* pPart : m_vecParts) {
    iRows += pPart->rowCount();
  }
  return iRows;
}

int CCombinationModel::columnCount(const QModelIndex& miParent) const {
  return miParent.isValid() ? 0 : m_iColumnCount;
}

QVariant CCombinationModel::data(const QModelIndex& miIndex, int iRole) const {
  const QModelIndex miSource = MapToSubModel(miIndex);
  return miSource.isValid() ? miSource.data(iRole) : QVariant();
}

bool CCombinationModel::setData(const QModelIndex& miIndex, const QVariant& varValue, int iRole) {
  // The part reports the change with dataChanged, which arrives here shifted.
  int iLocalRow = 0;
  // Same mapping as MapToSubModel, without its check on the index's model.
  QAbstractItemModel* pPart = miIndex.isValid() ? PartOfRow(miIndex.row(), &iLocalRow) : nullptr;
  const QModelIndex miSource =
      pPart != nullptr ? pPart->index(iLocalRow, miIndex.column()) : QModelIndex();
  return miSource.isValid() && pPart->setData(miSource, varValue, iRole);
}

Qt::ItemFlags CCombinationModel::flags(const QModelIndex& miIndex) const {
  if (!miIndex.isValid()) {
    return Qt::NoItemFlags;
  }
  const QModelIndex miSource = MapToSubModel(miIndex);
  // A sub-model with fewer columns still lets the whole row be selected.
  return miSource.isValid() ? miSource.model()->flags(miSource)
                            : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// Only horizontal headers set through setHeaderData are kept; other sections and roles fall back
// to the base class.
QVariant CCombinationModel::headerData(int iSection, Qt::Orientation orientation, int iRole) const {
  if (orientation == Qt::Horizontal) {
    const auto it = m_mapHeader.constFind(iSection);
    if (it != m_mapHeader.constEnd() && it->contains(iRole)) {
      return it->value(iRole);
    }
  }
  return QAbstractItemModel::headerData(iSection, orientation, iRole);
}

bool CCombinationModel::setHeaderData(int iSection, Qt::Orientation orientation,
                                      const QVariant& varValue, int iRole) {
  if (orientation != Qt::Horizontal || iSection < 0 || iSection >= m_iColumnCount) {
    return false;
  }
  // Display and edit role are one text, as in QStandardItemModel.
  const int iStoredRole = iRole == Qt::EditRole ? Qt::DisplayRole : iRole;
  m_mapHeader[iSection][iStoredRole] = varValue;
  emit headerDataChanged(orientation, iSection, iSection);
  return true;
}

// A part's offset is the sum of the row counts before it, -1 if it is not a part. Example: own 3
// rows, sub-models of 5 and 2 rows give offsets 0, 3 and 8.
int CCombinationModel::RowOffsetOfPart(const QAbstractItemModel* pPart) const {
  int iOffset = 0;
  for (const QAbstractItemModel* pEach : m_vecParts) {
    if (pEach == pPart) {
      return iOffset;
    }
    iOffset += pEach->rowCount();
  }
  return -1;
}

// Subtracts each part's row count until the row falls inside one: with parts of 3, 5 and 2 rows,
// row 6 is local row 3 of the second part. Past the end gives null and leaves *piLocalRow
// unchanged.
QAbstractItemModel* CCombinationModel::PartOfRow(int iRow, int* piLocalRow) const {
  if (iRow < 0) {
    return nullptr;
  }
  for (QAbstractItemModel* pPart : m_vecParts) {
    const int iRows = pPart->rowCount();
    if (iRow < iRows) {
      *piLocalRow = iRow;
      return pPart;
    }
    iRow -= iRows;
  }
  return nullptr;
}

void CCombinationModel::ConnectPart(QAbstractItemModel* pPart) {
  // Only top-level rows are shown; changes below them are not ours.
  connect(pPart, &QAbstractItemModel::dataChanged, this,
          [this, pPart](const QModelIndex& miTopLeft, const QModelIndex& miBottomRight,
                        const QVector<int>& vecRoles) {
            if (miTopLeft.parent().isValid() || m_iColumnCount == 0) {
              return;
            }
            const int iOffset = RowOffsetOfPart(pPart);
            // Columns beyond the shown count are clipped and a range wholly past them is dropped;
            // with 3 columns, a change in columns 1 to 5 is sent as 1 to 2.
            const int iLastColumn = qMin(miBottomRight.column(), m_iColumnCount - 1);
            if (miTopLeft.column() > iLastColumn) {
              return;
            }
            emit dataChanged(index(iOffset + miTopLeft.row(), miTopLeft.column()),
                             index(iOffset + miBottomRight.row(), iLastColumn), vecRoles);
          });
  // Inserts and removes are mirrored as begin/end pairs at shifted rows; the offset is taken in
  // the about-to signal, before the part's row count changes.
  connect(pPart, &QAbstractItemModel::rowsAboutToBeInserted, this,
          [this, pPart](const QModelIndex& miParent, int iFirst, int iLast) {
            if (!miParent.isValid()) {
              const int iOffset = RowOffsetOfPart(pPart);
              beginInsertRows(QModelIndex(), iOffset + iFirst, iOffset + iLast);
            }
          });
  // The end calls need no offset; each closes the pair its about-to handler opened.
  connect(pPart, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex& miParent, int, int) {
            if (!miParent.isValid()) {
              endInsertRows();
            }
          });
  connect(pPart, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this, pPart](const QModelIndex& miParent, int iFirst, int iLast) {
            if (!miParent.isValid()) {
              const int iOffset = RowOffsetOfPart(pPart);
              beginRemoveRows(QModelIndex(), iOffset + iFirst, iOffset + iLast);
            }
          });
  connect(pPart, &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex& miParent, int, int) {
            if (!miParent.isValid()) {
              endRemoveRows();
            }
          });
  // Moves and layout changes inside a part keep our row count; persistent indexes follow
  // the part's own persistent indexes.
  connect(pPart, &QAbstractItemModel::layoutAboutToBeChanged, this,
          [this, pPart] { OnPartLayoutAboutToBeChanged(pPart); });
  connect(pPart, &QAbstractItemModel::layoutChanged, this, &CCombinationModel::OnPartLayoutChanged);
  connect(pPart, &QAbstractItemModel::rowsAboutToBeMoved, this,
          [this, pPart] { OnPartLayoutAboutToBeChanged(pPart); });
  connect(pPart, &QAbstractItemModel::rowsMoved, this, &CCombinationModel::OnPartLayoutChanged);
  // A reset of any one part resets the whole combined model.
  connect(pPart, &QAbstractItemModel::modelAboutToBeReset, this,
          &CCombinationModel::beginResetModel);
  connect(pPart, &QAbstractItemModel::modelReset, this, &CCombinationModel::endResetModel);
}

// Before a part's layout changes, pairs each persistent index of this model that lies in the
// part's rows with a persistent index into the part, which the part will move with its rows.
void CCombinationModel::OnPartLayoutAboutToBeChanged(QAbstractItemModel* pPart) {
  emit layoutAboutToBeChanged();
  m_pLayoutPart = pPart;
  m_listLayoutIndexes.clear();
  const int iOffset = RowOffsetOfPart(pPart);
  const int iRows = pPart->rowCount();
  const QModelIndexList listPersistent = persistentIndexList();
  for (const QModelIndex& miIndex : listPersistent) {
    // Example: a part at offset 3 with 5 rows covers combined rows 3 to 7, and combined row 5 is
    // paired with the part's row 2.
    if (miIndex.row() >= iOffset && miIndex.row() < iOffset + iRows) {
      m_listLayoutIndexes.append(qMakePair(
          miIndex, QPersistentModelIndex(pPart->index(miIndex.row() - iOffset, miIndex.column()))));
    }
  }
}

// Moves each recorded index to where its part index now sits, shifted by the part's current
// offset; rows the part dropped become invalid. With no pending part, nothing is done and
// layoutChanged is not emitted.
void CCombinationModel::OnPartLayoutChanged() {
  if (m_pLayoutPart == nullptr) {
    return;
  }
  const int iOffset = RowOffsetOfPart(m_pLayoutPart);
  for (const auto& pairIndex : qAsConst(m_listLayoutIndexes)) {
    const QPersistentModelIndex& pmiSource = pairIndex.second;
    changePersistentIndex(
        pairIndex.first,
        pmiSource.isValid() ? index(iOffset + pmiSource.row(), pmiSource.column()) : QModelIndex());
  }
  m_listLayoutIndexes.clear();
  m_pLayoutPart = nullptr;
  emit layoutChanged();
}

}  // namespace VorlanGUIToolkit
