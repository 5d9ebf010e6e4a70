/*
 * Adds a check box to each row of the stream-ID model. Cells become user-checkable, and on the
 * source column both check roles read and write the base model's row check state. Other roles and
 * columns go to the base class. SetAllChecked and CheckedEntityIDs work on the same per-row state.
 */
#include "CheckedTranscoderStreamIDInfoMgrModel.h"

namespace TranscoderDevicePlugin {
namespace {

// Both roles map to one state, so views that use Qt::CheckStateRole and code that reads
// kRoleChecked see the same value.
bool IsCheckRole(int iRole) { return iRole == Qt::CheckStateRole || iRole == kRoleChecked; }

}  // namespace

CCheckedTranscoderStreamIDInfoMgrModel::CCheckedTranscoderStreamIDInfoMgrModel(
    const TranscoderDeviceRef& srDevice, QObject* pParent)
    : CTranscoderStreamIDInfoMgrModel(srDevice, pParent) {}

Qt::ItemFlags CCheckedTranscoderStreamIDInfoMgrModel::flags(const QModelIndex& miIndex) const {
  const Qt::ItemFlags eFlags = CTranscoderStreamIDInfoMgrModel::flags(miIndex);
  return IsCell(miIndex) ? eFlags | Qt::ItemIsUserCheckable : eFlags;
}

QVariant CCheckedTranscoderStreamIDInfoMgrModel::data(const QModelIndex& miIndex, int iRole) const {
  // The state is returned as an int, the form that Qt::CheckStateRole data takes.
  if (IsCheckRole(iRole) && miIndex.column() == kColumnSource && IsCell(miIndex)) {
    return static_cast<int>(RowCheckState(miIndex.row()));
  }
  return CTranscoderStreamIDInfoMgrModel::data(miIndex, iRole);
}

bool CCheckedTranscoderStreamIDInfoMgrModel::setData(const QModelIndex& miIndex,
                                                     const QVariant& varValue, int iRole) {
  // The base setData is never reached: any role other than a check role, any other column, or any
  // non-cell is rejected with false.
  if (!IsCheckRole(iRole) || miIndex.column() != kColumnSource || !IsCell(miIndex)) {
    return false;
  }
  SetRowCheckState(miIndex.row(), static_cast<Qt::CheckState>(varValue.toInt()));
  return true;
}

void CCheckedTranscoderStreamIDInfoMgrModel::SetAllChecked(bool bChecked) {
  SetAllRowCheckStates(bChecked ? Qt::Checked : Qt::Unchecked);
}

std::vector<vorlan::ID> CCheckedTranscoderStreamIDInfoMgrModel::CheckedEntityIDs() const {
  std::vector<vorlan::ID> vecChecked;
  for (int iRow = 0; iRow < rowCount(); ++iRow) {
    // Only fully checked rows count; partially checked rows are left out.
    if (RowCheckState(iRow) == Qt::Checked) {
      vecChecked.push_back(EntityIDOfRow(iRow));
    }
  }
  return vecChecked;
}

}  // namespace TranscoderDevicePlugin
