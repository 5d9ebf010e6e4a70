#include "CheckedTranscoderStreamIDInfoMgrModel.h"

#include <QStandardItem>

namespace TranscoderDevicePlugin {

CCheckedTranscoderStreamIDInfoMgrModel::CCheckedTranscoderStreamIDInfoMgrModel(
    const TranscoderDeviceRef& srDevice, QObject* pParent)
    : CTranscoderStreamIDInfoMgrModel(srDevice, pParent) {
  setHeaderData(kColumnSource, Qt::Horizontal, tr("All"));
  setHeaderData(kColumnSource, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
  setHeaderData(kColumnSource, Qt::Horizontal, true, kRoleHeaderCheckable);
}

Qt::ItemFlags CCheckedTranscoderStreamIDInfoMgrModel::flags(const QModelIndex& miIndex) const {
  const Qt::ItemFlags flagsRow = CTranscoderStreamIDInfoMgrModel::flags(miIndex);
  // The root is no row: it has nothing to check.
  return miIndex.isValid() ? flagsRow | Qt::ItemIsUserCheckable : flagsRow;
}

QVariant CCheckedTranscoderStreamIDInfoMgrModel::data(const QModelIndex& miIndex, int iRole) const {
  if (iRole == Qt::CheckStateRole && miIndex.column() == kColumnSource) {
    const QVariant varChecked = CTranscoderStreamIDInfoMgrModel::data(miIndex, kRoleChecked);
    if (varChecked.isValid()) {
      return varChecked;
    }
  }
  return CTranscoderStreamIDInfoMgrModel::data(miIndex, iRole);
}

bool CCheckedTranscoderStreamIDInfoMgrModel::setData(const QModelIndex& miIndex,
                                                     const QVariant& varValue, int iRole) {
  if (iRole == Qt::CheckStateRole && miIndex.column() == kColumnSource) {
    return CTranscoderStreamIDInfoMgrModel::setData(miIndex, varValue, kRoleChecked);
  }
  return CTranscoderStreamIDInfoMgrModel::setData(miIndex, varValue, iRole);
}

std::vector<vorlan::ID> CCheckedTranscoderStreamIDInfoMgrModel::CheckedEntityIDs() const {
  std::vector<vorlan::ID> vecChecked;
  for (int iRow = 0; iRow < rowCount(); ++iRow) {
    if (data(index(iRow, kColumnSource), Qt::CheckStateRole).toInt() == Qt::Checked) {
      vecChecked.push_back(EntityIDOfRow(iRow));
    }
  }
  return vecChecked;
}

void CCheckedTranscoderStreamIDInfoMgrModel::DecorateRow(QList<QStandardItem*>& listItems) const {
  listItems[kColumnSource]->setData(Qt::Unchecked, kRoleChecked);
}

}  // namespace TranscoderDevicePlugin
